// The weeding preview's view: registered under its layout name, flipped, and passing presses,
// releases and drags to the control its peer binds, in view coordinates.
#include <gtest/gtest.h>

#include <QtCore/QPointF>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

#include "cutcommands/weeding/CDV_VrimWeedDialog.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimWeedPreview.h"

namespace weed_preview_view_test {

namespace {

// Stands in for the preview's control and keeps each call in order, so the test can check the
// kind, the position and the number of events that get through.
class RecordingControl : public CDV_Control, public CDV_CustomViewEvents
{
public:
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t) override { m_events.push_back({'d', x, y}); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t) override { m_events.push_back({'u', x, y}); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t) override { m_events.push_back({'m', x, y}); }
  struct Event
  {
    char kind;
    int64_t x, y;
  };
  std::vector<Event> m_events;
};

// The buttons argument is the state after the event: left while pressing and dragging, none on
// release. The event is delivered before the call returns, so the control's list can be read right
// away.
void Send(QWidget& view, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
  QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(&view, &event);
}

TEST(WeedPreviewView, RegisteredFlippedAndPassingTheMouse)
{
  // Both the view class and the peer class are looked up by name below, so the registration has to
  // come first.
  RegisterWeedPreviewPeers();
  ASSERT_NE(FindNativeViewClass(QString::fromUtf8(kVrimWeedPreviewViewClass)), nullptr);
  // The view is made without a parent, so the test has to delete it.
  std::unique_ptr<QWidget> made(FindNativeViewClass(QString::fromUtf8(kVrimWeedPreviewViewClass))(nullptr));
  EXPECT_NE(qobject_cast<CDVNS_VrimWeedPreviewNSView*>(made.get()), nullptr);

  CDVNS_VrimWeedPreviewNSView view;
  // The size is larger than every point sent below.
  view.resize(100, 80);
  EXPECT_TRUE(view.isFlipped());
  RecordingControl control;
  // The peer is declared after the view and the control, so it is destroyed before either of them.
  std::unique_ptr<CDVNS_Control_Impl> peer(CreateControlPeer(kVrimWeedPreviewPeerClass, &control));
  ASSERT_NE(peer, nullptr);
  EXPECT_NE(dynamic_cast<CDVNS_VrimWeedPreviewNSViewControl_Impl*>(peer.get()), nullptr);
  ASSERT_TRUE(peer->AttachView(AsNativeView(&view)));

  Send(view, QEvent::MouseButtonPress, QPointF(10.7, 20.2), Qt::LeftButton);
  Send(view, QEvent::MouseMove, QPointF(30, 25), Qt::LeftButton);
  Send(view, QEvent::MouseButtonRelease, QPointF(31, 26), Qt::NoButton);
  ASSERT_EQ(control.m_events.size(), 3u);
  EXPECT_EQ(control.m_events[0].kind, 'd');
  // The fraction is dropped, not rounded: 10.7 becomes 10.
  EXPECT_EQ(control.m_events[0].x, 10);
  EXPECT_EQ(control.m_events[0].y, 20);
  EXPECT_EQ(control.m_events[1].kind, 'm');
  EXPECT_EQ(control.m_events[2].kind, 'u');
  EXPECT_EQ(control.m_events[2].x, 31);

  // Once the peer lets the view go, the control hears nothing.
  peer->DetachView();
  // The view still exists and still gets the press, but it has no control to pass it to.
  Send(view, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton);
  EXPECT_EQ(control.m_events.size(), 3u);
}

}  // namespace

}  // namespace weed_preview_view_test
