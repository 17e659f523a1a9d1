/*
 * Runs the main drawing view: a viewport widget that turns Qt events into calls on its bound
 * control, inside a scroll area that owns the viewport and the scroll bars. Input points are moved
 * into content coordinates and then converted to client points, while painting asks the control to
 * refresh a content rectangle and copies its screen buffer. Scrolling runs both ways: the bars
 * report to the control, and the control can set them through the view. AttachControl links the
 * two sides, and the scroll area's destructor cuts that link before the view is destroyed.
 * InstallMatScrollView puts the scroll area in the place of a tagged widget of a loaded layout.
 */
#include "ui/native/CDVNS_VrimMatNSView.h"
#include "ui/native/CDVNS_VrimToolViews.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QNativeGestureEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/CDV_Clipboard.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_DrawContext.h"
#include "ui/native/CDVNS_DrawContextQt.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

// Qt has no modifier bit for the space bar, so the mat view's key handlers record it here; the
// value is shared by all mat views.
bool CDVNS_QtKeyboardState::s_bSpace = false;

bool CDVNS_QtKeyboardState::IsShiftDown() const
{
  // Asks the system for the keys held at this moment; the state Qt keeps from the last event could
  // be out of date between events.
  return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

bool CDVNS_QtKeyboardState::IsOptionDown() const
{
  return (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier) != 0;
}

// ------------------------------------------------------------------ the mat view

CDVNS_VrimMatNSView::CDVNS_VrimMatNSView(QWidget* parent) : QWidget(parent)
{
  // Qt no longer clears the background before a paint, so paintEvent has to fill the area itself,
  // also when there is no buffer to show.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  SetObjectTag(this, DV_FourCC("uPgv"));
  // Sets only the half-second period; the timer runs between ShowTextCursor(true) and
  // ShowTextCursor(false).
  m_CaretTimer.setInterval(500);
  connect(&m_CaretTimer, &QTimer::timeout, this, [this] {
    if (m_pEvents)
      m_pEvents->OnTextCursorTimer();
  });
}

CDVNS_VrimMatNSView::~CDVNS_VrimMatNSView() = default;

void CDVNS_VrimMatNSView::Scroll(int64_t& x, int64_t& y) const
{
  // Zeroed first, so that a view without a control counts as unscrolled.
  x = y = 0;
  if (m_pEvents)
    m_pEvents->GetMatScroll(x, y);
}

void CDVNS_VrimMatNSView::ClientPoint(const QPointF& local, int64_t& x, int64_t& y) const
{
  int64_t sx = 0, sy = 0;
  // A point at (40.5, 20) with the scroll at (100, 300) goes in as content point (140.5, 320); the
  // helper gets the scroll as well and writes the client point.
  Scroll(sx, sy);
  // The viewport's point is the content point less the scroll position.
  ContentPointToClient(local.x() + static_cast<double>(sx), local.y() + static_cast<double>(sy), sx, sy, x, y);
}

void CDVNS_VrimMatNSView::Redraw()
{
  // A paint asked for during a paint (a zoom's scaled picture shown first, its render next) is
  // lost if asked for now: it is asked for once this paint is over.
  if (m_bInPaint)
  {
    // The timer is tied to this view, so the delayed update is dropped if the view is deleted
    // first.
    QTimer::singleShot(0, this, [this] { update(); });
    return;
  }
  update();
}

void CDVNS_VrimMatNSView::RedrawRect(const DV_RECT& rect)
{
  // The rectangle is in content coordinates with right and bottom exclusive: left 500 and right
  // 620 at scroll 450 repaint 120 pixels from x 50.
  int64_t sx = 0, sy = 0;
  Scroll(sx, sy);
  update(QRect(static_cast<int>(rect.left - sx), static_cast<int>(rect.top - sy),
               static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)));
}

