#include "ui/native/CDVNS_VrimObjectPreview.h"

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimObjectPreviewNSView::CDVNS_VrimObjectPreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(0, true, parent)
{
}

CDVNS_VrimObjectPreviewNSView::~CDVNS_VrimObjectPreviewNSView() = default;

CDVNS_VrimObjectPreviewNSViewControl_Impl::CDVNS_VrimObjectPreviewNSViewControl_Impl(CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimObjectPreviewNSViewControl_Impl::~CDVNS_VrimObjectPreviewNSViewControl_Impl() = default;

void RegisterObjectPreviewPeers()
{
  RegisterControlPeerClass("CDVNS_VrimObjectPreviewNSViewControl_Impl", [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimObjectPreviewNSViewControl_Impl(control);
  });
  RegisterNativeViewClass("CDVNS_VrimObjectPreviewNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimObjectPreviewNSView(parent); });
}
