/*
 * Connects custom-drawn Qt views and two kinds of push button to the toolkit's controls. Layouts
 * create the views by class name, while controls get their peers by peer class; AttachView then
 * binds the two, after which a view can look up its control. Painting goes from Qt through the
 * view to the control's OnDraw, and mouse events go to its CDV_CustomViewEvents, filtered by a bit
 * mask fixed at construction. The fill button differs: it holds its control directly and asks it
 * for a picture to paint. RegisterCustomViewPeers has to run before such layouts or peers are
 * requested.
 */
#include "ui/native/CDVNS_CustomView.h"

#include "ui/CDV_FillButtonPicture.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/CDV_Control.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_NativeViews.h"

namespace {

// A coordinate as the controls receive it: truncated toward zero, kept within 64 bits.
int64_t TruncateCoordinate(double value)
{
  // NaN and both infinities become 0.
  if (!std::isfinite(value))
    return 0;
  // The limit lies just below 2^63, about 9.223e18. Converting a double outside the integer's
  // range is undefined in C++, so such values are replaced before the cast. Ordinary values lose
  // their fraction: 2.7 gives 2 and -2.7 gives -2.
  if (value >= 9.2e18)
    return std::numeric_limits<int64_t>::max();
  if (value <= -9.2e18)
    return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::trunc(value));
}

// Gives null both for a null control and for one that does not implement the event interface, so
// callers need a single test for either case.
CDV_CustomViewEvents* EventsOf(CDV_Control* control)
{
  return dynamic_cast<CDV_CustomViewEvents*>(control);
}

// Wraps a constructor in a plain function, whose address can be registered as the factory for a
// view class.
template <typename T>
QWidget* MakeView(QWidget* parent)
{
  return new T(parent);
}

// Hands the event's point and modifier flags to the control's handler and accepts the event.
void DeliverMouse(CDV_CustomViewEvents* events, void (CDV_CustomViewEvents::*handler)(int64_t, int64_t, uint64_t),
                  QMouseEvent* event)
{
  int64_t x = 0;
  int64_t y = 0;
  CDVNS_CustomDrawnView::EventPoint(event, x, y);
  (events->*handler)(x, y, CDVNS_CustomDrawnView::EventFlags(event));
  // After the handler returns only the event is used, not the view. Keep it so if code is added
  // here, since a handler may run arbitrary control code.
  event->accept();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDVNS_CustomDrawnView
// ---------------------------------------------------------------------------------------------

CDVNS_CustomDrawnView::CDVNS_CustomDrawnView(unsigned events, bool flipped, QWidget* parent)
    : QWidget(parent), m_nEvents(events), m_bFlipped(flipped)
{
  // Without tracking, Qt reports movement only while a button is held, and the
  // moved-without-button case in mouseMoveEvent would not occur.
  if ((events & kPassMouseMoves) != 0)
    setMouseTracking(true);
  if ((events & kTakesFocus) != 0)
    setFocusPolicy(Qt::ClickFocus);
}

CDVNS_CustomDrawnView::~CDVNS_CustomDrawnView() = default;

void CDVNS_CustomDrawnView::EventPoint(const QMouseEvent* event, int64_t& x, int64_t& y)
{
  const QPointF point = event->position();
  x = TruncateCoordinate(point.x());
  y = TruncateCoordinate(point.y());
}

uint64_t CDVNS_CustomDrawnView::EventFlags(const QMouseEvent* event)
{
  // Clears the low 16 bits and keeps the rest: 0x20102 would become 0x20000.
  return ModifierFlagsFromQt(event->modifiers()) & ~static_cast<uint64_t>(0xFFFF);
}

CDV_CustomViewEvents* CDVNS_CustomDrawnView::Events() const
{
  // Looked up again for each event rather than cached, so a view whose binding has ended stops
  // delivering.
  return EventsOf(GetCPPControl());
}

void CDVNS_CustomDrawnView::paintEvent(QPaintEvent* event)
{
  QWidget::paintEvent(event);
  CDV_Control* control = GetCPPControl();
  if (control == nullptr)
    return;
  // The painter lives only for this call, so the control must not keep the graphics context after
  // OnDraw returns.
  QPainter painter(this);
  control->OnDraw(AsGraphicsContext(&painter));
}

void CDVNS_CustomDrawnView::mousePressEvent(QMouseEvent* event)
{
  CDV_CustomViewEvents* events = Events();
  // A press that is not passed on goes to QWidget's handler, which ignores it so that Qt can offer
  // it to the parent widget.
  if (events == nullptr || (m_nEvents & kPassMouseDown) == 0 ||
      ((m_nEvents & kLeftButtonOnly) != 0 && event->button() != Qt::LeftButton)) {
    QWidget::mousePressEvent(event);
    return;
  }
  // Focus is requested before the control hears of the press, so focus changes come ahead of
  // OnViewMouseDown.
  if ((m_nEvents & kTakesFocus) != 0)
    setFocus(Qt::MouseFocusReason);
  DeliverMouse(events, &CDV_CustomViewEvents::OnViewMouseDown, event);
}

void CDVNS_CustomDrawnView::mouseReleaseEvent(QMouseEvent* event)
{
  CDV_CustomViewEvents* events = Events();
  if (events == nullptr || (m_nEvents & kPassMouseUpAndDrag) == 0) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  DeliverMouse(events, &CDV_CustomViewEvents::OnViewMouseUp, event);
}

void CDVNS_CustomDrawnView::mouseMoveEvent(QMouseEvent* event)
{
  CDV_CustomViewEvents* events = Events();
  if (events == nullptr) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  // Uses buttons(), the set held down during the move; button() is always NoButton for move
  // events. A view with mask 5 (presses and moves) gets OnViewMouseMoved with no button held, but
  // its drags fall through to QWidget.
  const bool dragging = event->buttons() != Qt::NoButton;
  if (dragging && (m_nEvents & kPassMouseUpAndDrag) != 0)
    DeliverMouse(events, &CDV_CustomViewEvents::OnViewMouseDragged, event);
  else if (!dragging && (m_nEvents & kPassMouseMoves) != 0)
    DeliverMouse(events, &CDV_CustomViewEvents::OnViewMouseMoved, event);
  else
    QWidget::mouseMoveEvent(event);
}

// The mask has no release or drag bit: the control gets the press alone.
CDVNS_ColorPickerColorBoxNSView::CDVNS_ColorPickerColorBoxNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kTakesFocus, false, parent)
{
}

