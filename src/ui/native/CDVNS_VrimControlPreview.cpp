/*
 * Links the preview control to the layout loader: one registration makes the shared custom-view
 * peer for a control, the other makes the view widget, which adds no drawing or input code to its
 * base class.
 */
#include "ui/native/CDVNS_VrimControlPreview.h"

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_VrimControlPreview.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimControlPreviewNSView::CDVNS_VrimControlPreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(0, true, parent)
{
}

CDVNS_VrimControlPreviewNSView::~CDVNS_VrimControlPreviewNSView() = default;

void RegisterControlPreviewPeers()
{
  RegisterControlPeerClass(kDV_PeerClassControlPreview, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  RegisterNativeViewClass(kDV_ControlPreviewViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimControlPreviewNSView(parent); });
}
