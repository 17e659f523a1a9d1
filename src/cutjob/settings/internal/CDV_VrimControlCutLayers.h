// The cut layers list of the cut settings window: how the cut is split into material-preset
// groups. One 32-pixel row per group and, under each group, one row per layer of that group,
// each with a cut toggle, a picture of the row's objects and a label. A click on the toggle
// includes or leaves out the row (a group with all its layers), a click elsewhere selects the
// row, and dragging a row moves its group up or down.
//
// The rows are refilled from the group collection before every paint and drawn into an
// off-screen bitmap; while a row is dragged a copy with the drop line is shown instead. Points
// are relative to the top-left corner of the visible area. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimPresetGroup.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

class CDV_VrimCutSettings2Dialog;

// Told which row the user selected (the layers pane shows that row's preset).
class CDV_VrimCutLayersSelectionTarget
{
public:
  virtual ~CDV_VrimCutLayersSelectionTarget() = default;
  // Null when the click hit no row.
  virtual void OnCutLayerSelected(CDV_VrimCutMaterialPresetGroup* row) = 0;
};

class CDV_VrimControlCutLayers : public CDV_ControlScrollViewContent
{
public:
  static constexpr int64_t kRowHeight = 32;
  static constexpr int64_t kContentWidth = 400;
  static constexpr int64_t kTextColumn = 28;
  static constexpr int64_t kIconLeft = 4;
  static constexpr int64_t kIconRight = 20;
  static constexpr int64_t kDragSlop = 5;
  static constexpr uint32_t kListBackground = 0x323232;

  explicit CDV_VrimControlCutLayers(CDV_VrimCutSettings2Dialog* dialog);
  ~CDV_VrimControlCutLayers() override;

  // ---- the toolkit's operations
  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  // 400 wide, one unit per row.
  void GetContentSize(int64_t& width, int64_t& height) override;
  void ScrollTo(int64_t x, int64_t y) override;
  // Also gives the scroll view the row height as its line step.
  void AttachScrollView(CDV_ControlScrollView* scrollView) override;
  void OnDraw(CDV_NativeGraphicsContext context) override;
  void Refresh(bool redraw) override;
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { (void)flags; OnMouseDown(x, y); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { (void)flags; OnMouseDragged(x, y); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { (void)flags; OnMouseUp(x, y); }

  // ---- the list's own operations
  // Shows the collection (not owned; null for none) from the top.
  void SetGroups(CDV_VrimCutByMaterialPreset::CUT_MATERIAL_PRESET_GROUPS* groups);
  // Groups plus all their layers; 0 without a collection.
  int64_t GetRowCount() const;
  int64_t GetTotalHeight() const { return GetRowCount() * m_nRowHeight; }
  // Whole rows from y to the end of the list (rounded up); 0 at or below the end.
  int64_t GetRowsBelow(int64_t y) const;
  // The row under the point and its index, or null.
  CDV_VrimCutMaterialPresetGroup* RowAt(int64_t x, int64_t y, int64_t& index);
  void OnMouseDown(int64_t x, int64_t y);
  void OnMouseDragged(int64_t x, int64_t y);
  void OnMouseUp(int64_t x, int64_t y);
  // Sets the cut flag of every row and tells the window.
  void SetAllCut(bool cut);
  void HideOverlay(bool redraw);
  void SetOverlay(int32_t value);
  void RefreshRows();
  // Draws the visible rows into the main bitmap (and nothing else).
  void Paint();
  // The label of a row: its preset name or "< Default >", then " (Tool 2)" for the second tool.
  static CDV_String RowLabel(const CDV_VrimCutMaterialPresetGroup& row);

  void SetSelectionTarget(CDV_VrimCutLayersSelectionTarget* target) { m_pSelectionTarget = target; }
  // Selects a row from code (null: none) and redraws; the selection target is not told.
  void SelectRow(CDV_VrimCutMaterialPresetGroup* row);

  // ---- state, for the pane and for tests
  CDV_VrimCutMaterialPresetGroup* GetSelectedRow() const { return m_pSelected; }
  int64_t GetDragState() const { return m_nDragState; }
  int64_t GetDropIndex() const { return m_nDropIndex; }
  bool IsOverlayShown() const { return m_nOverlay != 0; }
  int64_t GetFirstVisibleRow() const { return m_nFirstVisibleRow; }
  int64_t GetPaintedRowCount() const { return m_nPaintedRows; }
  const std::vector<CDV_VrimCutMaterialPresetGroup*>& GetRows() const { return m_vRows; }
  CDV_DrawContext& GetMainContext() { return m_Main; }
  CDV_DrawContext& GetOverlayContext() { return m_Overlay; }

private:
  void DrawRow(CDV_VrimCutMaterialPresetGroup* row, int64_t top);
  void TellDialog();

  CDV_VrimCutSettings2Dialog* m_pDialog;  // not owned
  CDV_VrimCutLayersSelectionTarget* m_pSelectionTarget = nullptr;  // not owned
  CDV_VrimCutByMaterialPreset::CUT_MATERIAL_PRESET_GROUPS* m_pGroups = nullptr;  // not owned
  std::vector<CDV_VrimCutMaterialPresetGroup*> m_vRows;  // not owned
  CDV_DrawContext m_Main;
  CDV_DrawContext m_Template;
  CDV_DrawContext m_Overlay;
  CDV_Icon m_CutIcon{1};
  bool m_bIconLoaded = false;
  int64_t m_nRowHeight = kRowHeight;
  CDV_VrimCutMaterialPresetGroup* m_pSelected = nullptr;
  int32_t m_nOverlay = 0;
  int32_t m_nDragState = 0;  // 0 idle, 1 pressed on a row, 2 dragging
  int64_t m_nDragIndex = 0;
  int64_t m_nDropIndex = 0;
  int64_t m_nPressX = 0;
  int64_t m_nPressY = 0;
  int64_t m_nFirstVisibleRow = 0;
  int64_t m_nLastRowCount = 0;
  int64_t m_nPaintedRows = 0;
};
