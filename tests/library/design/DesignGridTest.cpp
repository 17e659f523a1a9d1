// The designs grid: the mouse ignored while a folder is set, the item menu's states, the move to
// the Trash with the collection told, and instructions shown only for projects and own designs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "library/internal/CDV_VrimControlMyLibraryThumbnails_MyLibrary.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "support/ScriptedFilePanel.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_Menu.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace design_grid_test {

namespace {

namespace fs = std::filesystem;

// The pane the grid belongs to (its item menus load over the pane's window peer).
class Pane : public CDV_VrimMyLibraryThumbView
{
public:
  CDV_VrimControlMyLibraryThumbnails* GetThumbnailsControl() override { return m_pGrid; }
  // Opening is only recorded, so a test can count how often and for which entry the grid asked.
  // The pointers are not owned.
  void OpenItem(CDV_VrimFileEntry* entry) override { m_vOpened.push_back(entry); }
  CDV_VrimControlMyLibraryThumbnails* m_pGrid = nullptr;
  std::vector<CDV_VrimFileEntry*> m_vOpened;
};

// The library here is one folder with one design, star.svg. That makes the design at point (10,
// 10) index 0 and lets the tests press, move or delete it without searching.
class DesignGridTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
    const char* data = std::getenv("XDG_DATA_HOME");
    // The value is copied because the setenv() below may invalidate the pointer from getenv().
    // m_hadData keeps "not set" apart from "set but empty", which need different restoring.
    m_oldData = data ? data : "";
    m_hadData = data != nullptr;
    // On Linux desktops the user's Trash lies under this folder. Pointing it into the temporary
    // tree keeps the tests out of the real Trash and lets them look at what arrived.
    setenv("XDG_DATA_HOME", m_home.File("data").c_str(), 1);
    fs::create_directories(m_home.File("data"));
    m_folder.m_nKind = kDV_EntryFolder;
    m_folder.m_Path.SetPath(m_home.File("lib"));
    fs::create_directories(m_home.File("lib"));
    ASSERT_TRUE(vrimtest::WriteBytes(m_home.File("lib/star.svg"), "<svg/>"));
    m_star = new CDV_VrimFileEntrySvg;
    m_star->SetFromFile(CDV_Path(m_home.File("lib/star.svg")), 0);
    // The folder's list takes over the entry, so no test deletes m_star. The parent pointer is set
    // by hand to complete the link in the other direction.
    m_folder.m_Files.push_back(m_star);
    m_star->m_pParent = &m_folder;
    m_grid.SetViewSize(400, 300);
    m_pane.m_pGrid = &m_grid;
    m_grid.SetOwnerPane(&m_pane);
    // The class and its layout have to be in place before CreateChildFromNib() asks for them by
    // the same name.
    DeclareNativeControllerClass("DesignGridTestPane", CDV_ControllerKind::Pane);
    m_layouts.Write("DesignGridTestPane", uitest::MakeLayout("QWidget", "pane", 400, 300, {}));
    ASSERT_TRUE(m_pane.CreateChildFromNib(GetAppInstance(), "DesignGridTestPane", 0, nullptr, nullptr, 1, false));
  }
  void TearDown() override
  {
    // The environment belongs to the whole process, so a value left behind would reach later tests
    // and point at this test's temporary folder.
    if (m_hadData)
      setenv("XDG_DATA_HOME", m_oldData.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    SetDesktopServices(m_pPrevious);
    ForgetNativeControllerClass("DesignGridTestPane");
    uitest::Flush();
  }

  // The enabled commands of the item's menu, in menu order ("-" for a greyed one).
  std::vector<std::string> MenuStates(CDV_VrimFileEntry* item)
  {
    CDV_Menu menu;
    std::vector<std::string> states;
    // A refused menu gets its own marker, so it cannot be mistaken for a menu that holds none of
    // the commands.
    if (!m_grid.PrepareItemMenu(item, menu))
      return {"no menu"};
    // The result follows the order of this list, so expected values must be written in the same
    // order.
    for (int64_t code : {kDV_ItemRename, kDV_ItemEditTags, kDV_ItemMove, kDV_ItemReveal, kDV_ItemFavorite,
                         kDV_ItemUnfavorite, kDV_ItemHelp, kDV_ItemDelete}) {
      // A command missing from the menu is skipped, while a greyed one is reported with "-". The
      // favourites' menu, for example, has no "mDel" at all, and a built-in design shows "-mDel".
      if (menu.IndexOfCommand(code) < 0)
        continue;
      states.push_back((menu.IsItemEnabled(code, false) ? "" : "-") + uitest::LettersOf(code));
    }
    return states;
  }

  uitest::LayoutFolder m_layouts;
  vrimtest::TempDir m_home;
  std::string m_oldData;
  bool m_hadData = false;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
  CDV_VrimFileEntryFolder m_folder;
  CDV_VrimFileEntrySvg* m_star = nullptr;  // owned by the folder
  Pane m_pane;
  // Declared last and so destroyed first, while the folder and the pane it was given pointers to
  // still exist.
  CDV_VrimControlMyLibraryThumbnails_MyLibrary m_grid;
};

