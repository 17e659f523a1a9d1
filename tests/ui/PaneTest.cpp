// Panes embedded in windows, child windows, and the controllers' view operations.
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"

namespace pane_test {

namespace {

using namespace uitest;

// Builds windows and panes from layouts that the fixture writes before each test, then reads the
// results from the Qt widgets behind the controllers. A pane is created either inside a parent
// window or as a child window of its own, depending on a flag given to its constructor. The other
// tests mirror a window's subviews, end a modal run through its shortcuts, and close a panel with
// a mouse press elsewhere. A controller class has to be declared and its layout written before a
// window is created by that name.
constexpr const char* kPaneClass = "CDVNS_TestPaneController";

class TestPane : public CDV_Dialog
{
public:
  explicit TestPane(bool childWindow)
  {
    // The peer is set in the constructor so that it is in place before CreateChildFromNib is
    // called.
    SetPeer(CreateDialogPeer(kDV_PeerClassPane, this));
    m_bChildWindow = childWindow ? 1 : 0;
  }
  bool OnInitDialog() override
  {
    ++m_nInitCount;
    AttachControl(TagOf("pLbl"), &m_Label);
    return true;
  }
  int m_nInitCount = 0;
  CDV_ControlStaticText m_Label;
};

class PopUpDialog : public TestDialog
{
public:
  // A count rather than a flag, so that a second close notice for one click would show up.
  void OnPopUpPanelClosed() override { ++m_nClosed; }
  int m_nClosed = 0;
};

class PaneTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallTestWindowLayout(m_folder);
    // The class and its layout share one name, the one the tests pass to CreateChildFromNib. The
    // tags pLbl and pBtn are how the pane's controls are found later.
    DeclareNativeControllerClass(kPaneClass, CDV_ControllerKind::Pane);
    m_folder.Write(kPaneClass, MakeLayout("QWidget", "pane", 120, 60,
                                          {{"QLabel", "paneLabel", "pLbl", 5, 5, 100, 20, "pane"},
                                           {"QPushButton", "paneButton", "pBtn", 5, 30, 100, 24, "Go"}}));
  }
  // The test's local windows are already destroyed here, while the layout folder, a fixture
  // member, still exists.
  void TearDown() override { Flush(); }

  LayoutFolder m_folder;
};

TEST_F(PaneTest, EmbeddedPaneBecomesASubviewAtItsRectangle)
{
  TestDialog window;
  ASSERT_TRUE(window.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  TestPane pane(false);
  // DV_RECT holds edges, while QRect takes a position and a size: 140 - 20 gives the width 120 and
  // 90 - 30 the height 60 checked below.
  const DV_RECT rect{20, 30, 140, 90};
  ASSERT_TRUE(pane.CreateChildFromNib(GetAppInstance(), kPaneClass, TagOf("uTre"), &rect, &window, 4, true));
  EXPECT_TRUE(pane.IsCreated());
  EXPECT_EQ(pane.m_nInitCount, 1);
  EXPECT_EQ(pane.GetDialogId(), 4);
  QWidget* view = pane.GetNativeController()->PeekRootView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parentWidget(), window.GetNativeController()->PeekRootView());
  EXPECT_EQ(view->geometry(), QRect(20, 30, 120, 60));
  DV_RECT frame;
  pane.GetWindowRect(frame);
  EXPECT_EQ(frame, rect);
  // In Qt a widget counts as disabled when a parent is, so the button shows the state of the whole
  // pane.
  pane.Enable(false);
  EXPECT_FALSE(FindWidgetByTag(view, TagOf("pBtn"))->isEnabled());
  pane.Enable(true);
  EXPECT_TRUE(FindWidgetByTag(view, TagOf("pBtn"))->isEnabled());
  EXPECT_FALSE(pane.CreateChildFromNib(GetAppInstance(), "IDD_NO_PANE", TagOf("uTre"), nullptr, &window, 4, true));
}

