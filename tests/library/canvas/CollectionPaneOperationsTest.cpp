// What the pattern and canvas windows ask of their panes, over real collections in a temporary
// library: the ids the index holds, finding the entry of a file, choosing a folder, the test
// folder, files dropped on the window, and the image pane's pictures of pattern fills.
#include <QCoreApplication>
#include <QWidget>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "../LibraryDataFixture.h"
#include "document/ObjectTestShapes.h"
#include "online/CDV_VrimPublishItem.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "image/CDV_Image.h"
#include "library/internal/CDV_VrimSvgAddFolderDialog.h"
#include "foundation/CDV_Platform.h"
#include "library/entries/CDV_VrimFileEntryPattern.h"
#include "support/ScriptedFilePanel.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimMyCollectionView.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "support/FakeEditingHost.h"
#include "library/CDV_VrimMyLibraryTreeView.h"
#include "library/internal/CDV_VrimMyPatternsTagsDialog.h"
#include "library/CDV_VrimMyLibraryCollectionViewManager.h"
#include "library/CDV_VrimMyLibraryManager_Canvas.h"
#include "library/CDV_VrimMyLibraryManager_Patterns.h"
#include "library/LibraryDatabaseSet.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "UiTestSupport.h"

void RegisterMyLibraryViewClasses();

