/*
 * Forwards mouse events on two scrolled views to the control bound to each, as a whole-pixel point
 * in the visible area plus modifier bits. The event handlers choose the callback and Deliver makes
 * the call, looking the control up anew for each event, so input on a view without one is dropped.
 * RegisterFontViewPeers makes the views and their peers creatable by name, so it has to run before
 * a layout asks for them.
 */
#include "ui/native/CDVNS_VrimFontViews.h"

#include <QtGui/QMouseEvent>

#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace
{

// Hands the event's point (in the visible area) and its modifier flags to the view's control.
void Deliver(CDVNS_NSScrollContentView* view, void (CDV_CustomViewEvents::*handler)(int64_t, int64_t, uint64_t),
             QMouseEvent* event)
{
  // A null result covers both a view with no control and a control that does not implement this
  // interface.
  auto* events = dynamic_cast<CDV_CustomViewEvents*>(ControlOfView(view));
  if (events == nullptr)
    return;
  const QPointF point = view->GetMouseLocationInClipView(event);
  // The mask keeps bits 16 to 31 only: 0x00120105 becomes 0x00120000. The point is cut towards
  // zero, so (12.7, -0.4) arrives as (12, 0).
  const uint64_t flags = ModifierFlagsFromQt(event->modifiers()) & 0xFFFF0000u;
  (events->*handler)(static_cast<int64_t>(std::trunc(point.x())), static_cast<int64_t>(std::trunc(point.y())), flags);
  event->accept();
}

}  // namespace

CDVNS_VrimFontPreviewNSView::CDVNS_VrimFontPreviewNSView(QWidget* parent) : CDVNS_VrimCutListNSView(parent) {}

CDVNS_VrimFontPreviewNSView::~CDVNS_VrimFontPreviewNSView() = default;

void CDVNS_VrimFontPreviewNSView::mousePressEvent(QMouseEvent* event)
{
  setFocus(Qt::MouseFocusReason);
  Deliver(this, &CDV_CustomViewEvents::OnViewMouseDown, event);
}

CDVNS_VrimMonogramThumbNSView::CDVNS_VrimMonogramThumbNSView(QWidget* parent) : CDVNS_VrimCutListNSView(parent)
{
  // Without tracking, Qt sends moves only while a button is held, and the hover branch of
  // mouseMoveEvent would not run.
  setMouseTracking(true);  // the enlarged thumbnail follows the pointer
}

CDVNS_VrimMonogramThumbNSView::~CDVNS_VrimMonogramThumbNSView() = default;

void CDVNS_VrimMonogramThumbNSView::mousePressEvent(QMouseEvent* event)
{
  setFocus(Qt::MouseFocusReason);
  Deliver(this, &CDV_CustomViewEvents::OnViewMouseDown, event);
}

void CDVNS_VrimMonogramThumbNSView::mouseReleaseEvent(QMouseEvent* event)
{
  m_bDragging = false;
  Deliver(this, &CDV_CustomViewEvents::OnViewMouseUp, event);
}

void CDVNS_VrimMonogramThumbNSView::mouseMoveEvent(QMouseEvent* event)
{
  if (m_bDragging)
    return;
  if (event->buttons() == Qt::NoButton)
    Deliver(this, &CDV_CustomViewEvents::OnViewMouseMoved, event);
  else
    Deliver(this, &CDV_CustomViewEvents::OnViewMouseDragged, event);
}

void RegisterFontViewPeers()
{
  // One creator serves both peer names: neither view needs more of its peer than the general
  // custom-view class gives.
  auto customPeer = [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_CustomViewControl_Impl(control); };
  RegisterControlPeerClass("CDVNS_VrimFontPreviewNSViewControl_Impl", customPeer);
  RegisterControlPeerClass("CDVNS_VrimMonogramThumbNSViewControl_Impl", customPeer);
  RegisterNativeViewClass("CDVNS_VrimFontPreviewNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimFontPreviewNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimMonogramThumbNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMonogramThumbNSView(parent); });
}
