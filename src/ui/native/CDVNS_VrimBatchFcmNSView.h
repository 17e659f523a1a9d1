// The drop area of the batch FCM window: takes drags of local files and folders and hands each
// dropped item to the window's dialog (CDV_Dialog::OnDropFile), one after the other. Drags
// without a local file, and drags that start inside the view, are not taken.
#pragma once

#include "ui/native/CDVNS_CustomView.h"

class QDragEnterEvent;
class QDropEvent;

class CDVNS_VrimBatchFcmNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimBatchFcmNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimBatchFcmNSView() override;

protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// The drop control's peer.
class CDVNS_VrimBatchFcmNSView_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimBatchFcmNSView_Impl(CDV_Control* control);
  ~CDVNS_VrimBatchFcmNSView_Impl() override;
};

// Registers the peer class "CDVNS_VrimBatchFcmNSView_Impl" and the view class
// "CDVNS_VrimBatchFcmNSView" with the layout loader.
void RegisterBatchFcmPeers();
