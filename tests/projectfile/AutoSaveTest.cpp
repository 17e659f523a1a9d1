// Recovery copies: what the undo trigger writes, the index and the whole document's project file
// (and the older page files), the search for copies of ended runs, and their restoration into
// project files with the document's name and path beside them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <utility>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoFile.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_FileInfo.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_VrimProcess.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

namespace auto_save_test {

namespace {

using namespace vrimtest;
namespace fs = std::filesystem;

// The expected texts below are compared byte for byte. Here xml is an ordinary opening element,
// not an XML declaration, so a written file also has to end with the matching closing tag.
constexpr const char* kHeader = "<xml version=\"1.0\" encoding=\"UTF-8\">\n";
constexpr const char* kClosing = "\n</xml>\n";

// An action that changes nothing; typing actions carry the add-glyph mark.
class PlainAction : public CDV_UndoAction
{
public:
  // The flag is what the undo trigger looks at: a marked action may put off the writing of the
  // copy, an unmarked one may not.
  explicit PlainAction(bool typing) : CDV_UndoAction("edit") { m_bAddGlyph = typing ? 1 : 0; }
  // Success is reported although nothing changes, so the manager can step back and forth over the
  // action in the tests of the out-of-date mark.
  bool Undo() override { return true; }
  bool Redo() override { return true; }
};

// The real undo hooks, page writer and recovery records inside a private cache folder.
class ScopedAutoSave
{
public:
  // The hook tables are copied in the initialiser list, before the installers in the body change
  // them. The cache variable is set there too, so the folders asked for later lie in the temporary
  // folder.
  ScopedAutoSave()
      : m_env("XDG_CACHE_HOME", m_dir.File("cache")),
        m_documentHooks(GetDocumentHooks()),
        m_objectHooks(GetObjectHooks())
  {
    InstallSelectionHooks();
    InstallUndoHooks();
    InstallJurnUndoIO();
    InstallAutoSave();
    // The counter is global and would carry over from the test before. From zero, the first action
    // of each test is the one that writes at once.
    g_nUndoRecoveryCounter = 0;
    // Restored projects go here, so a test can list the folder and find only its own files.
    CDV_VrimAutoSave::SetRecoveryFolder(CDV_Path(m_dir.File("Recovery")));
  }
  // The installed factories, the saver and a process check set by a test are all global. They are
  // taken out before the hook tables get their old contents back, and the members (the environment
  // variable, then the folder) go only after this body.
  ~ScopedAutoSave()
  {
    CDV_VrimAutoSave::SetProcessCheck(nullptr);
    CDV_VrimAutoSave::SetRecoveryFolder(CDV_Path());
    SetUndoRecoveryRecordFactory(nullptr);
    SetUndoRecoverySaver(nullptr);
    SetUndoElementIOFactory(nullptr);
    GetDocumentHooks() = m_documentHooks;
    GetObjectHooks() = m_objectHooks;
  }
  // Copies lie below this folder as process number, then document number, for example
  // ru/3999991/2/_vrimauto_0. Tests imitate ended runs by making such folders themselves.
  std::string Root() const
  {
    std::string root;
    GetPrivateTempRoot(root);
    return root + "/ru";
  }
  std::string RecoveryFolder() const { return m_dir.File("Recovery"); }

