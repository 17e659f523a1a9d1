// The scrollable object preview's view: the document view of a scroll view, flipped, that paints
// by calling its control's OnDraw and passes mouse presses, releases and drags (in clip-view
// coordinates, with the device-independent modifier flags) to the control: those of the first
// button as the plain mouse events, those of the second (right) button as the other-mouse events.
#pragma once

#include "ui/native/CDVNS_VrimCutLists.h"

// The view class a layout names for the preview ("CDVNS_VrimObjectPreviewScrollableNSView").
class CDVNS_VrimObjectPreviewScrollableNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimObjectPreviewScrollableNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimObjectPreviewScrollableNSView() override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  // Hands a second-button event to the control's handler; false when there is no control.
  bool DeliverOther(void (CDV_CustomViewEvents::*handler)(int64_t, int64_t, uint64_t), QMouseEvent* event);
};

// Registers the peer class "CDVNS_VrimObjectPreviewScrollableNSViewControl_Impl" and the view
// class "CDVNS_VrimObjectPreviewScrollableNSView" with the layout loader.
void RegisterObjectPreviewScrollablePeers();
