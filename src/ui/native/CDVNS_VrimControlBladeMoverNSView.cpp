/*
 * Turns a pad widget's mouse and key events into calls on its control's CDV_JogPadViewEvents
 * interface, and lets the control paint the face. Events the control cannot or will not take go on
 * to Qt's default handling. Losing the focus, being hidden or disabled, or the window going
 * inactive reports an interrupted press, because the matching release may then never arrive. The
 * pad also takes the keyboard focus when shown or enabled, unless the user is in a text field.
 */
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

#include "ui/CDV_Control.h"
#include "ui/CDV_JogPadViewEvents.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMatNSView.h"

CDVNS_VrimControlBladeMoverNSView::CDVNS_VrimControlBladeMoverNSView(QWidget* parent) : QWidget(parent)
{
  // Tab and clicks can both give the pad the focus, which it needs because key events go to the
  // focused widget.
  setFocusPolicy(Qt::StrongFocus);
}

CDVNS_VrimControlBladeMoverNSView::~CDVNS_VrimControlBladeMoverNSView() = default;

// Null without a control, or with one that lacks the interface, so every caller tests it.
CDV_JogPadViewEvents* CDVNS_VrimControlBladeMoverNSView::Events() const
{
  return dynamic_cast<CDV_JogPadViewEvents*>(ControlOfView(this));
}

// Uses the mat view's mapping, so a key means the same character in both views.
uint32_t CDVNS_VrimControlBladeMoverNSView::KeyCharacter(int key, const QString& text)
{
  return CDVNS_VrimMatNSView::KeyCharacter(key, text);
}

// Returns false without touching the event when there is no receiver or the button is not the left
// one; the caller then runs the base handler. A double click reaches the control as down, up,
// double click, up.
bool CDVNS_VrimControlBladeMoverNSView::PassMouse(QMouseEvent* event, MouseKind kind)
{
  CDV_JogPadViewEvents* events = Events();
  if (events == nullptr || event->button() != Qt::LeftButton)
    return false;
  int64_t x = 0, y = 0;
  CDVNS_CustomDrawnView::EventPoint(event, x, y);
  switch (kind)
  {
    case MouseKind::Press:
      // The focus comes before the press is reported, so whatever focus change it causes is over
      // when OnMouseDown runs.
      setFocus(Qt::MouseFocusReason);
      events->OnMouseDown(x, y);
      break;
    case MouseKind::DoubleClick: events->OnDoubleClick(x, y); break;
    case MouseKind::Release: events->OnMouseUp(x, y, CDVNS_CustomDrawnView::EventFlags(event)); break;
  }
  event->accept();
  return true;
}

void CDVNS_VrimControlBladeMoverNSView::paintEvent(QPaintEvent* event)
{
  QWidget::paintEvent(event);
  CDV_Control* control = ControlOfView(this);
  if (control == nullptr)
    return;
  QPainter painter(this);
  // The context wraps a painter that lives only for this call, so the control must not keep it. It
  // must also leave clipping and transform as found, since the veil is drawn with the same
  // painter.
  control->OnDraw(AsGraphicsContext(&painter));
  // A switched-off pad looks it: the window's background veils the face.
  if (!isEnabled())
  {
    QColor veil = palette().color(QPalette::Window);
    // 160 of 255 lets about 37 percent of the face through: black under a window grey of 240 comes
    // out near 151.
    veil.setAlpha(160);
    painter.fillRect(rect(), veil);
  }
}

void CDVNS_VrimControlBladeMoverNSView::mousePressEvent(QMouseEvent* event)
{
  if (!PassMouse(event, MouseKind::Press))
    QWidget::mousePressEvent(event);
}

void CDVNS_VrimControlBladeMoverNSView::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (!PassMouse(event, MouseKind::DoubleClick))
    QWidget::mouseDoubleClickEvent(event);
}

void CDVNS_VrimControlBladeMoverNSView::mouseReleaseEvent(QMouseEvent* event)
{
  if (!PassMouse(event, MouseKind::Release))
    QWidget::mouseReleaseEvent(event);
}