// The flipped flag is only stored and reported by isFlipped; painting and event points use Qt's
// top-left origin whatever its value.
CDVNS_ControlColorPickerModelMapNSView::CDVNS_ControlColorPickerModelMapNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kPassMouseUpAndDrag | kTakesFocus, true, parent)
{
}

CDVNS_VrimControlFillGradientSliderNSView::CDVNS_VrimControlFillGradientSliderNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kPassMouseUpAndDrag | kTakesFocus, true, parent)
{
}

// Takes no focus, so a press here leaves the keyboard focus where it was.
CDVNS_ColorPickerPaletteNSView::CDVNS_ColorPickerPaletteNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kPassMouseMoves, true, parent)
{
}

// ---------------------------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------------------------

CDVNS_VrimControlFillNSButton::CDVNS_VrimControlFillNSButton(QWidget* parent)
    : QPushButton(parent), m_pCPPControl(nullptr)
{
}

CDVNS_VrimControlFillNSButton::~CDVNS_VrimControlFillNSButton() = default;

void CDVNS_VrimControlFillNSButton::mousePressEvent(QMouseEvent* event)
{
  if (CDV_CustomViewEvents* events = EventsOf(m_pCPPControl))
  {
    // The control's handler may destroy this button; the guarded pointer turns null then, and no
    // member may be touched afterwards.
    QPointer<CDVNS_VrimControlFillNSButton> alive(this);
    // Comparing the count before and after the handler shows whether a modal window ran inside it:
    // 4 before and 5 after means one did.
    const uint64_t runs = GetModalRunCount();
    events->OnViewPressed();
    // A window that the press opened (a colour picker) took the release: the button is not
    // left held down, and the control has reported what was chosen.
    if (alive.isNull() || GetModalRunCount() != runs)
    {
      // Returning without QPushButton's handler is what keeps the button from going down.
      // Accepting the event stops it from travelling on to the parent.
      event->accept();
      return;
    }
  }
  QPushButton::mousePressEvent(event);
}

