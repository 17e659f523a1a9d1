// The main window's bars and views follow its size, the View menu's bar switches give room to the
// mat and take it back, and the window opens where the user left it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QMainWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "app/AppDelegate.h"
#include "app/internal/CDV_VrimMainWindowFrame.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_Menu.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace main_window_layout_test {

namespace {

using uitest::RunUntil;

// The four-character code of a tag's letters.
int64_t Code(const char* letters)
{
  return (int64_t(uint8_t(letters[0])) << 24) | (int64_t(uint8_t(letters[1])) << 16) | (int64_t(uint8_t(letters[2])) << 8) |
         int64_t(uint8_t(letters[3]));
}

const char* const kViews[] = {"uQkb", "uTlp", "uPjb", "uPgs", "uPgb", "bPgm", "uPsp", "uPrb", "vhPr", "uFtr", "uStb"};

class MainWindowLayoutTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_bQuitRequested = false;
    g_bTerminateAllowed = false;
    apptest::ForgetSavedPreferences();
    ApplicationSettings().Reset();
    m_savedHooks = GetWorkspaceShellHooks();
    SDV_WorkspaceShellHooks hooks = m_savedHooks;
    hooks.terminate = [] {};
    SetWorkspaceShellHooks(hooks);
  }
  void TearDown() override
  {
    m_delegate.reset();
    uitest::Flush();
    SetWorkspaceShellHooks(m_savedHooks);
    g_bQuitRequested = false;
    g_bTerminateAllowed = false;
  }
  void Launch()
  {
    m_delegate = std::make_unique<AppDelegate>();
    m_delegate->applicationWillFinishLaunching();
    m_delegate->applicationDidFinishLaunching();
    ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    uitest::Flush();
  }
  QWidget* View(const char* tag) { return m_delegate->GetViewController()->GetNativeControl(Code(tag)); }
  QWidget* Root() { return m_delegate->GetViewController()->GetRootView(); }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  std::map<std::string, QRect> Frames()
  {
    std::map<std::string, QRect> frames;
    for (const char* tag : kViews)
      if (QWidget* view = View(tag))
        frames[tag] = view->geometry();
    return frames;
  }
  void ResizeWindow(int width, int height)
  {
    m_delegate->window()->resize(width, height);
    uitest::Flush();
  }

  SDV_WorkspaceShellHooks m_savedHooks;
  std::unique_ptr<AppDelegate> m_delegate;
};