  // Must stay the first member: m_env is initialised from a path in this folder, and members are
  // initialised in the order of their declaration. For the same reason the folder is destroyed
  // last.
  TempDir m_dir;

private:
  ScopedEnv m_env;
  CDV_VrimDocumentHooks m_documentHooks;
  CDV_VrimObjectHooks m_objectHooks;
};

// Gives a 4 by 2 rectangle. The bounds are computed from the path list, so they are refreshed
// after the rectangle is added. The name is what the tests look for, in quotes, in the written
// files.
CDV_VrimObjectShape* NewRectangle(const char* name)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  CDV_Box2d r;
  r.minX = 1.0;
  r.minY = 2.0;
  r.maxX = 5.0;
  r.maxY = 4.0;
  shape->GetOwnPathList().AddRectangle(r);
  shape->RecomputeBoundsFromPaths();
  shape->SetName(name);
  return shape;
}

// The tests compare the result with lists in a fixed order, so they rely on the names coming
// sorted.
std::vector<std::string> Names(const std::string& folder)
{
  return vrimtest::FolderNames(folder);
}

// The name a restored copy takes from its index file's date.
std::string RestoredStem(const std::string& indexPath)
{
  // A file system may not record a creation date, and then the modification date stands in. The
  // index must still exist when this is called, so a test calls it before the copy is restored and
  // deleted.
  CDV_DateTime date;
  CDVNS_File info;
  info.SetPath(CDV_Path(indexPath));
  if (!info.GetCreateDate(date))
    info.GetModifiedDate(date);
  char text[64];
  // The fields are padded with zeros, so 1 January 2027 at 21:36:00 gives 2027_01_01_21_36_00.
  std::snprintf(text, sizeof(text), "%04d_%02d_%02d_%02d_%02d_%02d", int(date.GetYear()), int(date.GetMonth()),
                int(date.GetDay()), int(date.GetHour()), int(date.GetMinute()), int(date.GetSecond()));
  return text;
}

// Each test gets a fresh scope and one empty document whose undo manager drives the recovery copy.
// Pages and actions are added through the helpers, and the results are read from the files in
// Folder().
class AutoSaveTest : public testing::Test
{
protected:
  CDV_VrimPage* AddPage(const char* name)
  {
    auto* page = new CDV_VrimPage(m_pDocument.get());
    page->SetName(name);
    m_pDocument->AddPage(page);
    return page;
  }
  CDV_UndoManager_Vrim* Manager() const { return m_pDocument->m_pUndoManager; }
  // The path comes from the undo manager, so it can be asked for only while the document lives.
  std::string Folder() const { return Manager()->GetDocumentFolder().GetPathString(); }
  std::string PageFile(const CDV_VrimPage* page) const
  {
    return Folder() + "/_sa_" + std::to_string(page->GetId()) + "_0";
  }
  std::string CopyFile() const { return Folder() + "/_sa_document_0.jurn6"; }

  // Declared before the document, so the hooks are in place when the document is made and are
  // removed only after it has been destroyed.
  ScopedAutoSave m_scope;
  std::unique_ptr<CDV_VrimDocument> m_pDocument{new CDV_VrimDocument(nullptr)};
};

TEST_F(AutoSaveTest, TheCopiesLiveInRuOfThePrivateRootByProcessAndDocument)
{
  // The process number in the path is how a later search tells the copies of a running program
  // from those of an ended one.
  EXPECT_EQ(Folder(), m_scope.Root() + "/" + std::to_string(getpid()) + "/" + std::to_string(m_pDocument->m_nNumber));
  CDV_VrimAutoSave* record = GetDocumentAutoSave(m_pDocument.get());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetIndexPath().GetPathString(), Folder() + "/_vrimauto_0");
  EXPECT_EQ(record->GetWrittenPageCount(), 0);
}

TEST_F(AutoSaveTest, ClosingTheDocumentRemovesItsCopy)
{
  AddPage("One");
  ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), kDV_AutoSaveAllPages));
  // Kept in a string because Folder() asks the document, which is gone by the time of the last
  // check.
  const std::string folder = Folder();
  ASSERT_TRUE(fs::exists(folder + "/_vrimauto_0"));
  m_pDocument.reset();
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(AutoSaveTest, FirstActionWritesTheWholeDocumentThenTheSeventeenth)
{
  CDV_VrimPage* page = AddPage("Front");
  ASSERT_TRUE(page->AddObject(NewRectangle("Leaf"), 0, nullptr));
  Manager()->Add(new PlainAction(false));
  const std::string index = Folder() + "/_vrimauto_0";
  // The index holds the page count, the name of the one project file, and the document's name and
  // path. A document that was never saved has the name Untitled and an empty path.
  EXPECT_EQ(ReadBytes(index), std::string(kHeader) +
                                  "<vrim_auto p=\"1\" f=\"_sa_document_0.jurn6\" name=\"Untitled\" path=\"\" >\n"
                                  "</vrim_auto>\n" +
                                  kClosing);
  const std::string copyText = ReadBytes(CopyFile());
  // Searching backwards from position 0 can match only at the start, so this checks what the file
  // begins with.
  EXPECT_EQ(copyText.rfind(std::string(kHeader) + "<quorvane version_major=\"6\"", 0), 0u) << copyText.substr(0, 200);
  EXPECT_NE(copyText.find("\"Leaf\""), std::string::npos);
  EXPECT_FALSE(GetDocumentAutoSave(m_pDocument.get())->IsOutOfDate());

  // With the file removed, its return is the sign of a new write.
  fs::remove(CopyFile());
  // The first action wrote and left the counter at zero. Actions 2 to 16 are fifteen more and
  // write nothing; the seventeenth is the sixteenth since the write and brings the file back.
  for (int k = 2; k <= 16; ++k)
  {
    Manager()->Add(new PlainAction(false));
    ASSERT_FALSE(fs::exists(CopyFile())) << "action " << k;
  }
  // The mark is set even though no write has followed yet, so a pending change can be seen between
  // two writes.
  EXPECT_TRUE(GetDocumentAutoSave(m_pDocument.get())->IsOutOfDate());
  Manager()->Add(new PlainAction(false));
  EXPECT_TRUE(fs::exists(CopyFile()));
}

