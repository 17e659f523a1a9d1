// The scan-and-cut preview: the loaded scan (or the straightened picture) zoomable and scrolled,
// with the four handles the user drags onto the sheet's corners (page 0) or the printed marks
// (page 1); and the magnifier beside it that shows the picture at 1:1 around the handle in hand.
//
// The handles belong to the window (picture pixels, in the order top-left, top-right,
// bottom-left, bottom-right); the preview reads and moves them there.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/CDV_ControlScrollView.h"

class CDV_DrawContext;
class CDV_Image;
class CDV_VrimControlScanCutZoomPreview;

inline constexpr const char* kVrimPeerClassScanCutPreview = "CDVNS_VrimScanCutPreviewNSViewControl_Impl";
inline constexpr const char* kVrimPeerClassScanCutZoomPreview = "CDVNS_VrimScanCutZoomPreviewNSViewControl_Impl";

class CDV_VrimControlScanCutPreview : public CDV_ControlScrollViewContent
{
public:
  static constexpr double kMargin = 10.0;
  static constexpr double kHandleSize = 14.0;
  static constexpr double kZoomStep = 0.1;
  // The smallest zoom, also for the fit of a view too small for the picture.
  static constexpr double kMinZoom = 0.1;
  enum ZoomKind : int
  {
    kZoomFit = 2,
    kZoomIn = 3,
    kZoomOut = 4
  };
  enum Handle : int
  {
    kNone = 0,
    kTopLeft = 1,
    kTopRight = 2,
    kBottomLeft = 3,
    kBottomRight = 4
  };

  CDV_VrimControlScanCutPreview();
  ~CDV_VrimControlScanCutPreview() override;

  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  // 2 x 10 + the picture's size times the zoom (truncated).
  void GetContentSize(int64_t& width, int64_t& height) override;
  // Copies the view surface into the view.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  // A scroll: redrawn without a new fit.
  void Refresh(bool redraw) override;
  // A resize: the view surface anew and the zoom fitted.
  void OnViewResized() override;
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override;

  // The picture at 1:1 (null: none, the view black).
  void SetPicture(const CDV_Image* image);
  // Fit, in (+0.1) or out (-0.1, not below 0.1); in and out scale the scroll position along.
  void Zoom(int kind, bool redraw);
  // The handles of the page shown (not owned).
  void SetHandles(double (*handles)[2], int page);
  void SetMagnifier(CDV_VrimControlScanCutZoomPreview* magnifier) { m_pMagnifier = magnifier; }
  // Paints the view surface: white, the picture placed and zoomed, the handles.
  void Render();
  // Where picture pixel (0, 0) lands for a view of that size scrolled to (sx, sy).
  void ComputeOffset(double viewWidth, double viewHeight, int64_t sx, int64_t sy);
  // The handle under a picture point (tried top-left, top-right, bottom-right, bottom-left).
  int HitHandle(double x, double y) const;
  // Draws the handles of the page into a context already placed in picture coordinates; `unit`
  // is one screen pixel in picture units and `square` the side of the corner squares.
  void DrawHandles(CDV_DrawContext& context, double unit, double crossHalf, double square) const;

  double GetZoom() const { return m_dZoom; }
  double GetOffsetX() const { return m_dOffsetX; }
  double GetOffsetY() const { return m_dOffsetY; }
  int GetGrabbed() const { return m_nGrabbed; }
  bool HasPicture() const { return m_bHasPicture; }
  int64_t GetPictureWidth() const { return m_nPictureWidth; }
  int64_t GetPictureHeight() const { return m_nPictureHeight; }
  CDV_DrawContext* GetViewSurface() const { return m_pView.get(); }
  CDV_DrawContext* GetPictureSurface() const { return m_pPicture.get(); }
  int GetPage() const { return m_nPage; }

private:
  void VisibleSize(int64_t& width, int64_t& height);
  void FitZoom();

  std::unique_ptr<CDV_DrawContext> m_pView;
  std::unique_ptr<CDV_DrawContext> m_pPicture;
  bool m_bHasPicture = false;
  int64_t m_nPictureWidth = 0;
  int64_t m_nPictureHeight = 0;
  double m_dZoom = 1.0;
  double m_dOffsetX = 0.0;
  double m_dOffsetY = 0.0;
  double (*m_pHandles)[2] = nullptr;  // not owned
  int m_nPage = 0;
  int m_nGrabbed = kNone;
  double m_dGrabX = 0.0, m_dGrabY = 0.0;
  bool m_bDragging = false;
  double m_dRefPointerX = 0.0, m_dRefPointerY = 0.0;
  double m_dRefPictureX = 0.0, m_dRefPictureY = 0.0;
  CDV_VrimControlScanCutZoomPreview* m_pMagnifier = nullptr;  // not owned
};

// The magnifier: the preview's picture at 1:1 centred on a picture point, with the handles.
class CDV_VrimControlScanCutZoomPreview : public CDV_Control
{
public:
  CDV_VrimControlScanCutZoomPreview();
  ~CDV_VrimControlScanCutZoomPreview() override;

  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  void OnDraw(CDV_NativeGraphicsContext context) override;
  int64_t OnSize(int64_t width, int64_t height) override;

  // Shows the preview's picture around (x, y).
  void ShowAt(const CDV_VrimControlScanCutPreview& preview, double x, double y);
  void ResizeSurface(int64_t width, int64_t height);
  CDV_DrawContext* GetSurface() const { return m_pSurface.get(); }

private:
  std::unique_ptr<CDV_DrawContext> m_pSurface;
};
