// The pattern and canvas folder trees, offscreen over their layouts: row labels with file counts,
// the buttons switched by the chosen folder's kind, deleting (an empty pattern folder for good,
// a non-empty one refused with message 3033, a canvas folder to the Trash), reloading and the
// image pane's button.
#include <QtCore/QCoreApplication>

#include "../views/LibraryViewsTestSupport.h"
#include "library/internal/CDV_VrimMyCollectionTreeView.h"
#include "library/CDV_VrimMyLibraryTreeView_Projects.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "library/entries/CDV_VrimFileEntryPattern.h"
#include "image/CDV_Image.h"

// The native tree views (the library's registration).
void RegisterMyLibraryViewClasses();

namespace collection_tree_test {
namespace {

// Owner handed to the tree pane under test, recording what the pane asks of it. Folder picks are
// kept in order, with null for no folder, so a test can check the last pick or the whole run.
// Image entries belong to this object from the moment they are passed in and are freed with it.
class RecordingOwner : public CDV_VrimMyCollectionTreeOwner
{
public:
  void ShowFolder(CDV_VrimFileEntry* folder) override { shown.push_back(folder); }
  void ReloadCollection() override
  {
    ++reloads;
    // The hook is optional, and calling an empty std::function would throw.
    if (onReload)
      onReload();
  }
  bool AddFilesToFolder(CDV_VrimFileEntry* folder) override
  {
    added.push_back(folder);
    return false;
  }
  void AddImageEntry(CDV_VrimFileEntry* entry) override { images.emplace_back(entry); }

  std::vector<CDV_VrimFileEntry*> shown;
  std::vector<CDV_VrimFileEntry*> added;
  std::vector<std::unique_ptr<CDV_VrimFileEntry>> images;
  std::function<void()> onReload;
  int reloads = 0;
};

// Fixture with two parallel sets of data: folders and files on disk under m_Root, and the entries
// in memory under m_root that the tree shows. Deleting has to change both, so the tests check the
// file system as well as m_Folders. A pane filled by Open is emptied with ClearTree before its
// test ends.
class CollectionTreeTest : public libviews::LibraryViewsTest
{
protected:
  void SetUp() override
  {
    LibraryViewsTest::SetUp();
    RegisterMyLibraryViewClasses();
    ASSERT_TRUE(DeclareMyCollectionTreeViewLayouts());
  }
  void TearDown() override
  {
    // The hook set by the image pane's test captures that test's locals by reference, so it must
    // not stay in place afterwards.
    SetLibraryChooseFilesHook(nullptr);
    LibraryViewsTest::TearDown();
  }

  // A tree pane of the library made from its layout, filled with a root of kind `rootKind`
  // holding "Empty" and "Full" (three files).
  void Open(CDV_VrimMyCollectionTreeView& pane, int32_t rootKind)
  {
    ASSERT_TRUE(pane.CreateChildFromNib(GetAppInstance(), pane.GetLayoutName(), 0, nullptr, nullptr, 1, false));
    // A second Open frees the earlier root and the folders it owns, so m_empty and m_full are set
    // again below and the earlier pane must already be cleared.
    m_root.reset(Folder(MakeFolder("Lib"), rootKind, nullptr));
    MakeFolder("Lib/Empty");
    for (const char* name : {"a.png", "b.png", "c.png"})
      MakeFile(std::string("Lib/Full/") + name);
    m_empty = Folder(m_Root.File("Lib/Empty"), kDV_FolderPlain, m_root.get());
    m_full = Folder(m_Root.File("Lib/Full"), kDV_FolderPlain, m_root.get());
    // These entries carry a kind but no path; they are separate from the three files made on disk
    // above.
    for (int i = 0; i < 3; ++i) {
      auto* file = new CDV_VrimFileEntry();
      file->m_nKind = kDV_EntryVrimPattern;
      m_full->AddChild(file, 0);
    }
    // The root's row comes first, since its handle is the parent of the other two.
    DV_HTREEITEM rootRow = pane.AddRow(m_root.get(), nullptr);
    pane.AddRow(m_empty, rootRow);
    pane.AddRow(m_full, rootRow);
    pane.GetTreeControl()->Refresh();
    QWidget* root = pane.GetNativeController()->GetRootView();
    root->resize(240, 400);
    root->show();
    uitest::Flush();
  }
  // A missing row and a row without text both give "<no row>", so a failed comparison prints that
  // instead of reading a null pointer.
  std::string Label(CDV_VrimMyCollectionTreeView& pane, CDV_VrimFileEntry* folder)
  {
    DV_HTREEITEM row = FindRowOfEntry(pane.GetTreeControl(), folder, nullptr);
    return row != nullptr && row->pszText != nullptr ? row->pszText : "<no row>";
  }
  // One digit per button, in the order add folder, delete folder, add files: "101" means that
  // deleting is off and the other two are on.
  std::string Buttons(CDV_VrimMyCollectionTreeView& pane)
  {
    std::string out;
    for (int64_t id : {kVrimButtonAddFolder, kVrimButtonDeleteFolder, kVrimButtonAddFile})
      out += pane.GetButton(id).IsEnabled() ? "1" : "0";
    return out;
  }

