// The mat view: the current page of the current project on a virtual cutting mat, zoomed and
// scrolled, with rulers, grid, guidelines, the selection frame and the tools' feedback.
//
// The view never draws straight into the window. It keeps seven client-sized drawing buffers,
// renders the mat, the page's objects and the overlays into them, and when its native view
// paints, hands over the dirty part of the finished screen buffer. Buffers are kept at device
// pixels; the device pixel ratio is folded into ApplyViewTransform and into every content-pixel
// drawing, while every position the view exchanges (pointer, rectangles, scroll) is in client
// pixels.
//
// Coordinate spaces: design (inches, origin at the mat's top-left), object units (1/96 inch),
// content pixels (object units x zoom + mat origin), view pixels (content - scroll).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"
#include "ui/CDV_Menu.h"
#include "document/CDV_VrimSnapIndex.h"
#include "ui/CDV_VrimMatViewEvents.h"
#include "workspace/mat/CDV_VrimMatBoxGrid.h"
#include "workspace/mat/CDV_VrimMatDragState.h"
#include "workspace/mat/CDV_VrimMatOwner.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/tools/CDV_VrimToolUI.h"

class CDV_Dialog;
class CDV_UndoAction;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSelection;
struct SDV_BrandMat;
struct SDV_MatPrintArea;

// One top-level object of the page as the scene last drew it: the stamp of its subtree and the
// box its drawing covers (content pixels), empty when the view passed over it.
struct SDV_MatSceneItem
{
  const void* object = nullptr;
  uint64_t stamp = 0;
  DV_RECT box;
  bool drawn = false;
};

// The buffers of the mat view by role.
enum EDV_MatBuffer : int
{
  kDV_MatBufferMat = 0,        // the rendered mat ("base")
  kDV_MatBufferScene = 1,      // mat plus preview and page objects ("objects")
  kDV_MatBufferScreen = 2,     // what the native view shows ("off-screen")
  kDV_MatBufferPreview = 3,    // the output preview ("overlay")
  kDV_MatBufferSelection = 4,  // the scene with the selection highlighted ("scratch")
  kDV_MatBufferRulerH = 5,
  kDV_MatBufferRulerV = 6,
  kDV_MatBufferCount = 7,
};

// Pixels per inch at zoom 1.
constexpr double kDV_MatPixelsPerInch = 96.0;
// Whole scenes drawn in bands on several threads: at most this many threads draw.
constexpr int kDV_MatBandMaxWorkers = 8;
// Below this many objects drawn, a scene stays on one thread: the redraw's fixed costs (the mat
// copy, the screen composition) dominate and waking the threads gains nothing. Measured at
// 3840 x 2160, zoom 1 (BM_ColdRedrawBandsSmall, shared 8-core machine): 100 objects 12.2 ms on
// one thread against 13.3 ms on four, 200 objects 13.8 against 12.9, 1,000 objects 24.1 against
// 16.0.
constexpr int64_t kDV_MatBandMinObjects = 200;

// The zoom range every zoom entry keeps to: strictly between 0.01 and 100. Values outside are
// brought just inside (never refused); a value that is not a number becomes 1.
double ClampMatZoom(double zoom);

// The live-transform arithmetic of the select tool's drags, on plain numbers.
namespace MatLiveTransform {
// The value truncated toward zero to a multiple of the step (a step of 0 or less: unchanged).
double SnapToStep(double value, double step);
// The move (dx, dy) turned to the nearest multiple of 45 degrees at the same length.
void ConstrainTo45(double& dx, double& dy);
// The angle (degrees) constrained to multiples of the step by integer division; a step whose
// whole part is below 1 leaves the angle unconstrained.
double ConstrainAngle(double angle, double step);
// The left (top) edge of a selection of the size kept between -size and the mat's extent.
double KeepOnMat(double edge, double size, double matExtent);
// The value rounded to the nearest multiple of the step (a step of 0 or less: unchanged).
double RoundToStep(double value, double step);
// Grip codes of a resize: 1 top-left, 2 top, 4 top-right, 8 left, 16 right, 32 bottom-left,
// 64 bottom, 128 bottom-right; 0x400 resizes about the centre.
// The new size of a grip drag brought back to the proportions of the reference (w0, h0); an
// axis whose reference is 0 leads nothing.
void KeepResizeProportions(int64_t grip, double w0, double h0, double& width, double& height);
// The same for a scale gesture, whose leading side follows the grip differently.
void KeepScaleProportions(int64_t grip, double w0, double h0, double& width, double& height);
// The new top-left corner when the box grows by (dx, dy) from the grip: the sides away from the
// grip stay, and with 0x400 the box keeps its centre.
void ResizeOrigin(int64_t grip, double dx, double dy, double& left, double& top);
}  // namespace MatLiveTransform

// What the cutter side tells the mat: the brand code of the mat, the cutter's origin corner,
// family and sub-model, and whether a cutter is chosen at all.
struct SDV_MatCutterInfo
{
  int32_t brand = 0;
  int32_t originKind = 3;
  int32_t family = -1;
  int32_t subModel = 0;
  bool hasCutter = false;
};

// The colours and rectangles of one brand's mat. Each brand mat fills one on the stack and hands
// it to PaintMat, which computes the rectangles (content pixels). Colours are in the drawing
// context's packing.
class CDV_VrimMatStyle
{
public:
  CDV_VrimMatStyle();

  DV_RECT m_rcBandA;  // the horizontal strip through the cutting area
  DV_RECT m_rcBandB;  // the vertical strip
  DV_RECT m_rcOuter;  // the mat's outer rectangle
  DV_RECT m_rcGrid;   // the cutting area the grid covers
  uint32_t m_clrBackground = 0;
  uint32_t m_clrBody = 0;
  uint32_t m_clrCutArea = 0;
  uint32_t m_clrArrow = 0;
  uint32_t m_clrGridMinor = 0;
  uint32_t m_clrGridMajor = 0;
  uint32_t m_clrTicks = 0;
  uint32_t m_clrBrandText = 0;
  uint32_t m_clrNumbers = 0;
  CDV_String m_strLabel;        // the brand name in the corners; empty prints nothing
  uint8_t m_nRoundedPanels = 0;  // 1: the two strips as rounded rectangles instead of one area
  uint8_t m_nDecorations = 1;    // 0: no body, brand text, ticks, numbers or marks
};

// One object the output preview shows, with the marks the export processing left on it.
struct SDV_OutputPreviewItem
{
  CDV_VrimObject* object = nullptr;  // not owned
  bool replaced = false;
  bool crossesCrop = false;
};
// The two sequences of a preview list: the sources handed to the processing and its results.
struct SDV_OutputPreviewList
{
  std::vector<SDV_OutputPreviewItem> sources;
  std::vector<CDV_VrimObject*> results;  // not owned
};

