// The main window's layouts: default frames by the screen, the saved frames kept, the bars
// following their settings, saved workspace records bringing their own frames and listed in
// the Window menu, and the document's orientation left alone.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QtWidgets/QPushButton>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace layouts_test {

using namespace cmdtest;

namespace {

// Fixture for the layout tests. The application settings and the shell hooks are global and
// outlive a test, so SetUp resets them and TearDown puts them back. The main window's placing is
// replaced by a recorder, so a test reads the frames asked for from m_vPlaced instead of moving a
// window.
class Layouts : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    ApplicationSettings().ApplyDefaults();
    // The tests count the saved workspaces and address them by index, so each one has to begin
    // with an empty list.
    ApplicationSettings().m_vWorkspaces.clear();
    m_saved = GetWorkspaceShellHooks();
    // A copy is changed and only one hook in it is replaced; m_saved must stay as it was for
    // TearDown.
    SDV_WorkspaceShellHooks hooks = m_saved;
    hooks.placeMainWindow = [this](const int64_t frame[4], bool maximised) {
      // Kept as left, top, right, bottom, in the order of the calls, so the size of m_vPlaced also
      // tells how often the window was placed.
      m_vPlaced.push_back({frame[0], frame[1], frame[2], frame[3]});
      m_bMaximised = maximised;
    };
    SetWorkspaceShellHooks(hooks);
  }
  void TearDown() override
  {
    // The recorder captures this, so it must be taken out before the fixture is destroyed; a later
    // call would write into a dead object.
    SetWorkspaceShellHooks(m_saved);
    ApplicationSettings().ApplyDefaults();
    ApplicationSettings().m_vWorkspaces.clear();
    CommandTest::TearDown();
  }

  void Screen(int64_t w, int64_t h)
  {
    // One screen whose visible area reaches as far as the whole screen; only the right and bottom
    // edges are set here.
    CDV_ScreenFrame screen;
    screen.right = screen.visibleRight = w;
    screen.bottom = screen.visibleBottom = h;
    m_Alerts.SetScreenFrames({screen});
  }

  SDV_WorkspaceShellHooks m_saved;
  std::vector<std::vector<int64_t>> m_vPlaced;
  // Starts as true so that a later false can only have come through the hook.
  bool m_bMaximised = true;
};

}  // namespace

TEST_F(Layouts, TheDefaultFramesFollowTheScreen)
{
  struct Row
  {
    int64_t screenW, screenH;
    std::vector<int64_t> main;     // left, top, right, bottom
    std::vector<int64_t> library;
  };
  // On 2560 by 1440 the main frame is 1400 square and centred: (2560 - 1400) / 2 = 580 and (1440 -
  // 1400) / 2 = 20. On 600 by 400 it is 680 by 480, so it stays centred but overhangs each side by
  // 40. The library frame begins at half the screen's width, ends at the main frame's right edge
  // and is 300 high; in the last row its top is 0, not the main frame's -40.
  const Row rows[] = {
      {1000, 700, {0, 0, 1000, 700}, {500, 0, 1000, 300}},
      {2560, 1440, {580, 20, 1980, 1420}, {1280, 20, 1980, 320}},
      {600, 400, {-40, -40, 640, 440}, {300, 0, 640, 300}},
  };
  for (const Row& row : rows)
  {
    const int64_t screen[4] = {0, 0, row.screenW, row.screenH};
    SDV_SettingsRect main, library;
    CDV_VrimWorkspaceDialog::ComputeDefaultFrames(screen, main, library);
    EXPECT_EQ((std::vector<int64_t>{main.m_nLeft, main.m_nTop, main.m_nRight, main.m_nBottom}), row.main) << row.screenW;
    EXPECT_EQ((std::vector<int64_t>{library.m_nLeft, library.m_nTop, library.m_nRight, library.m_nBottom}), row.library)
        << row.screenW;
  }
}

