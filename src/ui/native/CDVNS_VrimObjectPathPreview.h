// The object path preview view: the native view of the path preview control, which draws the
// outlines of objects fitted into the view. A flipped view (top-left origin, y down) that paints
// by calling its control's OnDraw and passes no mouse events; while no control is attached it
// paints only its own background.
#pragma once

#include "ui/native/CDVNS_CustomView.h"

// The view class a layout names for the path preview ("CDVNS_VrimControlObjectPathPreviewNSView").
class CDVNS_VrimControlObjectPathPreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlObjectPathPreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimControlObjectPathPreviewNSView() override;
};

// The path preview control's peer, made with the control it serves: attaching a view binds the
// view to that control (answering whether a view was given); detaching unbinds it.
class CDVNS_VrimObjectPathPreviewNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimObjectPathPreviewNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimObjectPathPreviewNSViewControl_Impl() override;
};

// Registers the peer class "CDVNS_VrimObjectPathPreviewNSViewControl_Impl" and the view class
// "CDVNS_VrimControlObjectPathPreviewNSView" with the layout loader.
void RegisterObjectPathPreviewPeers();