void CDVNS_VrimMatNSView::SetCursorKind(int32_t kind, int64_t hotX, int64_t hotY)
{
  // Indexed by kind, so the order is fixed: 37 entries for 0 to 36. A null entry has no picture; 5
  // and 36 are null because they are handled before the lookup.
  static const char* const images[] = {
      nullptr, "cursor_arrowmove.png", "cursor_arrownode.png", "cursor_nodeedge.png", "cursor_nodemove.png",
      nullptr, "cursor_bez.png", "cursor_bezadd.png", "cursor_bezminus.png", "cursor_beznode2.png",
      "cursor_beznode.png", "cursor_bezx.png", "cursor_hand.png", nullptr, "cursor_arrowdrag.png",
      "cursor_ns.png", "cursor_we.png", "cursor_nw_se.png", "cursor_ne_sw.png", nullptr, nullptr, nullptr,
      nullptr, "cursor_textpath.png", nullptr, "cursor_zoomin.png", "cursor_zoomout.png", "cursor_dropper.png",
      "cursor_rotatetl.png", "cursor_skewt.png", "cursor_rotatetr.png", "cursor_skewr.png",
      "cursor_rotatebr.png", "cursor_skewb.png", "cursor_rotatebl.png", "cursor_skewl.png", nullptr};
  if (kind == 5) {
    setCursor(Qt::CrossCursor);
    return;
  }
  if (kind == 36) {
    setCursor(Qt::BlankCursor);
    return;
  }
  // The range test must come before the lookup. For a kind with no picture the present cursor
  // stays.
  if (kind < 0 || kind > 36 || !images[kind])
    return;
  QPixmap pixmap(QString::fromStdString(GetResourceFolderPath() + "/" + images[kind]));
  if (pixmap.isNull()) {
    // If the picture cannot be loaded, a system cursor stands in: the open hand for kind 12, the
    // arrow for the rest. The hot spot passed in is not used then.
    setCursor(kind == 12 ? Qt::OpenHandCursor : Qt::ArrowCursor);
    return;
  }
  setCursor(QCursor(pixmap, static_cast<int>(hotX), static_cast<int>(hotY)));
}

void CDVNS_VrimMatNSView::ShowTextCursor(bool show)
{
  // Starting a timer that already runs begins its interval again, so repeated calls put off the
  // next tick.
  if (show)
    m_CaretTimer.start();
  else
    m_CaretTimer.stop();
}

void CDVNS_VrimMatNSView::GetClientSize(int64_t& width, int64_t& height)
{
  // The parameters hide the widget's methods of the same names, hence the explicit this.
  width = this->width();
  height = this->height();
}

void CDVNS_VrimMatNSView::ReloadScroll()
{
  // As a viewport the view is a direct child of its scroll area. Under any other parent the cast
  // gives null and the call does nothing.
  if (auto* area = qobject_cast<CDVNS_VrimMatNSScrollView*>(parentWidget()))
    area->UpdateRanges();
}

void CDVNS_VrimMatNSView::ScrollTo(int64_t x, int64_t y)
{
  if (auto* area = qobject_cast<CDVNS_VrimMatNSScrollView*>(parentWidget()))
    area->ScrollToPoint(x, y);
}

void CDVNS_VrimMatNSView::paintEvent(QPaintEvent* event)
{
  QPainter painter(this);
  CDV_DrawContext* screen = m_pEvents ? m_pEvents->GetScreenBuffer() : nullptr;
  if (!screen || !screen->IsValid()) {
    painter.fillRect(event->rect(), QColor(0x1E, 0x1E, 0x1E));
    return;
  }
  int64_t sx = 0, sy = 0;
  Scroll(sx, sy);
  const QRect dirty = event->rect();
  // QRect::right() is the last pixel inside, so 1 is added for the exclusive edge: a dirty area
  // from 10, 50 wide, has right() 59 and at scroll 200 becomes 210 to 260.
  const DV_RECT content{dirty.left() + sx, dirty.top() + sy, dirty.right() + 1 + sx, dirty.bottom() + 1 + sy};
  // While the flag is set, a Redraw called from inside OnPaint is put off instead of being lost.
  m_bInPaint = true;
  const DV_MATPAINTCOPY copy = m_pEvents->OnPaint(content);
  m_bInPaint = false;
  // An empty size means there is nothing to copy from the buffer.
  if (copy.width > 0 && copy.height > 0) {
    QImage image = CDVNS_SurfaceImage(*screen);
    const double ratio = devicePixelRatioF();
    // The target is in logical pixels, less the scroll, and the source in device pixels. At ratio
    // 2 a 100 by 50 copy from (10, 20) reads 200 by 100 buffer pixels from (20, 40).
    painter.drawImage(QRectF(copy.dstX - sx, copy.dstY - sy, copy.width, copy.height), image,
                      QRectF(copy.srcX * ratio, copy.srcY * ratio, copy.width * ratio, copy.height * ratio));
  }
  double x1, y1, x2, y2;
  // The four values start unset and are used only when the call returns true. The line is drawn
  // after the picture, which would otherwise cover it, and its coordinates are taken as viewport
  // ones, with no scroll subtracted.
  if (m_pEvents->GetCaretLine(x1, y1, x2, y2)) {
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }
}

