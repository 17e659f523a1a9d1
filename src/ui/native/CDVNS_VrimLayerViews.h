// The native views of the layers panel: the list's content view inside its scroll view and the
// header strip above it. Both paint by calling their control's OnDraw. The list passes presses,
// drags and releases on with the point relative to the visible area's top-left corner, the
// second press of a double click as a double click, and typed keys to its control's key
// handler (which hands them to the mat view).
#pragma once

#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_VrimCutLists.h"

class QKeyEvent;
class CDV_CustomViewEvents;

class CDVNS_VrimLayerNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimLayerNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimLayerNSView() override;

  // The event's point in the visible area: its place in this view less the scroll position (the
  // view's own coordinates, so that events sent straight to the view land where they point).
  QPointF PointInVisibleArea(const QMouseEvent* event) const;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  // Hands the event to the control's handler; false without a control.
  bool Deliver(void (CDV_CustomViewEvents::*handler)(int64_t, int64_t, uint64_t), QMouseEvent* event);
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