// The four cut-action preferences, read once per preview.
struct SDV_CutActionFilter
{
  bool cut = true, draw = true, score = true, print = true;
  // Whether an object of the action is shown; `known` false (the query failed) always shows.
  bool Shows(int action, bool known = true) const;
};

class CDV_VrimControlMatUI : public CDV_Control, public CDV_VrimMatViewEvents
{
public:
  explicit CDV_VrimControlMatUI(CDV_VrimMatOwner* owner);
  ~CDV_VrimControlMatUI() override;

  // ---- the native side

  void SetPeer(CDV_VrimMatViewPeer* peer);
  CDV_VrimMatViewPeer* GetMatPeer() const { return m_pPeer; }
  CDV_VrimMatOwner* GetOwner() const { return m_pOwner; }
  CDV_VrimDocument* GetDocument() const;
  CDV_VrimPage* GetCurrentPage() const;
  void SetCutterInfo(const SDV_MatCutterInfo& info) { m_Cutter = info; }
  const SDV_MatCutterInfo& GetCutterInfo() const { return m_Cutter; }
  void SetCutterName(const CDV_String& name) { m_strCutterName = name; }
  void SetBrandText(const CDV_String& name) { SetCutterName(name); }

  // ---- geometry

  void GetClientRect(DV_RECT& rect) override;
  void GetContentSize(int64_t& width, int64_t& height) override;
  void GetScrollRange(int64_t& x, int64_t& y);
  void Layout(int64_t widthInches, int64_t heightInches, DV_RECT& outFrame);
  void SetMatSize(int64_t flags, double width, double height);
  double SetPageSize(int64_t flags, double width, double height);
  void Relayout(int64_t flags);
  void GetUnitZoomFrameSize(double w, double h, DV_RECT& out) const;
  const DV_RECT& GetMatFrameRect() const { return m_rcMatFrame; }
  int64_t GetOriginX() const { return m_nOriginX; }
  int64_t GetOriginY() const { return m_nOriginY; }
  int64_t GetPasteboardWidth() const { return m_nPasteboardX; }
  int64_t GetPasteboardHeight() const { return m_nPasteboardY; }
  int64_t GetRulerSize() const { return m_nRulerSize; }
  int64_t GetMarginSize() const { return m_nMargin; }
  int64_t GetInnerMarginSize() const { return m_nInner; }
  void GetWholeInchMatSize(int64_t& w, int64_t& h) const { w = m_nMatInchesX, h = m_nMatInchesY; }
  void GetOrientedMatSize(double& w, double& h) const { w = m_dOrientedMatW, h = m_dOrientedMatH; }
  void GetOrientedPageSize(double& w, double& h) const { w = m_dOrientedPageW, h = m_dOrientedPageH; }
  bool IsHorizontal() const { return m_bHorizontal; }
  double GetZoom() const { return m_dZoom; }
  void GetScroll(int64_t& x, int64_t& y) const { x = m_nScrollX, y = m_nScrollY; }
  // Sets the scroll position directly (tests and the scroll view); negative values become 0.
  void SetScroll(int64_t x, int64_t y);

  // ---- conversions

  void ViewToDesign(double& x, double& y, double px, double py) const;
  void DesignToView(double& px, double& py, double x, double y) const;
  void DesignRectToView(const DV_REALRECT& design, DV_RECT& out) const;
  void DocRectToView(const DV_RECT& doc, DV_RECT& out) const;
  bool ViewToDesignOnMat(double& x, double& y, double px, double py) const;
  bool IsDesignPointVisible(double x, double y);
  void GetClientCenter(double& x, double& y);
  void GetViewCenter(double& x, double& y);
  // Where new objects go (inches): a quarter into the part of the mat in sight.
  void GetPlacementPoint(double& x, double& y);
  // The part of the mat in sight (inches, the rulers left out); false, with the whole mat, when
  // none of it is.
  bool GetVisibleMatArea(double& left, double& top, double& right, double& bottom) const;
  void GetPointerPosition(double& x, double& y) const;
  double GetUnitFactor() const;
  // The other names of the conversions.
  void ViewToDocument(double& x, double& y, double px, double py) const { ViewToDesign(x, y, px, py); }
  void DocumentToView(double& px, double& py, double x, double y) const { DesignToView(px, py, x, y); }
  void ViewToDoc(double& x, double& y, double px, double py) const { ViewToDesign(x, y, px, py); }
  void DocToView(double& px, double& py, double x, double y) const { DesignToView(px, py, x, y); }
  double GetDisplayUnitFactor() const { return GetUnitFactor(); }

  // ---- zoom and scroll

  void SetZoom(bool redraw, double zoom);
  void ZoomAt(double zoom, double x, double y);
  double ZoomToRect(const DV_REALRECT& docRect);
  double GetFitZoom(double mode);
  void GetFitScroll(double zoom, double& x, double& y);
  void GetFitCenter(double zoom, double& x, double& y);
  void OnScroll();
  void OnSize();
  // Lays the view out for the current document's mat and fits the mat into the client area
  // (zoom 1 when it cannot be fitted), the mat's top-left corner next to the rulers; with
  // "auto_scale_mat_to_fit_window" off the document keeps its own zoom.
  void FitDocument();

  // ---- buffers and painting