void CDVNS_VrimMatNSView::mousePressEvent(QMouseEvent* event)
{
  // Comes before the control check, so a click gives the view the keys even when nothing is bound.
  setFocus(Qt::MouseFocusReason);
  if (!m_pEvents)
    return;
  int64_t x = 0, y = 0;
  ClientPoint(event->position(), x, y);
  const uint64_t modifiers = ModifierFlagsFromQt(event->modifiers());
  // Left and right presses have handlers of their own; other buttons are ignored.
  if (event->button() == Qt::RightButton)
    m_pEvents->OnRightMouseDown(x, y, modifiers);
  else if (event->button() == Qt::LeftButton)
    m_pEvents->OnMouseDown(x, y, modifiers);
}

void CDVNS_VrimMatNSView::mouseDoubleClickEvent(QMouseEvent* event)
{
  // Qt delivers a double click instead of the second press, so OnMouseDown is not called for that
  // one.
  if (!m_pEvents || event->button() != Qt::LeftButton)
    return;
  int64_t x = 0, y = 0;
  ClientPoint(event->position(), x, y);
  m_pEvents->OnDoubleClick(x, y, ModifierFlagsFromQt(event->modifiers()));
}

void CDVNS_VrimMatNSView::mouseReleaseEvent(QMouseEvent* event)
{
  // Only left releases are passed on; a control must not wait for a release after
  // OnRightMouseDown.
  if (!m_pEvents || event->button() != Qt::LeftButton)
    return;
  int64_t x = 0, y = 0;
  ClientPoint(event->position(), x, y);
  m_pEvents->OnMouseUp(x, y, ModifierFlagsFromQt(event->modifiers()));
}

void CDVNS_VrimMatNSView::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_pEvents)
    return;
  int64_t x = 0, y = 0;
  ClientPoint(event->position(), x, y);
  // A hover beyond the visible area is dropped; a drag goes on.
  if (event->buttons() == Qt::NoButton && (x > width() || y > height()))
    return;
  m_pEvents->OnMouseMove(x, y, ModifierFlagsFromQt(event->modifiers()));
}

CDV_NativeView CDVNS_VrimMatNSView::GetNativeView()
{
  return AsNativeView(this);
}

bool CDVNS_VrimMatNSView::event(QEvent* event)
{
  if (event->type() != QEvent::NativeGesture)
    return QWidget::event(event);
  auto* gesture = static_cast<QNativeGestureEvent*>(event);
  // Accepted before the control is looked at, so a gesture over an unbound view is used up here.
  // Kinds not listed in the switch undo this with ignore() and return false.
  event->accept();
  if (!m_pEvents)
    return true;
  int64_t x = 0, y = 0;
  ClientPoint(gesture->position(), x, y);
  const uint64_t modifiers = ModifierFlagsFromQt(gesture->modifiers());
  switch (gesture->gestureType()) {
    case Qt::BeginNativeGesture: m_pEvents->OnGestureBegin(x, y, modifiers); break;
    case Qt::EndNativeGesture: m_pEvents->OnGestureEnd(x, y, modifiers); break;
    case Qt::ZoomNativeGesture: m_pEvents->OnMagnifyGesture(x, y, modifiers, gesture->value()); break;
    case Qt::RotateNativeGesture: m_pEvents->OnRotateGesture(x, y, modifiers, gesture->value()); break;
    default: event->ignore(); return false;
  }
  return true;
}

void CDVNS_VrimMatNSView::wheelEvent(QWheelEvent* event)
{
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (m_pEvents && (mods & (Qt::AltModifier | Qt::ControlModifier))) {
    // Alt+wheel and Ctrl+wheel zoom; some systems turn Alt+wheel into a horizontal delta.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    // Only the sign counts: deltas of 120 and 15 both zoom by one step, and an event with no
    // movement on either axis is used up without a zoom.
    if (delta != 0)
      m_pEvents->OnWheelZoom(delta > 0 ? 1 : -1);
    event->accept();
    return;
  }
  event->ignore();  // the scroll area scrolls
}

