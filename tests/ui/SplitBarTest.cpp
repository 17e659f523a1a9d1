// The split bar: its images, the drag protocol, the native view's mouse handling and drawing.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_ControlSplitBar.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_ControlPeers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_SplitBar.h"

namespace split_bar_test {

namespace {

using namespace uitest;

using DragCall = std::tuple<int64_t, int64_t, uint64_t>;

// Logs the calls it gets as (x, y, modifiers). BeginDrag and EndDrag still go on to the base
// class, which keeps the dragging state, while OnDrag just records. An entry in m_drags therefore
// means that Drag let a move through.
class RecordingBar : public CDV_ControlSplitBar
{
public:
  using CDV_ControlSplitBar::CDV_ControlSplitBar;
  bool BeginDrag(int64_t x, int64_t y) override
  {
    // BeginDrag takes no modifiers, so the third element is a fixed 0 that lets the three logs
    // share one type.
    m_begins.emplace_back(x, y, 0);
    return CDV_ControlSplitBar::BeginDrag(x, y);
  }
  int64_t EndDrag(int64_t x, int64_t y, uint64_t modifiers) override
  {
    m_ends.emplace_back(x, y, modifiers);
    return CDV_ControlSplitBar::EndDrag(x, y, modifiers);
  }
  void OnDrag(int64_t x, int64_t y, uint64_t modifiers) override { m_drags.emplace_back(x, y, modifiers); }

  std::vector<DragCall> m_begins;
  std::vector<DragCall> m_drags;
  std::vector<DragCall> m_ends;
};

// The main window's side-bar splitter: its limits come from the window's width, and a drag moves
// the bar by the pointer's travel, within them.
class SideBarSplitter : public CDV_ControlSplitBar
{
public:
  SideBarSplitter() : CDV_ControlSplitBar(1) {}
  // The two branches meet at 350, where 350 - 300 is 50, so the left limit does not jump. The
  // right limit leaves room for the bar itself: with a thickness of 9, width 1000 gives 700 to
  // 991. The thickness is read at the time of the call, so the images have to be loaded first.
  void SetLimitsForWidth(int64_t width) { SetRangeH(width <= 350 ? 50 : width - 300, width - GetThickness()); }
  bool BeginDrag(int64_t x, int64_t y) override
  {
    // Saved once per drag, because OnDrag measures from the start of the drag and not from the
    // last move.
    m_nStart = m_nPosition;
    return CDV_ControlSplitBar::BeginDrag(x, y);
  }
  void OnDrag(int64_t x, int64_t y, uint64_t modifiers) override
  {
    (void)y;
    (void)modifiers;
    // Start 750, pointer from 760 to 1260: 750 + 1260 - 760 = 1250, clamped to 991. Pointer travel
    // beyond a limit is not stored, so coming back to 790 gives 780. std::clamp needs the left
    // limit to be no greater than the right one.
    m_nPosition = std::clamp(m_nStart + x - GetDragStartX(), GetLimits().left, GetLimits().right);
  }
  int64_t m_nStart = 0;
  int64_t m_nPosition = 0;
};

// One distinct opaque colour per image, in the order of kDV_SplitBarImageNames, so a single pixel
// tells which image was drawn.
const QRgb kColours[8] = {
    qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),   qRgb(0, 0, 0),
    qRgb(50, 50, 50),  qRgb(60, 60, 60),  qRgb(70, 70, 70),  qRgb(80, 80, 80),
};
// Shares its index with kColours. The last four sizes repeat the first four, so a size alone does
// not tell image i from image i + 4.
const QSize kSizes[8] = {{4, 20}, {9, 30}, {2, 6}, {3, 8}, {4, 20}, {9, 30}, {2, 6}, {3, 8}};

// Gives each test its own folder with eight generated images, so a test may delete or overwrite
// one without affecting the next.
class SplitBarTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    for (int i = 0; i < 8; ++i) {
      QImage image(kSizes[i], QImage::Format_ARGB32);
      image.fill(kColours[i]);
      // PNG is lossless, which lets the drawing test compare pixels for equality.
      ASSERT_TRUE(image.save(QString::fromStdString(m_resources.File(kDV_SplitBarImageNames[i])), "PNG"));
    }
    SetResourceFolderPath(m_resources.Str());
  }
  void TearDown() override
  {
    // The folder path is set through a free function and is not tied to the fixture's life, so it
    // is replaced here while m_resources still exists.
    SetResourceFolderPath("");
    Flush();
  }

  // Delivers one mouse event synchronously, so the caller can check the logs on the next line. As
  // usual in Qt, buttons is the state after the event: a release of the left button passes
  // Qt::NoButton.
  void Send(QWidget* view, QEvent::Type type, QPoint local, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    // A move is not caused by a button, so Qt expects NoButton here; the held ones go in buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const QPointF position(local);
    QMouseEvent event(type, position, view->mapTo(view->window(), position), view->mapToGlobal(position), button,
                      buttons, modifiers);
    QApplication::sendEvent(view, &event);
  }

  vrimtest::TempDir m_resources;
};