// At any size the mat takes the room the bars and panels leave: it starts right of the tools
// panel and under the project bar, ends at the side bar's splitter and over the page bar, and the
// property panel and the side bar's strip keep to the right edge over the whole height.
TEST_F(MainWindowLayoutTest, TheMatFillsWhatTheBarsLeaveAtEverySize)
{
  Launch();
  ASSERT_EQ(Workspace()->GetLayoutItems().size(), std::size(kViews));
  const std::map<std::string, QRect> start = Frames();
  const QSize startRoot = Root()->size();
  // Without a project the welcome panel lies over all of it, its "Clear Recent" button at the
  // bottom right.
  ASSERT_NE(Workspace()->GetWelcomeWindow(), nullptr);
  QWidget* welcome = Workspace()->GetWelcomeWindow()->GetNativeControllerOf()->GetRootView();
  ASSERT_NE(welcome, nullptr);
  QWidget* clear = FindWidgetByTag(welcome, Code("bClr"));
  ASSERT_NE(clear, nullptr);
  const QPoint clearFromCorner = QPoint(welcome->width(), welcome->height()) - clear->geometry().topLeft();
  // Below the window's own width the panel gives the narrowing first, down to its least width.
  auto panelWidth = [&](int width) {
    return std::clamp(start.at("vhPr").width() - (startRoot.width() - width), int(kVrimPropPanelLeastWidth),
                      start.at("vhPr").width());
  };
  auto matWidth = [&](int width) {
    return width - (startRoot.width() - start.at("uPgs").width()) + (start.at("vhPr").width() - panelWidth(width));
  };
  for (const QSize size : {QSize(1600, 1000), QSize(1280, 760), QSize(640, 480), QSize(2400, 1500)})
  {
    ResizeWindow(size.width(), size.height());
    const QRect root = Root()->rect();
    EXPECT_EQ(welcome->geometry(), root) << size.width();
    if (size.width() >= 900)
      EXPECT_EQ(QPoint(welcome->width(), welcome->height()) - clear->geometry().topLeft(), clearFromCorner);
    const std::map<std::string, QRect> f = Frames();
    EXPECT_EQ(f.at("uQkb").width(), root.width()) << size.width();
    EXPECT_EQ(f.at("uStb").bottom(), root.bottom()) << size.width();
    EXPECT_EQ(f.at("uStb").width(), root.width());
    EXPECT_EQ(f.at("uFtr").bottom() + 1, f.at("uStb").top());
    EXPECT_EQ(f.at("uPrb").right(), root.right()) << size.width();
    EXPECT_EQ(f.at("vhPr").right() + 1, f.at("uPrb").left()) << size.width();
    EXPECT_EQ(f.at("uPsp").right() + 1, f.at("vhPr").left()) << size.width();
    EXPECT_EQ(f.at("uPgs").left(), f.at("uTlp").right() + 1);
    EXPECT_EQ(f.at("uPgs").right() + 1, f.at("uPsp").left());
    EXPECT_EQ(f.at("uPgs").top(), f.at("uPjb").bottom() + 1);
    EXPECT_EQ(f.at("uPgs").bottom() + 1, f.at("uPgb").top());
    EXPECT_EQ(f.at("uPgb").right() + 1, f.at("bPgm").left());
    EXPECT_EQ(f.at("bPgm").right(), f.at("uPgs").right());
    EXPECT_EQ(f.at("uTlp").bottom() + 1, f.at("uFtr").top());
    EXPECT_EQ(f.at("uPgb").bottom(), f.at("uTlp").bottom());
    EXPECT_EQ(f.at("vhPr").width(), panelWidth(root.width())) << size.width();
    EXPECT_EQ(f.at("uPgs").width(), matWidth(root.width())) << size.width();
    EXPECT_EQ(f.at("uPgs").height(), root.height() - (startRoot.height() - start.at("uPgs").height()));
  }
  ResizeWindow(1600, 1000);
  vrimtest::TempDir fallback;
  EXPECT_TRUE(m_delegate->window()->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/main-window-1600.png")));
  // Back at the first size every frame is where it started.
  ResizeWindow(900, 700);
  EXPECT_EQ(Frames(), start);
  // Maximised, the mat grows with the window and keeps the bars' room.
  m_delegate->window()->showMaximized();
  uitest::Flush();
  EXPECT_EQ(Frames().at("uPgs").width(), matWidth(Root()->width()));
}

// Each bar switch hides its bar and gives its room to the views beside it; switching again puts
// every frame back. The menu item says what it does next, and the choice is kept.
TEST_F(MainWindowLayoutTest, BarSwitchesGiveTheirRoomAndTakeItBack)
{
  Launch();
  const std::map<std::string, QRect> start = Frames();
  struct Case
  {
    const char* code;
    const char* bar;
    const char* setting;  // null: the switch keeps no setting
    const char* hiddenText;
    const char* shownText;
    int matTop, matBottom;  // how the mat's edges move when the bar hides
  };
  const int toolbar = start.at("uQkb").height();
  const int status = start.at("uStb").height();
  const int project = start.at("uPjb").height();
  const int page = start.at("uPgb").height();
  const Case cases[] = {
      {"mVSt", "uQkb", "show_toolbar", "Show Toolbar", "Hide Toolbar", -toolbar, 0},
      {"mVSs", "uStb", "show_statusbar", "Show Status Bar", "Hide Status Bar", 0, status},
      {"mVSj", "uPjb", "show_projectbar", "Show Project Bar", "Hide Project Bar", -project, 0},
      {"mVSp", "uPgb", "show_pagebar", "Show Page Bar", "Hide Page Bar", 0, page},
  };
  CDV_Menu* view = Workspace()->GetMenuById(1005);
  ASSERT_NE(view, nullptr);
  for (const Case& c : cases)
  {
    ASSERT_TRUE(Workspace()->OnCommand(Code(c.code)));
    uitest::Flush();
    EXPECT_FALSE(View(c.bar)->isVisible()) << c.code;
    EXPECT_FALSE(ApplicationSettings().GetBool(c.setting)) << c.code;
    const QRect mat = View("uPgs")->geometry();
    EXPECT_EQ(mat.top(), start.at("uPgs").top() + c.matTop) << c.code;
    EXPECT_EQ(mat.bottom(), start.at("uPgs").bottom() + c.matBottom) << c.code;
    CDV_String text;
    ASSERT_TRUE(view->GetItemText(text, Code(c.code), false));
    EXPECT_STREQ(text.GetBuffer(), c.hiddenText);

    ASSERT_TRUE(Workspace()->OnCommand(Code(c.code)));
    uitest::Flush();
    EXPECT_TRUE(View(c.bar)->isVisible()) << c.code;
    EXPECT_TRUE(ApplicationSettings().GetBool(c.setting)) << c.code;
    EXPECT_EQ(Frames(), start) << c.code;
    ASSERT_TRUE(view->GetItemText(text, Code(c.code), false));
    EXPECT_STREQ(text.GetBuffer(), c.shownText);
  }
  // With the toolbar and the status bar off, the window still follows its size, and both come
  // back to the frames of that size.
  Workspace()->OnCommand(DV_FourCC("mVSt"));
  Workspace()->OnCommand(DV_FourCC("mVSs"));
  ResizeWindow(1300, 900);
  const QRect root = Root()->rect();
  EXPECT_EQ(View("uPjb")->geometry().top(), 0);
  EXPECT_EQ(View("uPgs")->geometry().top(), View("uPjb")->geometry().bottom() + 1);
  EXPECT_EQ(View("uFtr")->geometry().bottom(), root.bottom());
  Workspace()->OnCommand(DV_FourCC("mVSt"));
  Workspace()->OnCommand(DV_FourCC("mVSs"));
  ResizeWindow(900, 700);
  EXPECT_EQ(Frames(), start);
}

// An interface scale other than 1 widens the tools panel at start; the mat, the project bar and
// the page bar give up the width it gained, and the rest stays where it was.
TEST_F(MainWindowLayoutTest, TheInterfaceScaleWidensTheToolsPanel)
{
  Launch();
  const std::map<std::string, QRect> start = Frames();
  const int tools = start.at("uTlp").width();
  Workspace()->ApplyUiScale(1.5);
  uitest::Flush();
  const std::map<std::string, QRect> scaled = Frames();
  const int gained = tools * 3 / 2 - tools;
  ASSERT_GT(gained, 0);
  EXPECT_EQ(scaled.at("uTlp").width(), tools + gained);
  for (const char* tag : {"uPgs", "uPjb", "uPgb"})
  {
    EXPECT_EQ(scaled.at(tag).left(), start.at(tag).left() + gained) << tag;
    EXPECT_EQ(scaled.at(tag).right(), start.at(tag).right()) << tag;
  }
  for (const char* tag : {"uQkb", "uPsp", "uPrb", "vhPr", "uFtr", "uStb", "bPgm"})
    EXPECT_EQ(scaled.at(tag), start.at(tag)) << tag;
  // Back to 1: every frame as it was.
  Workspace()->ApplyUiScale(1.0);
  uitest::Flush();
  EXPECT_EQ(Frames(), start);
}

// A bar switched off stays off at the next start.
TEST_F(MainWindowLayoutTest, BarsComeBackAsTheUserLeftThem)
{
  ApplicationSettings().SetBool("show_toolbar", false);
  ApplicationSettings().SetBool("show_pagebar", false);
  SaveAppPreferences(ApplicationSettings());
  Launch();
  EXPECT_FALSE(Workspace()->IsToolbarShown());
  EXPECT_FALSE(View("uQkb")->isVisible());
  EXPECT_FALSE(Workspace()->IsPageBarShown());
  EXPECT_FALSE(View("bPgm")->isVisible());
  EXPECT_TRUE(Workspace()->IsStatusBarShown());
  EXPECT_EQ(View("uPgs")->geometry().top(), View("uPjb")->geometry().bottom() + 1);
  EXPECT_EQ(View("uPjb")->geometry().top(), 0);
  EXPECT_EQ(View("uPgs")->geometry().bottom() + 1, View("uFtr")->geometry().top());
}

// The window opens where it was left at the last quit, maximised again when it was; a frame
// that lies off every screen or is too small gives way to the default place.
TEST_F(MainWindowLayoutTest, TheWindowOpensWhereTheUserLeftIt)
{
  const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  struct Case
  {
    SDV_SettingsRect stored;
    QRect expected;
  };
  const Case cases[] = {
      {{100, 80, 1300, 900}, QRect(100, 80, 1200, 820)},
      {{2000, 100, 3000, 900}, QRect(2000, 100, 1000, 800)},  // on the second screen
      {{5000, 100, 6000, 900}, QRect(510, 190, 900, 700)},    // off every screen
      {{100, -200, 1100, 600}, QRect(510, 190, 900, 700)},    // title strip above the screen
      {{100, 100, 500, 400}, QRect(510, 190, 900, 700)},      // smaller than the least size
      // Within the screen's available area, with room for the title bar above the frame:
      {{0, 0, 1400, 1080}, QRect(0, 32, 1400, 1048)},         // at the top edge, the screen's height
      {{1000, 500, 2400, 1400}, QRect(520, 180, 1400, 900)},  // hanging over the right and bottom
      {{2000, 10, 3000, 1034}, QRect(2000, 32, 1000, 992)},   // on the second screen, too tall
      {{}, QRect(510, 190, 900, 700)},                        // nothing stored
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseMainWindowFrame(c.stored, screens), c.expected) << c.stored.m_nLeft << "," << c.stored.m_nTop;

  // Through a quit and a new start: the frame comes back.
  Launch();
  m_delegate->window()->setGeometry(QRect(40, 60, 700, 500));
  uitest::Flush();
  const QRect placed = m_delegate->window()->geometry();
  Workspace()->ExitApplication();
  EXPECT_EQ(ApplicationSettings().m_MainWindow.m_nRight - ApplicationSettings().m_MainWindow.m_nLeft, 700);
  EXPECT_FALSE(ApplicationSettings().m_bMainWindowMaximised);
  m_delegate.reset();
  uitest::Flush();
  g_bTerminateAllowed = false;
  Launch();
  EXPECT_EQ(m_delegate->window()->geometry().size(), placed.size());
  EXPECT_EQ(m_delegate->window()->minimumSize(), QSize(kVrimMainWindowMinWidth, kVrimMainWindowMinHeight));

  // Maximised at the quit: maximised at the next start, its normal frame kept.
  m_delegate->window()->showMaximized();
  uitest::Flush();
  Workspace()->ExitApplication();
  EXPECT_TRUE(ApplicationSettings().m_bMainWindowMaximised);
  EXPECT_EQ(ApplicationSettings().m_MainWindow.m_nRight - ApplicationSettings().m_MainWindow.m_nLeft, 700);
  m_delegate.reset();
  uitest::Flush();
  g_bTerminateAllowed = false;
  Launch();
  EXPECT_TRUE(m_delegate->window()->isMaximized());
}

// A frame left at the screen's top edge and as tall as the screen (the title bar went off the
// screen at the next start) comes back within the screen's available area with room above it.
TEST_F(MainWindowLayoutTest, ARestoredFrameStaysWithinTheScreenWithItsTitleBarOnIt)
{
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  ApplicationSettings().m_MainWindow = {area.left(), area.top(), area.left() + area.width() - 20,
                                        area.top() + area.height() + 100};
  ApplicationSettings().m_bMainWindowMaximised = false;
  SaveAppPreferences(ApplicationSettings());
  Launch();
  const QRect content = m_delegate->window()->geometry();
  EXPECT_TRUE(area.contains(content)) << content.x() << "," << content.y() << " " << content.width() << "x"
                                      << content.height();
  EXPECT_GE(content.top() - area.top(), kVrimMainWindowTitleRoom) << content.top();
  EXPECT_EQ(content.width(), area.width() - 20);
  EXPECT_EQ(content.bottom(), area.bottom());
}

}  // namespace

}  // namespace main_window_layout_test