TEST_F(AutoSaveTest, TypingActionsWriteNothingUntilAnOrdinaryAction)
{
  AddPage("Front");
  Manager()->Add(new PlainAction(true));  // the only action: written even though typing
  ASSERT_TRUE(fs::exists(CopyFile()));
  fs::remove(CopyFile());
  // These are 39 typing actions, well past the sixteen after which an ordinary action would have
  // written.
  for (int k = 2; k <= 40; ++k)
    Manager()->Add(new PlainAction(true));
  EXPECT_FALSE(fs::exists(CopyFile()));
  // Typing actions are counted all the same, so the write is only put off and the next ordinary
  // action makes up for it at once.
  EXPECT_EQ(g_nUndoRecoveryCounter, 39);
  Manager()->Add(new PlainAction(false));
  EXPECT_TRUE(fs::exists(CopyFile()));
  EXPECT_EQ(g_nUndoRecoveryCounter, 0);
}

// Whatever the flags ask, the copy is the whole document: every page, not only the current one,
// with the document's name and path in the index.
TEST_F(AutoSaveTest, EveryCopyHoldsEveryPageAndTheNameAndPath)
{
  CDV_VrimPage* first = AddPage("One");
  ASSERT_TRUE(first->AddObject(NewRectangle("Leaf"), 0, nullptr));
  CDV_VrimPage* second = AddPage("Two");
  ASSERT_TRUE(second->AddObject(NewRectangle("Stem"), 0, nullptr));
  // The ampersand and the quotation marks have to be escaped in the index attributes and come back
  // unchanged when it is read.
  m_pDocument->SetFilePath(CDV_Path(m_scope.m_dir.File("Garden & \"Yard\".jurn6")));
  // The second page is current, so a copy of the current page alone would lack the Leaf of the
  // first.
  m_pDocument->SetCurrentPageIndex(1);
  for (int flags : {kDV_AutoSaveCurrentPage, 0, kDV_AutoSaveAllPages})
  {
    // Removing makes each pass prove its own write. On the first pass there may be no file yet,
    // which fs::remove answers with false and no error.
    fs::remove(CopyFile());
    ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), flags)) << flags;
    const std::string copyText = ReadBytes(CopyFile());
    EXPECT_NE(copyText.find("\"Leaf\""), std::string::npos) << flags;
    EXPECT_NE(copyText.find("\"Stem\""), std::string::npos) << flags;
  }
  // The name is the file name without its extension. Name and path are both escaped.
  EXPECT_EQ(ReadBytes(Folder() + "/_vrimauto_0"),
            std::string(kHeader) +
                "<vrim_auto p=\"2\" f=\"_sa_document_0.jurn6\" name=\"Garden &amp; &quot;Yard&quot;\" path=\"" +
                m_scope.m_dir.File("Garden &amp; &quot;Yard&quot;.jurn6") + "\" >\n</vrim_auto>\n" + kClosing);

  // A fresh record and an empty document are used, so everything checked below comes from the
  // files alone.
  CDV_VrimAutoSave reader;
  CDV_VrimDocument copy(nullptr);
  ASSERT_TRUE(reader.ReadIndexFile(CDV_Path(Folder() + "/_vrimauto_0"), &copy));
  ASSERT_EQ(copy.GetPageCount(), 2);
  EXPECT_STREQ(copy.m_vecPages[0]->m_strName.GetBuffer(), "One");
  EXPECT_STREQ(copy.m_vecPages[1]->m_strName.GetBuffer(), "Two");
  ASSERT_EQ(copy.m_vecPages[0]->GetRoot()->GetChildCount(), 1);
  EXPECT_STREQ(copy.m_vecPages[0]->GetRoot()->GetChild(0)->m_strName.GetBuffer(), "Leaf");
  EXPECT_EQ(reader.GetOriginName(), "Garden & \"Yard\"");
  EXPECT_EQ(reader.GetOriginPath(), m_scope.m_dir.File("Garden & \"Yard\".jurn6"));
}