namespace collection_pane_ops_test {
namespace {

// Any existing file whose name ends ".png" reads as a 20 x 10 picture; nothing else reads.
class PictureLoader
{
public:
  PictureLoader() : m_saved(GetDigiHooks())
  {
    GetDigiHooks().loadPatternPicture = [](const CDV_Path& path, CDV_Image& image, int bits, int*, int*) {
      const std::string name = path.GetFileName();
      if (!path.FileExists() || name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0)
        return false;
      std::vector<uint8_t> px(20 * 10 * 4, 0x60);
      return image.Create(20, 10, bits == 24 ? 24 : 32, px.data(), true);
    };
  }
  ~PictureLoader() { GetDigiHooks() = m_saved; }

private:
  CDV_VrimDigiHooks m_saved;
};

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder)
{
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& item : std::filesystem::directory_iterator(folder, ignored))
    names.push_back(item.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A vector file reads as one rectangle.
CDV_VrimObject* ImportRectangle(const CDV_Path& path)
{
  return path.FileExists() ? vrimtest::NewRectShape(0, 0, 40, 20) : nullptr;
}

std::string Caption(CDV_VrimFileEntry* entry)
{
  return entry == nullptr ? "<none>" : entry->m_strTitle.GetBuffer() != nullptr ? entry->m_strTitle.GetBuffer() : "";
}

// Both collections loaded from the data folders, each with its library pane (not yet opened).
struct LoadedPanes
{
  explicit LoadedPanes(LibraryDatabaseSet* set) : patterns(set), canvas(set) {}
  CDV_VrimMyLibraryManager_Patterns patterns;
  CDV_VrimMyLibraryManager_Canvas canvas;
  const bool loaded = patterns.Load() && canvas.Load();
  CDV_VrimMyLibraryCollectionViewManager patternAdapter{&patterns};
  CDV_VrimMyPatternsView_MyLibrary patternPane{&patternAdapter};
  CDV_VrimMyLibraryCollectionViewManager canvasAdapter{&canvas};
  CDV_VrimMyCanvasView_MyLibrary canvasPane{&canvasAdapter};
};

class CollectionPaneOperationsTest : public librarytest::LibraryDataTest
{
protected:
  void SetUp() override
  {
    LibraryDataTest::SetUp();
    SetDesktopServices(&m_Alerts);
    FindFolderPathsRecord(nullptr)->GetFolder(kDV_AppFolderDTest).SetPath(File("dtest"));
    std::filesystem::create_directories(File("dtest"));
    m_pSet = CreateDatabaseSet(nullptr);
    ASSERT_TRUE(OpenAll(m_pSet));
    RegisterCutListPeers();
    RegisterLibraryThumbViews();
    RegisterMyLibraryViewClasses();
    ASSERT_TRUE(DeclareLibraryFolderNameWindows());
    ASSERT_TRUE(DeclareMyCollectionViewLayouts());
  }
  void TearDown() override
  {
    uitest::Flush();
    SetDesktopServices(nullptr);
    LibraryDataTest::TearDown();
  }
  // A pattern file titled `title` with content id `id` over a picture beside it.
  std::string SavePattern(const std::string& relative, const char* title, uint32_t id)
  {
    const std::string path = File(relative);
    const std::string picture = Touch(relative + ".png", "picture");
    auto* tag = new CDV_VrimDigiFile_TagContentPattern();
    EXPECT_TRUE(tag->SetImageFile(CDV_Path(picture)));
    CDV_VrimDigiPattern file;
    file.GetContext().m_nContentId = id;
    auto* header = new CDV_VrimDigiFile_TagHeader();
    header->SetTitle(title);
    file.SetHeader(header);
    file.SetPattern(tag);
    EXPECT_TRUE(file.SaveToFile(CDV_Path(path), 0, nullptr));
    std::filesystem::remove(picture);
    return path;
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
  // The labels of the tree's top rows.
  static std::vector<std::string> TopRows(CDV_VrimMyCollectionView& pane)
  {
    std::vector<std::string> labels;
    CDV_ControlTree* tree = pane.GetTreePane().GetTreeControl();
    for (DV_HTREEITEM row = tree->GetChildItem(nullptr); row != nullptr; row = tree->GetNextSibling(row))
      labels.push_back(row->pszText != nullptr ? row->pszText : "");
    return labels;
  }

  PictureLoader m_Loader;
  CDV_HeadlessDesktopServices m_Alerts;
  LibraryDatabaseSet* m_pSet = nullptr;
};

TEST_F(CollectionPaneOperationsTest, ThePatternPaneFindsListsAndChoosesThroughItsCollection)
{
  SavePattern("Resources/Patterns/dots.vrimpat", "Dots", 42);
  const std::string rose = SavePattern("My Patterns/Flowers/rose.vrimpat", "Rose", 41);
  CDV_VrimMyLibraryManager_Patterns patterns(m_pSet);
  ASSERT_TRUE(patterns.Load());
  CDV_VrimMyLibraryCollectionViewManager adapter(&patterns);
  CDV_VrimMyPatternsView_MyLibrary pane(&adapter);
  QWidget* root = Open(pane);
  ASSERT_NE(root, nullptr);
  uitest::Flush();
  vrimtest::TempDir pictures;
  root->grab().save(QString::fromStdString(uitest::PictureFolder(pictures) + "/patterns_pane_library.png"));

  // The top folders in the collection's order; the built-in library is chosen and shown.
  EXPECT_EQ(TopRows(pane), (std::vector<std::string>{"Favorites", "Patterns (1)", "My Patterns"}));
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), patterns.GetLibraryFolder());
  EXPECT_EQ(GetChosenEntry(pane.GetTreePane().GetTreeControl()), patterns.GetLibraryFolder());

  // Choosing a folder for the window reads it and shows it.
  ASSERT_EQ(patterns.GetUserFolder()->m_Folders.size(), 1u);
  CDV_VrimFileEntry* flowers = patterns.GetUserFolder()->m_Folders[0];
  pane.SelectFolder(flowers);
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), flowers);
  EXPECT_EQ(GetChosenEntry(pane.GetTreePane().GetTreeControl()), flowers);
  ASSERT_EQ(flowers->m_Files.size(), 1u);
  pane.SelectFolder(nullptr);
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), flowers);
  pane.SelectVrimLibraryFolder();
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), patterns.GetLibraryFolder());
  // No folder: only the thumbnails go; the tree keeps its choice, the folders their items.
  pane.ShowFolder(nullptr);
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), nullptr);
  EXPECT_EQ(pane.GetThumbPane().GetCollectionGrid().GetItemCount(), 0);
  EXPECT_EQ(GetChosenEntry(pane.GetTreePane().GetTreeControl()), patterns.GetLibraryFolder());
  EXPECT_EQ(patterns.GetLibraryFolder()->m_Files.size(), 1u);
  EXPECT_EQ(flowers->m_Files.size(), 1u);

  // The index's pattern ids, and the entry of a file through the index.
  std::vector<int64_t> ids;
  ASSERT_TRUE(pane.ListLibraryFileIds(ids));
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int64_t>{41, 42}));
  CDV_VrimFileEntry* found = pane.FindEntry(CDV_Path(rose));
  EXPECT_EQ(Caption(found), "Rose");
  EXPECT_EQ(found, flowers->m_Files[0]);
  EXPECT_EQ(pane.FindEntry(CDV_Path(File("My Patterns/none.vrimpat"))), nullptr);

  // A favourite is stored once and counted on the favourites row.
  EXPECT_TRUE(pane.AddToFavorites(found));
  EXPECT_FALSE(pane.AddToFavorites(found));
  EXPECT_EQ(TopRows(pane)[0], "Favorites (1)");
  EXPECT_EQ(Rows(Data("Favorites/Patterns.fav"), "SELECT fname FROM favorites"), std::vector<std::string>{"rose.vrimpat"});
  EXPECT_TRUE(pane.RemoveFromFavorites(found));
  EXPECT_FALSE(pane.RemoveFromFavorites(found));
  EXPECT_EQ(Rows(Data("Favorites/Patterns.fav"), "SELECT count(*) FROM favorites"), std::vector<std::string>{"0"});
}