  // The selection buffer is brought up to date with the scene when it is asked for: a redraw
  // no longer copies the scene into it every time.
  CDV_DrawContext& GetBuffer(EDV_MatBuffer which);
  double GetPixelRatio() const { return m_dPixelRatio; }
  void Redraw(int64_t flags);
  void RequestPaint(int32_t mode);
  void RepaintWithMode() { RequestPaint(3); }
  virtual void Repaint();
  DV_MATPAINTCOPY OnPaint(const DV_RECT& dirty) override;
  CDV_DrawContext* GetScreenBuffer() override { return m_Buffers[kDV_MatBufferScreen].get(); }
  // Overlay layers of the current page (0 top, 1 under the objects, 2 over them): the page owns
  // what is added; nothing without a current page (the object is then deleted).
  virtual void AddOverlayObject(CDV_VrimObject* object, int layer);
  virtual void ClearOverlay(bool deleteObjects);
  // Layer 1 and the background previews, the page's objects, layer 2 and the middle previews,
  // then layer 0 and the top previews; mode 2 while layer 2 or the middle previews hold objects.
  virtual void DrawPageLayers(CDV_VrimPage* page, CDV_DrawContext& context, int64_t mode);
  void FinishTools() { CommitEdit(); }
  virtual void AddPreviewObject(CDV_VrimObject* object, int list);
  virtual void ClearPreviewObjects(bool deleteObjects);
  virtual void Invalidate();
  virtual void InvalidateRulers();
  virtual void InvalidateViewRect(DV_RECT* rect, bool withRulers);
  virtual void ApplyViewTransform(CDV_DrawContext& context);
  virtual void RenderScene(CDV_DrawContext& context, int64_t mode);
  virtual void DrawPageObjects(CDV_VrimPage* page, CDV_DrawContext& context, int64_t mode);
  virtual void DrawObjectTree(CDV_VrimObject* object, CDV_DrawContext& context, int64_t mode);
  virtual void DrawTopPreviewObjects(CDV_DrawContext& context) { DrawPreviewList(2, context); }
  virtual void DrawBackgroundPreviewObjects(CDV_DrawContext& context) { DrawPreviewList(0, context); }
  virtual void DrawMiddlePreviewObjects(CDV_DrawContext& context) { DrawPreviewList(1, context); }
  void InvalidateAll();
  void AddDirtyRect(const DV_RECT& rect);
  void RecomposeObjects();
  void RefreshToolOverlay();
  void ShowRulers(bool shown, bool invalidate);
  bool AreRulersShown() const { return m_bRulersShown; }
  int32_t GetPaintMode() const { return m_nPaintMode; }
  const DV_RECT& GetDirtyBox() const { return m_rcDirty; }
  // Page draw flags and preview-list draw flags by the "outlines_only" preference.
  static uint32_t PageDrawFlags(bool outlinesOnly) { return outlinesOnly ? 0x4001u : 0x23u; }
  static uint32_t PreviewDrawFlags(bool outlinesOnly) { return outlinesOnly ? 5u : 39u; }
  // The number of objects each list holds (0 background, 1 middle, 2 top).
  int64_t GetPreviewCount(int list) const;

  // ---- the mat, grid and rulers

  void DrawMat(CDV_DrawContext& context);
  // Each brand's mat: its style painted, its feed arrows and corner marks, then the page's
  // attached objects and the rulers.
  virtual void DrawDefaultMat(CDV_DrawContext& context);
  virtual void DrawMatDuvuvi(CDV_DrawContext& context);
  virtual void DrawMatCraftRobo(CDV_DrawContext& context);
  virtual void DrawMatTessun(CDV_DrawContext& context);
  virtual void DrawMatMyDigiDi(CDV_DrawContext& context);
  virtual void DrawLabelledMat(CDV_DrawContext& context, const CDV_String& label);
  // Background, mat body, cutting area, brand text, grid, circles, cuttable area, ticks and
  // numbers of a style; fills in its rectangles.
  virtual void PaintMat(CDV_VrimMatStyle& style, CDV_DrawContext& context);
  virtual void DrawGrid(const DV_RECT& grid, uint32_t minor, uint32_t major, CDV_DrawContext& context);
  virtual void DrawCakeCircles(const DV_RECT& grid, uint32_t minor, uint32_t major, CDV_DrawContext& context);
  virtual void DrawMatTicks(const DV_RECT& bandA, const DV_RECT& bandB, uint32_t color, CDV_DrawContext& context,
                            double pixelsPerInch);
  virtual void DrawMatNumbers(const DV_RECT& bandA, const DV_RECT& bandB, uint32_t color, CDV_DrawContext& context,
                              double pixelsPerInch);
  virtual void DrawMatBrandText(const CDV_String& text, const DV_RECT& rect, uint32_t color, CDV_DrawContext& context);
  void DrawGuidelines(CDV_DrawContext& context);
  void DrawRulers();
  // How many major ticks apart the ruler numbers stand: the least of 1, 2, 5, 10, 20, 50, ...
  // major spacings that is at least `room` pixels (a number's extent and its gap).
  static int64_t RulerLabelInterval(double major, double room);
  void DrawRulerCursorMarks(bool invalidate);
  void DrawMaterialArea(const DV_RECT& grid, CDV_DrawContext& context);
  // The brand label of a code (empty when the code draws a mat of its own or has none).
  static std::string GetBrandLabel(int32_t code);
  // The brand text a registered mat draws under the cutter: the machine's name of the cutter's
  // family and sub-model from its record ("" for none) for a mat that takes it from the cutter
  // and a cutter is chosen, else the mat's own label.
  static std::string GetMatLabel(const SDV_BrandMat& mat, const SDV_MatCutterInfo& cutter);
  // The labelled mat's grid grey levels from the darkness setting (0..100).
  static void GetLabelledMatGreys(int64_t darkness, int& levelA, int& levelB);
  // The rectangles PaintMat last computed (content pixels).
  const DV_RECT& GetGridRect() const { return m_rcGrid; }
  const DV_RECT& GetOuterRect() const { return m_rcOuter; }
  // Page extras on the mat: the page's attached objects, the printer's printable area (object
  // units, relative to the cutting area) and the registration marks.
  virtual void DrawPageAttachments(CDV_DrawContext& context);
  virtual void DrawPrintMargins(CDV_DrawContext& context);
  virtual void DrawRegMarkArea(CDV_VrimDocument* document, CDV_DrawContext& context);
  // While the cut is set to cut by tiles and the page has more than one tile, the tiles that the
  // cut will use (placed as the cut window fits them to the design): each outlined in red, the
  // skipped ones shaded.
  void DrawCutTiles(CDV_VrimPage* page, CDV_DrawContext& context);
  void GetPrintMarginRect(const SDV_MatPrintArea& area, DV_RECT& out) const;
  // Render caches of scrolling: the mat layer and the scene remember the scroll position they
  // were rendered at; a scroll moves their pixels and renders only the strips that came into
  // view (false when a full render is needed instead).
  bool ScrollRenderedBuffers();
  // Brings a mat layer left behind by scrolls to the current position by moving its pixels and
  // rendering what came into view; false when that cannot be done (a full render is needed).
  bool CatchUpMatLayer();
  // The scene's objects over the mat layer, without the copy into the screen buffer.
  void RenderSceneContent(CDV_DrawContext& context, int64_t mode);
  // Threads drawing a whole scene of many objects in horizontal bands: at most `workers` (the
  // calling thread among them; 0 as many as the machine runs at once, at most
  // kDV_MatBandMaxWorkers; 1 draws on the calling thread alone), and only from `minObjects`
  // objects drawn. The picture is the same pixel for pixel however it is split.
  void SetSceneBandWorkers(int workers, int64_t minObjects = kDV_MatBandMinObjects);
  int GetSceneBandWorkers() const;
  // The number of scene renders drawn in bands.
  int64_t GetBandedRenderCount() const { return m_nBandedRenders; }
  // The scene into the screen and selection buffers, then the frame and the rulers.
  void ComposeFromScene(int64_t flags);
  // The same for a screen buffer that already holds the scene.
  void ComposeOverScene(int64_t flags);
  void NoteMatLayerRendered();
  void NoteSceneRendered();
  bool IsSceneCached() const { return m_bSceneCached; }
  // A redraw whose scene would come out as the scene buffer already holds it (same page
  // content, zoom, scroll, mat and drawing settings) keeps the buffer and only composes the
  // screen; the number of redraws served so. The check walks the page: every object's drawing
  // state, geometry and place goes into a stamp. Pages with objects whose drawing the stamp
  // cannot follow (images, generated fills, gradients, patterns, text) are always rendered.
  int64_t GetSceneReuseCount() const { return m_nSceneReuses; }
  // When only some top-level objects changed (the rest of the page, its order and the settings
  // as before), only the boxes they covered before and cover now are rendered again; the number
  // of redraws served so.
  int64_t GetScenePartialCount() const { return m_nScenePartials; }
  // While a background job's worker reads the document (a save, an export), the page's objects
  // are not drawn: their drawing caches, pattern pictures and the render resolution are the
  // worker's too. The view keeps what it shows, and ReleaseHeldRender, once the job has ended,
  // draws what it held back (true when it did). The number of renders of the page's objects.
  bool IsRenderHeld() const { return m_bRenderHeld; }
  bool ReleaseHeldRender();
  int64_t GetObjectRenderCount() const { return m_nObjectRenders; }
  // The stamp of what a render of the scene would draw now, apart from the page's top-level
  // objects, whose stamps and boxes go into `items`; false when it cannot be told.
  bool ComputeSceneStamp(uint64_t& stamp, std::vector<SDV_MatSceneItem>& items);
  int64_t GetScrollShiftCount() const { return m_nScrollShifts; }
  // The strips of a scroll draw only the objects whose paint can reach them. A grid over the
  // page's top-level objects, by their cached bounds grown as the view's culling grows them,
  // finds the few that may meet a strip; of those, a leaf that draws only its path list's fill
  // and outline is passed over when its points grown by its own outline's reach miss the strip.
  // The grid is made at the first scroll after a redraw or a render of the whole scene and kept
  // while the view only scrolls. False when the page cannot be indexed (the strips then walk
  // every object).
  bool PrepareStripIndex();
  // Whether the paint of such a leaf misses the strip being rendered; `bounded` false when the
  // object is not such a leaf.
  bool PaintMissesStrip(CDV_VrimObject* object, bool& bounded) const;
  // How far (client pixels) beyond the client area an object's cached bounds may lie and the
  // object still be drawn: outlines reach beyond the path.
  static constexpr int64_t kCullMargin = 64;
  // How far (client pixels) the drawing of an object may reach beyond its cached bounds: the
  // margin, or more for a leaf whose outline is wider than it.
  double GetCullReach(CDV_VrimObject* object) const;
  // How many times the index was made (for tests).
  int64_t GetStripIndexBuildCount() const { return m_nStripIndexBuilds; }
  // Scroll events take the position at once and leave the rendering to the next paint (or to
  // a flush); true when a render was pending.
  void DeferScrollRender();
  bool FlushPendingRender();
  bool IsRenderPending() const { return m_bScrollRenderPending; }
  // A zoom step shows the last rendered scene scaled to the new zoom at once (the offsets are
  // the origin less the scroll, client pixels, before the step); the full render follows at
  // the paint after the one that shows the scaled picture.
  void ShowScaledZoomFrame(double oldZoom, int64_t oldOffsetX, int64_t oldOffsetY);
  bool IsZoomFrameShown() const { return m_bZoomFramePending; }
  // Guideline drags from the rulers.
  bool IsOverHorizontalRuler(int64_t x, int64_t y) const;
  bool IsOverVerticalRuler(int64_t x, int64_t y) const;