TEST_F(DesignGridTest, MouseIsIgnoredWhileAFolderIsSet)
{
  m_grid.SetFolder(&m_folder);
  EXPECT_EQ(m_grid.GetMode(), kDV_GridIdle);
  EXPECT_EQ(m_grid.GetCurrentFolder(), &m_folder);
  // The loading mode is set by hand, since SetFolder() has already returned to idle and leaves no
  // moment to click in between.
  m_grid.SetMode(kDV_GridLoading);
  EXPECT_FALSE(m_grid.SelectAt(10, 10, 0));
  EXPECT_FALSE(m_grid.OnDoubleClick(10, 10, 0));
  EXPECT_FALSE(m_grid.ReleaseAt(10, 10));
  // -1 means that nothing is pressed: the ignored press must not leave an index behind that a
  // later release could open.
  EXPECT_EQ(m_grid.GetPressedIndex(), -1);
  m_grid.SetMode(kDV_GridIdle);
  EXPECT_TRUE(m_grid.SelectAt(10, 10, 0));
  EXPECT_TRUE(m_grid.OnDoubleClick(10, 10, 0));
}

TEST_F(DesignGridTest, APressAndReleaseFromTheViewOpensTheDesignOnce)
{
  m_grid.SetFolder(&m_folder);
  // The view hands the grid its mouse through the custom view's events, as in the program.
  CDV_CustomViewEvents& view = m_grid;
  view.OnViewMouseDown(10, 10, 0);
  EXPECT_EQ(m_grid.GetPressedIndex(), 0);
  // The release is two pixels right and one down from the press, still on the same design, so it
  // counts as a click.
  view.OnViewMouseUp(12, 11, 0);
  EXPECT_EQ(m_pane.m_vOpened, (std::vector<CDV_VrimFileEntry*>{m_star}));
  // A release away from the pressed design opens nothing.
  view.OnViewMouseDown(10, 10, 0);
  // The point lies near the opposite corner of the 400 by 300 view. The count below stays at the
  // one opening from before.
  view.OnViewMouseUp(390, 290, 0);
  EXPECT_EQ(m_pane.m_vOpened.size(), 1u);
}

TEST_F(DesignGridTest, ItemMenuStatesFollowTheItemAndTheActions)
{
  m_grid.SetFolder(&m_folder);
  // Without actions only the grid's own commands are on; an SVG has no instructions.
  EXPECT_EQ(MenuStates(m_star), (std::vector<std::string>{"-mRen", "mEtg", "-mMov", "-mRvl", "-mFav", "-mHlp", "mDel"}));
  // This is a reference to the grid's own actions, so whatever is set here shows in the next menu
  // that is prepared.
  auto& actions = m_grid.GetItemActions();
  // One lambda is copied into all four actions. Each command is enabled by the presence of its
  // action, which is why the greyed ones above turn on.
  actions.rename = actions.reveal = actions.addFavorite = actions.removeFavorite = [](CDV_VrimFileEntry*) { return true; };
  actions.moveStart = [this] { return CDV_Path(m_home.File("lib")); };
  // Instructions stay greyed even with this action set, because the item is an SVG.
  actions.showHelp = [](const CDV_Path&) { return true; };
  EXPECT_EQ(MenuStates(m_star), (std::vector<std::string>{"mRen", "mEtg", "mMov", "mRvl", "mFav", "-mHlp", "mDel"}));
  // A built-in design can be neither renamed, moved nor deleted.
  m_star->m_bInLibrary = 1;
  EXPECT_EQ(MenuStates(m_star), (std::vector<std::string>{"-mRen", "mEtg", "-mMov", "mRvl", "mFav", "-mHlp", "-mDel"}));
  // The command is refused when called directly too, so the greyed menu line is not the only
  // guard.
  EXPECT_EQ(m_grid.OnItemCommand(kDV_ItemDelete), 0);
  // Inside the favourites folder the favourites' menu.
  m_folder.m_nFolderKind = kDV_FolderFavorites;
  // The design is still marked as built-in here, but the folder's kind picks the menu: removing
  // from the favourites takes the place of adding, and rename, tags, move and delete are gone.
  EXPECT_EQ(MenuStates(m_star), (std::vector<std::string>{"mRvl", "mFvX", "-mHlp"}));
  EXPECT_EQ(MenuStates(nullptr), std::vector<std::string>{"no menu"});
}