TEST_F(CollectionPaneOperationsTest, TheItemMenuMovesAPatternIntoAnotherFolderNeverOverAnother)
{
  vrimtest::PanelScript panel;
  const CDV_FilePanelFactory old = SetFilePanelFactory([&] { return std::make_unique<vrimtest::ScriptedPanel>(&panel); });
  SavePattern("My Patterns/Flowers/rose.vrimpat", "Rose", 41);
  SavePattern("My Patterns/Flowers/lily.vrimpat", "Lily", 43);
  std::filesystem::create_directories(File("My Patterns/Taken"));
  ASSERT_TRUE(vrimtest::WriteBytes(File("My Patterns/Taken/lily.vrimpat"), "other"));
  CDV_VrimMyLibraryManager_Patterns patterns(m_pSet);
  ASSERT_TRUE(patterns.Load());
  CDV_VrimMyLibraryCollectionViewManager adapter(&patterns);
  CDV_VrimMyPatternsView_MyLibrary pane(&adapter);
  ASSERT_NE(Open(pane), nullptr);
  CDV_VrimFileEntry* flowers = nullptr;
  for (CDV_VrimFileEntry* folder : patterns.GetUserFolder()->m_Folders)
    if (folder->m_Path.GetFileName() == "Flowers")
      flowers = folder;
  ASSERT_NE(flowers, nullptr);
  pane.SelectFolder(flowers);
  CDV_VrimControlMyCollectionThumbnails& grid = pane.GetThumbPane().GetCollectionGrid();
  ASSERT_EQ(grid.GetItemCount(), 2);
  auto fileOf = [&](const char* title) -> CDV_VrimFileEntry* {
    for (CDV_VrimFileEntry* entry : flowers->m_Files)
      if (Caption(entry) == title)
        return entry;
    return nullptr;
  };

  // A folder holding an item of that name: message 3034, nothing moves.
  panel.answers.push_back(File("My Patterns/Taken"));
  grid.SetMenuTarget(fileOf("Lily"));
  EXPECT_EQ(grid.OnItemCommand(kDV_ItemMove), 0);
  EXPECT_EQ(vrimtest::ReadBytes(File("My Patterns/Taken/lily.vrimpat")), "other");
  EXPECT_TRUE(std::filesystem::exists(File("My Patterns/Flowers/lily.vrimpat")));
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].message,
            "The design could not be moved there. An item of the same name may be there already.");
  EXPECT_EQ(grid.GetItemCount(), 2);
  // A free folder: the file moves, the folder is read again without it and the index forgets it.
  panel.answers.push_back(File("My Patterns"));
  grid.SetMenuTarget(fileOf("Rose"));
  EXPECT_EQ(grid.OnItemCommand(kDV_ItemMove), 1);
  EXPECT_TRUE(std::filesystem::exists(File("My Patterns/rose.vrimpat")));
  EXPECT_FALSE(std::filesystem::exists(File("My Patterns/Flowers/rose.vrimpat")));
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), flowers);
  EXPECT_EQ(grid.GetItemCount(), 1);
  EXPECT_EQ(Caption(flowers->m_Files[0]), "Lily");
  EXPECT_EQ(Rows(Data("Patterns.dat"), "SELECT title FROM files ORDER BY title"), std::vector<std::string>{"Lily"});
  // The folder panel opens in the user's pattern folder.
  ASSERT_EQ(panel.requests.size(), 2u);
  EXPECT_EQ(panel.requests[0].m_strFolder, File("My Patterns"));
  SetFilePanelFactory(old);
}

