// The native view of a library thumbnail grid: the document view inside the grid's scroll view.
// It paints through its grid's OnDraw and passes the mouse to it in points of the visible area:
// presses (a second press of a double click as a double click), releases, moves and drags while
// no native drag runs, and right presses; Return and Enter go to the grid's OnOpenKey. A view with a hover timer runs it once a second for the
// grid (the designs view); a view that is a drag source carries a drag token of the library's
// drag table to the mat (the designs and projects views).
#pragma once

#include <QtCore/QTimer>

#include <cstdint>

#include "ui/CDV_CGContext.h"
#include "ui/native/CDVNS_ScrollViews.h"

class QMimeData;
class CDV_CustomViewEvents;
class CDV_VrimMyLibraryThumbViewEvents;

class CDVNS_VrimMyLibraryThumbNSView : public CDVNS_NSScrollContentView
{
public:
  CDVNS_VrimMyLibraryThumbNSView(bool hoverTimer, bool dragSource, QWidget* parent = nullptr);
  ~CDVNS_VrimMyLibraryThumbNSView() override;

  bool isFlipped() const { return true; }
  bool HasHoverTimer() const { return m_bHasHoverTimer; }
  bool IsDragSource() const { return m_bDragSource; }
  void StartHoverTimer();
  void KillHoverTimer();
  bool IsHoverTimerRunning() const { return m_HoverTimer != nullptr && m_HoverTimer->isActive(); }
  // Runs the native drag of the token (nothing unless the view is a drag source).
  void DragDropStart(uint64_t token, const CDV_CGImageRef& picture, double left, double top);
  // The grid bound to the view, or null; its mouse events and its timer and drag answers.
  CDV_Control* GetGrid() const;
  CDV_CustomViewEvents* GetGridMouse() const;
  CDV_VrimMyLibraryThumbViewEvents* GetGridEvents() const;

  // The drag data of a token: the library's drag type holding the token's eight bytes.
  static QMimeData* CreateDragData(uint64_t token);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void OnHoverTimer();

  QPointF m_pNSEvent;  // where the press that may start a drag happened
  bool m_bDragging = false;
  QTimer* m_HoverTimer = nullptr;  // owned by the view
  bool m_bHasHoverTimer;
  bool m_bDragSource;
};
