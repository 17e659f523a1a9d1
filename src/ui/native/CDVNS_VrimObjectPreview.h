// The object preview view: the native view of the object preview control. A flipped view
// (top-left origin) that paints by calling its control's OnDraw and passes no mouse events; while
// no control is attached it paints only its own background.
#pragma once

#include "ui/native/CDVNS_CustomView.h"

// The view class a layout names for the preview ("CDVNS_VrimObjectPreviewNSView").
class CDVNS_VrimObjectPreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimObjectPreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimObjectPreviewNSView() override;
};

// The preview control's peer: attaching a view binds it to the control, detaching unbinds it so
// that a late redraw never reaches the control.
class CDVNS_VrimObjectPreviewNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimObjectPreviewNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimObjectPreviewNSViewControl_Impl() override;
};

// Registers the peer class "CDVNS_VrimObjectPreviewNSViewControl_Impl" and the view class
// "CDVNS_VrimObjectPreviewNSView" with the layout loader.
void RegisterObjectPreviewPeers();