uint32_t CDVNS_VrimMatNSView::KeyCharacter(int key, const QString& text)
{
  // The table comes before the text because keys such as the arrows have no text, while others
  // carry a control character. Keypad Enter and Return keep separate codes.
  switch (key) {
    case Qt::Key_Up: return kDV_KeyUp;
    case Qt::Key_Down: return kDV_KeyDown;
    case Qt::Key_Left: return kDV_KeyLeft;
    case Qt::Key_Right: return kDV_KeyRight;
    case Qt::Key_Delete: return kDV_KeyForwardDelete;
    case Qt::Key_Home: return kDV_KeyHome;
    case Qt::Key_End: return kDV_KeyEnd;
    case Qt::Key_Backspace: return kDV_KeyDelete;
    case Qt::Key_Enter: return kDV_KeyEnter;
    case Qt::Key_Return: return kDV_KeyReturn;
    case Qt::Key_Escape: return kDV_KeyEscape;
    case Qt::Key_Tab: return kDV_KeyTab;
    case Qt::Key_Backtab: return kDV_KeyBackTab;
    case Qt::Key_Space: return kDV_KeySpace;
    default: break;
  }
  // Zero stands for "no single character": empty text, or text of two or more UTF-16 units. A
  // typed "A" gives 65.
  return text.size() == 1 ? text.at(0).unicode() : 0;
}

void CDVNS_VrimMatNSView::keyPressEvent(QKeyEvent* event)
{
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
    CDVNS_QtKeyboardState::s_bSpace = true;
  // Repeats are used up here, so holding a key down calls the control once.
  if (!m_pEvents || event->isAutoRepeat()) {
    event->accept();
    return;
  }
  const QString text = event->text();
  const uint64_t modifiers = ModifierFlagsFromQt(event->modifiers());
  const uint32_t character = KeyCharacter(event->key(), text);
  // Keys of the table always come as one unit; other keys only when their text is one unit.
  const bool single = character != 0 && (text.size() <= 1);
  bool handled = false;
  // The control is asked in two steps: OnKeyPressed gets the first chance, and the full record
  // goes to OnKeyChar only if that returns false or was not called.
  if (single)
    handled = m_pEvents->OnKeyPressed(character, modifiers);
  if (!handled) {
    CDV_KeyEvent record;
    record.text = text.toStdU16String();
    // Text of several units still arrives whole in the record's text, with the character set to 0.
    record.character = single ? character : 0;
    record.modifiers = modifiers;
    m_pEvents->OnKeyChar(record);
  }
  event->accept();
}

void CDVNS_VrimMatNSView::keyReleaseEvent(QKeyEvent* event)
{
  // A held key can send repeated releases too; without this test they would clear the space flag
  // while the bar is still down.
  if (event->isAutoRepeat())
    return;
  if (event->key() == Qt::Key_Space)
    CDVNS_QtKeyboardState::s_bSpace = false;
  if (!m_pEvents)
    return;
  CDV_KeyEvent record;
  record.text = event->text().toStdU16String();
  record.character = KeyCharacter(event->key(), event->text());
  record.modifiers = ModifierFlagsFromQt(event->modifiers());
  m_pEvents->OnKeyReleased(record);
}

bool CDVNS_VrimMatNSView::focusNextPrevChild(bool)
{
  // Returning false makes Qt pass Tab and Backtab to keyPressEvent, where KeyCharacter has entries
  // for them.
  return false;  // Tab belongs to the tools
}

void CDVNS_VrimMatNSView::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  // The ranges depend on the viewport's size, so they are renewed before the control hears of the
  // new size. A shrinking range can move the bars, and the control is then told of the scroll
  // first.
  ReloadScroll();
  if (m_pEvents)
    m_pEvents->OnViewResized(width(), height());
}

