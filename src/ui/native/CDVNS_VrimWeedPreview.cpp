/*
 * Supplies a custom-drawn view and its control peer, both adding only constructor settings to
 * their bases, and registers a factory for each under its class name.
 */
#include "ui/native/CDVNS_VrimWeedPreview.h"

#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimWeedPreviewNSView::CDVNS_VrimWeedPreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kPassMouseUpAndDrag | kTakesFocus, true, parent)
{
}

CDVNS_VrimWeedPreviewNSView::~CDVNS_VrimWeedPreviewNSView() = default;

CDVNS_VrimWeedPreviewNSViewControl_Impl::CDVNS_VrimWeedPreviewNSViewControl_Impl(CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimWeedPreviewNSViewControl_Impl::~CDVNS_VrimWeedPreviewNSViewControl_Impl() = default;

void RegisterWeedPreviewPeers()
{
  // Both factories return a new object for each call; the strings are lookup keys, so renaming a
  // class must not change them unnoticed.
  RegisterControlPeerClass("CDVNS_VrimWeedPreviewNSViewControl_Impl", [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimWeedPreviewNSViewControl_Impl(control);
  });
  RegisterNativeViewClass("CDVNS_VrimWeedPreviewNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimWeedPreviewNSView(parent); });
}
