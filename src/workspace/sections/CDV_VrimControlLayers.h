// The layer list of the layers panel: one 32-point row per top-level object of the current page
// (the topmost first) and, below an opened container, one row per child, indented 16 points per
// level. On it the user selects objects, shows and hides them (the eye zone), locks them (the
// lock zone), sets their layer colour (the colour zone), opens and closes containers (the
// arrow), opens the layer properties (a double click) and reorders objects by dragging rows.
//
// CDV_VrimControlLayersUI holds the rows, the zones, the press record and the commands;
// CDV_VrimControlLayers paints them into an off-screen surface shown by its native view inside
// a scroll view that scrolls by whole rows. The header above the list is
// CDV_VrimControlLayerHeader. The rows are rebuilt from the page at every paint, so any change
// of the page followed by a repaint shows correctly.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_Control.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"
#include "ui/CDV_VrimLayerPress.h"
#include "ui/CDV_VrimLayerViews.h"

class CDV_VrimLayersUI;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSectionsHost;

// Metrics, in points.
inline constexpr int64_t kVrimLayerRowHeight = 32;
inline constexpr int64_t kVrimLayerIndent = 16;
inline constexpr int64_t kVrimLayerLeftColumn = 56;
inline constexpr int64_t kVrimLayerEyeLeft = 4, kVrimLayerEyeRight = 20;
inline constexpr int64_t kVrimLayerLockLeft = 20, kVrimLayerLockRight = 36;
inline constexpr int64_t kVrimLayerColorLeft = 44, kVrimLayerColorRight = 52;
inline constexpr int64_t kVrimLayerPreviewSize = 26;

// Row colours (0x00BBGGRR).
inline constexpr uint32_t kVrimLayerRowSelected = 0xFFD5B5u;
inline constexpr uint32_t kVrimLayerRowNormal = 0xC8C8C8u;
inline constexpr uint32_t kVrimLayerListBackground = 0x323232u;

// Drop status of a drag.
inline constexpr int kVrimLayerDropOk = 0;
inline constexpr int kVrimLayerDropNoPosition = 1;
inline constexpr int kVrimLayerDropIntoItself = 2;

class CDV_VrimControlLayersUI
{
public:
  explicit CDV_VrimControlLayersUI(CDV_VrimSectionsHost* workspace);
  virtual ~CDV_VrimControlLayersUI();

  // The rows are rebuilt at their next use.
  virtual void InvalidateRows() { ++m_nStale; }
  // Null or no page: nothing. Clears the selection, adds the object when it is visible, reports
  // the selection change and redraws the mat.
  virtual void SelectObject(CDV_VrimObject* object);
  void SelectRow(int64_t row) { SelectObject(GetRow(row)); }
  // The row's object joins the selection (a selection that does not hold it is cleared first).
  virtual void AddRowToSelection(int64_t row);
  // Moves the selected objects to the insertion row at the depth, as one undo step (4064) of
  // the pages; the drop status (kVrimLayerDrop...).
  virtual int MoveSelectionTo(int64_t row, int64_t depth);
  int64_t GetRowCount();
  int64_t GetContentHeight() const { return static_cast<int64_t>(m_vecRows.size()) * kVrimLayerRowHeight; }
  // The object of a row, or null.
  CDV_VrimObject* GetRow(int64_t index);
  // The rows from the vertical offset (points) to the end, rounded up; rebuilds first when asked.
  int64_t CountRowsBelow(int64_t offset, bool rebuild);
  // The row of an object, or -1.
  int64_t RowOf(const CDV_VrimObject* object) const;

  // Rows: the root's children from the last to the first, each followed by the rows of its
  // children when it is an opened container.
  void RebuildRows(CDV_VrimPage* page);
  void AddRow(CDV_VrimObject* object);

  // The pointer (x, y in the visible area, modifier flags).
  virtual int64_t OnMouseDown(int64_t x, int64_t y, uint64_t modifiers);
  virtual int64_t OnMouseUp(int64_t x, int64_t y, uint64_t modifiers);
  virtual int64_t OnMouseDragged(int64_t x, int64_t y, uint64_t modifiers);
  virtual int64_t OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers);
  // Keys go to the mat view as if typed there.
  virtual bool OnKeyDown(uint32_t character, uint64_t modifiers);

  // The drop position under (x, y): the insertion row and the depth.
  void ComputeDropPosition(int64_t x, int64_t y, int64_t& row, int64_t& depth);

  // The list and the mat must show a change.
  virtual void RefreshView() {}
  // The first visible row (the scroll view's position in rows).
  virtual int64_t GetFirstVisibleRow() { return 0; }
  // The layers logic the list reports to (its host), or null.
  void SetLayers(CDV_VrimLayersUI* layers) { m_pLayers = layers; }
  CDV_VrimSectionsHost* GetWorkspace() const { return m_pWorkspace; }
  const CDV_VrimLayerPress& GetPress() const { return m_press; }
  CDV_VrimObject* GetPressedObject() const { return m_pPressed; }
  int GetDropStatus() const { return m_nDropStatus; }
  bool IsOverlayMode() const { return m_bOverlay; }
  // The x where a row's preview starts: 56 + 16 × depth + 4.
  static int64_t PreviewLeft(int64_t depth) { return kVrimLayerLeftColumn + kVrimLayerIndent * depth + 4; }