TEST_F(CollectionPaneOperationsTest, AddedFilesBecomeLibraryFilesBesideTheOthersNeverOverThem)
{
  const CDV_VrimPublishHooks saved = GetPublishHooks();
  CDV_VrimPublishHooks hooks = saved;
  hooks.importVector = &ImportRectangle;
  SetPublishHooks(hooks);
  for (const char* name : {"pictures/Rose.png", "pictures/Tulip.png"}) {
    std::filesystem::create_directories(File("pictures"));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    ASSERT_EQ(cairo_surface_write_to_png(surface, File(name).c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
  }
  const std::string shirt = Touch("pictures/Shirt.svg", "<svg/>");
  Touch("pictures/notes.txt", "text");
  std::filesystem::create_directories(File("My Patterns/Flowers"));
  Touch("My Patterns/Flowers/Tulip.vrimpat", "old");
  std::filesystem::create_directories(File("My Mats/Tops"));

  struct Case
  {
    const char* folder;
    std::vector<std::string> sources;
    int64_t added;
    std::vector<std::string> names;
  } cases[] = {
      // Patterns: pictures only; a name already taken keeps its file.
      {"My Patterns/Flowers",
       {File("pictures/Rose.png"), File("pictures/Tulip.png"), shirt, File("pictures/notes.txt")},
       1,
       {"Rose.vrimpat", "Tulip.vrimpat"}},
      // Canvases: vector files only.
      {"My Mats/Tops", {File("pictures/Rose.png"), shirt}, 1, {"Shirt.vrimmat"}},
  };
  LoadedPanes loaded(m_pSet);
  ASSERT_TRUE(loaded.loaded);
  CDV_VrimMyPatternsView_MyLibrary& patternPane = loaded.patternPane;
  CDV_VrimMyCanvasView_MyLibrary& canvasPane = loaded.canvasPane;
  CDV_VrimMyCollectionView* panes[] = {&patternPane, &canvasPane};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.folder);
    CDV_VrimFileEntryFolder folder;
    folder.SetFromFile(CDV_Path(File(c.folder)), kDV_EntryReadTexts);
    EXPECT_EQ(panes[i]->AddFilesFromSources(c.sources, &folder), c.added);
    EXPECT_EQ(FolderNames(File(c.folder)), c.names);
  }
  EXPECT_EQ(vrimtest::ReadBytes(File("My Patterns/Flowers/Tulip.vrimpat")), "old");
  // The new pattern is indexed under its picture's name, in the category of added files.
  EXPECT_EQ(Rows(Data("Patterns.dat"), "SELECT fname,title FROM files WHERE fname='Rose.vrimpat'"),
            std::vector<std::string>{"Rose.vrimpat|Rose"});
  // The scratch files are gone.
  CDV_Path scratch;
  ASSERT_TRUE(scratch.SetInTempFolder("_ex", 1));
  EXPECT_EQ(FolderNames(scratch.GetPathString()), std::vector<std::string>{});
  SetPublishHooks(saved);
}

