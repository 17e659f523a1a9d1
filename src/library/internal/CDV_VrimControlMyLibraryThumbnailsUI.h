// The library thumbnail grid, its drawing-independent part: geometry, hit testing, the
// off-screen surfaces and the rendering of the items' pictures into them.
//
// Cells are zoom x 100 points square. Each visible item's picture is rendered once, at 100 x 100
// pixels, into the atlas (at most 327 pictures an atlas row, so that no side passes the drawing
// context's 32,767 limit); `Layout` composes the visible rows from the atlas, scaled to the
// cell, into the compose surface and copies that onto the display surface, which is what the
// view shows. Hover, selection and rubber band only copy rectangles between these surfaces.
//
// Coordinates: x from the view's left edge; y of the mouse from the top of the visible area;
// "content" y adds the vertical scroll offset s. The display and compose surfaces begin at the
// first visible row (the row holding s), so a point of the view lies at (s mod cell) + y on them.
// Main thread only.
#pragma once

#include <cstdint>

#include "library/internal/CDV_VrimControlMyLibraryThumbView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

// What the grid is busy with.
enum GridMode : int64_t
{
  kDV_GridIdle = 0,
  kDV_GridExpanded = 1,
  kDV_GridExpanding = 2,
  kDV_GridCollapsing = 3,
  kDV_GridLoading = 4,
};

// What the mouse is doing.
enum TrackingState : int32_t
{
  kDV_TrackIdle = 0,
  kDV_TrackPressed = 1,
  kDV_TrackModifierClick = 2,
  kDV_TrackDragging = 3,
  kDV_TrackRubberBand = 4,
};

// Flags of FindEntry: borders count as the cell; the point is clamped into the grid first.
constexpr uint32_t kDV_FindWithBorders = 1;
constexpr uint32_t kDV_FindClamped = 2;
// Flags of DrawHover: erase the picture; take it from the expanded strip.
constexpr uint32_t kDV_HoverErase = 1;
constexpr uint32_t kDV_HoverStrip = 2;
// Flags of Update: lay out again; tint the selection; with the first, reset the scroll position.
constexpr uint32_t kDV_UpdateLayout = 1;
constexpr uint32_t kDV_UpdateSelection = 2;
constexpr uint32_t kDV_UpdateReset = 4;

// The background grey and the selection tint (#888888 at 40 %), packed 0x00BBGGRR.
constexpr uint32_t kDV_GridBackground = 0xDDDDDD;
constexpr uint32_t kDV_GridTint = 0x888888;
constexpr double kDV_GridTintAlpha = 0.4;
// Pictures per atlas row: 327 x 100 = 32,700 pixels.
constexpr int64_t kDV_AtlasRowLimit = 327;
// The side of one rendered picture.
constexpr int64_t kDV_PictureSide = 100;

class CDV_VrimControlMyLibraryThumbnailsUI : public CDV_VrimControlMyLibraryThumbView
{
public:
  explicit CDV_VrimControlMyLibraryThumbnailsUI(CDV_VrimMyLibraryThumbView* ownerPane = nullptr);
  ~CDV_VrimControlMyLibraryThumbnailsUI() override;

  // CreateSurfaces, then Layout (reset, no forced render); true.
  bool InitThumbView() override;
  // Shows the folder (null: a grey grid): loading mode, selection cleared, laid out with a
  // forced render, scrolled to the top; true.
  bool SetFolder(CDV_VrimFileEntry* folder) override;
  // Layout (reset, no forced render), then a redraw; true.
  bool RefreshItems() override;