  // ---- selection overlay and live transforms

  void DrawSelectionFrame(CDV_DrawContext& context);
  void DrawCropFrame(CDV_DrawContext& context, const DV_REALRECT& crop);
  // The dashed cross on the selection's rotate origin, while showing it is switched on.
  void DrawRotateCentre(CDV_DrawContext& context);
  void SetShowRotateCentre(bool show) { m_bShowRotateCentre = show; }
  bool IsShowingRotateCentre() const { return m_bShowRotateCentre; }
  void BeginDrag();
  void EndDrag();
  bool IsDragging() const { return m_bDragging; }
  void DragMoveSelection(int64_t flags, double x, double y);
  void DragRotateSelection(int kind, double px, double py);
  void RotateSelectionTo(double angle);
  // Growth in inches from the grip; the offsets are 0 from the select tool.
  void DragResizeSelection(bool keep, int64_t grip, double xOffset, double yOffset, double growX,
                           double growY);
  void ScaleSelectionBy(bool keep, int64_t grip, double factorX, double factorY);
  // The selection's size when the drag began (BeginDrag sets it; the select tool may replace it).
  void SetAspectReference(double width, double height) { m_dAspectW = width, m_dAspectH = height; }
  double GetLastRotation() const { return m_dLastRotation; }
  void SetRotationStart(double angle) { m_dRotationStart = angle; }
  const DV_RECT& GetOverlayRect() const { return m_rcOverlay; }
  // Whether this drag's move steps copy the highlighted selection rendered once.
  bool IsMoveFeedbackCopied() const { return m_pMoveSprite != nullptr; }

