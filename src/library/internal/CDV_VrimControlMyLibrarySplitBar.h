// The split bar between a library view's folder tree and its thumbnail pane.
//
// The bar draws itself as the toolkit's split bar does ("VSplitter.png" stretched, "VRidges.png"
// centred) and turns the pointer into moves of the split: every drag step hands the horizontal
// distance since the previous step to its owner. Presses and steps within 20 points of either
// edge of the area the bar lies in are ignored, so the panes can never be dragged away; a double
// click starts no drag.
#pragma once

#include <cstdint>

#include "ui/CDV_ControlSplitBar.h"

// What a split bar reaches: the move of the split and the width of the area it lies in.
class CDV_VrimMyLibrarySplitOwner
{
public:
  virtual ~CDV_VrimMyLibrarySplitOwner() = default;
  // The split moves by `delta` points (negative: to the left).
  virtual void OnSplitBarDragged(int64_t delta) = 0;
  // The width of the area the bar lies in (the bar's parent view).
  virtual int64_t GetSplitAreaWidth() = 0;
};

// The margin at either edge of the area inside which the bar does not follow the pointer.
inline constexpr int64_t kVrimSplitEdgeMargin = 20;

class CDV_VrimControlMyLibrarySplitBar : public CDV_ControlSplitBar
{
public:
  explicit CDV_VrimControlMyLibrarySplitBar(CDV_VrimMyLibrarySplitOwner* owner);
  ~CDV_VrimControlMyLibrarySplitBar() override;

  // Loads the images, remembers the control's height.
  bool OnInit() override;

  // The native view's press, step and release (x in window coordinates).
  bool BeginDrag(int64_t x, int64_t y) override;
  int64_t Drag(int64_t x, int64_t y, uint64_t modifiers) override;
  int64_t EndDrag(int64_t x, int64_t y, uint64_t modifiers) override;

  // A press with its click count: ignored within the margins and for a double click; otherwise
  // the drag starts at (x, y). Answers whether it started.
  bool OnMouseDownAt(int64_t x, int64_t y, uint64_t flags, int64_t clickCount);
  // A step: ignored within the margins; while dragging the owner gets x minus the last x.
  void OnMouseDraggedTo(int64_t x, int64_t y, uint64_t flags);

  // Record the press and start dragging; hand the step on; stop dragging. Each answers 0.
  int64_t OnSplitMouseDown(int64_t x, int64_t y, uint64_t flags);
  int64_t OnSplitMouseUp(int64_t x, int64_t y, uint64_t flags);
  int64_t OnSplitMouseDragged(int64_t x, int64_t y, uint64_t flags);

  int64_t GetLastX() const { return m_nLastX; }
  int64_t GetLastY() const { return m_nLastY; }
  bool IsSplitDragging() const { return m_nSplitDragging != 0; }
  int64_t GetBarHeight() const { return m_nHeight; }
  CDV_VrimMyLibrarySplitOwner* GetOwner() const { return m_pSplitOwner; }

private:
  // Whether x lies within the margins of the owner's area.
  bool InMargins(int64_t x) const;

  int64_t m_nLastX = 0;
  int64_t m_nLastY = 0;
  int64_t m_nSplitDragging = 0;
  int64_t m_nHeight = 0;
  CDV_VrimMyLibrarySplitOwner* m_pSplitOwner;
};