void CDVNS_VrimControlBladeMoverNSView::keyPressEvent(QKeyEvent* event)
{
  CDV_JogPadViewEvents* events = Events();
  const uint32_t character = KeyCharacter(event->key(), event->text());
  // Clears the low 16 bits and keeps the higher ones, so 0x20001 would become 0x20000. The release
  // below masks the same way, so both report flags alike.
  const uint64_t flags = ModifierFlagsFromQt(event->modifiers()) & ~static_cast<uint64_t>(0xFFFF);
  // A key without a character, or one the control declines, goes to the base class, which lets the
  // parent widget have it.
  if (events == nullptr || character == 0 || !events->OnKeyDown(character, flags))
  {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
}

void CDVNS_VrimControlBladeMoverNSView::keyReleaseEvent(QKeyEvent* event)
{
  CDV_JogPadViewEvents* events = Events();
  // Repeats are dropped on release only. A held key thus gives several OnKeyDown calls but one
  // OnKeyUp, when it is really let go.
  if (events == nullptr || event->isAutoRepeat())
  {
    QWidget::keyReleaseEvent(event);
    return;
  }
  const uint32_t character = KeyCharacter(event->key(), event->text());
  const uint64_t flags = ModifierFlagsFromQt(event->modifiers()) & ~static_cast<uint64_t>(0xFFFF);
  if (character == 0 || !events->OnKeyUp(character, flags))
  {
    QWidget::keyReleaseEvent(event);
    return;
  }
  event->accept();
}

// Hiding a focused pad can bring both this event and hideEvent, so OnPressInterrupted must stand
// being called twice, or with no press under way.
void CDVNS_VrimControlBladeMoverNSView::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  if (CDV_JogPadViewEvents* events = Events())
    events->OnPressInterrupted();
}

void CDVNS_VrimControlBladeMoverNSView::hideEvent(QHideEvent* event)
{
  QWidget::hideEvent(event);
  if (CDV_JogPadViewEvents* events = Events())
    events->OnPressInterrupted();
}

void CDVNS_VrimControlBladeMoverNSView::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  // Only the loss of activation counts; when the window becomes active again no branch applies.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow())
  {
    if (CDV_JogPadViewEvents* events = Events())
      events->OnPressInterrupted();
  }
  else if (event->type() == QEvent::EnabledChange && !isEnabled())
  {
    if (CDV_JogPadViewEvents* events = Events())
      events->OnPressInterrupted();
  }
  else if (event->type() == QEvent::EnabledChange)
    TakeFreeFocus();
}

void CDVNS_VrimControlBladeMoverNSView::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  TakeFreeFocus();
}

// Does nothing while the pad is disabled or hidden; showEvent and changeEvent call it again once
// that changes.
void CDVNS_VrimControlBladeMoverNSView::TakeFreeFocus()
{
  QWidget* top = window();
  if (!isEnabled() || !isVisible() || top == nullptr)
    return;
  // A field the user types into keeps the focus; lists, sliders and buttons give it up.
  QWidget* holder = top->focusWidget();
  // With no holder at all the pad takes the focus. A read-only QTextEdit does not count as typed
  // into, so it gives way too.
  if (holder != nullptr && (qobject_cast<QLineEdit*>(holder) != nullptr ||
                            qobject_cast<QAbstractSpinBox*>(holder) != nullptr ||
                            qobject_cast<QPlainTextEdit*>(holder) != nullptr ||
                            (qobject_cast<QTextEdit*>(holder) != nullptr && !qobject_cast<QTextEdit*>(holder)->isReadOnly())))
    return;
  setFocus(Qt::OtherFocusReason);
}

namespace {

// The pad's peer: hiding the pad collapses it.
class CDVNS_VrimControlBladeMoverNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimControlBladeMoverNSViewControl_Impl(CDV_Control* control) : CDVNS_CustomViewControl_Impl(control) {}
  void Show(bool show) override
  {
    // Must come first: adjustSize below measures the layout, which leaves the pad out only once it
    // is hidden.
    CDVNS_CustomViewControl_Impl::Show(show);
    QWidget* view = AsWidget(GetView());
    // A window on screen shrinks to what its layout wants; one not yet shown lays itself out
    // without the pad when it opens.
    if (!show && view != nullptr && view->window() != view && view->window()->isVisible())
      view->window()->adjustSize();
  }
};

}  // namespace

void RegisterBladeMoverViewPeers()
{
  // The peer serves the control's side and the view class the layout's side; the pad needs both
  // registered before its window is built.
  RegisterControlPeerClass(kDV_PeerClassBladeMoverView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimControlBladeMoverNSViewControl_Impl(control);
  });
  RegisterNativeViewClass("CDVNS_VrimControlBladeMoverNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimControlBladeMoverNSView(parent); });
}