  // (0, 0, width, height) of the visible area.
  virtual void GetGridClientRect(DV_RECT& rect);
  virtual void CreateSurfaces();
  // Opens the item under the point through the pane (nothing while loading); whether there
  // was one. The control, which knows the pane, does it; false here.
  virtual bool ActivateAt(int64_t x, int64_t y);
  // Stores the zoom (cell = zoom x 100), lays out anew and scrolls to the top.
  virtual void SetZoom(double zoom);
  // Flag bits: kDV_UpdateLayout lays out (reset with kDV_UpdateReset), kDV_UpdateSelection tints
  // the selection on the compose surface; either copies the compose surface onto the display.
  virtual void Update(uint32_t flags);
  virtual void SetScrollPos(int64_t position);
  // The vertical scroll offset in points, never below 0.
  virtual int64_t GetScrollOffsetY();
  // The pane is told the scroll range (0 .. maximum) after a reset; nothing here.
  virtual void ReportScrollRange(int64_t maximum);
  // A copy of the display surface from the first visible pixel row, the size of the view.
  virtual CDV_CGImageRef GetVisibleImage();
  // The view redraws; nothing here.
  virtual void Redraw();
  virtual void CreateScratch();
  virtual void Layout(bool reset, bool forceRender);
  virtual void LayoutExpanded(bool reset, bool forceRender);
  virtual void RenderAtlas(bool force);
  virtual void RenderBundleStrip();
  // The glyph grid renders its glyphs here; nothing in the other grids.
  virtual void RenderGlyphAtlas(bool force);
  virtual void DrawSelection(CDV_DrawContext& surface);
  // Copies the selected cells from the compose surface into the surface (same places) and
  // gives their union; (0, 0, 1, 1) without a selection object, the bounds untouched with an
  // empty selection.
  virtual void DrawSelectionImage(CDV_DrawContext& surface, DV_REALRECT& bounds);
  // The number of pictures the grid lays out: the folder's items, or the glyphs of a font
  // folder in the glyph grid.
  virtual int64_t GetPictureCount();
  // The visible size; the detached grid answers the size given with SetViewSize.
  virtual void GetVisibleSize(int64_t& width, int64_t& height);

  // The index under (x, y) with the top-left corner of its cell in content coordinates, or -1.
  int64_t FindEntry(int64_t x, int64_t y, uint32_t flags, int64_t* cellLeft = nullptr, int64_t* cellTop = nullptr);
  // The enlarged picture of the item at `index` with its corner near (x, y) (content
  // coordinates), or its erasure.
  void DrawHover(int64_t index, int64_t x, int64_t y, uint32_t flags);
  // The source rectangle of a surface drawn scaled into the destination rectangle of another.
  static void BlitScaled(CDV_DrawContext& source, const DV_RECT& sourceRect, CDV_DrawContext& dest,
                         const DV_RECT& destRect);
  // Draws the expanded entry's strip with its top-left corner at (left, top) of the compose
  // surface (only measures with measureOnly); its height.
  int64_t DrawBundleStrip(int64_t left, int64_t top, bool measureOnly);
  // The item's picture inset into a surface of width x height; false without the item.
  bool DrawItemPreview(int64_t index, CDV_DrawContext& surface);
  // Shows the content entry at the index expanded (null collapses).
  void SetExpandedEntry(CDV_VrimFileEntry* entry, int64_t index);
  void ResetScrollPos() { m_nScrollPos = 0; }
  void RunLayout(bool reset, bool forceRender) { Layout(reset, forceRender); }
  // The size used while the grid has no view.
  void SetViewSize(int64_t width, int64_t height);

  double GetCellSize() const { return m_dZoom * 100.0; }
  double GetZoom() const { return m_dZoom; }
  int64_t GetColumns() const { return m_nColumns; }
  int64_t GetRows() const { return m_nRows; }
  int64_t GetVisibleRows() const;
  int64_t GetGridWidth() const { return m_nGridWidth; }
  int64_t GetGridHeight() const { return m_nGridHeight; }
  int64_t GetContentWidth() const { return m_nContentWidth; }
  int64_t GetContentHeight() const { return m_nContentHeight; }
  int64_t GetFirstRendered() const { return m_nFirstRendered; }
  int64_t GetRenderedCount() const { return m_nRenderedCount; }
  int64_t GetLastRendered() const { return m_nLastRendered; }
  GridMode GetMode() const { return m_nMode; }
  void SetMode(GridMode mode) { m_nMode = mode; }
  const DV_RECT& GetLastHitCell() const { return m_LastHitCell; }
  bool IsHitInStrip() const { return m_bHitInStrip != 0; }
  int64_t GetPressedIndex() const { return m_nPressedIndex; }
  CDV_DrawContext& GetDisplaySurface() { return m_Display; }
  CDV_DrawContext& GetComposeSurface() { return m_Compose; }
  CDV_DrawContext& GetAtlasSurface() { return m_Atlas; }
  CDV_DrawContext& GetStripSurface() { return m_Strip; }
  // Bytes of pixels the grid's surfaces hold.
  int64_t GetSurfaceBytes() const;

protected:
  // Renders the picture of one item (or glyph) into the scratch surface; false when nothing.
  virtual bool DrawPictureIntoScratch(int64_t index);
  // The cell rectangle of a rendered slot on the compose surface (tint, drag image).
  DV_RECT SlotRect(int64_t index) const;
  // Copies the rendered pictures of the atlas into the compose surface from its row `toRow` on.
  void ComposeRows(int64_t firstPicture, int64_t count, int64_t toRow, int64_t top, int64_t columns);
  // Sizes the display and compose surfaces; the compose surface `extra` taller.
  void SizeSurfaces(int64_t width, int64_t height, int64_t extra);
  // Places the scratch picture into atlas slot (X, Y) with the frame (and the marker): the
  // scratch square of `drawnSide` goes `inset` into the slot, scaled to `placedSide` (by default
  // the slot less the inset on both sides).
  void PutScratchIntoAtlas(int64_t x, int64_t y, bool marker, int64_t inset, int64_t drawnSide = kDV_PictureSide,
                           int64_t placedSide = -1);
  // Where the grid's pictures go: the side of the scratch square an item draws into, and the
  // inset and side of its place in the slot. The library grids draw into the whole square and
  // place it scaled 10 in.
  virtual void GetPicturePlace(int64_t& drawnSide, int64_t& inset, int64_t& placedSide) const;
  // The first visible index and the number of pictures the visible rows hold; false (nothing
  // to render) unless forced or the first index, the columns or the visible rows changed. Stores
  // the columns and rows it renders for.
  bool BeginRender(bool force, int64_t& first, int64_t& pictures);
  void SetRenderedRange(int64_t first, int64_t count);
  // Moves the atlas pictures by `delta` slots (slot i takes old slot i + delta) for n new slots
  // out of oldCount old ones; false when the pixels cannot be reached.
  bool ShiftAtlas(int64_t delta, int64_t oldCount, int64_t n);
  // Sizes and paints the atlas for n pictures.
  void PrepareAtlas(int64_t n);
  // The shared steps of Layout and LayoutExpanded: geometry, content size, rows, scroll reset.
  void LayoutGeometry(bool reset, int64_t& width, int64_t& height);
  bool IsFontFolder() const;