TEST_F(Layouts, ALayoutFromTheMenuStartsFromTheDefaultFramesAndKeepsTheOrientation)
{
  Screen(2560, 1440);
  CDV_VrimDocument* document = AddDocument(1);
  document->m_nOrientation = kVrimOrientationHorizontal;
  // Both frames have a width and a height, which is what lets the first ApplyAdvancedLayout keep
  // them.
  ApplicationSettings().m_MainWindow = {10, 10, 900, 700};
  ApplicationSettings().m_ShapesWindow = {0, 0, 300, 300};
  // Set so that the check after the menu command shows the default frames also end the maximised
  // state.
  ApplicationSettings().m_bMainWindowMaximised = true;
  // Started, the saved frames stay (the application placed the window by them).
  m_Workspace.ApplyAdvancedLayout();
  EXPECT_TRUE(m_vPlaced.empty());
  EXPECT_EQ(ApplicationSettings().m_MainWindow.m_nRight, 900);
  // Chosen from the menu, the frames are the defaults.
  m_Workspace.OnCommand(CodeOf("mWkb"));
  // The start-up call placed nothing, so this single entry belongs to the menu command alone.
  ASSERT_EQ(m_vPlaced.size(), 1u);
  EXPECT_EQ(m_vPlaced[0], (std::vector<int64_t>{580, 20, 1980, 1420}));
  EXPECT_FALSE(m_bMaximised);
  // The command mWkb leaves 0 here, while ApplyAdvancedLayout leaves 1 at the end of the test.
  EXPECT_EQ(ApplicationSettings().GetInt("current_workspace"), 0);
  EXPECT_EQ(document->m_nOrientation, kVrimOrientationHorizontal);
  // A library frame without width forces the defaults.
  ApplicationSettings().m_MainWindow = {10, 10, 900, 700};
  // Left and right are both 5, so the width is 0 although the height is 300. The main frame set
  // above is usable, yet it is replaced as well.
  ApplicationSettings().m_ShapesWindow = {5, 0, 5, 300};
  m_Workspace.ApplyAdvancedLayout();
  const SDV_SettingsRect& main = ApplicationSettings().m_MainWindow;
  EXPECT_EQ((std::vector<int64_t>{main.m_nLeft, main.m_nTop, main.m_nRight, main.m_nBottom}),
            (std::vector<int64_t>{580, 20, 1980, 1420}));
  EXPECT_EQ(ApplicationSettings().GetInt("current_workspace"), 1);
}

TEST_F(Layouts, TheBarsFollowTheirSettingsAtTheNextStart)
{
  Screen(1000, 700);
  // Written before the layout is applied, because the layout reads them then. Two bars are turned
  // off and two left at their defaults, which shows that each follows its own setting.
  ApplicationSettings().SetBool("show_toolbar", false);
  ApplicationSettings().SetBool("show_pagebar", false);
  m_Workspace.ApplyBasicLayout();
  EXPECT_FALSE(m_Workspace.IsToolbarShown());
  EXPECT_TRUE(m_Workspace.IsStatusBarShown());
  EXPECT_FALSE(m_Workspace.IsPageBarShown());
  EXPECT_TRUE(m_Workspace.IsProjectBarShown());
}

TEST_F(Layouts, ASavedWorkspaceBringsItsOwnFrames)
{
  Screen(1000, 700);
  // The window's frame after a normal quit is in the settings; the record still wins.
  ApplicationSettings().m_MainWindow = {0, 0, 800, 600};
  auto* record = new CDV_VrimWorkspaceRecord();
  record->m_sName = "Mine";
  // A record keeps width and height in the fields named right and bottom, whereas the window is
  // placed by its edges: 100 + 700 = 800 and 50 + 500 = 550.
  record->m_Main = {100, 50, 700, 500};  // x, y, width, height
  record->m_Shapes = {10, 20, 200, 300};
  record->m_bShapesVisible = false;
  ApplicationSettings().AddWorkspaceLayout(record);
  // A record's command is the first code plus its index, so this one picks record 0.
  EXPECT_TRUE(m_Workspace.OnCommand(kDV_WorkspaceRecordFirst));
  ASSERT_EQ(m_vPlaced.size(), 1u);
  EXPECT_EQ(m_vPlaced[0], (std::vector<int64_t>{100, 50, 800, 550}));
  EXPECT_FALSE(ApplicationSettings().m_bShapesWindowShown);
  // Built again from the window, the record holds what the window shows.
  CDV_VrimWorkspaceRecord built;
  m_Workspace.BuildWorkspaceRecord(built);
  EXPECT_EQ(built.m_bMainMaximised, false);
  // There is one record, so index 5 is out of range and is refused.
  EXPECT_FALSE(m_Workspace.ApplyWorkspaceRecord(5));
}

