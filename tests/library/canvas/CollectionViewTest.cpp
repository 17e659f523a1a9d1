// The pattern and canvas library panes, offscreen: the tree of the collection's top folders, the
// split bar with the thumbnail pane 4 points right of the tree, a chosen folder read through the
// collection and shown, favourites, search and the image pane's pictures.
#include <QtCore/QCoreApplication>

#include "../LibraryGridTestSupport.h"
#include "../views/LibraryViewsTestSupport.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimMyCollectionView.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "ui/native/CDVNS_VrimCutLists.h"

void RegisterMyLibraryViewClasses();

namespace collection_view_test {
namespace {

// A collection of a favourites folder and a user folder with two sub-folders; reading a folder
// gives it `count` painted items.
class FakeCollection : public CDV_VrimMyLibraryViewManager
{
public:
  FakeCollection()
  {
    m_favorites.m_nFolderKind = kDV_FolderFavorites;
    m_favorites.m_strFileName.Assign("Favorites");
    m_user.m_nFolderKind = kDV_FolderMyPatterns;
    m_user.m_strFileName.Assign("My Patterns");
    for (const char* name : {"Flowers", "Stripes"}) {
      auto* folder = new CDV_VrimFileEntryFolder(name);
      folder->m_strFileName.Assign(name);
      m_user.AddChild(folder, 0);
    }
  }
  ~FakeCollection() override
  {
    for (CDV_VrimFileEntry* folder : {static_cast<CDV_VrimFileEntry*>(&m_favorites), static_cast<CDV_VrimFileEntry*>(&m_user)})
      folder->RemoveAllChildren(kDV_EntryFiles);
    m_user.RemoveAllChildren(kDV_EntryFolders);
  }
  CDV_VrimFileEntry* GetFavoritesFolder() override { return &m_favorites; }
  CDV_VrimFileEntry* GetUserFolder() override { return &m_user; }
  bool LoadFolderItems(CDV_VrimFileEntry* folder) override
  {
    calls.push_back("load " + std::string(folder->m_strFileName.GetBuffer()));
    folder->RemoveAllChildren(kDV_EntryFiles);
    for (int64_t i = 0; i < count; ++i)
      folder->AddChild(new gridtest::ColourEntry(gridtest::ItemColour(i), kDV_EntryVrimPattern,
                                                 "/lib/p" + std::to_string(i) + ".vrimpat"),
                       0);
    return true;
  }
  bool LoadFavorites() override
  {
    calls.push_back("favourites");
    return true;
  }
  void ClearTree() override { calls.push_back("clear"); }
  bool BuildTree() override
  {
    calls.push_back("build");
    return true;
  }
  CDV_VrimFileEntry* CreateEntry(const CDV_Path&, CDV_VrimFileEntry*) override { return nullptr; }
  CDV_VrimFileEntry* Search(const std::string& text) override
  {
    calls.push_back("search " + text);
    return &m_favorites;
  }
  bool UpdateEntryInfo(CDV_VrimFileEntry*) override { return true; }
  bool StoreFavorite(CDV_VrimFileEntry* entry, bool add) override
  {
    calls.push_back(std::string(add ? "add " : "remove ") + entry->m_Path.GetFileName());
    return true;
  }
  bool ScanSubfolders(CDV_VrimFileEntry*) override { return true; }

  CDV_VrimFileEntryFolder m_favorites{"Favorites"};
  CDV_VrimFileEntryFolder m_user{"My Patterns"};
  std::vector<std::string> calls;
  int64_t count = 12;
};

class CollectionViewTest : public libviews::LibraryViewsTest
{
protected:
  void SetUp() override
  {
    LibraryViewsTest::SetUp();
    RegisterCutListPeers();
    RegisterLibraryThumbViews();
    RegisterMyLibraryViewClasses();
    ASSERT_TRUE(DeclareMyCollectionViewLayouts());
  }
  QWidget* Open(CDV_VrimMyCollectionView& pane)
  {
    if (!pane.CreateChildFromNib(GetAppInstance(), pane.GetLayoutName(), 0, nullptr, nullptr, 1, false))
      return nullptr;
    QWidget* root = pane.GetNativeController()->GetRootView();
    root->resize(800, 480);
    root->show();
    pane.OnSize(800, 480);
    uitest::Flush();
    return root;
  }
  std::string Row(CDV_VrimMyCollectionView& pane, CDV_VrimFileEntry* folder)
  {
    DV_HTREEITEM row = FindRowOfEntry(pane.GetTreePane().GetTreeControl(), folder, nullptr);
    return row != nullptr && row->pszText != nullptr ? row->pszText : "<no row>";
  }