// Undoing and redoing change the document too; a write brings the copy up to date, and deleting
// it (the document saved) leaves nothing to offer.
TEST_F(AutoSaveTest, ChangesMarkTheCopyOutOfDateAndDeletingItLeavesNoIndex)
{
  AddPage("One");
  CDV_VrimAutoSave* record = GetDocumentAutoSave(m_pDocument.get());
  // Adding a page directly goes past the undo manager, so it does not mark the record.
  EXPECT_FALSE(record->IsOutOfDate());
  EXPECT_FALSE(record->HasCopy());
  // As the first action it writes the copy immediately, which is why the record is up to date
  // straight after a change.
  Manager()->Add(new PlainAction(false));
  EXPECT_FALSE(record->IsOutOfDate());
  EXPECT_TRUE(record->HasCopy());
  // Undo marks the record without writing. The copy on disk still shows the state before the undo
  // until the explicit write below.
  Manager()->Undo();
  EXPECT_TRUE(record->IsOutOfDate());
  ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), 0));
  EXPECT_FALSE(record->IsOutOfDate());
  Manager()->Redo();
  EXPECT_TRUE(record->IsOutOfDate());
  record->DeleteCopy();
  EXPECT_FALSE(record->HasCopy());
  EXPECT_FALSE(fs::exists(Folder() + "/_vrimauto_0"));
  EXPECT_FALSE(fs::exists(CopyFile()));
  // Only the copy's files go. The folder belongs to the undo manager of a document that is still
  // open.
  EXPECT_TRUE(fs::exists(Folder()));
}

TEST_F(AutoSaveTest, AnIndexThatCouldNotBeWrittenIsTriedAgain)
{
  AddPage("One");
  const std::string index = Folder() + "/_vrimauto_0";
  ASSERT_TRUE(fs::create_directory(index));  // nothing can be renamed over it
  CDV_VrimAutoSave* record = GetDocumentAutoSave(m_pDocument.get());
  // Marked by hand, so that the failed write can be seen to leave the mark standing. Were it
  // cleared, the change would not be tried again.
  record->MarkChanged();
  EXPECT_FALSE(WriteAutoSaveIndex(m_pDocument.get(), 0));
  // A failed write counts no pages and reports no copy, even if the project file itself was
  // written before the index failed.
  EXPECT_EQ(record->GetWrittenPageCount(), 0);
  EXPECT_TRUE(record->IsOutOfDate());
  EXPECT_FALSE(record->HasCopy());
  // fs::remove also deletes an empty directory, so its success shows that nothing was put inside.
  ASSERT_TRUE(fs::remove(index));
  ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), 0));
  EXPECT_EQ(record->GetWrittenPageCount(), 1);
  EXPECT_FALSE(record->IsOutOfDate());
  EXPECT_TRUE(fs::is_regular_file(index));
  // No temporary file is left beside them.
  EXPECT_EQ(Names(Folder()), std::vector<std::string>({"_sa_document_0.jurn6", "_vrimauto_0"}));
}