TEST_F(CollectionPaneOperationsTest, TheTestFolderIsReadAgainAndReplacesTheOldRow)
{
  SavePattern("dtest/t1.vrimpat", "T1", 51);
  CDV_VrimMyLibraryManager_Patterns patterns(m_pSet);
  ASSERT_TRUE(patterns.Load());
  CDV_VrimMyLibraryCollectionViewManager adapter(&patterns);
  CDV_VrimMyPatternsView_MyLibrary pane(&adapter);
  ASSERT_NE(Open(pane), nullptr);

  ASSERT_TRUE(pane.ReloadTestFolder());
  CDV_VrimFileEntry* first = pane.GetTestFolder();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), first);
  EXPECT_EQ(first->m_Files.size(), 1u);
  SavePattern("dtest/t2.vrimpat", "T2", 52);
  ASSERT_TRUE(pane.ReloadTestFolder());
  CDV_VrimFileEntry* second = pane.GetTestFolder();
  ASSERT_NE(second, nullptr);
  // One test row, the new folder with both files chosen and shown.
  const std::vector<std::string> rows = TopRows(pane);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 3),
            (std::vector<std::string>{"Favorites", "Patterns", "My Patterns"}));
  EXPECT_EQ(GetChosenEntry(pane.GetTreePane().GetTreeControl()), second);
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), second);
  EXPECT_EQ(second->m_Files.size(), 2u);

  // Reload: the tree is built again without the test folder and nothing is chosen.
  EXPECT_TRUE(pane.Reload());
  EXPECT_EQ(pane.GetTestFolder(), nullptr);
  EXPECT_EQ(TopRows(pane), (std::vector<std::string>{"Favorites", "Patterns", "My Patterns"}));
  EXPECT_EQ(GetChosenEntry(pane.GetTreePane().GetTreeControl()), nullptr);
  EXPECT_EQ(pane.GetThumbPane().GetCurrentFolder(), nullptr);

  // The canvas pane has no test folder, and an empty canvas index lists no id.
  CDV_VrimMyLibraryManager_Canvas canvas(m_pSet);
  ASSERT_TRUE(canvas.Load());
  CDV_VrimMyLibraryCollectionViewManager canvasAdapter(&canvas);
  CDV_VrimMyCanvasView_MyLibrary canvasPane(&canvasAdapter);
  ASSERT_NE(Open(canvasPane), nullptr);
  EXPECT_FALSE(canvasPane.ReloadTestFolder());
  std::vector<int64_t> ids{7};
  EXPECT_TRUE(canvasPane.ListFileIds(ids));
  EXPECT_EQ(ids, std::vector<int64_t>{7});
  EXPECT_EQ(canvasPane.FindEntryByTitle("Tee", "tee.vrimmat"), nullptr);
  EXPECT_EQ(canvasPane.FindEntry("Tee", CDV_Path(File("My Mats/tee.vrimmat"))), nullptr);
}