  // ---- the tools' drag record and tool protocol
  // Starts a tool's drag state with its start point (inches); deletes an undo action still
  // pending; with an action, resets the change counter and writes the action's "before" state
  // (item mode) and keeps it pending.
  void BeginDrag(int64_t state, CDV_UndoAction* action, double x, double y);
  // Adds the pending action when the change counter (read and cleared) shows a change, else
  // deletes it; answers whether a step was recorded.
  bool CommitDragUndo();
  void DiscardDragUndo();
  // Clears the drag state, deletes a pending action and, with the flag, dismisses the
  // temporary tools.
  void EndDrag(bool dismissTemporary);
  int64_t GetDragState() const { return m_DragState.m_nDragMode; }
  CDV_UndoAction* GetPendingUndo() const { return m_DragState.m_pPendingUndoAction; }
  void GetDragStart(double& x, double& y) const { x = m_DragState.m_dStartX, y = m_DragState.m_dStartY; }
  void GetDragLast(double& x, double& y) const { x = m_DragState.m_dCurrentX, y = m_DragState.m_dCurrentY; }
  void SetDragLast(double x, double y) { m_DragState.m_dCurrentX = x, m_DragState.m_dCurrentY = y; }
  bool HasDragMoved() const { return m_DragState.m_bMoved != 0; }
  void SetDragMoved(bool moved) { m_DragState.m_bMoved = moved ? 1 : 0; }
  CDV_VrimMatDragState& GetDragRecord() { return m_DragState; }
  void GetLastMousePoint(int64_t& x, int64_t& y) const { x = m_nPointerX, y = m_nPointerY; }
  // The select tool's hovered object (not owned; null when none).
  CDV_VrimObject* m_pHoverObject = nullptr;
  // The mat view's space-use count: while above 0 the space bar pushes no hand tool.
  int64_t GetSpaceUseCount() const { return m_nHoldCounter; }
  void SetSpaceUseCount(int64_t count) { m_nHoldCounter = count; }
  // EndEdit on the tool saved by a temporary switch and on the current tool.
  void EndToolEdit() { CommitEdit(); }
  void CommitPendingEdit() { CommitEdit(); }
  bool HasTemporaryTool() const { return IsTemporaryToolActive(); }
  bool HasPushedTool() const { return IsTemporaryToolActive(); }
  void PopTemporaryTools() { RestoreBaseTool(); }
  void UnwindToolStack() { RestoreBaseTool(); }
  void PushArrow() { PushArrowTool(); }
  void PushArrowNode() { PushArrowNodeTool(); }
  void PushZoom() { PushZoomTool(); }
  void PushZoomOut() { PushZoomOutTool(); }
  void PushHand() { PushHandTool(); }
  void SetCursor(int32_t kind) { SetCursorKind(kind, false); }
  // Undo (or redo) of the document with the tools: EndEdit, the temporary tools dismissed, the
  // document's step replayed, its tool kind chosen again, OnUndo when the tool data counts tool
  // steps, then a redraw. False when there was nothing to replay.
  bool UndoWithTools(bool redo);
  // The tools' part of it, around the document's own undo or redo.
  void BeginToolUndo(bool redo);
  void EndToolUndo(bool redo);

  // ---- snapping of the live moves
  // Copies the snap switches and the grid spacing from the application settings.
  static void ApplySnapSettings();
  // Whether snapping to objects, the grid or the guides is on.
  static bool IsSnapping();
  // At a drag start: the page's snap lines rebuilt when snapping to objects is on.
  void RebuildSnapIndex(bool excludeSelected);
  // Moves a rectangle (inches) so that its edges (query flags) meet the nearest targets; the
  // result is kept for drawing. True when anything snapped.
  bool SnapMovedRect(double& left, double& top, double width, double height, uint32_t flags);
  // A drawn point (inches) taken onto the nearest vertical and horizontal target (the left, else
  // centre, line and the top, else centre, line the page's index finds): grid lines, guides and
  // object lines as the switches say. The result is left for drawing; true when anything
  // snapped.
  bool SnapDrawnPoint(CDV_VrimSnapResult& result, double& x, double& y);
  // The edges a resize grip moves (grip codes as DragResizeSelection) meet the nearest targets.
  void SnapResizedEdges(int64_t grip, double& left, double& top, double& width, double& height);
  const CDV_VrimSnapResult& GetLastSnap() const { return m_LastSnap; }
  // Draws the alignment lines of the last snap into the screen buffer; the view rectangle.
  DV_RECT DrawSnapLines();

  // ---- output preview

  void ShowOutputPreview(const SDV_OutputPreviewList& first, const SDV_OutputPreviewList& second,
                         uint64_t flags);
  void DrawOutputObject(CDV_VrimObject* object, CDV_DrawContext& context, uint64_t flags,
                        uint64_t outputFlags, const SDV_CutActionFilter& filter);
  void LeaveOutputPreview();
  bool IsInOutputPreview() const { return m_bOutputPreview; }
  void SetPreviewFlags(uint64_t flags) { m_nPreviewFlags = flags; }
  // Preview options window: the flag word the output preview draws with.
  uint64_t GetPreviewFlags() const { return m_nPreviewFlags; }
  // The draw calls of the output preview can be watched (tests count them).
  std::function<void(CDV_VrimObject*, uint32_t)> m_fnOutputDrawWatch;

  // ---- tools, cursors and keys

  CDV_VrimToolUI* GetTool(int32_t kind) const;
  CDV_VrimToolUI* GetCurrentTool() const { return m_pCurrentTool; }
  // Tests and the tools' owner may put in a tool object of their own for a kind.
  void ReplaceTool(int32_t kind, std::unique_ptr<CDV_VrimToolUI> tool);
  int32_t GetCurrentToolKind() const { return m_nToolKind; }
  bool SetTool(int32_t kind, bool reset);
  bool PushTool(int32_t kind);
  int32_t PopTool(bool release);
  void PopAllTools();
  void RestoreBaseTool();
  int32_t GetBaseToolKind() const { return m_vToolStack.empty() ? 0 : m_vToolStack.front(); }
  bool IsTemporaryToolActive() const { return m_vToolStack.size() > 1; }
  const std::vector<int32_t>& GetToolStack() const { return m_vToolStack; }
  void PushHandTool();
  void PushArrowTool();
  void PushArrowNodeTool();
  void PushZoomOutTool();
  void PushZoomTool();
  bool OnSpace();
  void SwitchToArrowTemporarily();
  void SwitchToZoomOutTemporarily();
  void SetCursorKind(int32_t kind, bool force);
  void RefreshCursor() { SetCursorKind(m_nCursorKind, true); }
  int32_t GetCursorKind() const { return m_nCursorKind; }
  void GetPointerOffset(int64_t& x, int64_t& y) const { x = m_nHotX, y = m_nHotY; }
  // The cursor image of a kind with its hot spot and pointer offset; false for kinds that show
  // nothing of their own.
  static bool GetCursorRecord(int32_t kind, const char*& image, int64_t& hotX, int64_t& hotY,
                              int64_t& offsetX, int64_t& offsetY);
  static int32_t CursorKindOfTool(int32_t toolKind);
  void CommitEdit();
  // The selection commands: the current tool's SelectAll, else every visible, unlocked
  // top-level object of the page; DeselectAll clears the selection; NudgeSelection moves it by
  // "nudge_increment" inches (0 left, 1 right, 2 up, 3 down). Each redraws and tells the owner.
  void SelectAll();
  void DeselectAll();
  void NudgeSelection(int direction);
  bool IsShiftKeyDown() const { return GetKeyboardState().IsShiftDown(); }
  bool IsOptionKeyDown() const { return GetKeyboardState().IsOptionDown(); }
  bool IsSpaceKeyDown() const { return GetKeyboardState().IsSpaceDown(); }
  bool IsShiftDown() const { return IsShiftKeyDown(); }

  // ---- the event interface of the native view