TEST_F(AutoSaveTest, SearchSkipsRunningInstancesAndNamesThatAreNoNumbers)
{
  const std::string root = m_scope.Root();
  const std::string self = std::to_string(getpid());
  std::string ownName;
  // The search knows a running instance by its process name as well as its number. Giving it the
  // name of the test program makes this very process count as one.
  ASSERT_TRUE(GetProcessName(getpid(), ownName));
  SetOwnProcessName(ownName.c_str());
  // The contents do not matter here, because the search goes by folder and file names and does not
  // read the index.
  ASSERT_TRUE(WriteBytes(root + "/abc/1/_vrimauto_0", "x"));
  ASSERT_TRUE(WriteBytes(root + "/0/1/_vrimauto_0", "x"));
  ASSERT_TRUE(WriteBytes(root + "/" + self + "/90/_vrimauto_0", "x"));
  // An ended run: a folder without index before the one with it goes, one after it stays.
  ASSERT_TRUE(WriteBytes(root + "/3999991/1/_undo1_1", "x"));
  ASSERT_TRUE(WriteBytes(root + "/3999991/2/_vrimauto_0", "x"));
  ASSERT_TRUE(WriteBytes(root + "/3999991/3/_redo1_1", "x"));
  // A run without any index goes altogether.
  ASSERT_TRUE(WriteBytes(root + "/3999992/5/_sa_1_0", "x"));
  ASSERT_TRUE(WriteBytes(root + "/3999992/loose", "x"));
  // Hexadecimal names are process numbers too.
  ASSERT_TRUE(WriteBytes(root + "/0x3D08FF/4/_vrimauto_0", "x"));

  CDV_VrimAutoSave search;
  // The search fills the list with paths made on the heap, and the caller deletes them.
  std::vector<CDV_Path*> list;
  EXPECT_TRUE(search.FindRecoveryCopies(list));
  std::vector<std::string> found;
  for (CDV_Path* p : list)
  {
    found.push_back(p->GetPathString());
    delete p;
  }
  // The folders are visited in the order of their names, not of their numbers: 0x3D08FF is
  // 3999999, yet it comes before 3999991 because the character 0 sorts before 3.
  EXPECT_EQ(found, std::vector<std::string>({root + "/0x3D08FF/4/_vrimauto_0", root + "/3999991/2/_vrimauto_0"}));
  EXPECT_EQ(search.GetCopiesFound(), 2);
  // Folder 1 had no index and was removed on the way to folder 2. Once an index is found the rest
  // of that run is left alone, so folder 3 stays.
  EXPECT_EQ(Names(root + "/3999991"), std::vector<std::string>({"2", "3"}));
  EXPECT_FALSE(fs::exists(root + "/3999992"));
  // Names that are no process number, zero, and the running process are neither listed nor cleaned
  // up.
  EXPECT_TRUE(fs::exists(root + "/abc/1/_vrimauto_0"));
  EXPECT_TRUE(fs::exists(root + "/0/1/_vrimauto_0"));
  EXPECT_TRUE(fs::exists(root + "/" + self + "/90/_vrimauto_0"));
  // The process name is global, so it is put back for the tests that follow.
  SetOwnProcessName("vrim");
}

TEST_F(AutoSaveTest, RestoreCopyWritesTheProjectAndDeletesTheCopy)
{
  CDV_VrimPage* first = AddPage("One");
  ASSERT_TRUE(first->AddObject(NewRectangle("Leaf"), 0, nullptr));
  AddPage("Two");
  m_pDocument->SetFilePath(CDV_Path(m_scope.m_dir.File("Plants.jurn6")));
  ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), kDV_AutoSaveAllPages));
  // Hand the copy over to a run that has ended.
  const std::string ended = m_scope.Root() + "/3999995";
  fs::create_directories(ended);
  // Renaming moves the live document's folder under another process number, which turns its copy
  // into one left by an ended run.
  fs::rename(Folder(), ended + "/1");
  const std::string index = ended + "/1/_vrimauto_0";
  // Worked out now, since a successful restore deletes the index it is taken from.
  const std::string stem = RestoredStem(index);

  CDV_VrimAutoSave restorer;
  ASSERT_TRUE(restorer.RestoreCopy(CDV_Path(index)));
  EXPECT_EQ(Names(m_scope.RecoveryFolder()), std::vector<std::string>({stem + ".jurn6", stem + ".jurn6.origin"}));
  EXPECT_EQ(restorer.GetLastRestoredPath().GetPathString(), m_scope.RecoveryFolder() + "/" + stem + ".jurn6");
  // With its only document folder gone, the folder of the ended process is removed too.
  EXPECT_FALSE(fs::exists(ended));
  // The name and path of the document wait beside it.
  std::string name, path;
  ASSERT_TRUE(ReadRecoveredOrigin(restorer.GetLastRestoredPath(), name, path));
  EXPECT_EQ(name, "Plants");
  EXPECT_EQ(path, m_scope.m_dir.File("Plants.jurn6"));

  // Reading the restored file with the ordinary project reader shows that it is a full project and
  // not just a moved copy.
  CDV_VrimDocument restored(nullptr);
  CDV_VrimJurnReader reader;
  ASSERT_TRUE(reader.Read(restorer.GetLastRestoredPath(), &restored, 0));
  EXPECT_EQ(reader.GetVersion(), 6);
  ASSERT_EQ(restored.GetPageCount(), 2);
  EXPECT_STREQ(restored.m_vecPages[0]->m_strName.GetBuffer(), "One");
  EXPECT_STREQ(restored.m_vecPages[1]->m_strName.GetBuffer(), "Two");
  EXPECT_NE(ReadBytes(restorer.GetLastRestoredPath().GetPathString()).find("\"Leaf\""), std::string::npos);
}