TEST_F(Layouts, TheWindowMenuListsTheSavedWorkspaces)
{
  BoundMenu window(m_Workspace.GetMenuById(1009), {"mWka", "mWkb"});
  for (const char* name : {"One", "Two", "Three"})
  {
    auto* record = new CDV_VrimWorkspaceRecord();
    record->m_sName = name;
    ApplicationSettings().AddWorkspaceLayout(record);
  }
  m_Workspace.RebuildWorkspaceMenu();
  CDV_Menu* menu = m_Workspace.GetMenuById(1009);
  // Two bound items and three records; the third record therefore sits at index 4.
  EXPECT_EQ(menu->GetItemCount(), 5);
  EXPECT_EQ(menu->IndexOfCommand(kDV_WorkspaceRecordFirst + 2), 4);
  ApplicationSettings().m_vWorkspaces.resize(1);
  // A rebuild has to remove the old entries before adding the present ones. With one record left
  // the menu holds 2 + 1 items, and the second record's command is no longer found.
  m_Workspace.RebuildWorkspaceMenu();
  EXPECT_EQ(menu->GetItemCount(), 3);
  EXPECT_EQ(menu->IndexOfCommand(kDV_WorkspaceRecordFirst), 2);
  EXPECT_EQ(menu->IndexOfCommand(kDV_WorkspaceRecordFirst + 1), -1);
  CDV_String title;
  EXPECT_TRUE(menu->GetItemText(title, kDV_WorkspaceRecordFirst, false));
  EXPECT_STREQ(title.GetBuffer(), "One");
}

// Window > Save Workspace: a name typed and confirmed adds a record of the window's present frames
// and the Window menu lists it; a cancelled window adds nothing.
TEST_F(Layouts, SavingAWorkspaceAddsARecordOfThePresentFrames)
{
  // The windows must be declared before SaveWorkspace can open one; the Forget calls at the end
  // take the declarations back.
  ASSERT_TRUE(DeclareWorkspaceRecordWindows());
  BoundMenu window(m_Workspace.GetMenuById(1009), {"mWka", "mWkb", "mWks", "mWkm"});
  // Starts from the hooks in force, so the fixture's recorder stays. TearDown restores m_saved,
  // which removes this addition too.
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.mainWindowPlacement = [](int64_t frame[4], bool& maximised) {
    // Given as edges; the record must hold 940 - 40 = 900 and 730 - 30 = 700 as width and height.
    const int64_t shown[4] = {40, 30, 940, 730};
    std::copy(shown, shown + 4, frame);
    maximised = false;
    return true;
  };
  SetWorkspaceShellHooks(hooks);
  // Runs while the modal window is open. It returns nothing because the ASSERT macros need a void
  // function, and a failed one leaves only this lambda.
  auto typeAndPress = [](const char* name, const char* button) {
    QWidget* modal = uitest::ModalWindow();
    ASSERT_NE(modal, nullptr);
    auto* field = dynamic_cast<CDVNS_NSTextField*>(FindWidgetByTag(modal, uitest::TagOf("eNam")));
    ASSERT_NE(field, nullptr);
    field->setText(QString::fromUtf8(name));
    auto* press = dynamic_cast<QPushButton*>(FindWidgetByTag(modal, uitest::TagOf(button)));
    ASSERT_NE(press, nullptr);
    press->click();
  };
  // The name is typed before cancelling too, so the empty list afterwards is owed to the button
  // and not to a missing name.
  EXPECT_EQ(uitest::RunModal([&] { return m_Workspace.SaveWorkspace(); }, [&] { typeAndPress("Cutting", "not!"); }),
            kDV_EndCancel);
  EXPECT_EQ(ApplicationSettings().GetWorkspaceCount(), 0);
  EXPECT_EQ(uitest::RunModal([&] { return m_Workspace.SaveWorkspace(); }, [&] { typeAndPress("Cutting", "ok  "); }),
            kDV_EndOK);
  ASSERT_EQ(ApplicationSettings().GetWorkspaceCount(), 1);
  const CDV_VrimWorkspaceRecord* saved = ApplicationSettings().GetWorkspaceLayout(0);
  EXPECT_EQ(saved->m_sName, "Cutting");
  EXPECT_TRUE(saved->m_bChanged);
  const SDV_SettingsRect& main = saved->m_Main;  // x, y, width, height
  EXPECT_EQ(std::vector<int64_t>({main.m_nLeft, main.m_nTop, main.m_nRight, main.m_nBottom}),
            (std::vector<int64_t>{40, 30, 900, 700}));
  CDV_Menu* menu = m_Workspace.GetMenuById(1009);
  CDV_String title;
  EXPECT_TRUE(menu->GetItemText(title, kDV_WorkspaceRecordFirst, false));
  EXPECT_STREQ(title.GetBuffer(), "Cutting");
  // The record comes directly after mWka and mWkb, not at the end behind mWks and mWkm.
  EXPECT_EQ(menu->IndexOfCommand(kDV_WorkspaceRecordFirst), 2);
  ForgetNativeControllerClass(kVrimSaveWorkspaceLayout);
  ForgetNativeControllerClass(kVrimManageWorkspaceLayout);
  ForgetNativeControllerClass(kVrimRenameWorkspaceLayout);
  ForgetNativeControllerClass(kVrimShortcutWarningLayout);
  uitest::Flush();
}

}  // namespace layouts_test
