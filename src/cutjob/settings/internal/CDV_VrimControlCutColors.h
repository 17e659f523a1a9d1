// The cut colours list of the cut settings window: one 32-pixel row per colour group of the cut
// job list with a tick box that includes or leaves out the group, a swatch of the group's
// colour or pattern and a small picture of its objects. Dragging a row moves its group to
// another place in the cut order.
//
// The rows are painted into an off-screen bitmap of the visible size and copied into the view.
// The list shows in a scroll view that scrolls by whole rows; its mouse handlers get points
// relative to the top-left corner of the visible area. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cutcommands/CDV_VrimCutByColor.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

class CDV_VrimCutSettings2Dialog;
class CDV_VrimObject;

// The scroll view class of the cut colours pane.
class CDV_VrimControlCutColorsScrollView : public CDV_ControlScrollView
{
public:
  bool OnInit() override { return true; }
};

class CDV_VrimControlCutColors : public CDV_ControlScrollViewContent
{
public:
  static constexpr int64_t kRowHeight = 32;
  static constexpr int64_t kContentWidth = 400;
  static constexpr int64_t kDivider = 56;
  static constexpr int64_t kTickLeft = 4;
  static constexpr int64_t kTickRight = 20;
  static constexpr int64_t kDragSlop = 5;
  // Row colours (0x00BBGGRR).
  static constexpr uint32_t kRowColor = 0xC8C8C8;          // 200, 200, 200
  static constexpr uint32_t kRowSelectedColor = 0xFFD5B5;  // 181, 213, 255
  static constexpr uint32_t kListBackground = 0x323232;    // 50, 50, 50

  explicit CDV_VrimControlCutColors(CDV_VrimCutSettings2Dialog* dialog);
  ~CDV_VrimControlCutColors() override;

  // ---- the toolkit's operations
  void WrapNative(CDV_NativeView view) override;
  // Row height, the scroll view's line step, the tick icon and the 400 x 1000 bitmaps.
  bool OnInit() override;
  // 400 wide, one unit per group.
  void GetContentSize(int64_t& width, int64_t& height) override;
  void ScrollTo(int64_t x, int64_t y) override;
  // Also gives the scroll view the row height as its line step.
  void AttachScrollView(CDV_ControlScrollView* scrollView) override;
  // Paints, then copies the drag picture or the rows into the view's context.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  // With the flag: drops the drag picture and redraws.
  void Refresh(bool redraw) override;
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { OnMouseDragged(x, y, flags); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { OnMouseUp(x, y, flags); }

  // ---- the list's own operations
  // Shows the groups (not owned; null for none) from the top.
  void SetGroups(CDV_VrimCutByColor::CUT_COLOR_GROUPS* groups);
  // Ticks or clears every group and tells the window.
  void SetAllEnabled(bool enabled);
  // Takes a fresh copy of the group pointers.
  void CopyGroupList();
  // Draws the visible rows into the row bitmap (and nothing else).
  void Paint();
  void OnMouseDown(int64_t x, int64_t y, uint64_t flags);
  void OnMouseDragged(int64_t x, int64_t y, uint64_t flags);
  void OnMouseUp(int64_t x, int64_t y, uint64_t flags);

  // The row background shared with the cut layers list: fill, bevel lines, the divider at `d`
  // and the small cross in the tick box.
  static void DrawRowFrame(CDV_DrawContext& ctx, const DV_RECT& row, bool selected, int64_t d);
  // ---- helpers shared with the cut layers list
  // A one-pixel frame on the rectangle's outer pixels (columns left and right - 1, rows top and
  // bottom - 1).
  static void FramePixels(CDV_DrawContext& ctx, const DV_RECT& rect, uint32_t color);
  // Makes the bitmap at least that large (a view bitmap).
  static void EnsureContext(CDV_DrawContext& ctx, int64_t width, int64_t height);
  // The first visible row of a list of `count` rows and the rows that fit the visible height:
  // a first row past the end moves back by one page (not below 0) and the scroll view follows.
  static int64_t VisibleRows(CDV_ControlScrollViewContent& list, int64_t count, int64_t rowHeight, int64_t& first);
  // The gap between rows that a drag at y points at: the row under y, plus 1 in its lower half,
  // counted from the first visible row, within 0 .. count.
  static int64_t DropGap(int64_t y, int64_t rowHeight, int64_t first, int64_t count);
  // Paints the visible rows of a list of `count` rows (`listed` of which can be drawn) into the
  // bitmap over the list background: finds the first visible row, grows the bitmap, calls
  // drawRow(index, top) for each, and scrolls back to the top when the count changed since
  // `lastCount`. Answers the rows painted.
  static int64_t PaintRows(CDV_ControlScrollViewContent& list, CDV_DrawContext& ctx, int64_t count, int64_t listed,
                           int64_t rowHeight, int64_t& lastCount, int64_t& first,
                           const std::function<void(int64_t index, int64_t top)>& drawRow);
  // Copies the visible part of the bitmap into the view's context at the scroll position.
  static void CopyVisible(CDV_ControlScrollViewContent& list, CDV_DrawContext& source, int64_t rowHeight,
                          CDV_NativeGraphicsContext context);

  // ---- state, for the pane and for tests
  CDV_VrimCutByColor::CUT_COLOR_GROUPS* GetGroups() const { return m_pGroups; }
  const CDV_VrimCutByColor::CUT_COLOR_GROUP* GetPressedGroup() const { return m_pPressedGroup; }
  int64_t GetDragState() const { return m_nDragState; }
  int64_t GetTargetGap() const { return m_nTargetGap; }
  bool IsDragPictureShown() const { return m_bDragShown; }
  int64_t GetFirstVisibleRow() const { return m_nFirstVisibleRow; }
  int64_t GetPaintedRowCount() const { return m_nPaintedRows; }
  CDV_DrawContext& GetContentContext() { return m_Content; }
  CDV_DrawContext& GetDragContext() { return m_Drag; }

private:
  // The group index under the point, or -1.
  int64_t RowAt(int64_t y) const;
  void DrawRow(CDV_VrimCutByColor::CUT_COLOR_GROUP* group, int64_t y0);
  void DrawSwatch(CDV_VrimCutByColor::CUT_COLOR_GROUP* group, const DV_RECT& swatch);
  void TellDialog();

  CDV_VrimCutSettings2Dialog* m_pDialog;                         // not owned
  CDV_VrimCutByColor::CUT_COLOR_GROUPS* m_pGroups = nullptr;     // not owned
  std::vector<CDV_VrimCutByColor::CUT_COLOR_GROUP*> m_vGroups;   // copy taken before each paint
  CDV_DrawContext m_Content;
  CDV_DrawContext m_Drag;
  CDV_Icon m_TickIcon{1};
  bool m_bIconLoaded = false;
  int64_t m_nRowHeight = kRowHeight;
  int64_t m_nTickSize = 16;
  int64_t m_nLastGroupCount = 0;
  int64_t m_nFirstVisibleRow = 0;
  int64_t m_nPaintedRows = 0;
  CDV_VrimCutByColor::CUT_COLOR_GROUP* m_pPressedGroup = nullptr;
  int64_t m_nDragState = 0;  // 0 idle, 1 pressed, 2 dragging
  int64_t m_nPressedRow = -1;
  int64_t m_nTargetGap = 0;
  int64_t m_nPressX = 0;
  int64_t m_nPressY = 0;
  bool m_bDragShown = false;
};
