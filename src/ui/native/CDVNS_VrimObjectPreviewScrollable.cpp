#include "ui/native/CDVNS_VrimObjectPreviewScrollable.h"

#include <QtGui/QMouseEvent>

#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimObjectPreviewScrollableNSView::CDVNS_VrimObjectPreviewScrollableNSView(QWidget* parent)
    : CDVNS_VrimCutListNSView(parent)
{
}

CDVNS_VrimObjectPreviewScrollableNSView::~CDVNS_VrimObjectPreviewScrollableNSView() = default;

bool CDVNS_VrimObjectPreviewScrollableNSView::DeliverOther(void (CDV_CustomViewEvents::*handler)(int64_t, int64_t,
                                                                                                 uint64_t),
                                                           QMouseEvent* event)
{
  auto* events = dynamic_cast<CDV_CustomViewEvents*>(ControlOfView(this));
  if (events == nullptr)
    return false;
  const QPointF point = GetMouseLocationInClipView(event);
  const uint64_t flags = ModifierFlagsFromQt(event->modifiers()) & ~static_cast<uint64_t>(0xFFFF);
  (events->*handler)(static_cast<int64_t>(std::trunc(point.x())), static_cast<int64_t>(std::trunc(point.y())), flags);
  event->accept();
  return true;
}

void CDVNS_VrimObjectPreviewScrollableNSView::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::RightButton && DeliverOther(&CDV_CustomViewEvents::OnViewOtherMouseDown, event))
    return;
  CDVNS_VrimCutListNSView::mousePressEvent(event);
}

void CDVNS_VrimObjectPreviewScrollableNSView::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::RightButton && DeliverOther(&CDV_CustomViewEvents::OnViewOtherMouseUp, event))
    return;
  CDVNS_VrimCutListNSView::mouseReleaseEvent(event);
}

void CDVNS_VrimObjectPreviewScrollableNSView::mouseMoveEvent(QMouseEvent* event)
{
  if (event->buttons() == Qt::RightButton && DeliverOther(&CDV_CustomViewEvents::OnViewOtherMouseDragged, event))
    return;
  CDVNS_VrimCutListNSView::mouseMoveEvent(event);
}

void RegisterObjectPreviewScrollablePeers()
{
  RegisterControlPeerClass("CDVNS_VrimObjectPreviewScrollableNSViewControl_Impl",
                           [](CDV_Control* control) -> CDVNS_Control_Impl* {
                             return new CDVNS_CustomViewControl_Impl(control);
                           });
  RegisterNativeViewClass("CDVNS_VrimObjectPreviewScrollableNSView", [](QWidget* parent) -> QWidget* {
    return new CDVNS_VrimObjectPreviewScrollableNSView(parent);
  });
}