TEST_F(SplitBarTest, InitLoadsTheEightImages)
{
  CDV_ControlSplitBar bar(1);
  EXPECT_EQ(bar.GetThickness(), 7);
  ASSERT_TRUE(bar.Init(DV_FourCC("sBar"), nullptr, 0));
  EXPECT_EQ(bar.GetThickness(), 9);  // the width of "VSplitter.png"
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(bar.GetImage(i), nullptr);
    EXPECT_EQ(bar.GetImage(i)->GetWidth(), kSizes[i].width());
    EXPECT_EQ(bar.GetImage(i)->GetHeight(), kSizes[i].height());
  }
  // Index 8 is one past the last image and yields null.
  EXPECT_EQ(bar.GetImage(8), nullptr);

  // Without the last image nothing changes the thickness.
  std::remove(m_resources.File("VRidgesDisabled.png").c_str());
  CDV_ControlSplitBar missing;
  EXPECT_FALSE(missing.OnInit());
  EXPECT_EQ(missing.GetThickness(), 7);
  // Nor does an image that does not decode.
  ASSERT_TRUE(vrimtest::WriteBytes(m_resources.File("VRidgesDisabled.png"), "no png"));
  EXPECT_FALSE(missing.OnInit());
  EXPECT_EQ(missing.GetThickness(), 7);
}

// Drag reaches OnDrag just between BeginDrag and EndDrag. Of the three Drag calls here, the middle
// one alone is logged.
TEST_F(SplitBarTest, DragProtocol)
{
  RecordingBar bar;
  EXPECT_EQ(bar.Drag(10, 20, 0), 0);  // before BeginDrag: nothing
  EXPECT_TRUE(bar.m_drags.empty());
  EXPECT_TRUE(bar.BeginDrag(100, 40));
  EXPECT_TRUE(bar.IsDragging());
  EXPECT_EQ(bar.GetDragStartX(), 100);
  EXPECT_EQ(bar.GetDragStartY(), 40);
  EXPECT_EQ(bar.Drag(120, 41, kDV_ModifierShift), 0);
  EXPECT_EQ(bar.EndDrag(125, 41, 0), 0);
  EXPECT_FALSE(bar.IsDragging());
  bar.Drag(130, 41, 0);  // after EndDrag: nothing
  EXPECT_EQ(bar.m_drags, (std::vector<DragCall>{{120, 41, kDV_ModifierShift}}));

  bar.SetRangeH(50, 700);
  bar.SetRangeV(5, 6);
  // SetRangeH fills left and right, SetRangeV top and bottom, and neither disturbs the other's
  // pair.
  EXPECT_EQ(bar.GetLimits(), (DV_RECT{50, 5, 700, 6}));
}

