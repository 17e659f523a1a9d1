// The preview control's native view: a flipped view that paints by calling its control's
// OnDraw, which copies the composed picture; no mouse events.
#pragma once

#include "ui/native/CDVNS_CustomView.h"

class CDVNS_VrimControlPreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlPreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimControlPreviewNSView() override;
};

// Registers the preview's peer class and view class with the layout loader.
void RegisterControlPreviewPeers();
