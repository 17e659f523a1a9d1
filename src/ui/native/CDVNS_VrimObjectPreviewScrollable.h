// The scrollable object preview's view: the document view of a scroll view, flipped, that paints
// by calling its control's OnDraw and passes mouse presses, releases and drags (in clip-view
// coordinates, with the device-independent modifier flags) to the control.
#pragma once

#include "ui/native/CDVNS_VrimCutLists.h"

// The view class a layout names for the preview ("CDVNS_VrimObjectPreviewScrollableNSView").
class CDVNS_VrimObjectPreviewScrollableNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimObjectPreviewScrollableNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimObjectPreviewScrollableNSView() override;
};

// Registers the peer class "CDVNS_VrimObjectPreviewScrollableNSViewControl_Impl" and the view
// class "CDVNS_VrimObjectPreviewScrollableNSView" with the layout loader.
void RegisterObjectPreviewScrollablePeers();
