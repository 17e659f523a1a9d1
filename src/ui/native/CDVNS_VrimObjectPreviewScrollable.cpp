#include "ui/native/CDVNS_VrimObjectPreviewScrollable.h"

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimObjectPreviewScrollableNSView::CDVNS_VrimObjectPreviewScrollableNSView(QWidget* parent)
    : CDVNS_VrimCutListNSView(parent)
{
}

CDVNS_VrimObjectPreviewScrollableNSView::~CDVNS_VrimObjectPreviewScrollableNSView() = default;

void RegisterObjectPreviewScrollablePeers()
{
  RegisterControlPeerClass("CDVNS_VrimObjectPreviewScrollableNSViewControl_Impl",
                           [](CDV_Control* control) -> CDVNS_Control_Impl* {
                             return new CDVNS_CustomViewControl_Impl(control);
                           });
  RegisterNativeViewClass("CDVNS_VrimObjectPreviewScrollableNSView", [](QWidget* parent) -> QWidget* {
    return new CDVNS_VrimObjectPreviewScrollableNSView(parent);
  });
}