namespace {
// At namespace scope because the preview maker is a plain function with no state of its own.
int g_nPreviewsMade = 0;

// Writes just the eight bytes of the PNG signature. That is enough for the project writer to embed
// something, and no drawing is needed.
bool CountingPreview(CDV_VrimDocument*, bool, const CDV_Path& png)
{
  ++g_nPreviewsMade;
  return WriteBytes(png.GetPathString(), std::string("\x89PNG\r\n\x1a\n", 8));
}
}  // namespace

// The timer writes the copy without drawing a preview of the mat (at 20,000 objects that drawing
// held the window up every time); the project the copy is restored into has one again.
TEST_F(AutoSaveTest, TheCopyHasNoPreviewAndTheRestoredProjectHasOne)
{
  CDV_VrimPage* first = AddPage("One");
  ASSERT_TRUE(first->AddObject(NewRectangle("Leaf"), 0, nullptr));
  g_nPreviewsMade = 0;
  SetJurnPreviewMaker(&CountingPreview);
  // The outcomes are only stored here and checked after the maker has been taken out again. A
  // fatal assertion in between would end the test and leave the global maker set for the others.
  const bool written = WriteAutoSaveIndex(m_pDocument.get(), kDV_AutoSaveAllPages);
  // Read before the restore, so the two steps are told apart: 0 previews after the copy, 1 after
  // the restore.
  const int afterCopy = g_nPreviewsMade;
  const std::string copy = ReadBytes(CopyFile());
  const std::string ended = m_scope.Root() + "/3999994";
  fs::create_directories(ended);
  fs::rename(Folder(), ended + "/1");
  CDV_VrimAutoSave restorer;
  const bool restored = restorer.RestoreCopy(CDV_Path(ended + "/1/_vrimauto_0"));
  SetJurnPreviewMaker(nullptr);
  ASSERT_TRUE(written);
  EXPECT_EQ(afterCopy, 0);
  EXPECT_EQ(copy.find("<preview "), std::string::npos);
  EXPECT_NE(copy.find("\"Leaf\""), std::string::npos);
  ASSERT_TRUE(restored);
  EXPECT_EQ(g_nPreviewsMade, 1);
  EXPECT_NE(ReadBytes(restorer.GetLastRestoredPath().GetPathString()).find("<preview data=\""), std::string::npos);
}

TEST_F(AutoSaveTest, CopiesOfOneSecondGiveNumberedFiles)
{
  AddPage("One");
  ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), kDV_AutoSaveAllPages));
  const std::string stem = RestoredStem(Folder() + "/_vrimauto_0");
  // The first two names the restore would choose are taken beforehand, so it has to go on to _3.
  ASSERT_TRUE(WriteBytes(m_scope.RecoveryFolder() + "/" + stem + ".jurn6", "mine"));
  ASSERT_TRUE(WriteBytes(m_scope.RecoveryFolder() + "/" + stem + "_2.jurn6", "mine too"));
  CDV_VrimAutoSave restorer;
  ASSERT_TRUE(restorer.RestoreCopy(CDV_Path(Folder() + "/_vrimauto_0")));
  EXPECT_EQ(restorer.GetLastRestoredPath().GetFileName(), stem + "_3.jurn6");
  // The files already there must not be overwritten, since they may be projects the user has kept.
  EXPECT_EQ(ReadBytes(m_scope.RecoveryFolder() + "/" + stem + ".jurn6"), "mine");
  EXPECT_EQ(ReadBytes(m_scope.RecoveryFolder() + "/" + stem + "_2.jurn6"), "mine too");
}