void CDVNS_VrimControlFillNSButton::paintEvent(QPaintEvent* event)
{
  QPushButton::paintEvent(event);
  // A control that does not offer a picture, or no control at all, leaves just the ordinary
  // button.
  auto* picture = dynamic_cast<CDV_FillButtonPicture*>(m_pCPPControl);
  if (picture == nullptr)
    return;
  QPainter painter(this);
  const QRect inside = rect().adjusted(6, 6, -6, -6);
  // Unpacks a colour stored as 0xRRGGBB: 0x3366CC gives red 51, green 102, blue 204. Higher bits
  // are ignored, so the result is opaque.
  auto rgb = [](uint32_t value) { return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); };
  switch (picture->GetPictureKind())
  {
    case 1:
      painter.fillRect(inside, rgb(picture->GetPictureColor()));
      break;
    case 2:
      // The pattern brush paints only its lines, so white has to go down first as the background.
      painter.fillRect(inside, Qt::white);
      painter.fillRect(inside, QBrush(QColor(90, 90, 90), Qt::DiagCrossPattern));
      break;
    case 3:
    {
      QLinearGradient gradient(inside.topLeft(), inside.topRight());
      // Qt rejects stops outside 0 to 1, hence the clamp: 1.2 is placed at 1.0. Of two stops that
      // land on the same offset the later one wins, and with no stops at all Qt draws black to
      // white.
      for (const auto& [offset, color] : picture->GetPictureStops())
        gradient.setColorAt(std::clamp(offset, 0.0, 1.0), rgb(color));
      painter.fillRect(inside, gradient);
      break;
    }
    // Any other kind shows a white box with a red stroke from bottom left to top right.
    default:
      painter.fillRect(inside, Qt::white);
      painter.setPen(QPen(QColor(200, 0, 0), 2));
      painter.drawLine(inside.bottomLeft(), inside.topRight());
      break;
  }
  // Sets the pen again because the default case leaves a thick red one, and clears the brush so
  // that the frame does not cover the picture.
  painter.setPen(QColor(90, 90, 90));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(inside);
}

CDVNS_NSColorButton::CDVNS_NSColorButton(QWidget* parent) : QPushButton(parent), m_bHasColor(false)
{
  // Connected before the controller connects the button's action, so the control sees the click
  // first.
  connect(this, &QAbstractButton::clicked, this, [this] {
    // The control is looked up at click time, because the view is not yet bound while it is being
    // constructed. A click with no colour button control bound does nothing here.
    if (auto* button = dynamic_cast<CDV_ControlColorButton*>(ControlOfView(this)))
      button->OnPressed();
  });
}

CDVNS_NSColorButton::~CDVNS_NSColorButton() = default;

void CDVNS_NSColorButton::SetColor(const CDV_Color* color)
{
  if (color == nullptr)
    return;
  // Keeps its own copy, so the caller's colour may go away afterwards. Once set, the flag is never
  // cleared: the button goes on showing a colour.
  m_Color.Assign(*color);
  m_bHasColor = true;
  update();
}

