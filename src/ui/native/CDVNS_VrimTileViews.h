// The native views of the tile controls: the tiling dialog's preview (presses, releases, drags
// and pointer movement), the cut settings' tile preview (presses, and its size when it changes;
// the scroll wheel is ignored) and the tile list (presses, releases and drags, in the
// coordinates of its visible area; its size, and the wheel, which scrolls it by rows). All are
// flipped and paint by calling their control's OnDraw.
#pragma once

#include "ui/native/CDVNS_CustomView.h"

class QResizeEvent;
class QWheelEvent;

class CDVNS_VrimTilePreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimTilePreviewNSView(QWidget* parent = nullptr);
};

class CDVNS_VrimCutTilesPreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimCutTilesPreviewNSView(QWidget* parent = nullptr);

protected:
  void wheelEvent(QWheelEvent* event) override;
  // Tells the preview its new size.
  void resizeEvent(QResizeEvent* event) override;
};

class CDVNS_VrimCutTilesNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimCutTilesNSView(QWidget* parent = nullptr);

protected:
  // Tells the list its visible size.
  void resizeEvent(QResizeEvent* event) override;
  // One row up or down per wheel step: the list's first visible row, within its rows.
  void wheelEvent(QWheelEvent* event) override;
};

// Registers the three peer classes ("CDVNS_VrimTilePreviewNSViewControl_Impl",
// "CDVNS_VrimCutTilesPreviewNSViewControl_Impl", "CDVNS_VrimCutTilesNSViewControl_Impl") and the
// view classes with the layout loader.
void RegisterTileViewPeers();
