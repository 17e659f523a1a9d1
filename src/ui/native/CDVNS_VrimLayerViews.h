// The native views of the layers panel: the list's content view inside its scroll view and the
// header strip above it. Both paint by calling their control's OnDraw. The list passes presses,
// drags and releases on with the point relative to the visible area's top-left corner, the
// second press of a double click as a double click, and typed keys to its control's key
// handler (which hands them to the mat view).
#pragma once

#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_VrimCutLists.h"

class QKeyEvent;

class CDVNS_VrimLayerNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimLayerNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimLayerNSView() override;

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class CDVNS_VrimLayerHeaderNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimLayerHeaderNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimLayerHeaderNSView() override;
};

// Registers the two views and their peer classes with the layout loader.
void RegisterLayerViewPeers();