void CDVNS_NSColorButton::paintEvent(QPaintEvent* event)
{
  QPushButton::paintEvent(event);
  if (!m_bHasColor)
    return;
  // The colour fills the button's inside, a few pixels within its frame.
  QStyleOptionButton option;
  // Fills the option with the button's current state, which the style needs to work out the
  // contents area.
  initStyleOption(&option);
  const QRect inside = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 1, -1, -1);
  // On a button too small to have an inside, only the ordinary button is drawn.
  if (!inside.isValid())
    return;
  QPainter painter(this);
  // Only red, green and blue are passed on, so the well is painted opaque.
  painter.fillRect(inside, QColor::fromRgbF(static_cast<float>(m_Color.fRed), static_cast<float>(m_Color.fGreen),
                                            static_cast<float>(m_Color.fBlue)));
  painter.setPen(QColor(0x88, 0x88, 0x88));
  // A one-pixel outline drawn by drawRect reaches one pixel beyond the rectangle's width and
  // height. Shrinking by one keeps it on the fill: a 20 by 10 area gets an outline covering
  // exactly 20 by 10.
  painter.drawRect(inside.adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------------------------
// Peers
// ---------------------------------------------------------------------------------------------

CDVNS_CustomViewControl_Impl::CDVNS_CustomViewControl_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_CustomViewControl_Impl::~CDVNS_CustomViewControl_Impl() = default;

bool CDVNS_CustomViewControl_Impl::AttachView(CDV_NativeView view)
{
  return BindView(view);
}

// The base gets a null control; the button itself learns its control through SetCPPControl
// instead.
CDVNS_VrimControlFillNSButton_Impl::CDVNS_VrimControlFillNSButton_Impl() : CDVNS_Control_Impl(nullptr) {}

CDVNS_VrimControlFillNSButton_Impl::~CDVNS_VrimControlFillNSButton_Impl() = default;

bool CDVNS_VrimControlFillNSButton_Impl::AttachView(CDV_NativeView view)
{
  return BindView(view);
}

// Deliberately without effect: the fill button takes its colours from the control's
// CDV_FillButtonPicture each time it paints.
void CDVNS_VrimControlFillNSButton_Impl::SetColor(const CDV_Color* color)
{
  (void)color;
}

CDVNS_ControlColorButton_Impl::CDVNS_ControlColorButton_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlColorButton_Impl::~CDVNS_ControlColorButton_Impl() = default;

bool CDVNS_ControlColorButton_Impl::AttachView(CDV_NativeView view)
{
  return BindView(view);
}

void CDVNS_ControlColorButton_Impl::SetColor(const CDV_Color* color)
{
  // A view of another class is skipped silently, as only the colour button can show a colour.
  if (auto* button = qobject_cast<CDVNS_NSColorButton*>(AsWidget(GetView())))
    button->SetColor(color);
}

bool CDVNS_ControlColorButton_Impl::SetTitle(const char* text)
{
  // Unlike SetColor, this accepts any Qt button class. False means the view is not a button; a
  // null text clears the title and still returns true.
  auto* button = qobject_cast<QAbstractButton*>(AsWidget(GetView()));
  if (button == nullptr)
    return false;
  button->setText(QString::fromUtf8(text != nullptr ? text : ""));
  return true;
}

bool CDVNS_ControlColorButton_Impl::SetImageName(const char* name)
{
  return SetButtonIconNamed(GetView(), name);
}

// Fills two separate registries: factories for peers, keyed by peer class constants, and factories
// for views, keyed by name. A new kind of control needs an entry in the first, and one in the
// second if it has its own view class.
void RegisterCustomViewPeers()
{
  // The return type is spelled out so that each factory yields the common base pointer rather than
  // its own peer type.
  RegisterControlPeerClass(kDV_PeerClassColorBoxView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_ColorPickerColorBoxNSView_Impl(control);
  });
  RegisterControlPeerClass(kDV_PeerClassModelMapView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_ControlColorPickerModelMapNSView_Impl(control);
  });
  RegisterControlPeerClass(kDV_PeerClassGradientSliderView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimControlFillGradientSliderNSViewControl_Impl(control);
  });
  RegisterControlPeerClass(kDV_PeerClassPaletteColorsView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_ControlColorPickerPaletteColorsNSViewControl_Impl(control);
  });
  RegisterControlPeerClass(kDV_PeerClassPaletteColorListView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_ControlColorPickerPaletteColorListNSViewControl_Impl(control);
  });
  RegisterControlPeerClass(kDV_PeerClassFillButton, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    (void)control;  // the fill button's peer is built without a control
    return new CDVNS_VrimControlFillNSButton_Impl();
  });
  RegisterControlPeerClass(kDV_PeerClassColorButton, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_ControlColorButton_Impl(control);
  });

  // The strings are lookup keys independent of the C++ names, so renaming a class does not rename
  // its key. A layout that uses the old name depends on the string staying as it is.
  RegisterNativeViewClass("CDVNS_ColorPickerColorBoxNSView", &MakeView<CDVNS_ColorPickerColorBoxNSView>);
  RegisterNativeViewClass("CDVNS_ControlColorPickerModelMapNSView", &MakeView<CDVNS_ControlColorPickerModelMapNSView>);
  RegisterNativeViewClass("CDVNS_VrimControlFillGradientSliderNSView",
                          &MakeView<CDVNS_VrimControlFillGradientSliderNSView>);
  // One view class serves both palette peers, the colour grid and the colour list; the control
  // bound to the view decides what is drawn.
  RegisterNativeViewClass("CDVNS_ColorPickerPaletteNSView", &MakeView<CDVNS_ColorPickerPaletteNSView>);
  RegisterNativeViewClass("CDVNS_VrimControlFillNSButton", &MakeView<CDVNS_VrimControlFillNSButton>);
  RegisterNativeViewClass("CDVNS_NSColorButton", &MakeView<CDVNS_NSColorButton>);
}
