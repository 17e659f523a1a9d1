// The native views of the library thumbnail grids.

#include "ui/native/CDVNS_VrimMyLibraryThumbNSView.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <cmath>
#include <cstring>

#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "ui/CDV_CustomView.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "ui/CDV_Control.h"

namespace {
// Truncates toward zero: 12.9 gives 12, and -0.5 gives 0, so a point just past the left or top
// edge still counts as pixel 0.
void PointOf(const CDVNS_NSScrollContentView* view, const QMouseEvent* event, int64_t& x, int64_t& y)
{
  const QPointF point = view->GetMouseLocationInClipView(event);
  x = static_cast<int64_t>(std::trunc(point.x()));
  y = static_cast<int64_t>(std::trunc(point.y()));
}

// Clears the low 16 bits, so only modifier bits from bit 16 up reach the grid and the double click
// handler can put its own value there.
uint64_t FlagsOf(const QMouseEvent* event)
{
  return ModifierFlagsFromQt(event->modifiers()) & ~static_cast<uint64_t>(0xFFFF);
}
}  // namespace

CDVNS_VrimMyLibraryThumbNSView::CDVNS_VrimMyLibraryThumbNSView(bool hoverTimer, bool dragSource, QWidget* parent)
    : CDVNS_NSScrollContentView(parent), m_bHasHoverTimer(hoverTimer), m_bDragSource(dragSource)
{
  // Without tracking, Qt sends moves only while a button is held, and the grid would get no
  // OnViewMouseMoved.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

CDVNS_VrimMyLibraryThumbNSView::~CDVNS_VrimMyLibraryThumbNSView() { KillHoverTimer(); }

CDV_Control* CDVNS_VrimMyLibraryThumbNSView::GetGrid() const
{
  // The control is looked up at each call and counts as a grid only if it also implements the
  // thumbnail events; otherwise the handlers fall back to QWidget.
  CDV_Control* control = ControlOfView(this);
  return dynamic_cast<CDV_VrimMyLibraryThumbViewEvents*>(control) != nullptr ? control : nullptr;
}

CDV_CustomViewEvents* CDVNS_VrimMyLibraryThumbNSView::GetGridMouse() const
{
  return dynamic_cast<CDV_CustomViewEvents*>(GetGrid());
}

CDV_VrimMyLibraryThumbViewEvents* CDVNS_VrimMyLibraryThumbNSView::GetGridEvents() const
{
  return dynamic_cast<CDV_VrimMyLibraryThumbViewEvents*>(GetGrid());
}

void CDVNS_VrimMyLibraryThumbNSView::paintEvent(QPaintEvent* event)
{
  QWidget::paintEvent(event);
  if (CDV_Control* grid = GetGrid())
  {
    // The painter lives only for this block, so the context made from it must not be kept after
    // OnDraw returns.
    QPainter painter(this);
    grid->OnDraw(AsGraphicsContext(&painter));
  }
}

void CDVNS_VrimMyLibraryThumbNSView::mousePressEvent(QMouseEvent* event)
{
  setFocus(Qt::MouseFocusReason);
  CDV_CustomViewEvents* grid = GetGridMouse();
  if (!grid)
    return QWidget::mousePressEvent(event);
  int64_t x = 0, y = 0;
  PointOf(this, event, x, y);
  // A right press is accepted even when the view is no drag source, so it doesn't travel on to the
  // parent widget.
  if (event->button() == Qt::RightButton)
  {
    if (m_bDragSource)
      grid->OnViewOtherMouseDown(x, y, FlagsOf(event));
  }
  else
  {
    // Stored before the grid hears of the press, so a drag started from inside that call already
    // finds its starting point. It is kept in widget coordinates, not in the clip view's.
    m_pNSEvent = event->position();
    grid->OnViewMouseDown(x, y, FlagsOf(event));
  }
  event->accept();
}

void CDVNS_VrimMyLibraryThumbNSView::mouseDoubleClickEvent(QMouseEvent* event)
{
  CDV_CustomViewEvents* grid = GetGridMouse();
  if (!grid || event->button() != Qt::LeftButton)
    return QWidget::mouseDoubleClickEvent(event);
  int64_t x = 0, y = 0;
  PointOf(this, event, x, y);
  // Qt sends press, release, double click, release, so the grid has already had a full click when
  // this arrives.
  grid->OnViewDoubleClick(x, y, FlagsOf(event) | 16);
  event->accept();
}

void CDVNS_VrimMyLibraryThumbNSView::mouseReleaseEvent(QMouseEvent* event)
{
  // Cleared before any early return, so the release of any button lets moves through again.
  m_bDragging = false;
  CDV_CustomViewEvents* grid = GetGridMouse();
  if (!grid || event->button() != Qt::LeftButton)
    return QWidget::mouseReleaseEvent(event);
  int64_t x = 0, y = 0;
  PointOf(this, event, x, y);
  grid->OnViewMouseUp(x, y, FlagsOf(event));
  event->accept();
}

void CDVNS_VrimMyLibraryThumbNSView::mouseMoveEvent(QMouseEvent* event)
{
  CDV_CustomViewEvents* grid = GetGridMouse();
  if (!grid || m_bDragging)
    return QWidget::mouseMoveEvent(event);
  int64_t x = 0, y = 0;
  PointOf(this, event, x, y);
  // For a move, button() is always NoButton; the held buttons are in buttons().
  if (event->buttons() == Qt::NoButton)
    grid->OnViewMouseMoved(x, y, FlagsOf(event));
  else
    grid->OnViewMouseDragged(x, y, FlagsOf(event));
  event->accept();
}

void CDVNS_VrimMyLibraryThumbNSView::keyPressEvent(QKeyEvent* event)
{
  // The keypad's Enter carries KeypadModifier, which is masked out so that it opens too, while
  // Shift+Return doesn't.
  const bool open = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                    (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  // Auto-repeat is left out, so holding the key down opens once.
  CDV_VrimMyLibraryThumbViewEvents* grid = open && !event->isAutoRepeat() ? GetGridEvents() : nullptr;
  if (grid != nullptr && grid->OnOpenKey())
  {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CDVNS_VrimMyLibraryThumbNSView::StartHoverTimer()
{
  if (!m_bHasHoverTimer)
    return;
  if (!m_HoverTimer)
  {
    m_HoverTimer = new QTimer(this);
    m_HoverTimer->setInterval(1000);
    QObject::connect(m_HoverTimer, &QTimer::timeout, this, [this] { OnHoverTimer(); });
  }
  // Starting a running timer begins the second anew: a call 600 ms into the interval puts the next
  // tick 1600 ms after the first start.
  m_HoverTimer->start();
}

void CDVNS_VrimMyLibraryThumbNSView::KillHoverTimer()
{
  if (m_HoverTimer)
    m_HoverTimer->stop();
}

void CDVNS_VrimMyLibraryThumbNSView::OnHoverTimer()
{
  // A tick that finds no grid stops the timer, which then rests until the next StartHoverTimer.
  if (CDV_VrimMyLibraryThumbViewEvents* grid = GetGridEvents())
    grid->OnHoverTimer();
  else
    KillHoverTimer();
}

QMimeData* CDVNS_VrimMyLibraryThumbNSView::CreateDragData(uint64_t token)
{
  auto* data = new QMimeData;
  QByteArray bytes(8, '\0');
  // The token is copied in the machine's own byte order, so the reader must copy the eight bytes
  // back the same way.
  std::memcpy(bytes.data(), &token, 8);
  data->setData(kDV_LibraryDragMimeType, bytes);
  return data;
}

void CDVNS_VrimMyLibraryThumbNSView::DragDropStart(uint64_t token, const CDV_CGImageRef& picture, double left,
                                                   double top)
{
  // A start refused here returns without DragEnded, so the grid gets no answer for it.
  if (!m_bDragSource || token == 0)
    return;
  // Set before exec, whose nested event loop could otherwise pass moves to the grid in the middle
  // of the drag.
  m_bDragging = true;
  auto* drag = new QDrag(this);
  drag->setMimeData(CreateDragData(token));
  if (picture && picture->GetData())
  {
    // The QImage only refers to the picture's pixels; copy() gives the pixmap's source a buffer of
    // its own.
    const QImage image(picture->GetData(), static_cast<int>(picture->GetWidth()),
                       static_cast<int>(picture->GetHeight()), static_cast<qsizetype>(picture->GetStride()),
                       QImage::Format_ARGB32_Premultiplied);
    drag->setPixmap(QPixmap::fromImage(image.copy()));
    // Keeps the picture under the pointer where it was pressed: a press at x 130.5 with left 100
    // gives a hot spot of 30.
    drag->setHotSpot(QPoint(static_cast<int>(m_pNSEvent.x() - left), static_cast<int>(m_pNSEvent.y() - top)));
  }
  // The mat takes the record during the drop; whatever happened, the drag has ended here.
  drag->exec(Qt::CopyAction);
  // The release that ends a drag may not reach mouseReleaseEvent, so the flag is cleared here as
  // well. The grid is looked up only now, since its binding may have changed while exec ran.
  m_bDragging = false;
  if (CDV_VrimMyLibraryThumbViewEvents* grid = GetGridEvents())
    grid->DragEnded(token);
}