  CDV_VrimMyLibraryThumbView* m_pGridOwner;  // the owner kept by the grid itself
  GridMode m_nMode = kDV_GridIdle;
  CDV_DrawContext m_Display;
  CDV_DrawContext m_Atlas;
  CDV_DrawContext m_Strip;
  CDV_DrawContext m_Compose;
  CDV_DrawContext m_Spare1;
  CDV_DrawContext m_Spare2;
  CDV_DrawContext m_Scratch;
  CDV_DrawContext m_Frame;  // the frame icon rendered once at 96 x 96
  int64_t m_nContentWidth = 0;
  int64_t m_nContentHeight = 0;
  int64_t m_nVisibleWidth = 0;
  int64_t m_nVisibleRowsHeight = 0;
  CDV_Icon m_FrameIcon{5};
  CDV_Icon m_MarkerIcon{1};
  CDV_VrimFileEntry* m_pHovered = nullptr;
  int64_t m_nHoverX = 0;
  int64_t m_nHoverY = 0;
  int64_t m_nHoveredIndex = -1;
  int64_t m_nColumns = 0;
  int64_t m_nRows = 0;
  double m_dZoom = 1.0;
  int64_t m_nGridWidth = 0;
  int64_t m_nGridHeight = 0;
  DV_RECT m_StripRect;
  DV_RECT m_BelowStripRect;
  int64_t m_nStripHeight = 0;
  DV_RECT m_LastHitCell;
  TrackingState m_nTracking = kDV_TrackIdle;
  double m_dPressX = 0.0;
  double m_dPressY = 0.0;
  int64_t m_nScrollPos = 0;
  uint8_t m_bHoverSuspended = 0;
  int64_t m_nHoverCountdown = 0;
  int64_t m_nFirstRendered = 0;
  int64_t m_nRenderedCount = 0;
  int64_t m_nLastRendered = 0;
  int64_t m_nRenderedColumns = 0;
  int64_t m_nRenderedRows = 0;
  uint8_t m_bHitInStrip = 0;
  int64_t m_nAtlasRowLimit = kDV_AtlasRowLimit;
  uint8_t m_bExpandRequest = 0;
  uint8_t m_bDoubleClicked = 0;
  int64_t m_nDoubleClickCount = 0;
  int64_t m_nPressedIndex = -1;
  int64_t m_nHoveredStripIndex = -1;
  uint8_t m_bStripPreviewMode = 0;
  CDV_VrimFileEntry* m_pRenderedFolder = nullptr;  // the folder the atlas holds pictures of
  int64_t m_nViewWidth = 0;   // the size while there is no view
  int64_t m_nViewHeight = 0;
};