TEST_F(SplitBarTest, SideBarLimitsComeFromTheWidth)
{
  SideBarSplitter bar;
  // Has to come before the limits: loading raises the thickness from 7 to 9, and the expected
  // right limits are the width minus 9, such as 300 - 9 = 291.
  ASSERT_TRUE(bar.OnInit());
  const std::vector<std::tuple<int64_t, int64_t, int64_t>> cases = {
      {300, 50, 291}, {350, 50, 341}, {351, 51, 342}, {1000, 700, 991}};
  for (const auto& [width, left, right] : cases) {
    SCOPED_TRACE(width);
    bar.SetLimitsForWidth(width);
    EXPECT_EQ(bar.GetLimits().left, left);
    EXPECT_EQ(bar.GetLimits().right, right);
  }
  // Width 1000: a drag of 500 from 750 stops at the right limit, one of -200 at the left.
  bar.m_nPosition = 750;
  // The pointer grabs the bar 10 to the right of its position, and that offset is kept through the
  // drag.
  bar.BeginDrag(760, 10);
  bar.Drag(1260, 10, 0);
  EXPECT_EQ(bar.m_nPosition, 991);
  // 750 - 200 = 550, which is clamped to 700. The y of 400 has no effect.
  bar.Drag(560, 400, 0);
  EXPECT_EQ(bar.m_nPosition, 700);
  // 750 + 30 = 780, counted from the start of the drag and not from the 700 reached just before.
  bar.Drag(790, 0, 0);
  EXPECT_EQ(bar.m_nPosition, 780);
}

TEST_F(SplitBarTest, NativeViewTurnsTheMouseIntoDrags)
{
  CDV_Dialog window;
  ASSERT_TRUE(window.CreateWindow(100, 100, 400, 300, kDV_WindowStyleClosable, nullptr));
  RecordingBar bar(1);
  ASSERT_TRUE(bar.CreateInDialog(DV_RECT{150, 40, 159, 240}, window.GetPeer()));
  auto* view = qobject_cast<CDVNS_NSSplitBarView*>(AsWidget(bar.GetNativeView()));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parentWidget(), ContentViewOf(window.GetNativeController()->GetRootView()));
  // The rectangle holds edges, not a size: 159 - 150 = 9 wide and 240 - 40 = 200 high.
  EXPECT_EQ(view->geometry(), QRect(150, 40, 9, 200));
  EXPECT_TRUE(view->IsUserInteractionEnabled());

  // Window coordinates, top-left origin, y down; the low 16 bits of the flags stay clear.
  Send(view, QEvent::MouseButtonPress, QPoint(4, 10), Qt::LeftButton);
  Send(view, QEvent::MouseMove, QPoint(30, 60), Qt::LeftButton, Qt::ShiftModifier);
  Send(view, QEvent::MouseButtonRelease, QPoint(31, 61), Qt::NoButton, Qt::ControlModifier);
  // The view's origin (150, 40) is added to the local point: (4, 10) becomes (154, 50), and
  // likewise (30, 60) becomes (180, 100) for the move.
  EXPECT_EQ(bar.m_begins, (std::vector<DragCall>{{154, 50, 0}}));
  EXPECT_EQ(bar.m_drags, (std::vector<DragCall>{{180, 100, kDV_ModifierShift}}));
  // Qt's ControlModifier arrives as the command modifier, matching Qt's mapping of the Command key
  // on macOS.
  EXPECT_EQ(bar.m_ends, (std::vector<DragCall>{{181, 101, kDV_ModifierCommand}}));
  EXPECT_FALSE(bar.IsDragging());
  // Moving without the button held is no drag.
  Send(view, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton);
  EXPECT_EQ(bar.m_drags.size(), 1u);

  // The second press of a double click starts no drag.
  Send(view, QEvent::MouseButtonDblClick, QPoint(2, 2), Qt::LeftButton);
  // Qt sends a double-click event in place of the second press, so the count stays at the one
  // earlier press.
  EXPECT_EQ(bar.m_begins.size(), 1u);
  EXPECT_FALSE(bar.IsDragging());

  // With its user interaction off the view passes the mouse on.
  bar.Enable(false);
  EXPECT_FALSE(view->IsUserInteractionEnabled());
  Send(view, QEvent::MouseButtonPress, QPoint(4, 10), Qt::LeftButton);
  EXPECT_EQ(bar.m_begins.size(), 1u);
  // Switched on again so that the next press is ignored because of the release and not because
  // interaction is off.
  bar.Enable(true);
  // Once the bar lets go of its view, the view calls nothing.
  bar.ReleaseNative();
  Send(view, QEvent::MouseButtonPress, QPoint(4, 10), Qt::LeftButton);
  EXPECT_EQ(bar.m_begins.size(), 1u);
  window.Close();
}