TEST_F(CollectionPaneOperationsTest, TheImagePaneAddsThePictureOfAFillOnceAndFindsIt)
{
  CDV_VrimMyPatternsView_Image pane;
  std::vector<CDV_VrimFileEntry*> chosen;
  pane.ChosenHandler() = [&](CDV_VrimFileEntry* entry) { chosen.push_back(entry); };
  ASSERT_NE(Open(pane), nullptr);
  const std::string longName(70, 'a');
  struct Case
  {
    std::string file;     // below the library root; empty: the fill has no picture
    bool made;            // whether the file exists
    bool added;
    std::string title;
  } cases[] = {
      {"pictures/tulip.png", true, true, "tulip.png"},
      {"pictures/aster.png", true, true, "aster.png"},
      // Longer than a title may be: captioned by its file name all the same.
      {"pictures/" + longName + ".png", true, true, longName + ".png"},
      {"pictures/gone.png", false, false, ""},
      {"pictures/notes.txt", true, false, ""},
      {"", false, false, ""},
  };
  size_t count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CDV_VrimPatternFill fill;
    if (!c.file.empty())
      fill.m_pathSource = CDV_Path(c.made ? Touch(c.file, "picture") : File(c.file));
    CDV_VrimFileEntry* entry = pane.AddFillImage(fill);
    ASSERT_EQ(entry != nullptr, c.added);
    if (!c.added)
      continue;
    ++count;
    EXPECT_EQ(Caption(entry), c.title);
    EXPECT_EQ(pane.FindEntry(fill.m_pathSource), entry);
    EXPECT_EQ(pane.FindEntry(fill), entry);
  }
  // The pictures in caption order, shown by the pane; none was handed to the window.
  std::vector<std::string> captions;
  for (CDV_VrimFileEntry* entry : pane.GetImageFolder()->m_Files)
    captions.push_back(Caption(entry));
  EXPECT_EQ(captions, (std::vector<std::string>{longName + ".png", "aster.png", "tulip.png"}));
  EXPECT_EQ(pane.GetImageFolder()->m_Files.size(), count);
  EXPECT_EQ(pane.GetThumbPane().GetCollectionGrid().GetItemCount(), 3);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(pane.FindEntry(CDV_Path(File("pictures/gone.png"))), nullptr);
  EXPECT_EQ(pane.FindEntry(CDV_VrimPatternFill()), nullptr);
  // The image pane's index holds a row for each picture.
  EXPECT_EQ(Rows(Data("Patterns.dat"), "SELECT fname FROM files ORDER BY fname"),
            (std::vector<std::string>{longName + ".png", "aster.png", "tulip.png"}));

  // A picture opened in the pane is the window's choice and joins in caption order.
  auto* opened = new CDV_VrimFileEntryPattern;
  ASSERT_TRUE(opened->SetFromFile(CDV_Path(Touch("pictures/beech.png", "picture")), 0));
  opened->SetTitle("beech.png");
  pane.AddImageEntry(opened);
  EXPECT_EQ(chosen, std::vector<CDV_VrimFileEntry*>{opened});
  ASSERT_EQ(pane.GetImageFolder()->m_Files.size(), 4u);
  EXPECT_EQ(pane.GetImageFolder()->m_Files[2], opened);
}

TEST_F(CollectionPaneOperationsTest, ThePicturesOfTheRunOutliveTheImagePane)
{
  CDV_VrimFileEntryFolder run("Images");
  SetRunImagePatternFolder(&run);
  CDV_VrimPatternFill fill;
  fill.m_pathSource = CDV_Path(Touch("pictures/tulip.png", "picture"));
  {
    CDV_VrimMyPatternsView_Image first;
    ASSERT_NE(Open(first), nullptr);
    EXPECT_EQ(first.GetImageFolder(), &run);
    ASSERT_NE(first.AddFillImage(fill), nullptr);
  }
  ASSERT_EQ(run.m_Files.size(), 1u);
  // The next pattern window's image pane shows it and finds it.
  CDV_VrimMyPatternsView_Image second;
  ASSERT_NE(Open(second), nullptr);
  EXPECT_EQ(second.GetThumbPane().GetCurrentFolder(), &run);
  EXPECT_EQ(second.GetThumbPane().GetCollectionGrid().GetItemCount(), 1);
  EXPECT_EQ(second.FindEntry(fill), run.m_Files[0]);
  SetRunImagePatternFolder(nullptr);
  // Without the run's folder a pane keeps pictures of its own.
  CDV_VrimMyPatternsView_Image third;
  EXPECT_NE(third.GetImageFolder(), &run);
  EXPECT_EQ(third.FindEntry(fill), nullptr);
}

}  // namespace
}  // namespace collection_pane_ops_test