TEST_F(PaneTest, ChildWindowPaneAddsNoSubview)
{
  TestDialog window;
  ASSERT_TRUE(window.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  window.ShowWindow(true);
  TestPane pane(true);
  ASSERT_TRUE(pane.CreateChildFromNib(GetAppInstance(), kPaneClass, TagOf("vThm"), nullptr, &window, 4, true));
  QWidget* view = pane.GetNativeController()->PeekRootView();
  ASSERT_NE(view, nullptr);
  // A Qt widget can have a parent and still be a window. The parent check below holds for an
  // embedded pane too, so this line is what tells the two apart.
  EXPECT_TRUE(view->isWindow());
  EXPECT_EQ(view->parentWidget(), window.GetNativeController()->PeekRootView());
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(pane.RemoveFromParent());
  // The view is read again after its removal, so RemoveFromParent must hide it without having
  // deleted it by the time it returns.
  EXPECT_FALSE(view->isVisible());
}

TEST_F(PaneTest, FlipViewsMirrorsSubviews)
{
  m_folder.Write("CDVNS_TestFlipController",
                 MakeLayout("QWidget", "flip", 100, 200, {{"QLabel", "a", "", 5, 10, 50, 30, "a"}}));
  DeclareNativeControllerClass("CDVNS_TestFlipController", CDV_ControllerKind::Window);
  TestDialog window;
  ASSERT_TRUE(window.CreateFromNib(GetAppInstance(), "CDVNS_TestFlipController", nullptr, 1));
  window.GetNativeController()->FlipViews();
  auto* label = window.GetNativeController()->PeekRootView()->findChild<QLabel*>("a");
  ASSERT_NE(label, nullptr);
  // Mirrored top to bottom in a root 200 high: the new top is 200 - 10 - 30 = 160. The left edge
  // and the size stay.
  EXPECT_EQ(label->geometry(), QRect(5, 160, 50, 30));
}

TEST_F(PaneTest, ConfirmAndCancelButtonsAnswerReturnAndEscape)
{
  struct Case
  {
    int key;
    int64_t expected;
  };
  // Qt has separate codes for Return and the keypad's Enter, so each needs its own shortcut.
  for (const Case& c : {Case{Qt::Key_Return, kDV_EndOK}, Case{Qt::Key_Enter, kDV_EndOK}, Case{Qt::Key_Escape, kDV_EndCancel}}) {
    TestDialog dialog;
    const int64_t code = RunDoModal(dialog, kTestWindowClass, [&] {
      for (QShortcut* shortcut : ModalWindow()->findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(c.key)) {
          emit shortcut->activated();
          return;
        }
      }
      // Nothing else in this callback would end the modal run, so it is stopped by hand after the
      // failure is noted.
      ADD_FAILURE() << "no shortcut for " << c.key;
      ModalController()->StopModal(-3);
    });
    EXPECT_EQ(code, c.expected) << c.key;
  }
}

TEST_F(PaneTest, PopUpPanelIsDismissedByAClickElsewhere)
{
  PopUpDialog panel;
  ASSERT_TRUE(panel.CreateFromNib(GetAppInstance(), kTestWindowClass, nullptr, 1));
  panel.ShowWindow(true);
  QWidget other;
  other.resize(50, 50);
  other.show();
  panel.GetPeer()->CaptureMouseEventsPopUpPanel();
  // A click inside the panel keeps it.
  QWidget* inside = panel.GetNativeController()->PeekRootView();
  // The global point is mapped from the widget that receives the event, so receiver and screen
  // position agree on whether the press is inside.
  QMouseEvent pressInside(QEvent::MouseButtonPress, QPointF(5, 5), inside->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(inside, &pressInside);
  // Pending events are served before the count is read, so a close that was only posted would be
  // noticed.
  Flush();
  EXPECT_EQ(panel.m_nClosed, 0);
  QMouseEvent pressOutside(QEvent::MouseButtonPress, QPointF(5, 5), other.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&other, &pressOutside);
  Flush();
  EXPECT_EQ(panel.m_nClosed, 1);
  auto* controller = qobject_cast<CDVNS_WindowController*>(panel.GetNativeController());
  ASSERT_NE(controller, nullptr);
  // The dismissal also ends the capture; otherwise later clicks would still be watched for a panel
  // that has closed.
  EXPECT_FALSE(controller->IsCapturingPopUpPanel());
}

}  // namespace

}  // namespace pane_test
