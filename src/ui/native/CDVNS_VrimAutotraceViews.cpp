/*
 * Connects a window with two scrolled content views to the toolkit-independent controls behind
 * them. Mouse events on a content view are converted to whole coordinates and passed to the
 * control bound to it, and scrolling makes the bound content refresh and redraw. The window
 * controller subscribes to both scroll views in windowDidLoad, after the dialog's own setup, and
 * has to unsubscribe in OnWindowWillClose, because the callbacks hold a pointer to it. The
 * registration function at the end makes the views, their peers and the controller available by
 * class name.
 */
#include "ui/native/CDVNS_VrimAutotraceViews.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>

#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DialogFirstActivation.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace
{

// The tags work in pairs, one for a scroll view and one for the content inside it;
// GetNativeControl and windowDidLoad both depend on this pairing.
constexpr int64_t kTagPaletteScroll = DV_FourCC("uPls");
constexpr int64_t kTagPalette = DV_FourCC("uPlv");
constexpr int64_t kTagPreviewScroll = DV_FourCC("uPrs");
constexpr int64_t kTagPreview = DV_FourCC("uPrv");

// Null when the view has no control or when its control does not implement the event interface, so
// callers have to test the result.
CDV_CustomViewEvents* EventsOf(const QWidget* view)
{
  return dynamic_cast<CDV_CustomViewEvents*>(ControlOfView(view));
}

// The handler is passed as a member pointer so that presses, releases, moves and drags share one
// conversion. Without a receiver nothing is called and the event is not touched.
void Deliver(CDVNS_NSScrollContentView* view, void (CDV_CustomViewEvents::*handler)(int64_t, int64_t, uint64_t),
             QMouseEvent* event, bool withFlags)
{
  CDV_CustomViewEvents* events = EventsOf(view);
  if (events == nullptr)
    return;
  // The fractions are cut towards zero below, so 12.7 becomes 12 and -0.4 becomes 0.
  const QPointF point = view->GetMouseLocationInClipView(event);
  // The mask keeps bits 16 to 31 and clears the rest: 0x00020001 is passed on as 0x00020000.
  // Callers that want no modifiers get 0.
  const uint64_t flags = withFlags ? ModifierFlagsFromQt(event->modifiers()) & 0xFFFF0000u : 0;
  (events->*handler)(static_cast<int64_t>(std::trunc(point.x())), static_cast<int64_t>(std::trunc(point.y())), flags);
  // An accepted event is not offered to the parent widget as well.
  event->accept();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Views
// ---------------------------------------------------------------------------------------------

CDVNS_VrimAutotraceScrolledView::CDVNS_VrimAutotraceScrolledView(QWidget* parent) : CDVNS_VrimCutListNSView(parent) {}

CDVNS_VrimAutotraceScrolledView::~CDVNS_VrimAutotraceScrolledView() = default;

CDVNS_VrimAutotracePreviewNSView::CDVNS_VrimAutotracePreviewNSView(QWidget* parent)
    : CDVNS_VrimAutotraceScrolledView(parent)
{
  // Moves without a pressed button reach the preview too (the brush outline follows them).
  setMouseTracking(true);
}

CDVNS_VrimAutotracePreviewNSView::~CDVNS_VrimAutotracePreviewNSView() = default;

void CDVNS_VrimAutotracePreviewNSView::mousePressEvent(QMouseEvent* event)
{
  // Focus is taken before the handler runs, so key presses after the click go to this view.
  setFocus(Qt::MouseFocusReason);
  Deliver(this, &CDV_CustomViewEvents::OnViewMouseDown, event, true);
}

void CDVNS_VrimAutotracePreviewNSView::mouseReleaseEvent(QMouseEvent* event)
{
  Deliver(this, &CDV_CustomViewEvents::OnViewMouseUp, event, true);
}

void CDVNS_VrimAutotracePreviewNSView::mouseMoveEvent(QMouseEvent* event)
{
  // The test looks at the buttons held during the move, not at one that changed: moving with the
  // left button down is a drag, and moving with none down is a plain move.
  if (event->buttons() == Qt::NoButton)
    Deliver(this, &CDV_CustomViewEvents::OnViewMouseMoved, event, true);
  else
    Deliver(this, &CDV_CustomViewEvents::OnViewMouseDragged, event, true);
}

void CDVNS_VrimAutotracePreviewNSView::leaveEvent(QEvent* event)
{
  QWidget::leaveEvent(event);
  // Drops a cursor shape set on this view, so that the parent's shape applies until a new one is
  // set.
  unsetCursor();
}

CDVNS_VrimAutotracePaletteNSView::CDVNS_VrimAutotracePaletteNSView(QWidget* parent)
    : CDVNS_VrimAutotraceScrolledView(parent)
{
}

CDVNS_VrimAutotracePaletteNSView::~CDVNS_VrimAutotracePaletteNSView() = default;

// Only presses are forwarded here, with the flags fixed at 0; moves and releases keep the
// inherited handling.
void CDVNS_VrimAutotracePaletteNSView::mousePressEvent(QMouseEvent* event)
{
  setFocus(Qt::MouseFocusReason);
  Deliver(this, &CDV_CustomViewEvents::OnViewMouseDown, event, false);
}

// ---------------------------------------------------------------------------------------------
// The window controller
// ---------------------------------------------------------------------------------------------

CDVNS_VrimAutotraceWindowController::CDVNS_VrimAutotraceWindowController(const QString& className, QWidget* layout)
    : CDVNS_WindowController(className, layout)
{
}

CDVNS_VrimAutotraceWindowController::~CDVNS_VrimAutotraceWindowController() = default;

QWidget* CDVNS_VrimAutotraceWindowController::GetNativeControl(int64_t id)
{
  // The special views carry their tags in the layout; the two content views, once they are their
  // scroll views' document views, are found through those.
  if (id == kTagPreview || id == kTagPalette) {
    // When the scroll view is missing or still empty, control falls through to the ordinary lookup
    // by the content's own tag.
    if (CDVNS_NSScrollView* scroll = ScrollViewByTag(id == kTagPreview ? kTagPreviewScroll : kTagPaletteScroll))
      if (scroll->widget() != nullptr)
        return scroll->widget();
  }
  return CDVNS_ControllerBase::GetNativeControl(id);
}

// Calls the base lookup directly, bypassing the override above. The result is null when the tag is
// absent or belongs to another kind of view.
CDVNS_NSScrollView* CDVNS_VrimAutotraceWindowController::ScrollViewByTag(int64_t id)
{
  return qobject_cast<CDVNS_NSScrollView*>(CDVNS_ControllerBase::GetNativeControl(id));
}

void CDVNS_VrimAutotraceWindowController::windowDidLoad()
{
  CDVNS_WindowController::windowDidLoad();
  // The dialog sets itself up before the scroll callbacks below exist, so scrolling done during
  // OnInitDialog does not reach ScrollViewBoundsChanged. Without a dialog the scroll views are
  // still wired.
  if (m_pCPPDlg != nullptr)
    m_pCPPDlg->OnInitDialog();
  const int64_t pairs[2][2] = {{kTagPreviewScroll, kTagPreview}, {kTagPaletteScroll, kTagPalette}};
  for (const auto& pair : pairs) {
    CDVNS_NSScrollView* scroll = ScrollViewByTag(pair[0]);
    if (scroll == nullptr)
      continue;
    // Content of another class is not assigned, but its scroll view is watched all the same.
    if (auto* content = qobject_cast<CDVNS_NSScrollContentView*>(scroll->widget()))
      scroll->AssignNSScrollContentView(content);
    // The first argument identifies the subscriber; OnWindowWillClose passes the same pointer to
    // remove the callback.
    scroll->SetOnScrollChangedNotification(this, [this](CDVNS_NSScrollView* s) { ScrollViewBoundsChanged(s); });
  }
}

void CDVNS_VrimAutotraceWindowController::ScrollViewBoundsChanged(CDVNS_NSScrollView* scrollView)
{
  if (scrollView == nullptr)
    return;
  // The scroll view handles its own change first, and the content is refreshed after that. A
  // scroll view without a suitable control or content stops here.
  scrollView->OnScrollChangedNotification();
  // The content draws the rows or pixels now in view.
  if (auto* scroll = dynamic_cast<CDV_ControlScrollView*>(scrollView->GetCPPControl()))
    if (CDV_ControlScrollViewContent* content = scroll->GetContent()) {
      content->Refresh(false);
      content->Redraw();
    }
}

void CDVNS_VrimAutotraceWindowController::OnWindowWillClose()
{
  // Unsubscribing comes before the base class closes the window, so scroll changes during closing
  // no longer call this controller.
  for (int64_t tag : {kTagPreviewScroll, kTagPaletteScroll})
    if (CDVNS_NSScrollView* scroll = ScrollViewByTag(tag))
      scroll->RemoveOnScrollChangedNotification(this);
  CDVNS_WindowController::OnWindowWillClose();
}

bool CDVNS_VrimAutotraceWindowController::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == PeekRootView() && event->type() == QEvent::WindowActivate) {
    // The post-increment lets only the first activation through: the count reads 0 then, and 1, 2
    // and so on later. It advances even when the dialog does not implement the first-activation
    // interface.
    if (m_BecomeKeyCount++ == 0)
      if (auto* first = dynamic_cast<CDV_DialogFirstActivation*>(m_pCPPDlg))
        first->OnFirstActivation();
  }
  // The activation is only noted here; the base class still decides what becomes of the event.
  return CDVNS_WindowController::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------------------------

void RegisterAutotraceWindowPeers(const char* controllerClass)
{
  // Both view classes use the same peer, so one factory is registered under two names.
  auto customPeer = [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_CustomViewControl_Impl(control); };
  RegisterControlPeerClass("CDVNS_VrimAutotracePreviewNSViewControl_Impl", customPeer);
  RegisterControlPeerClass("CDVNS_VrimAutotracePaletteNSViewControl_Impl", customPeer);
  RegisterNativeViewClass("CDVNS_VrimAutotracePreviewNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimAutotracePreviewNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimAutotracePaletteNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimAutotracePaletteNSView(parent); });
  // The controller's name comes from the caller, so several window classes can share this
  // controller; the name requested is handed on to its constructor.
  RegisterNativeControllerClass(controllerClass, CDV_ControllerKind::Window,
                                [](const QString& className, QWidget* layout) -> CDVNS_ControllerBase* {
                                  return new CDVNS_VrimAutotraceWindowController(className, layout);
                                });
}
