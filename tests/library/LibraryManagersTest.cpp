/*
 * Runs the concrete library managers, for designs, projects, patterns, canvas, fonts and monogram
 * texts, on files written to a test folder. The usual path is to save files, Load the manager to
 * build its folder tree, then RereadFolder to list a folder's files and write their rows. The
 * checks then compare the entry tree with rows read straight from the database files. Managers in
 * a test share the set that the fixture opened, so Load relies on that set being open. Entries are
 * held by raw pointer, and several tests turn on which pointers survive a reread or a rebuild.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "LibraryDataFixture.h"
#include "LibraryDesignFiles.h"
#include "document/ObjectTestShapes.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/CDV_VrimMyLibraryManager_Canvas.h"
#include "library/CDV_VrimMyLibraryManager_Fonts.h"
#include "library/CDV_VrimMyLibraryManager_MonogramText.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/CDV_VrimMyLibraryManager_Patterns.h"
#include "library/CDV_VrimMyLibraryManager_Projects.h"
#include "library/LibraryDatabaseSet.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "library/entries/CDV_VrimFileEntryVrimMonogram.h"
#include "online/CDV_VrimRecentDownloadsDb.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "foundation/CDV_LogFile.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/TextTestFonts.h"

using librarytest::LibraryDataTest;
using librarytest::SaveDesign;

namespace {

// Keeps the order of the list and copies each title, so comparing the result checks order as well
// as content.
std::vector<std::string> Captions(const std::vector<CDV_VrimFileEntry*>& list)
{
  std::vector<std::string> captions;
  for (CDV_VrimFileEntry* entry : list)
    captions.push_back(entry->m_strTitle.GetBuffer());
  return captions;
}

// Opens the whole database set before each test. The tests hand m_pSet to the managers they create
// and never delete it themselves.
class DesignsTest : public LibraryDataTest
{
protected:
  void SetUp() override
  {
    // The base step goes first because the databases are opened in the folders it prepares.
    LibraryDataTest::SetUp();
    m_pSet = CreateDatabaseSet(nullptr);
    ASSERT_TRUE(OpenAll(m_pSet));
  }
  // A bundle of a naming member and two designs, saved at `path`.
  void SaveBundle(const std::string& path, const char* name)
  {
    // The members are written outside the library folders, so a scan sees just the finished bundle
    // and not its parts as single designs.
    const std::string parts = File("parts");
    // The first member has content id 0 and gives the bundle its caption. It is not listed among
    // the designs.
    SaveDesign(parts + "/name.vrim", name, 0, false);
    SaveDesign(parts + "/square.vrim", "Square", 31);
    SaveDesign(parts + "/circle.vrim", "Circle", 32);
    CDV_VrimDigiBundle bundle(2);
    // Members are listed in the order they are added, which is why the test expects Square before
    // Circle.
    for (const char* member : {"name.vrim", "square.vrim", "circle.vrim"})
      ASSERT_TRUE(bundle.AddMemberPath(CDV_Path(parts + "/" + member)));
    ASSERT_TRUE(bundle.Save(CDV_Path(path), 0));
  }
  LibraryDatabaseSet* m_pSet = nullptr;
};

}  // namespace

// Loads the same manager twice. The top folders must not be doubled, and a bundle must get one row
// for each design in it.
TEST_F(DesignsTest, SecondLoadAddsNoSecondSetOfTopFoldersAndBundlesAreIndexedByMember)
{
  SaveBundle(File("Resources/Library/basic.vrim"), "Basic Shapes");
  // Has the same title as the bundle on purpose, so picking the default entry by title alone would
  // be ambiguous.
  SaveDesign(File("Resources/Library/lone.vrim"), "Basic Shapes", 40);
  std::filesystem::create_directories(File("My Designs/Cards"));
  std::filesystem::create_directories(File("My Designs/animals"));
  CDV_VrimMyLibraryManager_MyLibrary designs(m_pSet);
  ASSERT_TRUE(designs.Load());
  // Taken before the second Load and used after it, so that Load must leave the bundle's entry
  // alive.
  CDV_VrimFileEntry* basic = designs.GetDefaultEntry();
  ASSERT_TRUE(designs.Load());
  EXPECT_EQ(Captions(designs.GetRoot()->m_Folders),
            (std::vector<std::string>{"Favorites", "Library", "My Designs", "Site One", "Site Two"}));
  // Sorting ignores case: by byte value "Cards" would come before "animals".
  EXPECT_EQ(Captions(designs.GetUserFolder()->m_Folders),
            (std::vector<std::string>{"animals", "Cards"}));
  // The bundle captioned so is the default, not the single design of that title.
  ASSERT_NE(basic, nullptr);
  EXPECT_EQ(Captions(designs.GetLibraryFolder()->m_Files), std::vector<std::string>{"Basic Shapes"});
  EXPECT_TRUE(basic->IsBundleFolder());
  EXPECT_EQ(Captions(basic->m_Files), (std::vector<std::string>{"Square", "Circle"}));
  // A single design's row holds its real folder and flags 0. Both bundle members share the
  // bundle's file name, the path "<lib>" and flags 3, and differ in content id and title.
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT fname,path,flags,file_id,title FROM files ORDER BY title"),
            (std::vector<std::string>{"lone.vrim|" + File("Resources/Library") + "|0|40|Basic Shapes",
                                      "basic.vrim|<lib>|3|32|Circle",
                                      "basic.vrim|<lib>|3|31|Square"}));
}

// A content id met twice must not cost the user a file unless both copies are downloads. One copy
// here lies in the user's own folder, so both are kept.
TEST_F(DesignsTest, RepeatedContentIdOutsideTheDownloadFoldersDeletesNothing)
{
  SaveDesign(File("My Designs/rose.vrim"), "Rose", 77);
  CDV_VrimMyLibraryManager_MyLibrary designs(m_pSet);
  ASSERT_TRUE(designs.Load());
  CDV_VrimFileEntry* mine = designs.GetUserFolder();
  // Load builds the folders; this call lists the files in one of them and writes their rows.
  ASSERT_TRUE(designs.RereadFolder(mine));
  ASSERT_EQ(mine->m_Files.size(), 1u);
  // Read again at the same path: the row and the entry are replaced, the file stays.
  ASSERT_TRUE(designs.RereadFolder(mine));
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT count(*) FROM files"), std::vector<std::string>{"1"});
  // The same content arrives in an outside site's folder: both files stay, both are indexed.
  SaveDesign(File("Site One/rose copy.vrim"), "Rose", 77);
  CDV_Path copy(File("Site One/rose copy.vrim"));
  // The path is passed as a named object so that the next check can show the call left it
  // unchanged.
  CDV_VrimFileEntry* entry = designs.CreateFileEntry(copy);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(copy.GetPathString(), File("Site One/rose copy.vrim"));
  EXPECT_TRUE(std::filesystem::exists(File("My Designs/rose.vrim")));
  EXPECT_TRUE(std::filesystem::exists(File("Site One/rose copy.vrim")));
  EXPECT_EQ(mine->m_Files.size(), 1u);
  // "rose copy.vrim" sorts first because a space has a lower byte value than a dot.
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT fname FROM files ORDER BY fname"),
            (std::vector<std::string>{"rose copy.vrim", "rose.vrim"}));
  // CreateFileEntry does not attach the entry to the tree, so the caller has to delete it.
  delete entry;
}

// Counts how often files are really read while one folder is indexed three times.
TEST_F(DesignsTest, IndexFolderReadsUnchangedFilesOnce)
{
  // CreateEntry is the step that reads a design file, so counting its calls counts reads. The work
  // itself is still done by the base class.
  struct CountingDesigns : CDV_VrimMyLibraryManager_MyLibrary
  {
    using CDV_VrimMyLibraryManager_MyLibrary::CDV_VrimMyLibraryManager_MyLibrary;
    CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void* reserved, unsigned flags) override
    {
      ++reads;
      return CDV_VrimMyLibraryManager_MyLibrary::CreateEntry(path, reserved, flags);
    }
    int reads = 0;
  };
  SaveDesign(File("Design Downloads/a.vrim"), "A", 1);
  SaveDesign(File("Design Downloads/sub/b.vrim"), "B", 2);
  // A link back to the folder above is not followed.
  std::filesystem::create_directory_symlink(File("Design Downloads"), File("Design Downloads/sub/up"));
  CountingDesigns designs(m_pSet);
  ASSERT_TRUE(designs.Load());
  // Load may read files of its own, so counting starts here.
  designs.reads = 0;
  ASSERT_TRUE(designs.IndexFolder(CDV_Path(File("Design Downloads")), true));
  // Two reads: a.vrim, and b.vrim in the sub-folder, which is reached because the second argument
  // asks for sub-folders.
  EXPECT_EQ(designs.reads, 2);
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT title FROM files ORDER BY title"),
            (std::vector<std::string>{"A", "B"}));
  ASSERT_TRUE(designs.IndexFolder(CDV_Path(File("Design Downloads")), true));
  // Both rows still fit their files, so the second pass reads nothing and the count stays at 2.
  EXPECT_EQ(designs.reads, 2);
  SaveDesign(File("Design Downloads/a.vrim"), "A again", 1);
  ASSERT_TRUE(designs.IndexFolder(CDV_Path(File("Design Downloads")), true));
  // One file was written again, so the count goes from 2 to 3; b.vrim is still skipped.
  EXPECT_EQ(designs.reads, 3);
  EXPECT_FALSE(designs.IndexFolder(CDV_Path(File("none")), true));
}

// Of the six files, three are projects. The extension is compared without case, so "b.JURN6" is
// taken, while .jurn7, .txt and .qv6 are passed over.
TEST_F(DesignsTest, ProjectsListOnlyTheirExtensions)
{
  for (const char* name : {"a.jurn", "b.JURN6", "c.jurn7", "d.txt", "e.plenta", "f.qv6"})
    Touch(std::string("My Projects/") + name,
          "<?xml version=\"1.0\"?><project><project_notes title=\"T\"/></project>");
  CDV_VrimMyLibraryManager_Projects projects(m_pSet);
  ASSERT_TRUE(projects.Load());
  ASSERT_TRUE(projects.Load());
  EXPECT_EQ(Captions(projects.GetRoot()->m_Folders),
            (std::vector<std::string>{"Favorites", "My Projects"}));
  ASSERT_TRUE(projects.RereadFolder(projects.GetUserFolder()));
  std::vector<std::string> names;
  // File names are compared because all the files carry the same title "T".
  for (CDV_VrimFileEntry* entry : projects.GetUserFolder()->m_Files)
    names.push_back(entry->m_Path.GetFileName());
  EXPECT_EQ(names, (std::vector<std::string>{"a.jurn", "b.JURN6", "e.plenta"}));
  // The type column holds "jurn" for all three rows, whatever the extension.
  EXPECT_EQ(Rows(Data("Projects.dat"), "SELECT fname,type FROM files ORDER BY fname"),
            (std::vector<std::string>{"a.jurn|jurn", "b.JURN6|jurn", "e.plenta|jurn"}));
}

// The two links lead back to folders above them, so a scan that kept following links would never
// end.
TEST_F(DesignsTest, LinkToAnAncestorDoesNotLoop)
{
  std::filesystem::create_directories(File("My Patterns/a/b"));
  std::filesystem::create_directory_symlink(File("My Patterns/a"), File("My Patterns/a/b/back"));
  std::filesystem::create_directory_symlink(File("My Patterns"), File("My Patterns/a/top"));
  CDV_VrimMyLibraryManager_Patterns patterns(m_pSet);
  ASSERT_TRUE(patterns.Load());
  CDV_VrimFileEntry* mine = patterns.GetUserFolder();
  ASSERT_EQ(Captions(mine->m_Folders), std::vector<std::string>{"a"});
  CDV_VrimFileEntry* a = mine->m_Folders[0];
  // The children are sorted by caption, which fixes the positions used below: b is 0 and the link
  // "top" is 1.
  EXPECT_EQ(Captions(a->m_Folders), (std::vector<std::string>{"b", "top"}));
  CDV_VrimFileEntry* b = a->m_Folders[0];
  ASSERT_EQ(Captions(b->m_Folders), std::vector<std::string>{"back"});
  // The links are shown but not entered again.
  EXPECT_TRUE(b->m_Folders[0]->m_Folders.empty());
  EXPECT_TRUE(a->m_Folders[1]->m_Folders.empty());
}

// The expected order is taken from the font list itself, so the test holds for whatever fonts the
// test folder contains.
TEST_F(DesignsTest, FontsAreListedInOrderAndOnlyContentFontsIndexed)
{
  const std::string folder = vrimtest::UseTextTestFonts();
  ASSERT_FALSE(folder.empty());
  CDV_VrimFontList fonts;
  ASSERT_TRUE(fonts.LoadFolder(CDV_Path(folder), nullptr, false));
  // With fewer than two fonts the comparison of order would prove nothing.
  ASSERT_GT(fonts.GetCount(kVrimFontListAll), 1);
  // The manager gets a pointer to the font list. The list is declared first and therefore outlives
  // it.
  CDV_VrimMyLibraryManager_Fonts manager(m_pSet, &fonts);
  ASSERT_TRUE(manager.Load());
  ASSERT_TRUE(manager.BuildTree());
  EXPECT_EQ(Captions(manager.GetRoot()->m_Folders), std::vector<std::string>{"System Fonts"});
  std::vector<std::string> expected;
  for (CDV_VrimFont* font : fonts.GetList(kVrimFontListAll))
    expected.push_back(font->GetName().GetBuffer());
  EXPECT_EQ(Captions(manager.GetSystemFontsFolder()->m_Folders), expected);
  // Installed fonts carry no content id: nothing is indexed.
  EXPECT_EQ(Rows(Data("Fonts.dat"), "SELECT count(*) FROM files"), std::vector<std::string>{"0"});
  ASSERT_TRUE(manager.RebuildTree());
  // The size is unchanged after the rebuild, so the folder was filled afresh and not added to.
  EXPECT_EQ(manager.GetSystemFontsFolder()->m_Folders.size(), expected.size());
  std::vector<int64_t> ids;
  // An empty result still counts as success.
  EXPECT_TRUE(manager.ListFontFileIds(ids));
  EXPECT_TRUE(ids.empty());
}

// Checks that the steps are logged and that they come in the right order.
TEST_F(DesignsTest, LoadingWritesItsStepsToTheProgramLog)
{
  CDV_ProgramLog log(File("Logs"), "vrim", false);
  SetProgramLog(&log);
  SaveDesign(File("Resources/Library/a.vrim"), "A", 3);
  CDV_VrimMyLibraryManager_MyLibrary designs(m_pSet);
  ASSERT_TRUE(designs.Load());
  ASSERT_TRUE(designs.LoadFavorites());
  // Called on a missing folder just for the message it logs, which is the last line expected
  // below.
  designs.AddFolderFiles(CDV_Path(File("nowhere")), designs.GetUserFolder(), nullptr, nullptr);
  // Detached before the local log object goes out of scope, because the program log is set by
  // pointer.
  SetProgramLog(nullptr);
  const std::string text = vrimtest::ReadBytes(log.GetFilePath(time(nullptr)));
  // Each search starts behind the previous hit, which enforces the order. It also matters because
  // "Load VRIM Lib Done" contains "Load VRIM Lib": the first hit is used up before the longer line
  // is looked for.
  size_t at = 0;
  for (const std::string line : {std::string("Load VRIM Lib"),
                                 "Load .vrim 1 " + File("Resources/Library/a.vrim"),
                                 std::string("Load VRIM Lib Done"), std::string("Load Lib Favortites"),
                                 std::string("Load done"), std::string("Folder does not exist")})
  {
    const size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << text;
    at = found + line.size();
  }
}

namespace {

// A monogram text file: a header titled `title` and, with `withObject`, a template.
void SaveMonogramText(const std::string& path, const char* title, bool withObject = true)
{
  // The target folder may not exist yet, so it is made before saving.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  CDV_VrimDigiMonogramText file;
  auto* header = new CDV_VrimDigiFile_TagHeader();
  header->SetTitle(title);
  // The file takes over the header, and below it the contents tag too; neither is deleted here.
  file.SetHeader(header);
  // Without a template the file has just a header, which is the form the naming member of a bundle
  // takes.
  if (withObject)
  {
    auto* tag = new CDV_VrimDigiFile_TagContentsMonogramText();
    CDV_VrimObjectShape* shape = vrimtest::NewRectShape(0, 0, 20, 20);
    shape->SetName("L1");
    tag->SetObject(shape);
    file.SetContents(tag);
  }
  ASSERT_TRUE(file.SaveToFile(CDV_Path(path), 0, nullptr));
}

}  // namespace

// A single file and a bundle are both titled "Basic"; only the bundle may become the default
// entry. The text file next to them must not be listed.
TEST_F(DesignsTest, MonogramTextsListSinglesByNameAndOnlyTheBundleIsTheDefault)
{
  const std::string text = File("Resources/Monogram/Text");
  SaveMonogramText(text + "/b.vrimmgt", "Basic");
  // The upper-case extension checks that monogram files are recognised whatever the case.
  SaveMonogramText(text + "/A.VRIMMGT", "alpha");
  Touch("Resources/Monogram/Text/notes.txt", "not a monogram");
  SaveMonogramText(File("parts/name.vrimmgt"), "Basic", false);
  SaveMonogramText(File("parts/one.vrimmgt"), "One");
  SaveMonogramText(File("parts/two.vrimmgt"), "Two");
  CDV_VrimDigiBundleMonogramText bundle(2);
  for (const char* member : {"name.vrimmgt", "one.vrimmgt", "two.vrimmgt"})
    ASSERT_TRUE(bundle.AddMemberPath(CDV_Path(File(std::string("parts/") + member))));
  ASSERT_TRUE(bundle.Save(CDV_Path(text + "/set.vrimmgt"), 0));

  CDV_VrimMyLibraryManager_MonogramText texts(m_pSet);
  ASSERT_TRUE(texts.Load());
  CDV_VrimFileEntry* library = texts.GetLibraryFolder();
  ASSERT_NE(library, nullptr);
  // Singles go into the file list, sorted without regard to case, while the bundle appears among
  // the folders.
  EXPECT_EQ(Captions(library->m_Files), (std::vector<std::string>{"alpha", "Basic"}));
  ASSERT_EQ(Captions(library->m_Folders), std::vector<std::string>{"Basic"});
  EXPECT_EQ(texts.GetDefaultEntry(), library->m_Folders[0]);
  EXPECT_EQ(Captions(library->m_Folders[0]->m_Files), (std::vector<std::string>{"One", "Two"}));
  auto* part = dynamic_cast<CDV_VrimFileEntryVrimMonogram*>(library->m_Folders[0]->m_Files[0]);
  ASSERT_NE(part, nullptr);
  // The one item is the rectangle that SaveMonogramText placed in the template.
  EXPECT_EQ(part->m_Items.size(), 1u);
  // The query sorts by byte value, so "alpha" comes last here although it is first in the tree.
  // Members of the bundle carry flags 35, singles 0.
  EXPECT_EQ(Rows(Data("MonogramText.dat"), "SELECT title,flags,type FROM files ORDER BY title"),
            (std::vector<std::string>{"Basic|0|bin", "One|35|bin", "Two|35|bin", "alpha|0|bin"}));
  EXPECT_EQ(Captions(texts.GetRoot()->m_Folders), (std::vector<std::string>{"Favorites", "Text"}));
}

// Two collections made one after the other stand for two program starts. Only what was stored on
// disk can pass from the first to the second.
TEST_F(DesignsTest, ViewAdapterReadsFoldersAndKeepsFavouritesAcrossAStart)
{
  const char* project = "<?xml version=\"1.0\"?><project><project_notes title=\"Card\"/></project>";
  Touch("My Projects/cards/card.jurn", project);
  Touch("My Projects/cards/old/older.jurn", project);
  {
    CDV_VrimLibraryCollections collections(nullptr, nullptr);
    collections.LoadAll();
    // Number 2 gives the view of the projects, as its user folder shows; number 1 has no view and
    // gives null.
    CDV_VrimMyLibraryViewManager* view = collections.GetViewManager(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(collections.GetViewManager(1), nullptr);
    CDV_VrimFileEntry* mine = view->GetUserFolder();
    ASSERT_EQ(Captions(mine->m_Folders), std::vector<std::string>{"cards"});
    CDV_VrimFileEntry* cards = mine->m_Folders[0];
    // Folders are filled step by step: the level below stays empty until ScanSubfolders, and the
    // files until LoadFolderItems.
    EXPECT_TRUE(cards->m_Folders.empty());
    ASSERT_TRUE(view->ScanSubfolders(cards));
    EXPECT_EQ(Captions(cards->m_Folders), std::vector<std::string>{"old"});
    ASSERT_TRUE(view->LoadFolderItems(cards));
    ASSERT_EQ(cards->m_Files.size(), 1u);
    CDV_VrimFileEntry* card = cards->m_Files[0];
    // The flag lists the card under the favourites while it still belongs to its own folder.
    // StoreFavorite then writes the favourite to disk, which the tree change alone does not do.
    ASSERT_TRUE(view->GetFavoritesFolder()->AddChild(card, kDV_EntryKeepParent));
    ASSERT_TRUE(view->StoreFavorite(card, true));
    // Reading the folder again leaves no favourite pointing at the old entry.
    ASSERT_TRUE(view->LoadFolderItems(cards));
    EXPECT_TRUE(view->GetFavoritesFolder()->m_Files.empty());
    ASSERT_EQ(view->Search("Card") != nullptr, true);
  }
  // The first collection is gone by now, so the favourite found below was made again from the
  // stored record.
  CDV_VrimLibraryCollections again(nullptr, nullptr);
  again.LoadAll();
  CDV_VrimMyLibraryViewManager* view = again.GetViewManager(2);
  ASSERT_TRUE(view->LoadFavorites());
  ASSERT_EQ(view->GetFavoritesFolder()->m_Files.size(), 1u);
  CDV_VrimFileEntry* favourite = view->GetFavoritesFolder()->m_Files[0];
  EXPECT_EQ(favourite->m_Path.GetPathString(), File("My Projects/cards/card.jurn"));
  // A restored favourite is not owned by the favourites folder either.
  EXPECT_NE(favourite->m_pParent, view->GetFavoritesFolder());
  // Storing with false removes the record, which shows once the favourites are loaded again.
  ASSERT_TRUE(view->StoreFavorite(favourite, false));
  ASSERT_TRUE(view->LoadFavorites());
  EXPECT_TRUE(view->GetFavoritesFolder()->m_Files.empty());
}

// The same kind of folder names goes through two managers to show that their sorting differs.
TEST_F(DesignsTest, CanvasFoldersKeepTheListingOrderOthersSortByCaption)
{
  for (const char* name : {"My Mats/B", "My Mats/a", "My Mats/a/Z", "My Mats/a/y", "My Patterns/B",
                           "My Patterns/a"})
    std::filesystem::create_directories(File(name));
  CDV_VrimMyLibraryManager_Canvas canvas(m_pSet);
  ASSERT_TRUE(canvas.Load());
  EXPECT_EQ(Captions(canvas.GetRoot()->m_Folders),
            (std::vector<std::string>{"Favorites", "Mats", "My Mats"}));
  // "B" comes before "a", the reverse of what a sort without case gives for the pattern folders
  // below.
  ASSERT_EQ(Captions(canvas.GetUserFolder()->m_Folders), (std::vector<std::string>{"B", "a"}));
  EXPECT_EQ(Captions(canvas.GetUserFolder()->m_Folders[1]->m_Folders),
            (std::vector<std::string>{"Z", "y"}));
  EXPECT_NE(canvas.GetMatsDatabase(), nullptr);
  CDV_VrimMyLibraryManager_Patterns patterns(m_pSet);
  ASSERT_TRUE(patterns.Load());
  EXPECT_EQ(Captions(patterns.GetUserFolder()->m_Folders), (std::vector<std::string>{"a", "B"}));
}

// Here both copies lie in a download site's folder, so the older file gives way to the newer one
// with the same content id, 88. File, tree entry, row and favourite all have to follow.
TEST_F(DesignsTest, NewerDownloadReplacesTheOlderDownloadWhoseFavouriteFollows)
{
  // Points the user's data folder, and with it the Trash, into the test folder.
  vrimtest::ScopedEnv data("XDG_DATA_HOME", File("xdg"));
  SaveDesign(File("Site One/old/rose.vrim"), "Rose", 88);
  CDV_VrimMyLibraryManager_MyLibrary designs(m_pSet);
  ASSERT_TRUE(designs.Load());
  CDV_VrimFileEntry* site = designs.GetSiteFolder(0);
  ASSERT_EQ(Captions(site->m_Folders), std::vector<std::string>{"old"});
  CDV_VrimFileEntry* old = site->m_Folders[0];
  // Lists the old file and writes its row; the newer copy is matched against that row later.
  ASSERT_TRUE(designs.RereadFolder(old));
  ASSERT_EQ(old->m_Files.size(), 1u);
  ASSERT_TRUE(designs.AddToFavorites(old->m_Files[0]));

  SaveDesign(File("Site One/rose new.vrim"), "Rose", 88);
  CDV_Path path(File("Site One/rose new.vrim"));
  // The new entry is not part of the tree, so the test owns it.
  std::unique_ptr<CDV_VrimFileEntry> fresh(designs.CreateFileEntry(path));
  ASSERT_NE(fresh, nullptr);
  // The older download went to the Trash, its entry is gone, the favourite is the new one.
  EXPECT_FALSE(std::filesystem::exists(File("Site One/old/rose.vrim")));
  EXPECT_TRUE(std::filesystem::exists(File("xdg/Trash/files/rose.vrim")));
  EXPECT_TRUE(old->m_Files.empty());
  ASSERT_EQ(designs.GetFavoritesFolder()->m_Files.size(), 1u);
  EXPECT_EQ(designs.GetFavoritesFolder()->m_Files[0], fresh.get());
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT fname FROM files"), std::vector<std::string>{"rose new.vrim"});
  // The favourite has to move in its stored record as well as in memory, or the next start would
  // look for the removed file.
  EXPECT_EQ(Rows(Data("Favorites/Library.fav"), "SELECT fname FROM favorites"),
            std::vector<std::string>{"rose new.vrim"});
  // The favourites folder holds a plain pointer to this entry. It is taken out before the
  // unique_ptr deletes the entry at the end of the scope, which happens ahead of the manager's own
  // destruction.
  designs.RemoveFromFavorites(fresh.get());
}

// A collection given a "Recent Downloads" folder keeps one, with the recorded downloads, when its
// tree is built again (reloading the library, importing into it).
TEST_F(DesignsTest, RebuiltTreeKeepsItsRecentDownloadsFolder)
{
  SaveDesign(File("My Designs/rose.vrim"), "Rose", 77);
  CDV_VrimMyLibraryManager_MyLibrary designs(m_pSet);
  ASSERT_TRUE(designs.Load());
  // The manager takes over the folder; the test does not delete it.
  designs.SetRecentDownloadsFolder(new CDV_VrimFileEntryFolderRecentDownloads);
  ASSERT_TRUE(designs.RereadFolder(designs.GetUserFolder()));
  ASSERT_EQ(designs.GetUserFolder()->m_Files.size(), 1u);
  CDV_VrimRecentDownloadsDb database("Library");
  ASSERT_TRUE(database.Open());
  // Recording a download needs an entry, which is why the user folder was read first.
  ASSERT_TRUE(database.Add(designs.GetUserFolder()->m_Files[0]));

  ASSERT_TRUE(designs.RebuildTree());
  // The folder is asked for again after the rebuild, and no pointer from before it is used.
  ASSERT_NE(designs.GetRecentDownloadsFolder(), nullptr);
  EXPECT_EQ(designs.GetRoot()->m_Folders.back(), designs.GetRecentDownloadsFolder());
  EXPECT_EQ(Captions(designs.GetRecentDownloadsFolder()->m_Files), std::vector<std::string>{"Rose"});
  // Built once more, still one such folder.
  ASSERT_TRUE(designs.RebuildTree());
  const std::vector<std::string> top = Captions(designs.GetRoot()->m_Folders);
  EXPECT_EQ(std::count(top.begin(), top.end(), "Recent Downloads"), 1);
  EXPECT_EQ(top.back(), "Recent Downloads");
}

// A folder read lists its designs by title ignoring case and its bundles among its sub-folders;
// read again, it lists each design and bundle once, the bundle still the entry read first.
TEST_F(DesignsTest, FolderReadListsDesignsByTitleAndBundlesAmongItsFolders)
{
  // Mixed case and out of order on purpose. The file names d0 to d4 follow this array, so sorting
  // by file name would put "delta" first and fail the test.
  const char* titles[] = {"delta", "Bravo", "alpha", "Charlie", "echo"};
  for (int i = 0; i < 5; ++i)
    SaveDesign(File("My Designs/Cards/d" + std::to_string(i) + ".vrim"), titles[i], static_cast<uint32_t>(500 + i));
  CDV_VrimDigiBundle bundle(2);
  SaveDesign(File("parts/name.vrim"), "Spring", 0, false);
  SaveDesign(File("parts/leaf.vrim"), "Leaf", 601);
  for (const char* member : {"name.vrim", "leaf.vrim"})
    ASSERT_TRUE(bundle.AddMemberPath(CDV_Path(File("parts/") + member)));
  ASSERT_TRUE(bundle.Save(CDV_Path(File("My Designs/Cards/spring.vrim")), 0));
  CDV_VrimMyLibraryManager_MyLibrary designs(m_pSet);
  ASSERT_TRUE(designs.Load());
  // Found by its file name, so the test does not depend on its position.
  CDV_VrimFileEntry* cards = nullptr;
  for (CDV_VrimFileEntry* child : designs.GetUserFolder()->m_Folders)
    if (child->m_Path.GetFileName() == "Cards")
      cards = child;
  ASSERT_NE(cards, nullptr);
  // Two folders of its own beside the bundle: the bundle joins them in title order.
  std::filesystem::create_directories(File("My Designs/Cards/Autumn"));
  std::filesystem::create_directories(File("My Designs/Cards/winter"));
  // The two folders were made after Load, so the tree has to be told to pick them up.
  ASSERT_TRUE(designs.AddFolderTree(cards->m_Path, cards, false));
  ASSERT_EQ(Captions(cards->m_Folders), (std::vector<std::string>{"Autumn", "winter"}));
  // Remembers the bundle's entry from the first pass, so the second can check that it is the same
  // object and not a new one for the same file.
  CDV_VrimFileEntry* first = nullptr;
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(designs.RereadFolder(cards));
    EXPECT_EQ(Captions(cards->m_Files), (std::vector<std::string>{"alpha", "Bravo", "Charlie", "delta", "echo"}))
        << pass;
    EXPECT_EQ(Captions(cards->m_Folders), (std::vector<std::string>{"Autumn", "Spring", "winter"})) << pass;
    for (CDV_VrimFileEntry* entry : cards->m_Files)
      EXPECT_EQ(entry->m_pParent, cards);
    ASSERT_EQ(cards->m_Folders.size(), 3u);
    if (first == nullptr)
      first = cards->m_Folders[1];
    EXPECT_EQ(cards->m_Folders[1], first) << pass;
  }
}

namespace {

// Gives 1 for a design whose file has not been read yet, 0 for one that has been read, and -1 for
// an entry that is no design, so a wrong entry type shows in the comparison.
std::vector<int> DeferredFlags(const std::vector<CDV_VrimFileEntry*>& list)
{
  std::vector<int> flags;
  for (CDV_VrimFileEntry* entry : list)
  {
    auto* design = dynamic_cast<CDV_VrimFileEntryVrim*>(entry);
    flags.push_back(design == nullptr ? -1 : design->IsContentDeferred() ? 1 : 0);
  }
  return flags;
}

// Asking for the id does not read the file: the test below calls this first and still finds the
// entries deferred.
std::vector<int64_t> FileIds(const std::vector<CDV_VrimFileEntry*>& list)
{
  std::vector<int64_t> ids;
  for (CDV_VrimFileEntry* entry : list)
    ids.push_back(entry->GetFileId());
  return ids;
}

}  // namespace

// Follows three designs through rereads to show when a file is opened: at the first showing, on
// first use, after a change, and when its row is missing. In the other cases the index row is
// enough.
TEST_F(DesignsTest, UnchangedDesignsAreTakenFromTheIndexAndReadOnFirstUse)
{
  SaveDesign(File("My Designs/r.vrim"), "Rose", 71);
  SaveDesign(File("My Designs/t.vrim"), "Tulip", 72);
  SaveDesign(File("My Designs/a.vrim"), "Aster", 73);
  CDV_VrimMyLibraryManager_MyLibrary designs(m_pSet);
  ASSERT_TRUE(designs.Load());
  CDV_VrimFileEntry* mine = designs.GetUserFolder();
  // The first showing reads every file.
  ASSERT_TRUE(designs.RereadFolder(mine));
  EXPECT_EQ(DeferredFlags(mine->m_Files), (std::vector<int>{0, 0, 0}));
  // Shown again: the same titles, order and content ids, made from the index alone.
  ASSERT_TRUE(designs.RereadFolder(mine));
  EXPECT_EQ(Captions(mine->m_Files), (std::vector<std::string>{"Aster", "Rose", "Tulip"}));
  // The ids follow the title order Aster, Rose, Tulip, not the order in which the files were
  // saved.
  EXPECT_EQ(FileIds(mine->m_Files), (std::vector<int64_t>{73, 71, 72}));
  EXPECT_EQ(DeferredFlags(mine->m_Files), (std::vector<int>{1, 1, 1}));
  for (CDV_VrimFileEntry* entry : mine->m_Files)
  {
    EXPECT_EQ(entry->m_strDate.GetBuffer(), CDV_VrimFileEntry::FileDateText(entry->m_Path));
    EXPECT_EQ(std::string(entry->m_strExtension.GetBuffer()), "vrim");
  }
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT fname,flags,file_id,title,type FROM files ORDER BY fname"),
            (std::vector<std::string>{"a.vrim|0|73|Aster|vrim", "r.vrim|0|71|Rose|vrim",
                                      "t.vrim|0|72|Tulip|vrim"}));
  // First use reads the file: its contents are there and the entry is a read one.
  auto* rose = dynamic_cast<CDV_VrimFileEntryVrim*>(mine->m_Files[1]);
  ASSERT_NE(rose, nullptr);
  // This call makes the deferred entry read its file, so it has to come before the check that the
  // entry is no longer deferred.
  EXPECT_EQ(rose->GetContentFile(0) != nullptr, true);
  EXPECT_FALSE(rose->IsContentDeferred());
  ASSERT_NE(rose->GetContentFile(0)->GetHeader(), nullptr);
  EXPECT_STREQ(rose->GetContentFile(0)->GetHeader()->m_strTitle.GetBuffer(), "Rose");
  EXPECT_NE(rose->GetPreviewObject(true), nullptr);
  EXPECT_EQ(rose->GetFileId(), 71);
  // A design changed since (another time) is read again; the others still come from the index.
  SaveDesign(File("My Designs/t.vrim"), "Tulip", 74);
  // Moves the file time five seconds ahead, so the change shows even if both saves fall within the
  // same clock step.
  std::filesystem::last_write_time(File("My Designs/t.vrim"),
                                   std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
  ASSERT_TRUE(designs.RereadFolder(mine));
  EXPECT_EQ(Captions(mine->m_Files), (std::vector<std::string>{"Aster", "Rose", "Tulip"}));
  // Only Tulip was read. Rose is deferred again although its contents were read above, because the
  // reread made its entry anew from the row.
  EXPECT_EQ(DeferredFlags(mine->m_Files), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(FileIds(mine->m_Files), (std::vector<int64_t>{73, 71, 74}));
  // A design whose row is gone is read again as well.
  ASSERT_TRUE(designs.RemoveFromIndex(mine->m_Files[0]));
  ASSERT_TRUE(designs.RereadFolder(mine));
  // Aster is read for lack of a row. Tulip is deferred now, since the previous reread stored its
  // new state.
  EXPECT_EQ(DeferredFlags(mine->m_Files), (std::vector<int>{0, 1, 1}));
  // Back to three rows: reading Aster also wrote its row again.
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT count(*) FROM files"), std::vector<std::string>{"3"});
}

// An entry made from the index does not hold the keywords of its file. Storing a change to it must
// not wipe the keywords already in the row.
TEST_F(DesignsTest, TagsOfADesignMadeFromTheIndexKeepTheRowsKeywords)
{
  {
    CDV_VrimDigiFile file;
    file.GetContext().m_nContentId = 81;
    auto* header = new CDV_VrimDigiFile_TagHeader();
    header->SetTitle("Kite");
    header->SetCategory("Toys");
    header->AddKeyword(new CDV_String("red"));
    header->AddKeyword(new CDV_String("sky"));
    file.SetHeader(header);
    auto* tag = new CDV_VrimDigiFile_TagContents();
    tag->SetObject(vrimtest::NewRectShape(0, 0, 40, 20));
    file.SetContents(tag);
    std::filesystem::create_directories(File("My Designs"));
    ASSERT_TRUE(file.SaveToFile(CDV_Path(File("My Designs/k.vrim")), 0, nullptr));
  }
  CDV_VrimMyLibraryManager_MyLibrary designs(m_pSet);
  ASSERT_TRUE(designs.Load());
  CDV_VrimFileEntry* mine = designs.GetUserFolder();
  ASSERT_TRUE(designs.RereadFolder(mine));
  // The first reread reads the file and writes the row; the second makes the entry from that row,
  // which gives the deferred entry this test needs.
  ASSERT_TRUE(designs.RereadFolder(mine));
  ASSERT_EQ(mine->m_Files.size(), 1u);
  CDV_VrimFileEntry* kite = mine->m_Files[0];
  ASSERT_TRUE(kite->IsContentDeferred());
  // The category is known without opening the file because it comes from the row.
  EXPECT_EQ(std::string(kite->m_strCategory.GetBuffer()), "Toys");
  // A new category stored without the file read: the row's keywords stay.
  kite->m_strCategory.Assign("Garden");
  ASSERT_TRUE(designs.UpdateEntryInfo(kite));
  // Storing the new category did not read the file, so the keywords kept below can only be those
  // already in the row.
  EXPECT_TRUE(kite->IsContentDeferred());
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT title,category,keywords FROM files"),
            std::vector<std::string>{"Kite|Garden|red sky"});
  // Read, the entry stores its own keywords.
  ASSERT_TRUE(kite->EnsureContentRead());
  kite->m_strCategory.Assign("Sky");
  ASSERT_TRUE(designs.UpdateEntryInfo(kite));
  // The keywords look the same as before but now come from the entry, which got them when its file
  // was read.
  EXPECT_EQ(Rows(Data("Designs.dat"), "SELECT title,category,keywords FROM files"),
            std::vector<std::string>{"Kite|Sky|red sky"});
}
