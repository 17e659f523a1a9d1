// The native view of the image-effect preview control: a flipped view (top-left origin) that
// paints by calling its control's OnDraw, which copies the control's off-screen buffer; while no
// control is attached it paints only its own background.
#pragma once

#include "ui/native/CDVNS_CustomView.h"

// The view class a layout names for the preview ("CDVNS_VrimControlImageFxPreviewNSView").
class CDVNS_VrimControlImageFxPreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlImageFxPreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimControlImageFxPreviewNSView() override;
};

// The preview control's peer: attaching a view binds it to the control, detaching unbinds it so
// that a late redraw never reaches the control.
class CDVNS_VrimControlImageFxPreviewNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimControlImageFxPreviewNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimControlImageFxPreviewNSViewControl_Impl() override;
};

// Registers the peer class "CDVNS_VrimControlImageFxPreviewNSViewControl_Impl" and the view
// class "CDVNS_VrimControlImageFxPreviewNSView" with the layout loader.
void RegisterImageFxPreviewPeers();