  void GetMatScroll(int64_t& x, int64_t& y) override { GetScroll(x, y); }
  void OnMouseDown(int64_t x, int64_t y, uint64_t modifiers) override;
  void OnMouseUp(int64_t x, int64_t y, uint64_t modifiers) override;
  void OnMouseMove(int64_t x, int64_t y, uint64_t modifiers) override;
  void OnRightMouseDown(int64_t x, int64_t y, uint64_t modifiers) override;
  void OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers) override;
  void OnWheelZoom(int direction) override;
  bool OnKeyPressed(uint32_t character, uint64_t modifiers) override;
  // Forward delete (the key and the "mOxx" command): the current tool deletes what it has chosen
  // (objects, nodes, characters); false without a tool or when the tool took nothing.
  bool OnForwardDelete();
  void OnKeyChar(const CDV_KeyEvent& event) override;
  void OnKeyReleased(const CDV_KeyEvent& event) override;
  void OnModifiersChanged(uint64_t modifiers) override;
  void OnTextCursorTimer() override;
  void OnViewResized(int64_t width, int64_t height) override;
  void OnMatScrolled(int64_t x, int64_t y) override;
  void OnDropFiles(const std::vector<std::string>& paths) override;
  void OnDropLibraryItems(uint64_t token, int64_t x, int64_t y) override;
  bool GetCaretLine(double& x1, double& y1, double& x2, double& y2) override;
  // The names of the key operations the other callers use.
  bool OnKeyDown(uint32_t character, uint64_t modifiers) { return OnKeyPressed(character, modifiers); }
  void OnUnhandledKey(const CDV_KeyEvent& event) { OnKeyChar(event); }
  void OnKeyUp(const CDV_KeyEvent& event) { OnKeyReleased(event); }
  void GetLastPointer(int64_t& x, int64_t& y) const { x = m_nPointerX, y = m_nPointerY; }

  // ---- the text caret

  void EnableTextCaret(bool enable);
  // The caret line in document pixels. While the caret runs, a line that moves is shown at once
  // and its blink starts over; the old and the new place are drawn again.
  void SetCaretLine(double x1, double y1, double x2, double y2);
  bool IsCaretShown() const { return m_bCaretShown; }
  // Asks for the caret's view rectangle (grown by 8) to be drawn again.
  void InvalidateCaret();

  // ---- pass-through pointer events, touchpad gestures and the temporary zoom
  // Each stores the pointer and hands the position plus the pointer offset to the current
  // tool's operation of the same name; false without a tool or while the output preview shows.
  // ForwardPointerEvent also refuses points off the mat frame (as OnDoubleClick).
  bool ForwardPointerEvent(int64_t x, int64_t y, uint64_t modifiers);
  bool ForwardClick(int64_t x, int64_t y, uint64_t modifiers);
  // The secondary button for the tool alone: no context menu when it declines.
  bool ForwardRightMouseDown(int64_t x, int64_t y, uint64_t modifiers);
  bool ForwardAltClick(int64_t x, int64_t y, uint64_t modifiers);
  bool ForwardGestureBegin(int64_t x, int64_t y, uint64_t modifiers);
  // Also puts back the tool that BeginTemporaryZoom covered.
  bool ForwardGestureEnd(int64_t x, int64_t y, uint64_t modifiers);
  bool ForwardMagnify(int64_t x, int64_t y, uint64_t modifiers, double magnification);
  bool ForwardMagnifyEnd(int64_t x, int64_t y, uint64_t modifiers);
  bool ForwardRotateBegin(int64_t x, int64_t y, uint64_t modifiers);
  bool ForwardRotateEnd(int64_t x, int64_t y, uint64_t modifiers);
  bool ForwardRotate(int64_t x, int64_t y, uint64_t modifiers, double degrees);
  bool ForwardRotateFinish(int64_t x, int64_t y, uint64_t modifiers);
  // A press, move or release made by a program: the word is kept for the tools, then the
  // ordinary pointer operations run (press: OnMouseMove then OnMouseDown).
  void SimulatePress(int64_t x, int64_t y, int64_t word, uint64_t modifiers);
  void SimulateMove(int64_t x, int64_t y, int64_t word, uint64_t modifiers);
  void SimulateRelease(int64_t x, int64_t y, uint64_t modifiers);
  int64_t GetSimulatedWord() const { return m_nSimulatedWord; }
  // The zoom tool takes over for one gesture: the current tool is kept aside and comes back at
  // ForwardGestureEnd. Nothing when a temporary zoom already runs or there is no zoom tool.
  void BeginTemporaryZoom(int64_t x, int64_t y, uint64_t modifiers);
  bool IsTemporaryZoomActive() const { return m_pZoomSavedTool != nullptr; }
  // The native view's gestures: a gesture the current tool does not take becomes a temporary
  // zoom; pinch steps the zoom tool leaves zoom the view in steps of 0.1 like the wheel.
  void OnGestureBegin(int64_t x, int64_t y, uint64_t modifiers) override;
  void OnGestureEnd(int64_t x, int64_t y, uint64_t modifiers) override;
  void OnMagnifyGesture(int64_t x, int64_t y, uint64_t modifiers, double magnification) override;
  void OnRotateGesture(int64_t x, int64_t y, uint64_t modifiers, double degrees) override;

  // ---- the distortion envelope, grip images and node edits
  // The distortion tool's envelope: #00D5FF dashed 4 on 4 off, corner squares of its handle
  // size (the active one #0000FF). Nothing without a selected object or envelope.
  void DrawDistortFrame(CDV_DrawContext& context);
  // Loads the eight grip images of the basic handle mode from the resources; how many loaded.
  int LoadGrips();
  // Loads the images again and lays the view out for a 12 x 6 mat.
  void ReloadGrips();
  // Fills the eight handle slots (top-left, top, top-right, left, right, bottom-left, bottom,
  // bottom-right) from set 0 (all), 1 (scaling only) or 2 (rotation only); other sets keep them.
  void SetGripSet(int index);
  int GetGripSet() const { return m_nGripSet; }
  // The grip image (0 move, 1 move x, 2 move y, 3 scale, 4 scale x, 5 scale y, 6 rotate,
  // 7 rotate 2) a slot shows; -1 when it shows none.
  int GetGripSlotImage(int slot) const { return slot >= 0 && slot < 8 ? m_nGripSlots[slot] : -1; }
  // The node tool's move of the selected nodes, drawn in node display with the snap lines of
  // the result; the whole view invalidated. Nothing without a page.
  void MoveSelectedNodes(const CDV_VrimSnapResult* snap, double dx, double dy);
  // Deletes the selected nodes as one undo step (objects left without nodes go), then shows
  // the page in node display with the selection frame.
  void DeleteSelectedNodes();
  // The selected nodes take the node type (0 cusp, 1 corner, 2 smooth, 3 symmetric) as one
  // undo step, and the view is redrawn; the number of nodes changed.
  int64_t ConvertSelectedNodes(uint32_t type);

  // ---- context menus
  // Loads the document menu ("IDR_CMENU_DOCUMENT") and the object menu ("IDR_CMENU_OBJECT")
  // into the window and binds the sub-menus: mat sizes (document item 0, without "mSz1"),
  // orientation (1), units (15 before the material sizes at 2 are taken out) and the object
  // menu's path operations (3). Once per view; false when a menu is missing.
  bool LoadContextMenus(CDV_Dialog* window);
  bool AreContextMenusLoaded() const { return m_bMenusLoaded; }
  // Check marks (rulers, orientation, the owner's mat size and units), then the pop-up at the
  // client point; a chosen item goes to SendCommand.
  void ShowDocumentMenu(int64_t x, int64_t y);
  // Group with more than one leaf selected, ungroup with a group among the selection, the
  // owner's path operations, then the pop-up. Nothing without a page.
  void ShowObjectMenu(int64_t x, int64_t y);
  // A menu item's command code goes to the owner's command handler.
  int64_t SendCommand(int64_t code);
  CDV_Menu& GetDocumentMenu() { return m_Menus[0]; }
  CDV_Menu& GetObjectMenu() { return m_Menus[1]; }
  CDV_Menu& GetMatSizeMenu() { return m_Menus[2]; }
  CDV_Menu& GetOrientationMenu() { return m_Menus[3]; }
  CDV_Menu& GetUnitsMenu() { return m_Menus[5]; }
  CDV_Menu& GetPathOperationsMenu() { return m_Menus[6]; }

  // ---- guideline drags (counted for tests)

  int64_t GetGuidelineDragKind() const { return m_nGuideDrag; }