protected:
  CDV_VrimPage* Page() const;
  void EnsureRows();
  void ReportSelection(int64_t flags);
  // The colour zone: the chooser runs on the object's colour; the chosen one goes to the
  // top-level layer as one undo step.
  void ChooseLayerColor(CDV_VrimObject* object);
  // An empty text was clicked: it is deleted as one undo step.
  void DeleteEmptyText(CDV_VrimObject* text);
  void ClearSelectionAndReport();
  virtual void SetOverlayMode(bool on) { m_bOverlay = on; }

  CDV_VrimSectionsHost* m_pWorkspace;     // not owned
  CDV_VrimLayersUI* m_pLayers = nullptr;  // not owned
  std::vector<CDV_VrimObject*> m_vecRows;
  int64_t m_nStale = 1;
  CDV_VrimLayerPress m_press;
  CDV_VrimObject* m_pPressed = nullptr;
  bool m_bPressAdded = false;
  int64_t m_nDropRow = 0;
  int64_t m_nDropDepth = 0;
  int m_nDropStatus = kVrimLayerDropOk;
  bool m_bOverlay = false;
};

class CDV_VrimControlLayers : public CDV_VrimControlLayersUI,
                              public CDV_ControlScrollViewContent,
                              public CDV_VrimLayerViewKeys
{
public:
  explicit CDV_VrimControlLayers(CDV_VrimSectionsHost* workspace);
  ~CDV_VrimControlLayers() override;

  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  int64_t OnSize(int64_t width, int64_t height) override;
  // The list width and the row count (the scroll view counts in rows).
  void GetContentSize(int64_t& width, int64_t& height) override;
  void ScrollTo(int64_t x, int64_t y) override;
  void Refresh(bool redraw) override;
  void OnDraw(CDV_NativeGraphicsContext context) override;
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { OnMouseUp(x, y, flags); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { OnMouseDragged(x, y, flags); }
  void OnViewDoubleClick(int64_t x, int64_t y, uint64_t flags) override { OnDoubleClick(x, y, flags); }
  bool OnViewKeyDown(uint32_t character, uint64_t modifiers) override { return OnKeyDown(character, modifiers); }

  void RefreshView() override { Refresh(true); }
  int64_t GetFirstVisibleRow() override;
  // Has the scroll view fit its document view to the rows.
  void FitDocumentView();
  // Paints the visible rows into the main surface (and the drag marker into the overlay).
  void DrawRows();
  CDV_DrawContext& GetSurface() { return m_bOverlay ? m_dcOverlay : m_dcMain; }
  int64_t GetListWidth() const { return m_nListWidth; }

protected:
  void SetOverlayMode(bool on) override;

private:
  void InitLayout();
  void EnsureSurfaces(int64_t height);
  void DrawRowBackground(const DV_RECT& row, bool selected);
  void DrawRow(CDV_VrimObject* object, const DV_RECT& row);
  void DrawDropMarker();

  CDV_DrawContext m_dcMain;
  CDV_DrawContext m_dcOverlay;
  int64_t m_nListWidth = 300;
  int64_t m_nVisibleHeight = 0;
  int64_t m_nSurfaceHeight = 0;
  int64_t m_nLastRowCount = -1;
  bool m_bLayoutDone = false;
  CDV_Icon m_iconSingle{1}, m_iconFolder{1}, m_iconFolderOpen{1}, m_iconGroup{1}, m_iconGroupOpen{1};
  CDV_Icon m_iconText{1}, m_iconArrow{1}, m_iconArrowOpen{1}, m_iconEye{1}, m_iconLock{1};
};

// The header strip above the list: the eye and lock marks and the caption.
class CDV_VrimControlLayerHeader : public CDV_Control
{
public:
  explicit CDV_VrimControlLayerHeader(CDV_VrimLayersUI* layers = nullptr);
  ~CDV_VrimControlLayerHeader() override;

  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  void OnDraw(CDV_NativeGraphicsContext context) override;
  // Paints the strip into its surface.
  void Render();
  CDV_DrawContext& GetSurface() { return m_dc; }

private:
  CDV_VrimLayersUI* m_pLayers;
  CDV_DrawContext m_dc;
  CDV_Icon m_iconEye{1}, m_iconLock{1};
  int64_t m_nWidth = 0, m_nHeight = 0;
};
