// The canvas library window's preview: a grey field with the mat as a white sheet carrying a
// one-inch grid, the chosen canvas drawn on it at 90 % opacity and inch rulers along the top and
// left edges. It lives in a scroll view, renders only the visible part into an off-screen surface
// of that size, zooms by request and reports drags of the canvas to its owner in inches.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimDocument;
class CDV_VrimObjectCanvas;

// Peer and view classes of the preview (registered by RegisterMyCanvasPreviewPeers).
inline constexpr const char* kDV_PeerClassMyCanvasPreview = "CDVNS_VrimMyCanvasPreviewNSViewControl_Impl";
inline constexpr const char* kDV_ViewClassMyCanvasPreview = "CDVNS_VrimMyCanvasPreviewNSView";

// Zoom requests.
enum : int64_t
{
  kVrimCanvasZoomFitWidth = 0,
  kVrimCanvasZoomFitCanvas = 1,  // "bZms"
  kVrimCanvasZoomFitMat = 2,     // "bZmf"
  kVrimCanvasZoomIn = 3,         // "bZmi"
  kVrimCanvasZoomOut = 4,        // "bZmo"
  kVrimCanvasZoomReset = 5,
};

// What the preview needs of the canvas library window.
class CDV_VrimMyCanvasPreviewOwner
{
public:
  virtual ~CDV_VrimMyCanvasPreviewOwner() = default;
  // The workspace's current document (its mat size and orientation), or null.
  virtual CDV_VrimDocument* GetPreviewDocument() = 0;
  // The canvas was dragged to (x, y) by (dx, dy) inches; the window moves the canvas object, shows
  // its position and calls SetCanvas with redrawing.
  virtual void OnPreviewDrag(int64_t x, int64_t y, uint64_t flags, double dx, double dy) = 0;
};

class CDV_VrimControlMyCanvasPreview : public CDV_ControlScrollViewContent
{
public:
  explicit CDV_VrimControlMyCanvasPreview(CDV_VrimMyCanvasPreviewOwner* owner);
  ~CDV_VrimControlMyCanvasPreview() override;

  // Makes the preview's peer over the view (nothing for a null view).
  void WrapNative(CDV_NativeView view) override;
  // Lays the mat out from the document and fits the mat; true.
  bool OnInit() override;
  // The scrollable size in view pixels at the current zoom (the scroll view asks through
  // GetContentSize).
  void GetDocumentSize(int64_t& width, int64_t& height);
  void GetContentSize(int64_t& width, int64_t& height) override { GetDocumentSize(width, height); }
  // Renders (zoom kept) and copies the surface into the view.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  // Renders and, with the flag, redraws (the scroll view calls it as Refresh).
  void RefreshContent(bool redraw);
  void Refresh(bool redraw) override { RefreshContent(redraw); }
  void OnViewResized() override;
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override;

  // The canvas shown (not owned; null clears it), rendered and, with the flag, redrawn.
  void SetCanvas(CDV_VrimObjectCanvas* canvas, bool redraw);
  CDV_VrimObjectCanvas* GetCanvas() const { return m_pCanvas; }
  // Zoom in or out by `step` (never below 0.1) keeping the top-left point, or a fit request;
  // then the scroll view fits its document and scrolls to the new position.
  void Zoom(int64_t request, double step);
  // The zoom a request gives and the scroll position it asks for (unchanged where it keeps it);
  // the zoom is not stored.
  double ComputeZoom(int64_t request, int64_t& x, int64_t& y);
  // Draws into the surface; flag 2 keeps the zoom when the surface is made anew.
  void Render(uint64_t flags);
  virtual void DrawRulers(CDV_DrawContext& context, const DV_RECT& rect);
  // Lays the mat out from its height and width in inches (height first, as the document gives
  // them; turned for a vertical document) and writes the layout rectangle.
  virtual void LayoutCanvas(DV_RECT& layout, double first, double second);

  // The inch marks of an extent: 0 to its whole inches (none for a negative extent).
  static int64_t InchMarkCount(double inches);

  double GetZoom() const { return m_dZoom; }
  void SetZoom(double zoom) { m_dZoom = zoom; }
  double GetMatWidth() const { return m_dMatWidth; }
  double GetMatHeight() const { return m_dMatHeight; }
  const DV_RECT& GetMatRect() const { return m_rcMat; }
  const CDV_DrawContext* GetSurface() const { return m_pDraw.get(); }

private:
  // The mat height and width of the document (1 x 1 inch without one).
  void LayoutFromDocument();
  CDV_VrimDocument* Document() const;
  // The surface's size, or the visible size while there is no surface.
  void SurfaceSize(double& width, double& height);
  // The scroll view fits its document to the zoom and scrolls to (x, y), clamped.
  void ResizeAndScrollTo(int64_t x, int64_t y);
  // Copies the surface into the view where the visible part lies.
  void BlitToView(CDV_NativeGraphicsContext context);
  void DrawGrid(CDV_DrawContext& context);

  std::unique_ptr<CDV_DrawContext> m_pDraw;
  int64_t m_nSurfaceWidth = 0;
  int64_t m_nSurfaceHeight = 0;
  double m_dOffsetY = 1.0;  // inches above and left of the mat
  double m_dOffsetX = 1.0;
  int64_t m_nMarginX = 20;
  int64_t m_nMarginY = 20;
  int64_t m_nRuler = 16;
  int64_t m_nOriginX = 20;
  int64_t m_nOriginY = 20;
  double m_dMatWidth = 0.0;  // inches, as laid out
  double m_dMatHeight = 0.0;
  double m_dZoom = 1.0;
  DV_RECT m_rcMat{};     // unzoomed pixels
  DV_RECT m_rcLayout{};  // mat and margins at zoom 1
  int64_t m_nLastX = 0;
  int64_t m_nLastY = 0;
  CDV_VrimObjectCanvas* m_pCanvas = nullptr;        // not owned
  CDV_VrimMyCanvasPreviewOwner* m_pOwner = nullptr;  // not owned
};

// Registers the preview's peer and view classes with the layout loader (once is enough).
void RegisterMyCanvasPreviewPeers();