private:
  void BuildBuffers();
  void CopyMatLayerInto(CDV_DrawContext& context);
  // The page's layers, marks and guides under the view transform.
  void DrawPageContent(CDV_VrimPage* page, CDV_DrawContext& context, int64_t mode);
  // The same in bands on several threads, for a whole render of the scene buffer that Redraw
  // allowed; false (nothing drawn) when it is drawn on this thread instead.
  bool DrawPageInBands(CDV_VrimPage* page, CDV_DrawContext& context, int64_t mode);
  // While a band is drawn: its rows (content pixels) on the thread drawing it, else null.
  static thread_local const DV_RECT* s_pBandArea;
  void DrawPreviewList(int list, CDV_DrawContext& context);
  void DrawObjectLeaf(CDV_VrimObject* object, CDV_DrawContext& context, int64_t mode);
  // The drawing flags every leaf of the page starts from (the outlines-only preference, the
  // gradient tool), read from the settings and the document.
  uint32_t LeafDrawFlags();
  // While DrawPageObjects walks the page: the LeafDrawFlags it read once for every leaf, on the
  // thread walking, else -1 (each leaf reads them).
  static thread_local int64_t s_nLeafFlags;
  bool IsOutsideClient(CDV_VrimObject* object) const;
  // A mat of the brand table: its style painted, then FinishBrandMat.
  void DrawTableMat(CDV_DrawContext& context, int32_t code);
  void DrawStyledMat(CDV_DrawContext& context, CDV_VrimMatStyle& style, int marks, uint32_t markColor, int32_t code);
  // PaintMat with the mat body's corner radius and the brand text's inset (negative: the text
  // goes into the outer rectangle grown by one pixel).
  void PaintMatBody(CDV_VrimMatStyle& style, CDV_DrawContext& context, double radius, int64_t textInsetX,
                    int64_t textInsetY);
  // After the paint: the marks, the material's shade, the page's attached objects, the rulers.
  void FinishBrandMat(CDV_DrawContext& context, const CDV_VrimMatStyle& style, int marks, uint32_t markColor,
                      int32_t code);
  void DrawMatMarks(CDV_DrawContext& context, const CDV_VrimMatStyle& style, int marks, uint32_t markColor,
                    int32_t code);
  // Saves the state and draws in content pixels from then on.
  void EnterContentPixels(CDV_DrawContext& context);
  void Feedback(uint32_t highlightFlags, bool wholeView);
  // The end of every live step: the overlay box, ruler marks, invalidation and status text.
  void FinishFeedback(const DV_RECT& oldOverlay, bool wholeView);
  // A move step: the highlighted selection, rendered once per drag, is copied to its new place
  // object by object; false when it cannot be (the caller draws it afresh).
  bool MoveFeedback();
  bool BuildMoveSprite(CDV_VrimSelection& selection);
  void ForgetMoveSprite();
  // The snap lines' view box joins the area the next step restores.
  void AddSnapLinesToOverlay(const DV_RECT& lines);
  // Before a resize or scale step: the current box as the area to restore, then the snapshot.
  void RestoreForResize(CDV_VrimSelection& selection, double& left, double& top, double& width,
                        double& height);
  bool KeepsSelectionProportions(bool keep) const;
  void ConstructTools();
  CDV_VrimSelection* GetSelection() const;
  void FinishGuidelineDrag(int64_t x, int64_t y);

  CDV_VrimMatOwner* m_pOwner;      // not owned
  CDV_VrimMatViewPeer* m_pPeer = nullptr;  // not owned
  std::unique_ptr<CDV_DrawContext> m_Buffers[kDV_MatBufferCount];
  SDV_MatCutterInfo m_Cutter;
  CDV_String m_strCutterName;

  int64_t m_nScrollX = 0, m_nScrollY = 0;
  double m_dMatW = 0, m_dMatH = 0;
  double m_dPageW = 0, m_dPageH = 0;
  int64_t m_nMatInchesX = 0, m_nMatInchesY = 0;
  double m_dOrientedPageW = 0, m_dOrientedPageH = 0;
  double m_dOrientedMatW = 0, m_dOrientedMatH = 0;
  DV_RECT m_rcMatFrame;
  int64_t m_nOriginX = 0, m_nOriginY = 0;
  bool m_bHorizontal = false;
  int64_t m_nPasteboardX = 1936, m_nPasteboardY = 1936;
  int64_t m_nMargin = 40, m_nInner = 12, m_nStep = 10;
  int64_t m_nRulerSize = 20;
  double m_dZoom = 1.0;
  double m_dPixelRatio = 1.0;
  bool m_bRulersShown = true;
  int64_t m_nClientW = 0, m_nClientH = 0;

  int32_t m_nPaintMode = 0;
  bool m_bRedrawPending = false;
  CDV_VrimDocument* m_pFittedDocument = nullptr;  // the document FitDocument last laid out
  DV_RECT m_rcDirty;
  std::vector<CDV_VrimObject*> m_vPreview[3];  // background, middle, top
  // Render caches of scrolling.
  bool m_bMatLayerCached = false, m_bSceneCached = false, m_bStripRender = false;
  int64_t m_nMatLayerScrollX = 0, m_nMatLayerScrollY = 0, m_nSceneScrollX = 0, m_nSceneScrollY = 0;
  DV_RECT m_rcCull;
  // While a scrolled strip renders: its own piece of the mat and where it goes (device pixels).
  CDV_DrawContext* m_pMatPiece = nullptr;
  int64_t m_nMatPieceX = 0, m_nMatPieceY = 0;
  int64_t m_nScrollShifts = 0;  // scrolls served by moving pixels
  int64_t m_nMatGeneration = 0;    // counts the renders of the mat layer
  // What the scene buffer was last rendered from as a whole: the stamp (valid or not) and the
  // mat layer generation under it.
  uint64_t m_nSceneStamp = 0;
  bool m_bSceneStampValid = false;
  int64_t m_nSceneMatGeneration = -1;
  int64_t m_nSceneReuses = 0;
  int64_t m_nScenePartials = 0;
  bool m_bRenderHeld = false;
  int64_t m_nObjectRenders = 0;
  // Drawing in bands: the objects the render under way draws when all of them are only read
  // while drawn (set by Redraw, else 0), and the limits SetSceneBandWorkers gave.
  int64_t m_nBandObjects = 0;
  int m_nBandWorkers = 0;
  int64_t m_nBandMinObjects = kDV_MatBandMinObjects;
  int64_t m_nBandedRenders = 0;
  // While bands render: the rows each top-level object may reach (left and right unused).
  std::vector<DV_RECT> m_vBandRows;
  std::vector<SDV_MatSceneItem> m_vSceneItems;
  double m_dSceneOutlineReach = 0;  // the farthest any drawn outline reaches (object units)
  // The strip index and what it was made for.
  CDV_VrimMatBoxGrid m_StripGrid;
  bool m_bStripIndexReady = false;
  bool m_bStripIndexed = false;  // the strip being rendered culls by the index
  const CDV_VrimObject* m_pStripIndexRoot = nullptr;
  int64_t m_nStripIndexCount = 0, m_nStripIndexOriginX = 0, m_nStripIndexOriginY = 0;
  double m_dStripIndexZoom = 0;
  int64_t m_nStripIndexBuilds = 0;
  std::vector<int64_t> m_vStripFound;
  // Renders the areas of the scene whose top-level objects changed; false (nothing rendered)
  // when a whole render is the better choice.
  bool RenderChangedSceneItems(const std::vector<SDV_MatSceneItem>& items);
  bool m_bSelectionBufferStale = false;  // the selection buffer waits for the scene's copy
  bool m_bScrollRenderPending = false;
  bool m_bFlushingInPaint = false;  // the paint in progress copies the whole view anyway
  bool m_bZoomFramePending = false;  // the screen holds a scaled picture not yet presented

  bool m_bOutputPreview = false;
  uint64_t m_nPreviewFlags = 0;
  SDV_OutputPreviewList m_PreviewFirst, m_PreviewSecond;

  // Tools.
  std::vector<std::unique_ptr<CDV_VrimToolUI>> m_vTools;  // by kind, null for kinds without one
  CDV_VrimToolUI* m_pCurrentTool = nullptr;
  CDV_VrimToolUI* m_pSavedTool = nullptr;
  int32_t m_nToolKind = 0;
  int32_t m_nTextState = 0;
  std::vector<int32_t> m_vToolStack;
  int32_t m_nCursorKind = -1;
  int64_t m_nHotX = 0, m_nHotY = 0;
  uint64_t m_nModifiers = 0;
  int64_t m_nHoldCounter = 0;

  // Pointer and drags.
  int64_t m_nPointerX = 0, m_nPointerY = 0;
  bool m_bButtonDown = false;
  bool m_bDragging = false;
  int64_t m_nGuideDrag = 0;  // 0 none, 1 horizontal guide (from the top ruler), 2 vertical
  int64_t m_nGuideStartX = 0, m_nGuideStartY = 0;
  DV_RECT m_rcOverlay;
  DV_RECT m_rcGrid;
  DV_RECT m_rcOuter;
  double m_dRotationStart = 0.0;
  double m_dDragStartLeft = 0.0, m_dDragStartTop = 0.0;  // the selection's place at BeginDrag
  double m_dLastRotation = 0.0;
  double m_dAspectW = 0.0, m_dAspectH = 0.0;  // the proportions a resize keeps
  CDV_VrimSnapResult m_LastSnap;
  // The tools' drag record.
  // The tools' drag record: one drag, one undo step.
  CDV_VrimMatDragState m_DragState;
  bool m_bShowRotateCentre = false;

  // Grip images of the basic handle mode and the slots that show them.
  std::unique_ptr<CDV_Icon> m_pGripIcons[8];
  int m_nGripSlots[8] = {0, 2, 7, 1, 4, 6, 5, 3};
  int m_nGripSet = 0;
  bool m_bGripsTried = false;

  // The highlighted selection of a move drag, rendered once: device pixels, its top-left in
  // content device pixels, the selection's design top-left and the zoom it was made at; the
  // pixel runs its objects cover, and what the last step drew on the screen (device pixels).
  std::unique_ptr<CDV_DrawContext> m_pMoveSprite;
  int64_t m_nMoveSpriteX = 0, m_nMoveSpriteY = 0;
  double m_dMoveSpriteLeft = 0, m_dMoveSpriteTop = 0, m_dMoveSpriteZoom = 0, m_dMoveSpriteRatio = 0;
  std::vector<DV_RECT> m_vMoveSpriteBoxes;  // runs of one row each, overlaps merged
  std::vector<DV_RECT> m_vMoveDrawnBoxes;   // other boxes to put back (snap lines)
  int64_t m_nMoveDrawnX = 0, m_nMoveDrawnY = 0;  // where the runs were last copied
  bool m_bMoveRunsDrawn = false;
  bool m_bMoveSpriteFailed = false;

  // Context menus: document, object, mat sizes, orientation, material sizes (let go after
  // loading), units, path operations and a spare one.
  CDV_Menu m_Menus[8];
  bool m_bMenusLoaded = false;

  // Pass-through events and the temporary zoom.
  // Stores the pointer; the tool that receives a pass-through event (null: none).
  CDV_VrimToolUI* PassThroughTool(int64_t x, int64_t y);
  CDV_VrimToolUI* m_pZoomSavedTool = nullptr;  // the tool a temporary zoom covers
  int64_t m_nSimulatedWord = 0;
  double m_dPinchRest = 0.0;  // pinch magnification not yet turned into zoom steps

  // Caret.
  bool m_bCaretEnabled = false;
  bool m_bCaretShown = false;
  double m_dCaret[4] = {0, 0, 0, 0};
};
