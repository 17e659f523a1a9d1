#include "ui/native/CDVNS_VrimLayerViews.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_VrimLayerViews.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMatNSView.h"

CDVNS_VrimLayerNSView::CDVNS_VrimLayerNSView(QWidget* parent) : CDVNS_VrimCutListNSView(parent) {}

CDVNS_VrimLayerNSView::~CDVNS_VrimLayerNSView() = default;

void CDVNS_VrimLayerNSView::mouseDoubleClickEvent(QMouseEvent* event)
{
  auto* events = dynamic_cast<CDV_CustomViewEvents*>(ControlOfView(this));
  if (events == nullptr)
  {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  const QPointF point = GetMouseLocationInClipView(event);
  events->OnViewDoubleClick(static_cast<int64_t>(std::trunc(point.x())), static_cast<int64_t>(std::trunc(point.y())),
                            ModifierFlagsFromQt(event->modifiers()) & ~static_cast<uint64_t>(0xFFFF));
  event->accept();
}

void CDVNS_VrimLayerNSView::keyPressEvent(QKeyEvent* event)
{
  auto* keys = dynamic_cast<CDV_VrimLayerViewKeys*>(ControlOfView(this));
  const uint32_t character = CDVNS_VrimMatNSView::KeyCharacter(event->key(), event->text());
  if (keys == nullptr || character == 0 || event->text().size() > 1)
  {
    QWidget::keyPressEvent(event);
    return;
  }
  keys->OnViewKeyDown(character, ModifierFlagsFromQt(event->modifiers()));
  event->accept();
}

CDVNS_VrimLayerHeaderNSView::CDVNS_VrimLayerHeaderNSView(QWidget* parent) : CDVNS_CustomDrawnView(0, true, parent) {}

CDVNS_VrimLayerHeaderNSView::~CDVNS_VrimLayerHeaderNSView() = default;

void RegisterLayerViewPeers()
{
  RegisterControlPeerClass(kVrimLayerViewPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  RegisterNativeViewClass(kVrimLayerViewClass, [](QWidget* parent) -> QWidget* { return new CDVNS_VrimLayerNSView(parent); });
  RegisterControlPeerClass(kVrimLayerHeaderPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  RegisterNativeViewClass(kVrimLayerHeaderViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimLayerHeaderNSView(parent); });
}