  FakeCollection m_collection;
};

TEST_F(CollectionViewTest, ThePaneShowsTheTreeAndTheChosenFoldersItems)
{
  for (const CDV_VrimMyCollectionTraits* traits : {&kVrimPatternsTraits, &kVrimCanvasTraits}) {
    SCOPED_TRACE(traits->name);
    m_collection.calls.clear();
    CDV_VrimMyCollectionView pane(*traits, &m_collection);
    std::vector<CDV_VrimFileEntry*> chosen;
    pane.ChosenHandler() = [&](CDV_VrimFileEntry* entry) { chosen.push_back(entry); };
    QWidget* root = Open(pane);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Row(pane, &m_collection.m_favorites), "Favorites");
    EXPECT_EQ(Row(pane, &m_collection.m_user), "My Patterns");
    EXPECT_EQ(Row(pane, m_collection.m_user.m_Folders[1]), "Stripes");
    // The split: the tree at its starting width, the thumbnails 4 points right of it.
    EXPECT_EQ(pane.GetSplit().treeWidth, traits->treeStartWidth);
    EXPECT_EQ(pane.GetSplit().thumbLeft, traits->treeStartWidth + 4);
    EXPECT_EQ(pane.GetSplit().thumbWidth, 800 - traits->treeStartWidth - 4);
    // Choosing a folder reads it and shows its items; the row counts them.
    CDV_VrimFileEntry* flowers = m_collection.m_user.m_Folders[0];
    ASSERT_TRUE(SelectEntryRow(pane.GetTreePane().GetTreeControl(), flowers));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_collection.calls, std::vector<std::string>{"load Flowers"});
    EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), flowers);
    EXPECT_EQ(pane.GetThumbPane().GetCollectionGrid().GetItemCount(), 12);
    EXPECT_EQ(Row(pane, flowers), "Flowers (12)");
    uitest::Flush();
    Picture(root, std::string(traits->name) + "_library_pane.png");
    // A press on an item hands it to the window.
    pane.GetThumbPane().GetCollectionGrid().OnViewMouseDown(75, 25, 0);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], flowers->m_Files[1]);
    // A favourite is stored, then the favourites are read again.
    EXPECT_TRUE(pane.AddToFavorites(flowers->m_Files[1]));
    ASSERT_GE(m_collection.calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(m_collection.calls.end() - 2, m_collection.calls.end()),
              (std::vector<std::string>{"add p1.vrimpat", "favourites"}));
    // Favourites are read as favourites. Leaving a folder: the pattern pane keeps its items, the
    // canvas pane lets them go (also out of the favourites).
    m_collection.m_favorites.AddChild(flowers->m_Files[0], kDV_EntryKeepParent);
    pane.ShowFolder(&m_collection.m_favorites);
    EXPECT_EQ(m_collection.calls.back(), "favourites");
    EXPECT_EQ(flowers->m_Files.size(), traits->drawsThumbnail ? 12u : 0u);
    EXPECT_EQ(m_collection.m_favorites.m_Files.size(), traits->drawsThumbnail ? 1u : 0u);
    // Leaving the favourites keeps them.
    pane.ShowFolder(m_collection.m_user.m_Folders[1]);
    EXPECT_EQ(m_collection.m_favorites.m_Files.size(), traits->drawsThumbnail ? 1u : 0u);
    m_collection.m_favorites.RemoveAllChildren(kDV_EntryFiles | kDV_EntryKeepChildren);
    // A search shows the collection's result folder.
    EXPECT_FALSE(pane.ShowSearchResult(""));
    EXPECT_TRUE(pane.ShowSearchResult("rose"));
    EXPECT_EQ(m_collection.calls.back(), "search rose");
    // Reloading fills the tree anew from the collection's folders (the canvases' left folder
    // holds no items now).
    pane.ReloadCollection();
    EXPECT_EQ(Row(pane, m_collection.m_user.m_Folders[0]), traits->drawsThumbnail ? "Flowers (12)" : "Flowers");
    pane.Clear();
    for (CDV_VrimFileEntry* folder : m_collection.m_user.m_Folders)
      folder->RemoveAllChildren(kDV_EntryFiles);
  }
}

TEST_F(CollectionViewTest, TheImagePaneShowsThePicturesOpenedAsPatterns)
{
  CDV_VrimMyPatternsView_Image pane;
  QWidget* root = Open(pane);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), pane.GetImageFolder());
  pane.AddImageEntry(new gridtest::ColourEntry(0x3080C0, kDV_EntryPattern, "/pictures/rose.png"));
  EXPECT_EQ(pane.GetThumbPane().GetCollectionGrid().GetItemCount(), 1);
  uitest::Flush();
  Picture(root, "patterns_image_pane.png");
  pane.Clear();
}

}  // namespace
}  // namespace collection_view_test