TEST_F(AutoSaveTest, UnreadableIndexKeepsTheCopyAndPageNamesStayBesideTheIndex)
{
  const std::string folder = m_scope.Root() + "/3999996/1";
  // Well-formed XML without the vrim_auto element: it can be parsed but does not describe a copy.
  ASSERT_TRUE(WriteBytes(folder + "/_vrimauto_0", "<xml><other /></xml>"));
  CDV_VrimAutoSave restorer;
  EXPECT_FALSE(restorer.RestoreCopy(CDV_Path(folder + "/_vrimauto_0")));
  // The copy is deleted only after a successful restore. After a failure it remains, and the
  // recovery folder is not even created.
  EXPECT_TRUE(fs::exists(folder + "/_vrimauto_0"));
  EXPECT_FALSE(fs::exists(m_scope.RecoveryFolder()));

  // A document file name leading out of the copy's folder is not read.
  AddPage("Outside");
  ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), kDV_AutoSaveAllPages));
  // A valid project really lies at the outside path, so the refusal below comes from the name and
  // not from a missing file.
  ASSERT_TRUE(fs::copy_file(CopyFile(), m_scope.Root() + "/3999996/outside.jurn6"));
  ASSERT_TRUE(WriteBytes(folder + "/_vrimauto_0",
                         "<xml>\n<vrim_auto p=\"1\" f=\"../outside.jurn6\" >\n</vrim_auto>\n</xml>\n"));
  {
    CDV_VrimDocument outside(nullptr);
    EXPECT_FALSE(restorer.ReadIndexFile(CDV_Path(folder + "/_vrimauto_0"), &outside));
  }

  // The older form of copies, a page file per page: a page name leading out is not read either.
  const std::string pagePath = Folder() + "/_sa_9_0";
  // Written through the record directly, because the ordinary write now makes one project file for
  // the whole document.
  ASSERT_TRUE(GetDocumentAutoSave(m_pDocument.get())
                  ->WritePageFile(m_pDocument->m_vecPages[0], m_pDocument.get(), CDV_Path(pagePath)));
  const std::string page = ReadBytes(pagePath);
  ASSERT_TRUE(WriteBytes(m_scope.Root() + "/3999996/_sa_9_0", page));
  ASSERT_TRUE(WriteBytes(folder + "/_vrimauto_0",
                         "<xml>\n<vrim_auto p=\"1\" >\n<page f=\"../_sa_9_0\" />\n</vrim_auto>\n</xml>\n"));
  CDV_VrimDocument document(nullptr);
  // In this form a refused page is left out and the index still reads, giving zero pages. A
  // refused project file, as above, makes the whole read fail.
  EXPECT_TRUE(restorer.ReadIndexFile(CDV_Path(folder + "/_vrimauto_0"), &document));
  EXPECT_EQ(document.GetPageCount(), 0);
  // The same bytes inside the copy's folder are accepted, so the place alone made the difference.
  fs::copy_file(m_scope.Root() + "/3999996/_sa_9_0", folder + "/_sa_9_0");
  ASSERT_TRUE(WriteBytes(folder + "/_vrimauto_0",
                         "<xml>\n<vrim_auto p=\"1\" >\n<page f=\"_sa_9_0\" />\n</vrim_auto>\n</xml>\n"));
  EXPECT_TRUE(restorer.ReadIndexFile(CDV_Path(folder + "/_vrimauto_0"), &document));
  ASSERT_EQ(document.GetPageCount(), 1);
  EXPECT_STREQ(document.m_vecPages[0]->m_strName.GetBuffer(), "Outside");
}

