#include "ui/native/CDVNS_VrimScanCutViews.h"

#include <QtGui/QResizeEvent>

#include "ui/CDV_Control.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimScanCutPreviewNSView::CDVNS_VrimScanCutPreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kPassMouseUpAndDrag | kTakesFocus, true, parent)
{
}

CDVNS_VrimScanCutZoomPreviewNSView::CDVNS_VrimScanCutZoomPreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(0, true, parent)
{
}

void CDVNS_VrimScanCutZoomPreviewNSView::resizeEvent(QResizeEvent* event)
{
  CDVNS_CustomDrawnView::resizeEvent(event);
  // The magnifier draws into a surface of the view's size.
  if (CDV_Control* control = GetCPPControl())
    control->OnSize(width(), height());
}

void RegisterScanCutViewPeers()
{
  auto peer = [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_CustomViewControl_Impl(control); };
  RegisterControlPeerClass("CDVNS_VrimScanCutPreviewNSViewControl_Impl", peer);
  RegisterControlPeerClass("CDVNS_VrimScanCutZoomPreviewNSViewControl_Impl", peer);
  RegisterNativeViewClass("CDVNS_VrimScanCutPreviewNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimScanCutPreviewNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimScanCutZoomPreviewNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimScanCutZoomPreviewNSView(parent); });
}
