/*
 * Hosts a control's OpenGL drawing in a Qt widget and passes mouse and wheel input to it.
 * initializeGL checks the context and lets the control set up; m_bSetUp then gates drawing,
 * resizing and release. Failures are reported to the control once, from the event loop. Sizes go
 * out in device pixels, but mouse points stay in the widget's logical units.
 */
#include "ui/native/CDVNS_VrimFoldingCardNSView.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QOpenGLContext>
#include <QtGui/QSurfaceFormat>
#include <QtGui/QWheelEvent>
#include <QtCore/QTimer>

#include <stdexcept>

#include "ui/CDV_Control.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace {

// The point of the event in view coordinates with y up, truncated.
void CardViewPoint(const QWidget* view, const QMouseEvent* event, int64_t& x, int64_t& y)
{
  const QPointF p = event->position();
  x = static_cast<int64_t>(p.x());
  // Qt counts y downward from the top, so it is subtracted from the height: in a view 200 high, y
  // = 30.4 gives 169.6, cut to 169.
  y = static_cast<int64_t>(view->height() - p.y());
}

uint64_t CardViewFlags(const QMouseEvent* event)
{
  return ModifierFlagsFromQt(event->modifiers()) & ~static_cast<uint64_t>(0xFFFF);
}

}  // namespace

CDVNS_VrimFoldingCardNSView::CDVNS_VrimFoldingCardNSView(QWidget* parent) : QOpenGLWidget(parent)
{
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setAlphaBufferSize(8);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  // The format has to be set before the widget makes its context; later changes would not reach
  // it.
  setFormat(format);
  // With tracking off, Qt sends moves only while a button is held, so OnGLMouseMove is in effect a
  // drag.
  setMouseTracking(false);
}

CDVNS_VrimFoldingCardNSView::~CDVNS_VrimFoldingCardNSView()
{
  // Must happen here, while the context still exists; the base destructor destroys it.
  ReleaseGL();
}

CDV_OpenGLViewEvents* CDVNS_VrimFoldingCardNSView::Events() const
{
  return dynamic_cast<CDV_OpenGLViewEvents*>(ControlOfView(this));
}

// Only the first failure is reported. The text is copied because the message may belong to an
// exception that is gone when the timer fires, and with `this` as its context the timer is dropped
// if the view is destroyed first.
void CDVNS_VrimFoldingCardNSView::ReportFailure(const char* message)
{
  if (m_bFailed)
    return;
  m_bFailed = true;
  // Reported after the current event: the control may close the window.
  const std::string text(message);
  QTimer::singleShot(0, this, [this, text] {
    if (CDV_OpenGLViewEvents* events = Events())
      events->OnGLSetupFailed(text.c_str());
  });
}

// Reached from the destructor and from the context's aboutToBeDestroyed; clearing m_bSetUp makes a
// second call do nothing. The context is made current so that the control can delete its GL
// objects.
void CDVNS_VrimFoldingCardNSView::ReleaseGL()
{
  if (!m_bSetUp || context() == nullptr)
    return;
  makeCurrent();
  if (CDV_OpenGLViewEvents* events = Events())
    events->OnGLRelease();
  doneCurrent();
  m_bSetUp = false;
}

void CDVNS_VrimFoldingCardNSView::initializeGL()
{
  CDV_OpenGLViewEvents* events = Events();
  if (events == nullptr || m_bFailed)
    return;
  QOpenGLContext* current = context();
  const QSurfaceFormat format = current ? current->format() : QSurfaceFormat();
  // The version pair compares major first, then minor: 3.2 fails, while 4.1 passes.
  if (current == nullptr || format.version() < qMakePair(3, 3) || format.profile() != QSurfaceFormat::CoreProfile) {
    ReportFailure("OpenGL 3.3 core is not available.");
    return;
  }
  try {
    // A false result leaves m_bSetUp false, so paintGL and resizeGL do not call the control.
    m_bSetUp = events->OnGLSetup();
  } catch (const std::exception& e) {
    ReportFailure(e.what());
    return;
  }
  // The GL objects go with the context.
  connect(current, &QOpenGLContext::aboutToBeDestroyed, this, &CDVNS_VrimFoldingCardNSView::ReleaseGL,
          Qt::UniqueConnection);
  // At a pixel ratio of 2, a view of 300 by 200 is reported as 600 by 400.
  events->OnGLResize(static_cast<int64_t>(width() * devicePixelRatioF()),
                     static_cast<int64_t>(height() * devicePixelRatioF()));
}

