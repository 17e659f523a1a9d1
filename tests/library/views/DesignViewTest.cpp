// The designs view over the real design collection and its index: the tab menu's preparation and
// commands, importing shapes, the content ids the window asks for, the folder rows' labels and the
// default folder chosen when a reload finds the chosen folder gone.
#include <QtWidgets/QMenu>

#include "LibraryViewsTestSupport.h"
#include "library/CDV_VrimMyLibraryCollectionViewManager.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/CDV_VrimMyLibraryUI.h"
#include "library/CDV_VrimMyLibraryView_MyLibrary.h"
#include "library/LibraryDataFixture.h"
#include "library/LibraryDesignFiles.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"
#include "ui/native/CDVNS_Menu.h"

namespace libviews {
namespace {

constexpr const char* kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\"><rect width=\"80\" height=\"80\"/></svg>";

using librarytest::SaveDesign;

// A view of a kind and nothing else: what the base gives every tab.
class KindView : public CDV_VrimMyLibraryViewUI
{
public:
  explicit KindView(int64_t kind) : CDV_VrimMyLibraryViewUI(nullptr, nullptr, "") { m_nViewKind = kind; }
  CDV_VrimMyLibraryTreeView* GetTreeView() override { return nullptr; }
  CDV_Dialog* GetThumbView() override { return nullptr; }
};

class DesignViewTest : public librarytest::LibraryDataTest
{
protected:
  void SetUp() override
  {
    LibraryDataTest::SetUp();
    SetDesktopServices(&m_Alerts);
    RegisterMyLibraryViewClasses();
    RegisterLibraryThumbViews();
    ASSERT_TRUE(DeclareDesignView());
    m_pSet = CreateDatabaseSet(nullptr);
    ASSERT_TRUE(OpenAll(m_pSet));
  }
  void TearDown() override
  {
    SetLibraryImportShapesHook(nullptr);
    m_pView.reset();
    m_pDesigns.reset();
    uitest::Flush();
    SetDesktopServices(nullptr);
    LibraryDataTest::TearDown();
  }
  void Open()
  {
    m_pDesigns = std::make_unique<CDV_VrimMyLibraryManager_MyLibrary>(m_pSet);
    ASSERT_TRUE(m_pDesigns->Load());
    m_pView = std::make_unique<CDV_VrimMyLibraryView_MyLibrary>(nullptr, nullptr, "Designs", m_pDesigns.get());
    const DV_RECT rect{0, 0, 700, 478};
    ASSERT_TRUE(m_pView->CreateChildFromNib(GetAppInstance(), kDV_DesignViewLayout, DV_FourCC("vVew"), &rect,
                                            nullptr, kDV_DesignViewDialogId, false));
  }
  void SaveBundle(const std::string& path, const char* name)
  {
    const std::string parts = File("parts");
    SaveDesign(parts + "/name.vrim", name, 0, false);
    SaveDesign(parts + "/square.vrim", "Square", 31);
    CDV_VrimDigiBundle bundle(2);
    for (const char* member : {"name.vrim", "square.vrim"})
      ASSERT_TRUE(bundle.AddMemberPath(CDV_Path(parts + "/" + member)));
    ASSERT_TRUE(bundle.Save(CDV_Path(path), 0));
  }
  CDV_VrimControlMyLibraryTree* Tree() { return m_pView->GetTreePane().GetTreeControl(); }
  std::string RowText(CDV_VrimFileEntry* entry)
  {
    DV_HTREEITEM row = FindRowOfEntry(Tree(), entry, nullptr);
    return row != nullptr && row->pszText != nullptr ? row->pszText : "<none>";
  }
  CDV_VrimFileEntry* Child(CDV_VrimFileEntry* folder, const std::string& name)
  {
    for (CDV_VrimFileEntry* child : folder->m_Folders)
      if (child->m_Path.GetFileName() == name)
        return child;
    return nullptr;
  }

