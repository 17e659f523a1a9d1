/*
 * Supplies the image-effect preview's view and peer, which add nothing to their base classes but a
 * type of their own, and registers both by name so that layouts and controls can create them.
 */
#include "ui/native/CDVNS_VrimImageFxPreview.h"

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimControlImageFxPreviewNSView::CDVNS_VrimControlImageFxPreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(0, true, parent)
{
}

CDVNS_VrimControlImageFxPreviewNSView::~CDVNS_VrimControlImageFxPreviewNSView() = default;

CDVNS_VrimControlImageFxPreviewNSViewControl_Impl::CDVNS_VrimControlImageFxPreviewNSViewControl_Impl(
    CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimControlImageFxPreviewNSViewControl_Impl::~CDVNS_VrimControlImageFxPreviewNSViewControl_Impl() =
    default;

void RegisterImageFxPreviewPeers()
{
  RegisterControlPeerClass("CDVNS_VrimControlImageFxPreviewNSViewControl_Impl",
                           [](CDV_Control* control) -> CDVNS_Control_Impl* {
                             return new CDVNS_VrimControlImageFxPreviewNSViewControl_Impl(control);
                           });
  // The view is handed its parent on creation; with a non-null parent, Qt deletes it together with
  // that parent.
  RegisterNativeViewClass("CDVNS_VrimControlImageFxPreviewNSView", [](QWidget* parent) -> QWidget* {
    return new CDVNS_VrimControlImageFxPreviewNSView(parent);
  });
}
