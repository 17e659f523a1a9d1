// The scrolled views of the font and monogram windows: the font preview grid and the monogram
// thumbnails. Both are flipped content views that paint through their control; the grid passes
// presses on, the thumbnails also releases and every pointer move (for the enlarged thumbnail).
#pragma once

#include "ui/native/CDVNS_VrimCutLists.h"

class CDVNS_VrimFontPreviewNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimFontPreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimFontPreviewNSView() override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
};

class CDVNS_VrimMonogramThumbNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimMonogramThumbNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimMonogramThumbNSView() override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  bool m_bDragging = false;
};

// Registers both view classes and their peers ("CDVNS_VrimFontPreviewNSViewControl_Impl",
// "CDVNS_VrimMonogramThumbNSViewControl_Impl") with the layout loader and the peer registry.
void RegisterFontViewPeers();
