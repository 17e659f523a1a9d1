/*
 * Maps toolkit cursor kinds, cursor records and image files to Qt cursors and shows them either on
 * one widget or across the application. A plain cursor goes to the widget under the pointer at the
 * moment of the call. A global cursor takes two routes at once: an overlay on the content view of
 * each eligible window, and one application override cursor tracked by m_bOverride. Native handles
 * are QCursor pointers; widgets and the application keep copies, so showing a cursor leaves its
 * handle to be released separately.
 */
#include "ui/native/CDVNS_Cursor.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>

#include "ui/native/CDVNS_Native.h"

namespace {

// The view a cursor shown "now" goes to: the one under the pointer.
QWidget* ViewUnderPointer()
{
  return QApplication::widgetAt(QCursor::pos());
}

// Windows that carry the global cursor: ordinary windows and dialogs, not panels (tool
// windows), pop-ups or tool tips.
bool TakesGlobalCursor(QWidget* window)
{
  if (window == nullptr || !window->isWindow() || qobject_cast<QMenu*>(window) != nullptr)
    return false;
  // The type is compared whole rather than tested for the Window bit, because Qt's tool, pop-up
  // and tool tip types contain that bit too.
  const Qt::WindowType type = window->windowType();
  return type == Qt::Window || type == Qt::Dialog;
}

}  // namespace

bool StandardCursorShape(int32_t kind, Qt::CursorShape& shape)
{
  switch (kind) {
    case kDV_CursorArrow: shape = Qt::ArrowCursor; return true;
    case kDV_CursorCrosshair: shape = Qt::CrossCursor; return true;
    case kDV_CursorOpenHand: shape = Qt::OpenHandCursor; return true;
    case kDV_CursorIBeam: shape = Qt::IBeamCursor; return true;
    case kDV_CursorResizeUpDown: shape = Qt::SizeVerCursor; return true;
    case kDV_CursorResizeLeftRight: shape = Qt::SizeHorCursor; return true;
    default: return false;
  }
}