  RecordingOwner m_owner;
  std::unique_ptr<CDV_VrimFileEntry> m_root;
  CDV_VrimFileEntry* m_empty = nullptr;  // owned by the root
  CDV_VrimFileEntry* m_full = nullptr;
};

TEST_F(CollectionTreeTest, RowsAreLabelledWithTheirFileCounts)
{
  CDV_VrimMyCollectionTreeView pane(&m_owner, kVrimPatternsTraits);
  Open(pane, kDV_FolderMyPatterns);
  EXPECT_EQ(Label(pane, m_empty), "Empty");
  EXPECT_EQ(Label(pane, m_full), "Full (3)");
  pane.ClearTree();
}

// One folder kind with the button states expected in the pattern pane and in the canvas pane,
// written as Buttons returns them.
struct KindCase
{
  int32_t kind;
  const char* patterns;
  const char* canvases;  // add folder, delete folder, add files; "kept" leaves them
};

TEST_F(CollectionTreeTest, ButtonsFollowTheChosenFolderKind)
{
  const KindCase cases[] = {
      {kDV_FolderPlain, "111", "111"},          {kDV_FolderVrimLibrary, "000", "000"},
      {kDV_FolderMyLibrary, "101", "101"},      {3, "111", "111"},
      {kDV_FolderFavorites, "000", "000"},      {5, "010", "010"},
      {kDV_FolderRecentDownloads, "000", "000"}, {kDV_FolderShortcut, "kept", "111"},
      {kDV_FolderMyPatterns, "101", "101"},     {kDV_FolderMyCanvas, "kept", "101"},
      {kDV_FolderVrimBundle, "kept", "kept"},
  };
  for (const CDV_VrimMyCollectionTraits* traits : {&kVrimPatternsTraits, &kVrimCanvasTraits}) {
    CDV_VrimMyCollectionTreeView pane(&m_owner, *traits);
    Open(pane, kDV_FolderPlain);
    for (const KindCase& c : cases) {
      SCOPED_TRACE(std::string(traits->name) + " " + std::to_string(c.kind));
      // The traits are told apart by address, so the loop has to use pointers to the two objects
      // themselves and not copies.
      const std::string expected = traits == &kVrimPatternsTraits ? c.patterns : c.canvases;
      pane.OnFolderPicked(m_empty);  // all three on
      if (expected == "kept")
        pane.OnFolderPicked(m_root.get());  // kind 0 too: still all on
      m_root->m_nFolderKind = c.kind;
      // Changing the field before the pick is enough, as the pane goes by the kind the folder has
      // when it is picked.
      pane.OnFolderPicked(m_root.get());
      EXPECT_EQ(Buttons(pane), expected == "kept" ? "111" : expected);
      EXPECT_EQ(m_owner.shown.back(), m_root.get());
      // The extra pick for "kept" relies on a plain root. If the kind stayed at
      // kDV_FolderRecentDownloads ("000"), that pick in the following kDV_FolderShortcut case of
      // the pattern pane would switch the buttons off and "111" would fail.
      m_root->m_nFolderKind = kDV_FolderPlain;
    }
    pane.OnFolderPicked(nullptr);
    EXPECT_EQ(Buttons(pane), "000");
    pane.ClearTree();
  }
}

TEST_F(CollectionTreeTest, APatternFolderIsDeletedOnlyWhenEmpty)
{
  CDV_VrimMyCollectionTreeView pane(&m_owner, kVrimPatternsTraits);
  Open(pane, kDV_FolderMyPatterns);
  m_Alerts.SetAlertAnswer(1);  // "Yes"
  pane.DeleteFolder(m_full);
  EXPECT_TRUE(std::filesystem::exists(m_Root.File("Lib/Full/a.png")));
  EXPECT_EQ(Label(pane, m_full), "Full (3)");
  EXPECT_EQ(m_root->m_Folders.size(), 2u);
  // One attempt gives two alerts: the question, answered with yes, and then the refusal at index
  // 1.
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 2u);
  CDV_String refused;
  // Loading the text by its resource id keeps the check independent of the wording.
  refused.LoadString(kVrimFolderNotTrashed);
  EXPECT_EQ(m_Alerts.GetAlerts()[1].message, refused.GetBuffer());
  pane.DeleteFolder(m_empty);
  EXPECT_FALSE(std::filesystem::exists(m_Root.File("Lib/Empty")));
  // Trash/files is where the freedesktop.org trash layout keeps its items, so the folder was
  // removed outright.
  EXPECT_FALSE(std::filesystem::exists(m_Data.File("Trash/files/Empty")));
  EXPECT_EQ(m_root->m_Folders.size(), 1u);
  // m_empty has left the root by now, so the lookup uses m_full, whose row must survive.
  EXPECT_EQ(FindRowOfEntry(pane.GetTreeControl(), m_full, nullptr) != nullptr, true);
  EXPECT_EQ(m_owner.shown.back(), nullptr);
  pane.ClearTree();
}

TEST_F(CollectionTreeTest, ACanvasFolderGoesToTheTrash)
{
  CDV_VrimMyCollectionTreeView pane(&m_owner, kVrimCanvasTraits);
  Open(pane, kDV_FolderMyCanvas);
  m_Alerts.SetAlertAnswer(1);
  pane.DeleteFolder(m_full);
  EXPECT_FALSE(std::filesystem::exists(m_Root.File("Lib/Full")));
  // The folder is moved whole, so a.png is still inside Full in the Trash.
  EXPECT_TRUE(std::filesystem::exists(m_Data.File("Trash/files/Full/a.png")));
  EXPECT_EQ(m_root->m_Folders.size(), 1u);
  EXPECT_EQ(m_owner.shown.back(), nullptr);
  pane.ClearTree();
}

TEST_F(CollectionTreeTest, ReloadChoosesTheSameFolderAgainOrNothing)
{
  CDV_VrimMyCollectionTreeView pane(&m_owner, kVrimPatternsTraits);
  Open(pane, kDV_FolderMyPatterns);
  // Nothing chosen: the collection is read again, nothing is chosen.
  pane.OnCommand(kVrimButtonReload, nullptr);
  EXPECT_EQ(m_owner.reloads, 1);
  EXPECT_TRUE(m_owner.shown.empty());
  ASSERT_TRUE(SelectEntryRow(pane.GetTreeControl(), m_full));
  // Lets a queued selection report arrive before the list is cleared; a late one would be counted
  // as coming from the reload.
  QCoreApplication::processEvents();
  ASSERT_EQ(GetChosenEntry(pane.GetTreeControl()), m_full);
  m_owner.shown.clear();
  // This owner's reload leaves the entries alone, so m_full stays valid and can be chosen again.
  // The comparison below demands exactly one report, with no null before it.
  pane.ReloadKeepingSelection();
  EXPECT_EQ(m_owner.shown, std::vector<CDV_VrimFileEntry*>{m_full});
  EXPECT_EQ(pane.GetCurrentFolder(), m_full);
  // The buttons pass no folder: the chosen one is used; with none, message 3047.
  pane.OnCommand(kVrimButtonAddFile, nullptr);
  EXPECT_EQ(m_owner.added, std::vector<CDV_VrimFileEntry*>{m_full});
  pane.ClearTree();
}

TEST_F(CollectionTreeTest, TheImagePaneOpensAnImageAsAPattern)
{
  CDV_VrimMyCollectionTreeView pane(&m_owner, kVrimPatternsTraits, true);
  ASSERT_TRUE(pane.CreateChildFromNib(GetAppInstance(), pane.GetLayoutName(), 0, nullptr, nullptr, 1, false));
  std::vector<std::string> offered;
  std::string chosen = MakeFile("rose.txt", "not a picture");
  // chosen is captured by reference, so assigning a new path later changes the answer without a
  // new hook. The hook does not apply the offered patterns, which is how a .txt file reaches the
  // pane.
  SetLibraryChooseFilesHook([&](const std::string&, const std::vector<std::string>& patterns) {
    offered = patterns;
    return std::vector<std::string>{chosen};
  });
  EXPECT_EQ(pane.OnCommand(kVrimButtonAddFolder, nullptr), 0);
  // The command returns 1 even though the file is not a picture; the failure shows as one alert
  // and no entry.
  EXPECT_EQ(pane.OnCommand(kVrimButtonBrowseImage, nullptr), 1);
  EXPECT_EQ(offered, (std::vector<std::string>{"*.bmp", "*.gif", "*.jpg", "*.png"}));
  EXPECT_TRUE(m_owner.images.empty());
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  // A picture (what the program's picture loader takes) becomes an image pattern of the pane.
  const CDV_VrimDigiHooks saved = GetDigiHooks();
  GetDigiHooks().loadPatternPicture = [](const CDV_Path& path, CDV_Image& image, int bits, int*, int*) {
    if (path.GetFileName() != "rose.png")
      return false;
    // 20 x 20 pixels at 4 bytes make 1600 bytes, enough for 32 bits; a 24-bit image needs 1200. A
    // depth other than 24 is made as 32.
    std::vector<uint8_t> pixels(20 * 20 * 4, 0x80);
    return image.Create(20, 20, bits == 24 ? 24 : 32, pixels.data(), true);
  };
  chosen = MakeFile("rose.png", "png");
  pane.OnCommand(kVrimButtonBrowseImage, nullptr);
  // The hooks are shared state, so they are put back before the ASSERT below, which leaves the
  // test early when it fails.
  GetDigiHooks() = saved;
  ASSERT_EQ(m_owner.images.size(), 1u);
  EXPECT_EQ(m_owner.images[0]->m_Path.GetPathString(), chosen);
}

}  // namespace
}  // namespace collection_tree_test