void CDVNS_VrimFoldingCardNSView::paintGL()
{
  CDV_OpenGLViewEvents* events = Events();
  if (events != nullptr && m_bSetUp)
    events->OnGLDraw();
}

void CDVNS_VrimFoldingCardNSView::resizeGL(int width, int height)
{
  CDV_OpenGLViewEvents* events = Events();
  if (events != nullptr && m_bSetUp)
    events->OnGLResize(static_cast<int64_t>(width * devicePixelRatioF()),
                       static_cast<int64_t>(height * devicePixelRatioF()));
}

void CDVNS_VrimFoldingCardNSView::showEvent(QShowEvent* event)
{
  QOpenGLWidget::showEvent(event);
  // A view whose context could not be made never gets initializeGL: say so once shown.
  QTimer::singleShot(0, this, [this] {
    // Tested again when the timer fires, since the view may have been set up, hidden or marked as
    // failed since it was shown.
    if (!m_bSetUp && !m_bFailed && isVisible() && (context() == nullptr || !context()->isValid()))
      ReportFailure("No OpenGL context could be made.");
  });
}

void CDVNS_VrimFoldingCardNSView::mousePressEvent(QMouseEvent* event)
{
  setFocus(Qt::MouseFocusReason);
  // A press with Control does nothing; a double click does not start a drag.
  CDV_OpenGLViewEvents* events = Events();
  // Qt on macOS reports the Control key as MetaModifier. The double-click test is needed because
  // Qt's default double-click handler calls mousePressEvent.
  if (events == nullptr || (event->modifiers() & Qt::MetaModifier) != 0 || event->type() == QEvent::MouseButtonDblClick)
    return;
  int64_t x = 0, y = 0;
  CardViewPoint(this, event, x, y);
  events->OnGLMouseDown(x, y, CardViewFlags(event));
}

void CDVNS_VrimFoldingCardNSView::mouseReleaseEvent(QMouseEvent* event)
{
  // Releases are not filtered like presses, so the control can get OnGLMouseUp without a preceding
  // OnGLMouseDown.
  if (CDV_OpenGLViewEvents* events = Events()) {
    int64_t x = 0, y = 0;
    CardViewPoint(this, event, x, y);
    events->OnGLMouseUp(x, y, CardViewFlags(event));
  }
}

void CDVNS_VrimFoldingCardNSView::mouseMoveEvent(QMouseEvent* event)
{
  if (CDV_OpenGLViewEvents* events = Events()) {
    int64_t x = 0, y = 0;
    CardViewPoint(this, event, x, y);
    events->OnGLMouseMove(x, y, CardViewFlags(event));
    update();
  }
}

void CDVNS_VrimFoldingCardNSView::wheelEvent(QWheelEvent* event)
{
  if (CDV_OpenGLViewEvents* events = Events()) {
    // angleDelta is in eighths of a degree; one notch of a common mouse wheel gives 120.
    events->OnGLScroll(event->angleDelta().y());
    update();
  }
}

CDVNS_VrimFoldingCardPreviewNSViewControl_Impl::CDVNS_VrimFoldingCardPreviewNSViewControl_Impl(CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimFoldingCardPreviewNSViewControl_Impl::~CDVNS_VrimFoldingCardPreviewNSViewControl_Impl() = default;

void RegisterFoldingCardPreviewPeers()
{
  RegisterControlPeerClass(kDV_PeerClassOpenGLView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimFoldingCardPreviewNSViewControl_Impl(control);
  });
  RegisterNativeViewClass(kVrimFoldingCardViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimFoldingCardNSView(parent); });
}
