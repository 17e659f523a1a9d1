/*
 * Passes mouse and key input on the layer list to its control, and registers the list, the header
 * strip and their peers. Mouse events go through Deliver, which converts the point to visible-area
 * pixels and reports whether a control took it; if not, the base class gets the event. Keys use a
 * separate interface of the control and the same character table as the mat view, so a key has the
 * same code in both places.
 */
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

QPointF CDVNS_VrimLayerNSView::PointInVisibleArea(const QMouseEvent* event) const
{
  // The clip view's point less the document view's point is the scroll offset.
  const QPointF scroll = GetMouseLocationInDocumentView(event) - GetMouseLocationInClipView(event);
  // With the list scrolled down by 100, a point at y 130 in the document is at y 30 in the clip
  // view: the offset is 100, and an event position of 130 gives 30.
  return event->position() - scroll;
}

bool CDVNS_VrimLayerNSView::Deliver(void (CDV_CustomViewEvents::*handler)(int64_t, int64_t, uint64_t),
                                    QMouseEvent* event)
{
  auto* events = dynamic_cast<CDV_CustomViewEvents*>(ControlOfView(this));
  if (events == nullptr)
    return false;
  // The mask clears the low 16 bits of the modifier flags and keeps all higher ones.
  const QPointF point = PointInVisibleArea(event);
  (events->*handler)(static_cast<int64_t>(std::trunc(point.x())), static_cast<int64_t>(std::trunc(point.y())),
                     ModifierFlagsFromQt(event->modifiers()) & ~static_cast<uint64_t>(0xFFFF));
  event->accept();
  return true;
}

void CDVNS_VrimLayerNSView::mousePressEvent(QMouseEvent* event)
{
  // The focus is taken even when no control is bound, so that later keys come to this view.
  setFocus(Qt::MouseFocusReason);
  if (!Deliver(&CDV_CustomViewEvents::OnViewMouseDown, event))
    QWidget::mousePressEvent(event);
}

void CDVNS_VrimLayerNSView::mouseReleaseEvent(QMouseEvent* event)
{
  if (!Deliver(&CDV_CustomViewEvents::OnViewMouseUp, event))
    QWidget::mouseReleaseEvent(event);
}

void CDVNS_VrimLayerNSView::mouseMoveEvent(QMouseEvent* event)
{
  // A move without a button never reaches Deliver, as the first test already sends it to the base
  // class.
  if (event->buttons() == Qt::NoButton || !Deliver(&CDV_CustomViewEvents::OnViewMouseDragged, event))
    QWidget::mouseMoveEvent(event);
}

void CDVNS_VrimLayerNSView::mouseDoubleClickEvent(QMouseEvent* event)
{
  // Qt sends this event in place of the second press, so the control sees down, up, double click,
  // up.
  if (!Deliver(&CDV_CustomViewEvents::OnViewDoubleClick, event))
    QWidget::mouseDoubleClickEvent(event);
}

void CDVNS_VrimLayerNSView::keyPressEvent(QKeyEvent* event)
{
  auto* keys = dynamic_cast<CDV_VrimLayerViewKeys*>(ControlOfView(this));
  const uint32_t character = CDVNS_VrimMatNSView::KeyCharacter(event->key(), event->text());
  // A key goes to the base class if the control takes no keys, if it has no character code, or if
  // its text is longer than one UTF-16 unit, such as a character stored as a surrogate pair.
  if (keys == nullptr || character == 0 || event->text().size() > 1)
  {
    QWidget::keyPressEvent(event);
    return;
  }
  // Unlike the mouse path, the modifier flags go out unmasked.
  keys->OnViewKeyDown(character, ModifierFlagsFromQt(event->modifiers()));
  event->accept();
}

CDVNS_VrimLayerHeaderNSView::CDVNS_VrimLayerHeaderNSView(QWidget* parent) : CDVNS_CustomDrawnView(0, true, parent) {}

CDVNS_VrimLayerHeaderNSView::~CDVNS_VrimLayerHeaderNSView() = default;

void RegisterLayerViewPeers()
{
  // Both peers are plain custom-view peers; only the registered names differ.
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