bool ApplyCursorToWidget(const CDV_Cursor* cursor, QWidget* widget)
{
  if (cursor == nullptr || widget == nullptr)
    return false;
  // A custom cursor wins over the kind, so a record that has both never reaches the shape lookup.
  if (QCursor* custom = AsQCursor(cursor->GetNativeCursor())) {
    widget->setCursor(*custom);
    return true;
  }
  Qt::CursorShape shape = Qt::ArrowCursor;
  if (!StandardCursorShape(cursor->GetKind(), shape))
    return false;
  widget->setCursor(shape);
  return true;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_GlobalCursorView
// ---------------------------------------------------------------------------------------------

CDVNS_GlobalCursorView::CDVNS_GlobalCursorView(QWidget* parent) : QWidget(parent), m_GlobalCursor(Qt::CrossCursor)
{
  // Clicks reach the views below: an overlay that took them would leave the window dead.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setCursor(m_GlobalCursor);
  if (parent != nullptr) {
    setGeometry(parent->rect());
    // A child widget without a layout does not follow its parent's size by itself; watching the
    // parent's events is what keeps the overlay covering it.
    parent->installEventFilter(this);
  }
}

CDVNS_GlobalCursorView::~CDVNS_GlobalCursorView() = default;

void CDVNS_GlobalCursorView::SetGlobalCursor(const QCursor& cursor)
{
  m_GlobalCursor = cursor;
  // An overlay without a parent is its own window; it only stores the cursor until cursorUpdate is
  // called.
  if (window() != this)
    cursorUpdate();
}

void CDVNS_GlobalCursorView::cursorUpdate()
{
  setCursor(m_GlobalCursor);
}

bool CDVNS_GlobalCursorView::eventFilter(QObject* watched, QEvent* event)
{
  // Qt sends the resize event after the parent has its new geometry, so rect() is already the new
  // size. The event is passed on, and the parent still handles it.
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// CDVNS_QtCursorServices
// ---------------------------------------------------------------------------------------------

CDVNS_QtCursorServices::CDVNS_QtCursorServices() : m_bOverride(false) {}

CDVNS_QtCursorServices::~CDVNS_QtCursorServices() = default;

bool CDVNS_QtCursorServices::SetStandardCursor(int32_t kind)
{
  Qt::CursorShape shape = Qt::ArrowCursor;
  if (!StandardCursorShape(kind, shape))
    return false;
  if (QWidget* view = ViewUnderPointer())
    view->setCursor(shape);
  // True means the kind has a shape; it is also returned when no widget of the application lies
  // under the pointer.
  return true;
}

CDV_NativeCursor CDVNS_QtCursorServices::CreateCursorFromImageFile(const char* path, int64_t hotX, int64_t hotY)
{
  if (path == nullptr || path[0] == '\0')
    return nullptr;
  const QImage image(QString::fromUtf8(path));
  if (image.isNull())
    return nullptr;
  const QPixmap picture = QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  // Clamped as 64-bit values before the cast, so a huge hot spot cannot wrap when narrowed. In a
  // picture 32 pixels wide, 40 becomes 31 and -3 becomes 0.
  const int x = static_cast<int>(std::clamp<int64_t>(hotX, 0, picture.width() - 1));
  const int y = static_cast<int>(std::clamp<int64_t>(hotY, 0, picture.height() - 1));
  // The new cursor belongs to the caller, who gives it back through ReleaseCursor.
  return AsNativeCursor(new QCursor(picture, x, y));
}

void CDVNS_QtCursorServices::ReleaseCursor(CDV_NativeCursor cursor)
{
  delete AsQCursor(cursor);
}

void CDVNS_QtCursorServices::SetCursor(CDV_NativeCursor cursor)
{
  QCursor* native = AsQCursor(cursor);
  if (native == nullptr)
    return;
  if (QWidget* view = ViewUnderPointer())
    view->setCursor(*native);
}

void CDVNS_QtCursorServices::SetGlobalCursor(CDV_NativeCursor cursor)
{
  QCursor* native = AsQCursor(cursor);
  if (native == nullptr)
    return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!TakesGlobalCursor(window))
      continue;
    QWidget* content = ContentViewOf(window);
    // Looking for an existing overlay first keeps one per content view, however often the global
    // cursor changes.
    auto* overlay = content->findChild<CDVNS_GlobalCursorView*>(QString(), Qt::FindDirectChildrenOnly);
    if (overlay == nullptr) {
      overlay = new CDVNS_GlobalCursorView(content);
      overlay->show();
    }
    // Raised on each call, because siblings created since the last one would otherwise lie above
    // the overlay.
    overlay->raise();
    overlay->SetGlobalCursor(*native);
  }
  // Qt keeps override cursors on a stack. Changing the top entry instead of pushing another keeps
  // just one from here, so the single restore in RemoveGlobalCursor undoes any number of calls.
  if (m_bOverride) {
    QGuiApplication::changeOverrideCursor(*native);
  } else {
    QGuiApplication::setOverrideCursor(*native);
    m_bOverride = true;
  }
}

void CDVNS_QtCursorServices::RemoveGlobalCursor()
{
  // Searches every top-level widget at any depth, without the TakesGlobalCursor filter, so an
  // overlay is found even if its window's type has changed since. findChildren returns a separate
  // list, which makes deleting inside the loop possible.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (CDVNS_GlobalCursorView* overlay : window->findChildren<CDVNS_GlobalCursorView*>())
      delete overlay;
  }
  if (m_bOverride) {
    QGuiApplication::restoreOverrideCursor();
    m_bOverride = false;
  }
}

CDVNS_QtCursorServices& GetQtCursorServices()
{
  static auto* services = new CDVNS_QtCursorServices;  // kept for the process's life
  return *services;
}

void RegisterCursorServices()
{
  SetCursorServices(&GetQtCursorServices());
}