// The start-up question names each project the copies of ended runs hold: its name, the folder of
// its file, or that it was never saved, and the time of its last copy (the index's time, local).
TEST_F(AutoSaveTest, StartUpQuestionNamesEachProjectWithItsFolderAndTheTimeOfItsLastCopy)
{
  // The times are read in UTC here; the zone of the machine comes back after the test.
  struct UtcZone
  {
    // The zone member has its initialiser, so TZ is already set when this body runs. tzset then
    // makes the C library take it up.
    UtcZone() { tzset(); }
    ~UtcZone()
    {
      // Reset by hand because members are destroyed only after the body. Without it, tzset would
      // read the UTC setting once more and keep it.
      zone.reset();
      tzset();
    }
    std::unique_ptr<ScopedEnv> zone{new ScopedEnv("TZ", "UTC")};
  } utc;
  const int64_t self = getpid();
  // Only this process counts as running, so the invented process numbers are ended runs whatever
  // else runs on the machine.
  CDV_VrimAutoSave::SetProcessCheck([self](int64_t pid) { return pid == self; });
  const std::string root = m_scope.Root();
  AddPage("One");
  const std::string saved = m_scope.m_dir.File("Projects");
  m_pDocument->SetFilePath(CDV_Path((saved + "/Garden.jurn6").c_str()));
  ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), kDV_AutoSaveAllPages));
  fs::create_directories(root + "/3999997");
  // Copied and not moved, because the document writes to its own folder again for the second
  // project.
  fs::copy(Folder(), root + "/3999997/1");
  // An empty path makes the document one that was never saved, so the question has no folder to
  // name.
  m_pDocument->SetFilePath(CDV_Path());
  m_pDocument->SetName("RecoveryTest");
  ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), kDV_AutoSaveAllPages));
  fs::create_directories(root + "/3999998");
  fs::copy(Folder(), root + "/3999998/1");
  // The copies were last written at 21:36 and 21:37 on 1 January 2027.
  for (const auto& [folder, at] : {std::pair<std::string, int64_t>{"3999997", 1798839360}, {"3999998", 1798839420}})
  {
    // The access and modification times are both set. The index's modification time is the one the
    // question shows, to the minute.
    const timespec times[2] = {{static_cast<time_t>(at), 0}, {static_cast<time_t>(at), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (root + "/" + folder + "/1/_vrimauto_0").c_str(), times, 0), 0);
  }
  std::string asked;
  // The callback keeps the text of the question. With this answer nothing is restored, so the
  // result is 0.
  EXPECT_EQ(CheckForRecoveryCopies([&](const std::string& projects) {
              asked = projects;
              return int64_t{0x6E6F7421};
            }),
            0);
  // The projects come in the order of their process folders, separated by commas.
  EXPECT_EQ(asked, "\"Garden\" in " + saved +
                       " (last kept 2027-01-01 21:36), \"RecoveryTest\", never saved (last kept "
                       "2027-01-01 21:37)");
}

TEST_F(AutoSaveTest, StartUpCheckRestoresOnConfirmationAndDeletesOtherwise)
{
  const int64_t self = getpid();
  CDV_VrimAutoSave::SetProcessCheck([self](int64_t pid) { return pid == self; });
  const std::string root = m_scope.Root();
  AddPage("One");
  ASSERT_TRUE(WriteAutoSaveIndex(m_pDocument.get(), kDV_AutoSaveAllPages));
  fs::create_directories(root + "/3999997");
  fs::copy(Folder(), root + "/3999997/1");

  int asked = 0;
  EXPECT_EQ(CheckForRecoveryCopies([&](const std::string&) {
              ++asked;
              return int64_t{0x6E6F7421};
            }),
            0);
  EXPECT_EQ(asked, 1);
  // Declining deletes the copy and its process folder. The root stays, as it still holds the
  // folder of this running process.
  EXPECT_FALSE(fs::exists(root + "/3999997"));
  EXPECT_TRUE(fs::exists(root));
  EXPECT_FALSE(fs::exists(m_scope.RecoveryFolder()));

  // The copy is laid out again, since the first answer removed it.
  fs::create_directories(root + "/3999997");
  fs::copy(Folder(), root + "/3999997/1");
  // The result is the number of projects restored, here one.
  EXPECT_EQ(CheckForRecoveryCopies([](const std::string&) { return int64_t{0x6F6B2020}; }), 1);
  const std::vector<std::string> restored = Names(m_scope.RecoveryFolder());
  ASSERT_EQ(restored.size(), 2u);  // the project and the file with its name and path
  EXPECT_EQ(restored[1], restored[0] + ".origin");
  EXPECT_FALSE(fs::exists(root + "/3999997"));
  EXPECT_TRUE(fs::exists(root));

  // Nothing left: no question.
  asked = 0;
  EXPECT_EQ(CheckForRecoveryCopies([&](const std::string&) {
              ++asked;
              return int64_t{0x6F6B2020};
            }),
            0);
  EXPECT_EQ(asked, 0);
}

}  // namespace

}  // namespace auto_save_test
