// The library window base and its tab strip: tab edges from the measured titles, clicks, the
// current tab's grey, the forwarding to the views and the import by extension.
#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

#include "LibraryPaneTestSupport.h"
#include "library/internal/CDV_VrimControlMyLibraryTabs.h"
#include "library/CDV_VrimMyLibraryUI.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace libviews {
namespace {

// Checks the library window with three recording views, whose order of adding is both the tab
// order and the index SelectPane takes. Clicks reach the tab strip either through its handler or
// as Qt mouse events, and the strip changes the window's current view. Reload, unload, clear and
// import requests go to the window, which passes them to every view or to the one concerned. Only
// the drawing test creates a native window, under this class name; the others call the strip and
// window without one.
constexpr const char* kTabsWindow = "CDVNS_TestLibraryTabsWindow";

class TestView : public CDV_VrimMyLibraryViewUI
{
public:
  TestView(CDV_VrimMyLibraryUI* window, const char* title, int64_t kind) : CDV_VrimMyLibraryViewUI(window, nullptr, title)
  {
    m_nViewKind = kind;
  }
  CDV_VrimMyLibraryTreeView* GetTreeView() override { return nullptr; }
  CDV_Dialog* GetThumbView() override { return nullptr; }
  bool Reload() override
  {
    // Keeps the flag as it stands during the reload, so a test can tell whether the window set it
    // before the call.
    reloads.push_back(GetViewFlag());
    return true;
  }
  bool SelectFile(const CDV_Path& path, uint64_t flags) override
  {
    imported.push_back(path.GetFileName());
    // True only for 7, so a true answer in the import test proves that the window passed its flags
    // on and returned the view's result.
    return flags == 7;
  }
  bool Unload() override
  {
    calls.push_back("unload");
    return true;
  }
  bool Clear() override
  {
    calls.push_back("clear");
    return true;
  }
  std::vector<bool> reloads;
  std::vector<std::string> calls;
  std::vector<std::string> imported;
};

class TabsWindow : public CDV_VrimMyLibraryUI
{
public:
  TabsWindow() : CDV_VrimMyLibraryUI(nullptr), m_Tabs(this) {}
  bool OnInitDialog() override
  {
    // Runs when the window is created from a layout and ties the strip to its native control.
    AttachControl(kVrimLibraryTabsId, &m_Tabs);
    return true;
  }
  CDV_VrimControlMyLibraryTabs m_Tabs;
};

class LibraryTabsTest : public LibraryPaneTest
{
protected:
  void SetUp() override
  {
    LibraryPaneTest::SetUp();
    for (TestView* view : {&m_Designs, &m_Fonts, &m_Projects})
      m_Window.AddView(view);
    // Titles measure 40, 30 and 50 points.
    m_Window.m_Tabs.SetMeasureText([](const char* text) -> int64_t {
      // A fixed width for each title keeps the tab edges the same whatever fonts the machine has.
      return std::string(text) == "Designs" ? 40 : std::string(text) == "Fonts" ? 30 : 50;
    });
  }
  // Red equals green and blue in a grey, so one channel is enough.
  int Grey(const QImage& picture, int x, int y) { return qRed(picture.pixel(x, y)); }

