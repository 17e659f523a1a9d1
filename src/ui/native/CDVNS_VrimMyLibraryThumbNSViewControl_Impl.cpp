// The peer of the library thumbnail grids and the registration of their views.

#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"

#include "ui/native/CDVNS_VrimMyLibraryThumbNSView_Fonts.h"
#include "ui/native/CDVNS_VrimMyLibraryThumbNSView_MyLib.h"
#include "ui/native/CDVNS_VrimMyLibraryThumbNSView_Projects.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace {
// Null when the peer's view is of another kind, which is why each caller tests the result before
// using it.
CDVNS_VrimMyLibraryThumbNSView* ViewOf(const CDVNS_Control_Impl* peer)
{
  return dynamic_cast<CDVNS_VrimMyLibraryThumbNSView*>(AsWidget(peer->GetView()));
}
}  // namespace

CDVNS_VrimMyLibraryThumbNSViewControl_Impl::CDVNS_VrimMyLibraryThumbNSViewControl_Impl(CDV_Control* control)
    : CDVNS_Control_Impl(control)
{
}

CDVNS_VrimMyLibraryThumbNSViewControl_Impl::~CDVNS_VrimMyLibraryThumbNSViewControl_Impl()
{
  // The base part of the peer still exists here, so the view can be reached; a view that outlives
  // the peer stops ticking.
  if (CDVNS_VrimMyLibraryThumbNSView* view = ViewOf(this))
    view->KillHoverTimer();
}

bool CDVNS_VrimMyLibraryThumbNSViewControl_Impl::AttachView(CDV_NativeView view)
{
  // The kind is checked before binding, so a refused view never gets as far as BindView.
  if (!dynamic_cast<CDVNS_VrimMyLibraryThumbNSView*>(AsWidget(view)))
    return false;
  return BindView(view);
}

bool CDVNS_VrimMyLibraryThumbNSViewControl_Impl::HasHoverTimer()
{
  CDVNS_VrimMyLibraryThumbNSView* view = ViewOf(this);
  // Tells whether the view was built with a hover timer, not whether it runs; false without a
  // view.
  return view && view->HasHoverTimer();
}

void CDVNS_VrimMyLibraryThumbNSViewControl_Impl::StartHoverTimer()
{
  // The view itself ignores the call when it was built without a hover timer, so callers needn't
  // ask HasHoverTimer first.
  if (CDVNS_VrimMyLibraryThumbNSView* view = ViewOf(this))
    view->StartHoverTimer();
}

void CDVNS_VrimMyLibraryThumbNSViewControl_Impl::KillHoverTimer()
{
  if (CDVNS_VrimMyLibraryThumbNSView* view = ViewOf(this))
    view->KillHoverTimer();
}

bool CDVNS_VrimMyLibraryThumbNSViewControl_Impl::IsHoverTimerRunning()
{
  CDVNS_VrimMyLibraryThumbNSView* view = ViewOf(this);
  return view && view->IsHoverTimerRunning();
}

void CDVNS_VrimMyLibraryThumbNSViewControl_Impl::DragDropStart(uint64_t token, const CDV_CGImageRef& picture,
                                                               double left, double top)
{
  // Returns only when the native drag is over, because the view runs it in a nested event loop;
  // the grid's DragEnded has been called by then.
  if (CDVNS_VrimMyLibraryThumbNSView* view = ViewOf(this))
    view->DragDropStart(token, picture, left, top);
}

void RegisterLibraryThumbViews()
{
  // One peer class serves all three views, whose differences lie in their constructor flags: hover
  // timer and drag for MyLib, drag alone for Projects, neither for Fonts.
  RegisterControlPeerClass(kDV_PeerClassLibraryThumbView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimMyLibraryThumbNSViewControl_Impl(control);
  });
  RegisterNativeViewClass("CDVNS_VrimMyLibraryThumbNSView_MyLib",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMyLibraryThumbNSView_MyLib(parent); });
  RegisterNativeViewClass("CDVNS_VrimMyLibraryThumbNSView_Projects", [](QWidget* parent) -> QWidget* {
    return new CDVNS_VrimMyLibraryThumbNSView_Projects(parent);
  });
  RegisterNativeViewClass("CDVNS_VrimMyLibraryThumbNSView_Fonts",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMyLibraryThumbNSView_Fonts(parent); });
}