void CDVNS_VrimMatNSView::dragEnterEvent(QDragEnterEvent* event)
{
  // Any drag is let in as a copy, whatever it carries; dropEvent sorts out the content.
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void CDVNS_VrimMatNSView::dragMoveEvent(QDragMoveEvent* event)
{
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void CDVNS_VrimMatNSView::dropEvent(QDropEvent* event)
{
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // A drag that began in this view is not handled as a drop of new content.
  if (!m_pEvents || event->source() == this)
    return;
  const QMimeData* data = event->mimeData();
  if (!data)
    return;
  // Files first; only the first kind present is handled.
  if (data->hasUrls()) {
    std::vector<std::string> paths;
    for (const QUrl& url : data->urls())
      if (url.isLocalFile())
        paths.push_back(url.toLocalFile().toStdString());
    // Addresses that are not local files are left out and the call is made even if none remain, so
    // OnDropFiles has to cope with an empty list.
    m_pEvents->OnDropFiles(paths);
    return;
  }
  if (data->hasFormat(kDV_LibraryDragMimeType)) {
    // Only from a view of this program; the bytes are a token, never an address.
    if (!event->source())
      return;
    const QByteArray bytes = data->data(kDV_LibraryDragMimeType);
    // The copy below reads exactly 8 bytes, so shorter data is turned away; longer data is
    // accepted and the rest ignored.
    if (bytes.size() < 8)
      return;
    uint64_t token = 0;
    std::memcpy(&token, bytes.constData(), 8);
    int64_t x = 0, y = 0;
    ClientPoint(event->position(), x, y);
    // Zero means no token.
    if (token != 0)
      m_pEvents->OnDropLibraryItems(token, x, y);
    return;
  }
  if (data->hasImage()) {
    // A picture with no file behind it is saved as a temporary PNG and then takes the same path as
    // a dropped file. If the conversion, the path or the save fails, the drop ends without a call.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    CDV_Path path;
    if (image.isNull() || !CDV_Clipboard::MakeTempPngPath(path))
      return;
    const std::string file = path.GetPathString();
    if (image.save(QString::fromStdString(file), "PNG"))
      m_pEvents->OnDropFiles({file});
  }
}

// ------------------------------------------------------------------ the scroll view

CDVNS_VrimMatNSScrollView::CDVNS_VrimMatNSScrollView(QWidget* parent) : QAbstractScrollArea(parent)
{
  m_pView = new CDVNS_VrimMatNSView;
  // The scroll area takes ownership here, so m_pView stays valid for the area's lifetime and must
  // not be deleted separately.
  setViewport(m_pView);
  // The scroll area makes itself the viewport's focus proxy, which would keep the keys (tool
  // letters, arrows, Delete) from the mat: the mat takes the focus, for the area as well.
  m_pView->setFocusProxy(nullptr);
  setFocusProxy(m_pView);
  m_pView->setMouseTracking(true);
  m_pView->setAcceptDrops(true);
  SetObjectTag(this, DV_FourCC("uPgs"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFrameShape(QFrame::NoFrame);
}

CDVNS_VrimMatNSScrollView::~CDVNS_VrimMatNSScrollView()
{
  // The control's side drops its pointer to the view first, then the view forgets the control. The
  // view itself is a child widget and is deleted later, by the base class destructor.
  if (m_fnDetach)
    m_fnDetach(nullptr);
  m_pView->SetEvents(nullptr);
}

void CDVNS_VrimMatNSScrollView::AttachControl(CDV_VrimMatViewEvents* events,
                                              const std::function<void(CDV_VrimMatViewPeer*)>& attachPeer)
{
  // Has to come first: UpdateRanges asks the control for the content size and does nothing without
  // it.
  m_pView->SetEvents(events);
  // Kept for the destructor, which calls it again with null; whatever the function captures must
  // therefore outlive this scroll area.
  m_fnDetach = attachPeer;
  UpdateRanges();
  if (attachPeer)
    attachPeer(m_pView);
  m_pView->update();
}

void CDVNS_VrimMatNSScrollView::TakeKeyFocus()
{
  // In a window that is not active yet this records the mat as the window's focus widget; the
  // window gives it the focus when it becomes active (after a modal window closes, say).
  m_pView->setFocus(Qt::OtherFocusReason);
}

void CDVNS_VrimMatNSScrollView::UpdateRanges()
{
  CDV_VrimMatViewEvents* events = m_pView->GetEvents();
  if (!events || m_bUpdating)
    return;
  // Setting a range can clamp a bar's value, which reports a scroll to the control; if that leads
  // back here, the flag ends the nested call.
  m_bUpdating = true;
  int64_t w = 0, h = 0;
  events->GetContentSize(w, h);
  const QSize visible = viewport()->size();
  // Content 3000 wide in an 800 wide viewport gives a range of 0 to 2200. Content that fits gives
  // 0, and the as-needed policy then hides the bar.
  horizontalScrollBar()->setRange(0, static_cast<int>(std::max<int64_t>(0, w - visible.width())));
  verticalScrollBar()->setRange(0, static_cast<int>(std::max<int64_t>(0, h - visible.height())));
  horizontalScrollBar()->setPageStep(visible.width());
  verticalScrollBar()->setPageStep(visible.height());
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
  m_bUpdating = false;
}

void CDVNS_VrimMatNSScrollView::GetClipFrame(double& x, double& y, double& width, double& height)
{
  x = horizontalScrollBar()->value();
  y = verticalScrollBar()->value();
  width = viewport()->width();
  height = viewport()->height();
}

void CDVNS_VrimMatNSScrollView::GetScrollRange(int64_t& x, int64_t& y)
{
  x = horizontalScrollBar()->maximum();
  y = verticalScrollBar()->maximum();
}

void CDVNS_VrimMatNSScrollView::ScrollToPoint(int64_t x, int64_t y)
{
  // A bar clamps its value to its range, so the range must fit the present content before the
  // value is set.
  UpdateRanges();
  // Blocked signals keep the new position from being reported back through scrollContentsBy to the
  // control. As that method does not run, the repaint is asked for here.
  const QSignalBlocker hb(horizontalScrollBar());
  const QSignalBlocker vb(verticalScrollBar());
  horizontalScrollBar()->setValue(static_cast<int>(x));
  verticalScrollBar()->setValue(static_cast<int>(y));
  m_pView->update();
}

void CDVNS_VrimMatNSScrollView::scrollContentsBy(int, int)
{
  // Sends the bars' absolute positions, not the change Qt passes in, and repaints the whole view
  // instead of shifting its pixels.
  if (CDV_VrimMatViewEvents* events = m_pView->GetEvents())
    events->OnMatScrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
  m_pView->update();
}

void CDVNS_VrimMatNSScrollView::resizeEvent(QResizeEvent* event)
{
  QAbstractScrollArea::resizeEvent(event);
  UpdateRanges();
}

bool CDVNS_VrimMatNSScrollView::viewportEvent(QEvent* event)
{
  // The viewport handles its own events; the wheel without a zoom modifier scrolls.
  if (event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // False lets the event go on to the mat view, whose wheelEvent does the zoom. A plain wheel
    // goes to the base class, which moves the bars.
    if (wheel->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
      return false;
    return QAbstractScrollArea::viewportEvent(event);
  }
  return false;
}

// ------------------------------------------------------------------ status bar

CDVNS_VrimStatusBarView::CDVNS_VrimStatusBarView(QWidget* parent) : QWidget(parent)
{
  SetObjectTag(this, DV_FourCC("uStb"));
}

bool CDVNS_VrimStatusBarView::IsDarkPalette(const QPalette& palette)
{
  return palette.color(QPalette::Window).lightnessF() < 0.5;
}

void CDVNS_VrimStatusBarView::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  // The palette is read at each paint, so a switch between light and dark shows at the next one.
  const int level = IsDarkPalette(palette()) ? 51 : 204;
  painter.fillRect(rect(), QColor(level, level, level));
}

void RegisterMatViewClasses()
{
  // Static because its address is handed over for later use and has to stay valid after this
  // function returns.
  static CDVNS_QtKeyboardState s_state;
  SetKeyboardState(&s_state);
  RegisterNativeViewClass("CDVNS_VrimMatNSScrollView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMatNSScrollView(parent); });
  RegisterNativeViewClass("CDVNS_VrimMatNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMatNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimStatusBarView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimStatusBarView(parent); });
}

CDVNS_VrimMatNSScrollView* InstallMatScrollView(QWidget* root)
{
  QWidget* placeholder = FindWidgetByTag(root, DV_FourCC("uPgs"));
  if (!placeholder)
    return nullptr;
  // A second call finds the scroll area already in place and returns it unchanged.
  if (auto* existing = qobject_cast<CDVNS_VrimMatNSScrollView*>(placeholder))
    return existing;
  // The new scroll area brings its own view with this tag, so the old one gives it up; otherwise a
  // search by tag could find the wrong widget.
  if (QWidget* inner = FindWidgetByTag(placeholder, DV_FourCC("uPgv")))
    SetObjectTag(inner, 0);
  auto* scroll = new CDVNS_VrimMatNSScrollView(placeholder->parentWidget());
  ReplacePlaceholderView(root, DV_FourCC("uPgs"), scroll);
  return scroll;
}
