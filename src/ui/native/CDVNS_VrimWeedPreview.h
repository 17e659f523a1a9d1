// The weeding preview's view: a flipped view (top-left origin) that paints by calling its
// control's OnDraw and passes presses, releases and drags to it; a press makes it the focused
// view. While no control is attached it paints only its own background.
#pragma once

#include "ui/native/CDVNS_CustomView.h"

// The view class a layout names for the preview ("CDVNS_VrimWeedPreviewNSView").
class CDVNS_VrimWeedPreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimWeedPreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimWeedPreviewNSView() override;
};

// The preview control's peer.
class CDVNS_VrimWeedPreviewNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimWeedPreviewNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimWeedPreviewNSViewControl_Impl() override;
};

// Registers the peer class "CDVNS_VrimWeedPreviewNSViewControl_Impl" and the view class
// "CDVNS_VrimWeedPreviewNSView" with the layout loader.
void RegisterWeedPreviewPeers();