  CDV_HeadlessDesktopServices m_Alerts;
  LibraryDatabaseSet* m_pSet = nullptr;
  std::unique_ptr<CDV_VrimMyLibraryManager_MyLibrary> m_pDesigns;
  std::unique_ptr<CDV_VrimMyLibraryView_MyLibrary> m_pView;
};

std::vector<std::string> ItemTexts(QMenu& menu)
{
  std::vector<std::string> texts;
  for (QAction* action : menu.actions())
    texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  return texts;
}

TEST_F(DesignViewTest, TheTabMenuKeepsFourItemsAndTheFontsViewAppendsLoadFontOnce)
{
  struct Case
  {
    int64_t kind;
    int items;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {kVrimLibraryViewDesigns, 6, {"i0", "i1", "i2", "i3"}},
      {kVrimLibraryViewDesigns, 2, {"i0", "i1"}},
      {kVrimLibraryViewProjects, 5, {"i0", "i1", "i2", "i3"}},
      {kVrimLibraryViewFonts, 6, {"i0", "i1", "i2", "i3", "-", "Load Font"}},
      {kVrimLibraryViewFonts, 3, {"i0", "i1", "i2", "-", "Load Font"}},
  };
  for (const Case& c : cases) {
    QMenu native;
    CDV_Menu menu;
    ASSERT_TRUE(menu.AttachNativeMenu(AsNativeMenu(&native)));
    for (int i = 0; i < c.items; ++i)
      ASSERT_TRUE(menu.AppendItem(1000 + i, ("i" + std::to_string(i)).c_str()));
    KindView view(c.kind);
    // Every opening prepares the menu again: the items never pile up.
    for (int opening = 0; opening < 3; ++opening) {
      view.UpdateTabMenu(&menu);
      EXPECT_EQ(ItemTexts(native), c.expected) << "kind " << c.kind << ", " << c.items << " items, opening " << opening;
    }
    if (c.kind == kVrimLibraryViewFonts) {
      EXPECT_EQ(menu.IndexOfCommand(DV_FourCC("mFld")), static_cast<int64_t>(c.expected.size()) - 1);
    }
  }
  KindView designs(kVrimLibraryViewDesigns);
  designs.UpdateTabMenu(nullptr);  // no menu: nothing to prepare
}

TEST_F(DesignViewTest, TabCommandsReloadAndImportShapesIntoMyDesigns)
{
  Open();
  // The view's own menu: reload and import, nothing of an online account.
  CDV_Menu* menu = m_pView->GetContextMenu();
  ASSERT_NE(menu, nullptr);
  m_pView->UpdateTabMenu(menu);
  ASSERT_EQ(menu->GetItemCount(), 2);
  EXPECT_EQ(menu->IndexOfCommand(DV_FourCC("mLRl")), 0);
  EXPECT_EQ(menu->IndexOfCommand(DV_FourCC("mLIm")), 1);
  for (const char* absent : {"mLgI", "mDWM", "mSMy", "mFld"})
    EXPECT_EQ(menu->IndexOfCommand(uitest::TagOf(absent)), -1) << absent;

  CDV_VrimFileEntry* mine = m_pDesigns->GetUserFolder();
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(SelectEntryRow(Tree(), mine));
  m_pView->ShowFolder(mine);
  ASSERT_TRUE(mine->m_Files.empty());

  // The import window (its stand-in) writes into the folder it was given and is confirmed or
  // cancelled.
  int runs = 0;
  void* owner = nullptr;
  int64_t answer = kDV_EndOK;
  SetLibraryImportShapesHook([&](void* given, void*) {
    ++runs;
    owner = given;
    vrimtest::WriteBytes(File("My Designs/imported" + std::to_string(runs) + ".svg"), kSquare);
    return answer;
  });
  struct Command
  {
    const char* code;
    int64_t handled;
    int runs;
    size_t shown;  // designs the chosen "My Designs" shows afterwards
  };
  const Command commands[] = {
      {"mLIm", 1, 1, 1},  // confirmed: the tree is read again and the import shows
      {"mDWM", 0, 1, 1},  // no download manager
      {"mLgI", 0, 1, 1},  // no account
      {"mSMy", 0, 1, 1},
      {"mFld", 0, 1, 1},  // the fonts view's
      {"mLRl", 1, 1, 2},  // the second file written above shows once the library is read again
  };
  for (const Command& command : commands) {
    if (std::string(command.code) == "mLRl")
      vrimtest::WriteBytes(File("My Designs/later.svg"), kSquare);
    EXPECT_EQ(m_pView->OnMenuCommand(uitest::TagOf(command.code)), command.handled) << command.code;
    EXPECT_EQ(runs, command.runs) << command.code;
    CDV_VrimFileEntry* shown = m_pView->GetCurrentFolder();
    ASSERT_NE(shown, nullptr) << command.code;
    EXPECT_EQ(shown->m_Path.GetPathString(), File("My Designs")) << command.code;
    EXPECT_EQ(shown->m_Files.size(), command.shown) << command.code;
  }
  EXPECT_EQ(owner, m_pDesigns.get());
  // Cancelled: nothing is read again (the file the stand-in wrote waits for the next reload).
  answer = kDV_EndCancel;
  CDV_VrimFileEntry* before = m_pView->GetCurrentFolder();
  EXPECT_FALSE(m_pView->ImportShapes());
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(m_pView->GetCurrentFolder(), before);
  EXPECT_EQ(before->m_Files.size(), 2u);
}

TEST_F(DesignViewTest, FolderRowsAreCutAtInsertionAndWholeOnceRelabelled)
{
  const std::string ascii(70, 'a');
  const std::string accent = std::string(62, 'b') + "\xC3\xA9" + "cc";  // "é" spans bytes 63 and 64
  for (const std::string& name : {ascii, accent, std::string("Cards")}) {
    for (int i = 0; i < 3; ++i)
      vrimtest::WriteBytes(File("My Designs/" + name + "/d" + std::to_string(i) + ".svg"), kSquare);
  }
  Open();
  CDV_VrimFileEntry* mine = m_pDesigns->GetUserFolder();
  struct Case
  {
    std::string name;
    std::string inserted;
    std::string relabelled;
  };
  const Case cases[] = {
      {ascii, std::string(63, 'a'), ascii + " (3)"},
      {accent, std::string(62, 'b'), accent + " (3)"},
      {"Cards", "Cards", "Cards (3)"},
  };
  for (const Case& c : cases) {
    CDV_VrimFileEntry* folder = Child(mine, c.name);
    ASSERT_NE(folder, nullptr) << c.name;
    EXPECT_EQ(RowText(folder), c.inserted);
    // Showing the folder reads its designs: its row counts them, with the whole name.
    m_pView->ShowFolder(folder);
    EXPECT_EQ(RowText(folder), c.relabelled);
    Tree()->UpdateItemLabels(nullptr, folder, false);
    EXPECT_EQ(RowText(folder), c.relabelled);
  }
}

TEST_F(DesignViewTest, ContentIdsComeFromTheIndexAndAReloadWithoutTheChosenFolderChoosesTheDefault)
{
  SaveBundle(File("Resources/Library/basic.vrim"), "Basic Shapes");
  SaveDesign(File("My Designs/Cards/rose.vrim"), "Rose", 41);
  SaveDesign(File("My Designs/Cards/tulip.vrim"), "Tulip", 42);
  Open();
  CDV_VrimFileEntry* basic = m_pDesigns->GetDefaultEntry();
  ASSERT_NE(basic, nullptr);
  // The view opens on the default folder.
  EXPECT_EQ(GetChosenEntry(Tree()), basic);
  EXPECT_EQ(m_pView->GetCurrentFolder(), basic);

  CDV_VrimFileEntry* cards = Child(m_pDesigns->GetUserFolder(), "Cards");
  ASSERT_NE(cards, nullptr);
  ASSERT_TRUE(SelectEntryRow(Tree(), cards));
  m_pView->ShowFolder(cards);
  ASSERT_EQ(cards->m_Files.size(), 2u);
  std::vector<int64_t> ids{7};
  EXPECT_EQ(m_pView->GetFileIds(ids), 3);
  EXPECT_EQ(ids, (std::vector<int64_t>{7, 31, 41, 42}));
  // The window answers through its designs view, 0 without one.
  CDV_VrimMyLibraryUI window(nullptr);
  std::vector<int64_t> none;
  EXPECT_EQ(window.GetDesignFileIds(none), 0);
  window.AddView(m_pView.get());
  std::vector<int64_t> through;
  EXPECT_EQ(window.GetDesignFileIds(through), 3);
  EXPECT_EQ(through, (std::vector<int64_t>{31, 41, 42}));

  // The chosen folder is gone from the disk: the reload chooses and shows the default folder.
  std::filesystem::remove_all(File("My Designs/Cards"));
  m_pView->GetTreePane().ReloadKeepingSelection();
  CDV_VrimFileEntry* chosen = GetChosenEntry(Tree());
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen, m_pDesigns->GetDefaultEntry());
  EXPECT_EQ(m_pView->GetCurrentFolder(), chosen);
  // A download unpacked into an outside site: the tree is read again keeping the choice.
  EXPECT_TRUE(m_pView->ShowFirstSiteFolder());
  EXPECT_EQ(GetChosenEntry(Tree()), m_pDesigns->GetDefaultEntry());
  EXPECT_EQ(m_pView->GetCurrentFolder(), m_pDesigns->GetDefaultEntry());
}

}  // namespace
}  // namespace libviews