namespace collection_pane_ops_test {

// OK in the tags window of a pattern file (not an SVG file: nothing is rewritten) keeps the new
// tags in the entry alone: the collection's index row and the file stay as they were.
TEST_F(CollectionPaneOperationsTest, TagsEditedOnAPatternStayInTheEntry)
{
  ASSERT_TRUE(DeclareMyLibraryTagsWindow());
  SavePattern("My Patterns/Flowers/rose.vrimpat", "Rose", 41);
  CDV_VrimMyLibraryManager_Patterns patterns(m_pSet);
  ASSERT_TRUE(patterns.Load());
  CDV_VrimMyLibraryCollectionViewManager adapter(&patterns);
  CDV_VrimMyPatternsView_MyLibrary pane(&adapter);
  ASSERT_NE(Open(pane), nullptr);
  ASSERT_EQ(patterns.GetUserFolder()->m_Folders.size(), 1u);
  CDV_VrimFileEntry* flowers = patterns.GetUserFolder()->m_Folders[0];
  pane.SelectFolder(flowers);
  ASSERT_EQ(flowers->m_Files.size(), 1u);
  CDV_VrimFileEntry* rose = flowers->m_Files[0];
  ASSERT_EQ(rose->m_nKind, kDV_EntryVrimPattern);
  CDV_VrimMyPatternsTagsDialog dialog(&pane, rose);
  const int64_t code = uitest::RunDoModal(dialog, kDV_MyLibraryTagsLayout, [&] {
    auto field = [](const char* letters) {
      return qobject_cast<QLineEdit*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(letters)));
    };
    field("eTit")->setText("Tulip");
    field("eArt")->setText("Bo");
    field("eKy1")->setText("red");
    field("eKy2")->setText("spring");
    qobject_cast<QComboBox*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("mCat")))->setCurrentIndex(3);
    qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("ok  ")))->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(std::string(rose->m_strTitle.GetBuffer()), "Tulip");
  const std::vector<std::string> rows =
      Rows(Data("Patterns.dat"), "SELECT title || '|' || keywords FROM files");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].rfind("Rose|", 0), 0u) << rows[0];
}

}  // namespace collection_pane_ops_test