TEST_F(SplitBarTest, CreatedInAControlOrNowhere)
{
  CDV_ControlSplitBar bar;
  // A null parent is no failure: the call returns true and simply leaves the bar without a peer,
  // and the same bar can be created in a real parent afterwards.
  EXPECT_TRUE(bar.CreateInControl(DV_RECT{0, 0, 7, 50}, nullptr));
  EXPECT_EQ(bar.GetNativePeer(), nullptr);

  QWidget parent;
  parent.resize(100, 100);
  // A peer without a control is enough here, since it just supplies the parent view.
  CDVNS_ControlView_Impl parentPeer(nullptr);
  ASSERT_TRUE(parentPeer.AttachView(AsNativeView(&parent)));
  EXPECT_TRUE(bar.CreateInControl(DV_RECT{10, 0, 17, 50}, &parentPeer));
  QWidget* view = AsWidget(bar.GetNativeView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parentWidget(), &parent);
  EXPECT_EQ(view->geometry(), QRect(10, 0, 7, 50));
}

TEST_F(SplitBarTest, DrawsTheBarAndItsRidges)
{
  QWidget parent;
  parent.resize(300, 300);
  CDVNS_ControlView_Impl parentPeer(nullptr);
  ASSERT_TRUE(parentPeer.AttachView(AsNativeView(&parent)));
  for (int32_t orientation : {1, 0}) {
    SCOPED_TRACE(orientation);
    CDV_ControlSplitBar bar(orientation);
    ASSERT_TRUE(bar.OnInit());
    ASSERT_TRUE(bar.CreateInControl(DV_RECT{0, 0, 9, 200}, &parentPeer));
    QImage image(9, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
      // The inner scope ends the painter, and with it the painting, before the pixels are read.
      QPainter painter(&image);
      EXPECT_EQ(bar.DrawBackground(AsGraphicsContext(&painter)), 0);
    }
    const int barIndex = orientation == 1 ? 1 : 0;
    const int ridges = orientation == 1 ? 3 : 2;
    EXPECT_EQ(image.pixel(0, 0), kColours[barIndex]);
    // The opposite corner shows that the bar image is stretched over the whole 9 by 200 area, as
    // the source images are just 20 or 30 high.
    EXPECT_EQ(image.pixel(8, 199), kColours[barIndex]);
    // The ridges at their own size, centred (a half-pixel origin shades the pixels it halves).
    const QSize size = kSizes[ridges];
    // Orientation 1 has ridges 3 wide: left is 3 and the full columns are 3 to 5. Orientation 0
    // has ridges 2 wide: left is 3.5, so column 4 is the one fully covered and first equals last.
    const double left = (9 - size.width()) / 2.0;
    const int top = (200 - size.height()) / 2;
    const int first = static_cast<int>(std::ceil(left));
    const int last = static_cast<int>(std::floor(left + size.width())) - 1;
    EXPECT_EQ(image.pixel(first, top), kColours[ridges]);
    EXPECT_EQ(image.pixel(last, top + size.height() - 1), kColours[ridges]);
    EXPECT_EQ(image.pixel(first, top - 1), kColours[barIndex]);
    EXPECT_EQ(image.pixel(first, top + size.height()), kColours[barIndex]);
  }
  // The native view draws "HSplitter.png" over its bounds and "HRidges.png" centred.
  CDVNS_NSSplitBarView view;
  view.resize(10, 40);
  const QImage shown = view.grab().toImage();
  EXPECT_EQ(shown.pixel(0, 0), kColours[0]);
  // Centring the 2 by 6 ridges in 10 by 40 gives x = (10 - 2) / 2 = 4 and y = (40 - 6) / 2 = 17.
  EXPECT_EQ(view.GetGripRect(), QRect(4, 17, 2, 6));
  EXPECT_EQ(shown.pixel(4, 17), kColours[2]);
}

}  // namespace

}  // namespace split_bar_test