  // Declared before the views because they take its address when constructed. The views belong to
  // the fixture; the window only refers to them.
  TabsWindow m_Window;
  TestView m_Designs{&m_Window, "Designs", kVrimLibraryViewDesigns};
  TestView m_Fonts{&m_Window, "Fonts", kVrimLibraryViewFonts};
  TestView m_Projects{&m_Window, "Projects", kVrimLibraryViewProjects};
};

TEST_F(LibraryTabsTest, TabEdgesFollowTheTitlesAndClicksPickTheirTab)
{
  CDV_VrimControlMyLibraryTabs& tabs = m_Window.m_Tabs;
  ASSERT_TRUE(m_Window.SelectPane(0));
  tabs.DrawTabs(400, 22);
  // Each tab is its title's width plus 44: 40 + 44 = 84, then 84 + 30 + 44 = 158, then 158 + 50 +
  // 44 = 252.
  EXPECT_EQ(tabs.GetTabEdges(), (std::vector<int64_t>{84, 158, 252}));
  // An edge belongs to the tab on its right: 84 picks the second tab, while 83 still picks the
  // first.
  tabs.OnTabClick(84, 10, 400, 22);
  EXPECT_EQ(m_Window.GetCurrentPane(), &m_Fonts);
  tabs.OnTabClick(83, 10, 400, 22);
  EXPECT_EQ(m_Window.GetCurrentPane(), &m_Designs);
  tabs.OnTabClick(251, 10, 400, 22);
  EXPECT_EQ(m_Window.GetCurrentPane(), &m_Projects);
  // Right of the last tab, and over the menu button's band: nothing.
  tabs.OnTabClick(300, 10, 400, 22);
  tabs.OnTabClick(390, 10, 400, 22);
  EXPECT_EQ(m_Window.GetCurrentPane(), &m_Projects);
  tabs.DrawTabs(200, 22);
  tabs.OnTabClick(190, 10, 200, 22);
  EXPECT_EQ(m_Window.GetCurrentPane(), &m_Projects);
  // Three views make 0 to 2 the valid indexes; a refused index leaves the current view as it was.
  EXPECT_FALSE(m_Window.SelectPane(3));
  EXPECT_FALSE(m_Window.SelectPane(-1));
  EXPECT_EQ(m_Window.GetCurrentPane(), &m_Projects);
}

TEST_F(LibraryTabsTest, TheStripIsDrawnInItsGreysAndAClickInTheViewPicksATab)
{
  uitest::LayoutFolder layouts;
  // The strip fills the 400 by 22 window, the size used in the edge test, so the same edges are
  // expected.
  layouts.Write(kTabsWindow, uitest::MakeLayout("QWidget", "Library", 400, 22,
                                                 {{"CDVNS_VrimMyLibraryTabsNSView", "tabs", "uMyb", 0, 0, 400, 22}}));
  // The class has to be declared before CreateFromNib can use its name, and it is forgotten again
  // at the end of the test.
  ASSERT_TRUE(DeclareNativeControllerClass(kTabsWindow, CDV_ControllerKind::Window));
  ASSERT_TRUE(m_Window.CreateFromNib(GetAppInstance(), kTabsWindow, nullptr, 2165));
  ASSERT_NE(m_Window.m_Tabs.GetNativePeer(), nullptr);
  // Makes Fonts current before the picture, so that there is a plain tab on either side of it.
  m_Window.SelectPane(1);
  QWidget* strip = reinterpret_cast<QWidget*>(m_Window.m_Tabs.GetNativeView());
  ASSERT_NE(strip, nullptr);
  const QImage picture = Picture(strip, "library_tab_strip.png");
  ASSERT_EQ(picture.width(), 400);
  EXPECT_EQ(m_Window.m_Tabs.GetTabEdges(), (std::vector<int64_t>{84, 158, 252}));
  // The current tab (Fonts, 84 to 158) in grey 235 with its edge column; the others framed in
  // grey 100 with a grey 175 edge; the band right of the tabs grey 135 over grey 150.
  EXPECT_EQ(Grey(picture, 150, 3), 235);
  EXPECT_EQ(Grey(picture, 157, 20), 235);
  EXPECT_EQ(Grey(picture, 1, 10), 100);
  EXPECT_EQ(Grey(picture, 83, 10), 175);
  // This is inside the Designs tab: a tab that is not current has the same two greys as the empty
  // band. Rows 5 and 15 lie on either side of the strip's middle.
  EXPECT_EQ(Grey(picture, 60, 5), 135);
  EXPECT_EQ(Grey(picture, 60, 15), 150);
  EXPECT_EQ(Grey(picture, 300, 5), 135);
  EXPECT_EQ(Grey(picture, 300, 15), 150);
  // Only the left button picks a tab; the strip then shows the picked tab as the current one.
  QTest::mouseClick(strip, Qt::RightButton, Qt::NoModifier, QPoint(200, 10));
  EXPECT_EQ(m_Window.GetCurrentPane(), &m_Fonts);
  // x 200 lies in the Projects tab, 158 to 252; the right click at the same point left Fonts
  // current.
  QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
  EXPECT_EQ(m_Window.GetCurrentPane(), &m_Projects);
  const QImage after = strip->grab().toImage();
  EXPECT_EQ(Grey(after, 200, 3), 235);
  // Fonts is no longer current, so the pixel that was 235 now has the upper band's grey.
  EXPECT_EQ(Grey(after, 150, 3), 135);
  ForgetNativeControllerClass(kTabsWindow);
}

TEST_F(LibraryTabsTest, WindowRequestsReachTheViews)
{
  m_Window.ReloadPanes(kVrimReloadPanesKeepingUpdate);
  m_Window.ReloadPanes(0);
  for (TestView* view : {&m_Designs, &m_Fonts, &m_Projects}) {
    // The first request leaves the flag false; the second sets it before calling Reload, and it
    // stays set afterwards.
    EXPECT_EQ(view->reloads, (std::vector<bool>{false, true})) << view->GetTitle().GetBuffer();
    EXPECT_TRUE(view->GetViewFlag());
  }
  EXPECT_EQ(m_Window.GetDesignPane(), &m_Designs);
  EXPECT_EQ(m_Window.GetFontPane(), &m_Fonts);
  EXPECT_EQ(m_Window.GetProjectPane(), &m_Projects);
  EXPECT_TRUE(m_Window.ReloadProjectPane());
  // Two reloads came from ReloadPanes and the third from the request for this view alone.
  EXPECT_EQ(m_Projects.reloads.size(), 3u);
  // No pane was selected in this test, so the command has no current view to go to.
  EXPECT_EQ(m_Window.OnMenuCommand(DV_FourCC("mRld")), 0);
}

TEST_F(LibraryTabsTest, UnloadAndClearReachEveryViewAndTheFontView)
{
  EXPECT_TRUE(m_Window.UnloadPanes());
  EXPECT_TRUE(m_Window.ClearPanes());
  EXPECT_TRUE(m_Window.ClearFontPane());
  EXPECT_EQ(m_Designs.calls, (std::vector<std::string>{"unload", "clear"}));
  EXPECT_EQ(m_Projects.calls, (std::vector<std::string>{"unload", "clear"}));
  // The second "clear" comes from ClearFontPane, which the other two views do not see.
  EXPECT_EQ(m_Fonts.calls, (std::vector<std::string>{"unload", "clear", "clear"}));
  EXPECT_TRUE(m_Window.ReloadFontPane());
  EXPECT_EQ(m_Fonts.reloads.size(), 1u);
  // A window without views answers false for the font and project views.
  TabsWindow bare;
  EXPECT_FALSE(bare.ClearFontPane());
  EXPECT_FALSE(bare.ReloadFontPane());
  EXPECT_FALSE(bare.ReloadProjectPane());
  EXPECT_EQ(bare.GetDesignPane(), nullptr);
}

TEST_F(LibraryTabsTest, FilesGoToTheViewOfTheirExtension)
{
  struct ImportCase
  {
    const char* name;
    bool taken;
    TestView* view;
  };
  // Upper and lower case do not matter, but the digit does: jurn3, jurn5 and jurn6 are taken,
  // while jurn7 and plain jurn are not. A null view means that no view may be asked.
  const ImportCase cases[] = {{"card.JURN5", true, &m_Projects}, {"card.jurn3", true, &m_Projects},
                              {"card.jurn6", true, &m_Projects}, {"card.jurn7", false, nullptr},
                              {"card.jurn", false, nullptr},     {"shape.vrim", true, &m_Designs},
                              {"shape.Vrim2", true, &m_Designs}, {"shape.svg", false, nullptr},
                              {"noextension", false, nullptr}};
  for (const ImportCase& c : cases) {
    // The records live as long as the fixture, so they are emptied for each case to let the counts
    // below be 0 or 1.
    for (TestView* view : {&m_Designs, &m_Fonts, &m_Projects})
      view->imported.clear();
    // The files are never created: the choice of view rests on the name alone.
    EXPECT_EQ(m_Window.SelectFileInLibrary(CDV_Path(std::string("/tmp/") + c.name), 7), c.taken) << c.name;
    for (TestView* view : {&m_Designs, &m_Fonts, &m_Projects})
      EXPECT_EQ(view->imported.size(), view == c.view ? 1u : 0u) << c.name;
  }
  // Without a projects view a project file goes nowhere.
  CDV_VrimMyLibraryUI bare(nullptr);
  bare.AddView(&m_Designs);
  EXPECT_FALSE(bare.SelectFileInLibrary(CDV_Path("/tmp/card.jurn5"), 7));
}

}  // namespace
}  // namespace libviews
