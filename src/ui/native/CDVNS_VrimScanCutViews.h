// The views of the scan-and-cut window: the preview with its handles (flipped; presses, drags
// and releases go to its control, a press takes the keyboard) and the magnifier (flipped; it
// only shows what its control draws, and tells its control its new size when it is resized).
#pragma once

#include "ui/native/CDVNS_CustomView.h"

class CDVNS_VrimScanCutPreviewNSView : public CDVNS_CustomDrawnView
{
public:
  explicit CDVNS_VrimScanCutPreviewNSView(QWidget* parent = nullptr);
};

class CDVNS_VrimScanCutZoomPreviewNSView : public CDVNS_CustomDrawnView
{
public:
  explicit CDVNS_VrimScanCutZoomPreviewNSView(QWidget* parent = nullptr);

protected:
  void resizeEvent(QResizeEvent* event) override;
};

// Registers the peers "CDVNS_VrimScanCutPreviewNSViewControl_Impl" and
// "CDVNS_VrimScanCutZoomPreviewNSViewControl_Impl" and the two view classes with the layout
// loader.
void RegisterScanCutViewPeers();
