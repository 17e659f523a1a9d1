// A window's resizing layout: a list of items, one per child control, each with four anchors
// that say how the control follows its container's edges when the container changes size.
//
// The anchors, in this order (0 stays, 1 follows):
//   A  the left edge moves with the width change (the control keeps its distance to the right);
//   B  the top edge moves with the height change (the control keeps its distance to the bottom);
//   C  the width stretches with the width change;
//   D  the height stretches with the height change.
// Each value is kept clamped to 0..255. The relative rule takes A, B and D when they are exactly
// 1 and C when it is not 0; the cumulative rule takes A, B, C and D when they are exactly 1.
//
// Two rules place the items:
//   ArrangeLayoutItems (dialogs and panes) starts every time from the frames recorded when the
//   items were added, moved and stretched by the container's growth since then; a proportional
//   item takes its factor's share of the growth.
//   ArrangeLayoutItemsCumulative (the main window) starts from the controls' present frames and
//   applies the change from the container size the list saw last, then keeps the new size.
// Frames are the toolkit's: top-left origin, y growing downward.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/CDV_UiTypes.h"

class CDV_Control;

struct CDV_LayoutItem
{
  CDV_Control* control = nullptr;
  // The frame when the item was added: left and top from the control's frame, width and height
  // from its client size (1 until they are read).
  int64_t x = 0;
  int64_t y = 0;
  int64_t width = 1;
  int64_t height = 1;
  uint8_t followRight = 0;    // A
  uint8_t followBottom = 0;   // B
  uint8_t stretchWidth = 0;   // C
  uint8_t stretchHeight = 0;  // D
  bool proportional = false;
  double factorX = 1.0;
  double factorY = 1.0;
  bool owned = false;  // the list deletes the control with the item
};

class CDV_LayoutList
{
public:
  CDV_LayoutList() = default;
  // Deletes the items and the controls the list owns.
  ~CDV_LayoutList();
  CDV_LayoutList(const CDV_LayoutList&) = delete;
  CDV_LayoutList& operator=(const CDV_LayoutList&) = delete;

  const std::vector<CDV_LayoutItem*>& Items() const { return m_vItems; }
  bool empty() const { return m_vItems.empty(); }
  size_t size() const { return m_vItems.size(); }

  std::vector<CDV_LayoutItem*> m_vItems;  // owned, in the order they were added
  // The container size the cumulative rule arranged for last.
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
};

// Appends an item for the control with its present frame and the anchors (not proportional, not
// owned) and answers it; null (nothing added) for a null control or one without a view.
CDV_LayoutItem* AddLayoutItem(CDV_LayoutList& list, CDV_Control* control, int followRight, int followBottom,
                              int stretchWidth, int stretchHeight);
// The same with the proportional flag and the shares of the growth the item takes.
CDV_LayoutItem* AddLayoutItemProportional(CDV_LayoutList& list, CDV_Control* control, int followRight,
                                          int followBottom, int stretchWidth, int stretchHeight, double factorX,
                                          double factorY);
// Wraps a native view in a new plain control that the list owns, and adds it as AddLayoutItem
// does; null (nothing made) for a null view.
CDV_LayoutItem* AddLayoutItemForView(CDV_LayoutList& list, CDV_NativeView view, int followRight, int followBottom,
                                     int stretchWidth, int stretchHeight);
// The container size the cumulative rule starts from.
void SetLayoutReferenceSize(CDV_LayoutList& list, int64_t width, int64_t height);
// The relative rule: dx and dy are the container's width and height minus the ones it had when
// the items were added.
void ArrangeLayoutItems(CDV_LayoutList& list, int64_t dx, int64_t dy);
// The cumulative rule for the container's new width and height.
void ArrangeLayoutItemsCumulative(CDV_LayoutList& list, int64_t width, int64_t height);
// Deletes every item, and the control of every owned item; the other controls stay where they are.
void DestroyLayoutItems(CDV_LayoutList& list);