namespace collection_pane_ops_test {
namespace {

// Records, for each finish of the tool edits, how many panels had opened by then.
class FinishRecordingHost : public vrimtest::FakeEditingHost, public CDV_VrimMyLibraryHost
{
public:
  explicit FinishRecordingHost(const std::vector<std::string>& panels) : m_Panels(panels) {}
  bool OpenLibraryProject(const CDV_Path&) override { return false; }
  bool AddObjectsToPage(const std::vector<CDV_VrimObject*>&, uint64_t) override { return false; }
  bool ApplyFont(CDV_VrimFont*, uint64_t) override { return false; }
  void BeginUndoStep() override {}
  void EndUndoStep() override {}
  void FinishToolEdits() override { finishes.push_back(m_Panels.size()); }
  std::vector<size_t> finishes;

private:
  const std::vector<std::string>& m_Panels;
};

}  // namespace

// Before the panel of files to add opens, the mat's tools finish their edit (a pane without a
// folder, or the image pane, opens no panel and finishes nothing).
TEST_F(CollectionPaneOperationsTest, TheToolEditsAreFinishedBeforeTheAddFilesPanelOpens)
{
  // The panel's title each time it opens; it is cancelled.
  std::vector<std::string> panels;
  SetLibraryChooseFilesHook([&](const std::string& title, const std::vector<std::string>&) {
    panels.push_back(title);
    return std::vector<std::string>{};
  });
  FinishRecordingHost host(panels);
  CDV_VrimMyLibraryHost* previous = GetMyLibraryHost();
  SetMyLibraryHost(&host);
  LoadedPanes loaded(m_pSet);
  ASSERT_TRUE(loaded.loaded);
  CDV_VrimMyPatternsView_MyLibrary& patternPane = loaded.patternPane;
  CDV_VrimMyCanvasView_MyLibrary& canvasPane = loaded.canvasPane;
  CDV_VrimMyPatternsView_Image imagePane;
  CDV_VrimFileEntryFolder folder;
  folder.SetFromFile(CDV_Path(File("My Patterns")), kDV_EntryReadTexts);
  struct Case
  {
    CDV_VrimMyCollectionView* pane;
    CDV_VrimFileEntry* folder;
    std::vector<size_t> finishes;  // panels open at each finish so far
    size_t panels;
  } cases[] = {
      {&patternPane, &folder, {0}, 1},
      {&canvasPane, &folder, {0, 1}, 2},
      {&canvasPane, nullptr, {0, 1}, 2},
      {&imagePane, &folder, {0, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panels);
    EXPECT_FALSE(c.pane->AddFilesToFolder(c.folder));  // the panel is cancelled
    EXPECT_EQ(host.finishes, c.finishes);
    EXPECT_EQ(panels.size(), c.panels);
  }
  SetMyLibraryHost(previous);
  SetLibraryChooseFilesHook(nullptr);
}

}  // namespace collection_pane_ops_test

namespace collection_pane_ops_test {

// A file dropped on a library window goes to its collection pane: the collection's own files are
// copied into the user's folder (the tree chose no plain folder), vector files become canvases
// there; other kinds, missing files and the image pane take nothing. The folder is shown.
TEST_F(CollectionPaneOperationsTest, DroppedFilesGoIntoTheCollectionsFolder)
{
  const CDV_VrimPublishHooks saved = GetPublishHooks();
  CDV_VrimPublishHooks hooks = saved;
  hooks.importVector = &ImportRectangle;
  SetPublishHooks(hooks);
  std::filesystem::create_directories(File("drops"));
  Touch("drops/Tee.vrimmat", "tee");
  Touch("drops/Dots.VRIMPAT", "dots");
  Touch("drops/Shirt.svg", "<svg/>");
  Touch("drops/notes.txt", "text");
  std::filesystem::create_directories(File("My Patterns"));
  std::filesystem::create_directories(File("My Mats"));
  LoadedPanes loaded(m_pSet);
  ASSERT_TRUE(loaded.loaded);
  CDV_VrimMyPatternsView_MyLibrary& patternPane = loaded.patternPane;
  CDV_VrimMyCanvasView_MyLibrary& canvasPane = loaded.canvasPane;
  CDV_VrimMyPatternsView_Image imagePane;
  ASSERT_NE(Open(patternPane), nullptr);
  ASSERT_NE(Open(canvasPane), nullptr);
  struct Case
  {
    CDV_VrimMyCollectionView* pane;
    const char* file;
    bool added;
  } cases[] = {
      {&canvasPane, "drops/Tee.vrimmat", true},   {&canvasPane, "drops/Shirt.svg", true},
      {&canvasPane, "drops/Dots.VRIMPAT", false}, {&canvasPane, "drops/notes.txt", false},
      {&canvasPane, "drops/gone.vrimmat", false}, {&patternPane, "drops/Dots.VRIMPAT", true},
      {&patternPane, "drops/Tee.vrimmat", false}, {&imagePane, "drops/Dots.VRIMPAT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(c.pane->OnFileDropped(CDV_Path(File(c.file))), c.added);
  }
  EXPECT_EQ(FolderNames(File("My Mats")), (std::vector<std::string>{"Shirt.vrimmat", "Tee.vrimmat"}));
  EXPECT_EQ(vrimtest::ReadBytes(File("My Mats/Tee.vrimmat")), "tee");
  EXPECT_EQ(FolderNames(File("My Patterns")), std::vector<std::string>{"Dots.VRIMPAT"});
  // Each pane shows the folder the files went into (the copied "tee" bytes are no canvas one can
  // read: only the shirt made of the vector file is an item).
  EXPECT_EQ(canvasPane.GetThumbPane().GetCurrentFolder(), loaded.canvas.GetUserFolder());
  ASSERT_EQ(canvasPane.GetThumbPane().GetCollectionGrid().GetItemCount(), 1);
  EXPECT_EQ(Caption(canvasPane.GetThumbPane().GetCollectionGrid().GetItem(0)), "Shirt");
  EXPECT_EQ(patternPane.GetThumbPane().GetCurrentFolder(), loaded.patterns.GetUserFolder());
  SetPublishHooks(saved);
}

}  // namespace collection_pane_ops_test