TEST_F(DesignGridTest, DeleteMovesTheFileToTheTrashAndTellsTheCollection)
{
  std::vector<std::string> calls;
  auto& actions = m_grid.GetItemActions();
  actions.forgetEntry = [&](CDV_VrimFileEntry* entry) { calls.push_back("forget " + entry->m_Path.GetFileName()); };
  actions.refreshFolder = [&] { calls.push_back("refresh"); };
  m_grid.SetFolder(&m_folder);
  // OnItemCommand() receives only the command, so the item it acts on has to be set first.
  m_grid.SetMenuTarget(m_star);
  EXPECT_EQ(m_grid.OnItemCommand(kDV_ItemDelete), 1);
  // The collection forgets the entry before the folder is refreshed, and the entry still carries
  // its old path at that time.
  EXPECT_EQ(calls, (std::vector<std::string>{"forget star.svg", "refresh"}));
  EXPECT_FALSE(fs::exists(m_home.File("lib/star.svg")));
  // The Trash keeps two parts for each item: the file itself under files and a record of the same
  // name with .trashinfo under info.
  EXPECT_EQ(vrimtest::ReadBytes(m_home.File("data/Trash/files/star.svg")), "<svg/>");
  EXPECT_TRUE(fs::exists(m_home.File("data/Trash/info/star.svg.trashinfo")));
  EXPECT_TRUE(m_alerts.GetAlerts().empty());
}

TEST_F(DesignGridTest, MoveTakesTheFileToTheChosenFolderNeverOverAnother)
{
  vrimtest::PanelScript panel;
  // The factory captures the local panel by reference, so the old factory is put back at the end,
  // before the panel goes away.
  const CDV_FilePanelFactory old = SetFilePanelFactory([&] { return std::make_unique<vrimtest::ScriptedPanel>(&panel); });
  std::vector<std::string> calls;
  m_grid.GetItemActions().moveStart = [this] { return CDV_Path(m_home.File("lib")); };
  m_grid.GetItemActions().forgetEntry = [&](CDV_VrimFileEntry*) { calls.push_back("forget"); };
  m_grid.GetItemActions().refreshFolder = [&] { calls.push_back("refresh"); };
  fs::create_directories(m_home.File("lib/Shapes"));
  fs::create_directories(m_home.File("lib/Taken"));
  // The content differs from the "<svg/>" of the design, so an overwrite would show in the bytes.
  ASSERT_TRUE(vrimtest::WriteBytes(m_home.File("lib/Taken/star.svg"), "other"));
  // A folder holding an item of that name: message 3034, nothing moves.
  panel.answers.push_back(m_home.File("lib/Taken"));
  EXPECT_FALSE(m_grid.MoveItem(m_star));
  EXPECT_EQ(vrimtest::ReadBytes(m_home.File("lib/Taken/star.svg")), "other");
  EXPECT_EQ(vrimtest::ReadBytes(m_home.File("lib/star.svg")), "<svg/>");
  ASSERT_EQ(m_alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_alerts.GetAlerts()[0].message, "The design could not be moved there. An item of the same name may be there already.");
  // Cancelled: nothing.
  panel.answers.push_back("");
  EXPECT_FALSE(m_grid.MoveItem(m_star));
  // A free folder: moved, the folder shown again.
  panel.answers.push_back(m_home.File("lib/Shapes"));
  EXPECT_TRUE(m_grid.MoveItem(m_star));
  EXPECT_FALSE(fs::exists(m_home.File("lib/star.svg")));
  EXPECT_EQ(vrimtest::ReadBytes(m_home.File("lib/Shapes/star.svg")), "<svg/>");
  // Three attempts give a single pair of calls: the refused and the cancelled move tell the
  // collection nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"forget", "refresh"}));
  // Each attempt opened the panel once, including the one refused afterwards, so the name clash is
  // found only after the choice.
  ASSERT_EQ(panel.requests.size(), 3u);
  EXPECT_EQ(panel.requests[0].m_strFolder, m_home.File("lib"));
  SetFilePanelFactory(old);
}

TEST_F(DesignGridTest, FailedTrashShowsTheMessageAndChangesNothing)
{
  std::vector<std::string> calls;
  auto& actions = m_grid.GetItemActions();
  actions.forgetEntry = [&](CDV_VrimFileEntry*) { calls.push_back("forget"); };
  actions.refreshFolder = [&] { calls.push_back("refresh"); };
  // With the file gone from disk the move to the Trash has to fail, while the entry in the
  // folder's list still exists.
  fs::remove(m_home.File("lib/star.svg"));
  EXPECT_FALSE(m_grid.DeleteItem(m_star));
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(m_alerts.GetAlerts().size(), 1u);
  // rfind() with position 0 tests for a prefix. The error number that follows comes from the
  // failure and is left out of the comparison.
  EXPECT_EQ(m_alerts.GetAlerts()[0].message.rfind("The item could not be moved to the Trash (error ", 0), 0u);
}

TEST_F(DesignGridTest, InstructionsOnlyForProjectsAndOwnDesigns)
{
  int shown = 0;
  // Counts the call and reports success, so the zero at the end shows that the action was never
  // reached, not that it declined.
  m_grid.GetItemActions().showHelp = [&](const CDV_Path&) { return ++shown, true; };
  EXPECT_FALSE(m_grid.ShowInstructions(m_star));
  EXPECT_FALSE(m_grid.ShowInstructions(nullptr));
  m_grid.SetMenuTarget(m_star);
  // The same refusal is checked by way of the menu command, which reports 0 for not handled.
  EXPECT_EQ(m_grid.OnItemCommand(kDV_ItemHelp), 0);
  EXPECT_EQ(shown, 0);
}

}  // namespace

}  // namespace design_grid_test
