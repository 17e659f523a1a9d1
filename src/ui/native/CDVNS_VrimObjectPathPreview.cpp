/*
 * Supplies the object path preview's view and peer, both of which take their whole behaviour from
 * the custom view bases, and registers their factories by name. The peer is created for a control,
 * the view for a parent widget.
 */
#include "ui/native/CDVNS_VrimObjectPathPreview.h"

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

// The option word is 0, so unlike the tab strip this view asks for neither kPassMouseDown nor
// kLeftButtonOnly.
CDVNS_VrimControlObjectPathPreviewNSView::CDVNS_VrimControlObjectPathPreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(0, true, parent)
{
}

CDVNS_VrimControlObjectPathPreviewNSView::~CDVNS_VrimControlObjectPathPreviewNSView() = default;

CDVNS_VrimObjectPathPreviewNSViewControl_Impl::CDVNS_VrimObjectPathPreviewNSViewControl_Impl(CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimObjectPathPreviewNSViewControl_Impl::~CDVNS_VrimObjectPathPreviewNSViewControl_Impl() = default;

void RegisterObjectPathPreviewPeers()
{
  RegisterControlPeerClass("CDVNS_VrimObjectPathPreviewNSViewControl_Impl",
                           [](CDV_Control* control) -> CDVNS_Control_Impl* {
                             return new CDVNS_VrimObjectPathPreviewNSViewControl_Impl(control);
                           });
  RegisterNativeViewClass("CDVNS_VrimControlObjectPathPreviewNSView", [](QWidget* parent) -> QWidget* {
    return new CDVNS_VrimControlObjectPathPreviewNSView(parent);
  });
}
