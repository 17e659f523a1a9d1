// The large view of the trace window: the picture being traced, veiled or covered by the mask
// overlay, the traced result on top, and the crop rectangle with its eight handles. The mouse
// drags the crop, paints the foreground or background mask with a square brush, or picks a
// colour from the picture. Everything is drawn into an off-screen buffer of the visible size
// that the native view only copies. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"

class CDV_Image;
class CDV_VrimObject;

// Names under which the preview reaches its native view.
inline constexpr const char* kDV_PeerClassAutotracePreviewView = "CDVNS_VrimAutotracePreviewNSViewControl_Impl";
inline constexpr const char* kDV_AutotracePreviewViewClass = "CDVNS_VrimAutotracePreviewNSView";

// What the preview reads and writes of the trace window. The window owns it; the preview keeps
// a pointer.
struct CDV_VrimAutotrace4EditState
{
  int32_t m_nCropMode = 0;  // 0 none, 1 crop, 2 draw mask
  int64_t m_nCropLeft = 0;
  int64_t m_nCropTop = 0;
  int64_t m_nCropRight = 0;
  int64_t m_nCropBottom = 0;
  uint8_t m_bCropChanged = 0;  // set when the user starts dragging the crop
  uint8_t m_bTraceAgain = 0;   // set when a segmentation mask was painted
  int64_t m_nBrushSize = 1;
  int32_t m_nMaskPaintMode = 0;  // 0 foreground, 1 background
  CDV_Image* m_pSource = nullptr;  // the picture shown (not owned)
  CDV_Image* m_pMask = nullptr;    // 8-bit mask bitmap (not owned)
  uint8_t* m_pMaskBuffer = nullptr;  // the segmentation mode's mask (not owned)
  int64_t m_nMaskBufferRowBytes = 0;
  int64_t m_nMaskBufferHeight = 0;
  int64_t m_nTraceMode = 0;  // 4 is the segmentation mode
  bool m_bShowNodes = false;
  // The window's worker uses the pictures: the mouse changes nothing meanwhile.
  bool m_bBusy = false;
  // The colour picked with a click, and the one under the cursor (0xFFBBGGRR).
  std::function<void(uint32_t)> m_OnColorPicked;
  std::function<void(uint32_t)> m_OnColorHover;
};

// Preview modes.
enum : int32_t
{
  kVrimTracePreviewNormal = 0,
  kVrimTracePreviewPickColor = 1,
  kVrimTracePreviewPaintMask = 3,
};

class CDV_VrimControlAutotrace4Preview : public CDV_ControlScrollViewContent
{
public:
  static constexpr int64_t kHandleSize = 8;
  // Overlay colours (0x00BBGGRR).
  static constexpr uint32_t kPaintBackground = 0xFFFFFFu;  // 255, 255, 255
  static constexpr uint32_t kPaintForeground = 0x5AFF5Au;  // 90, 255, 90

  explicit CDV_VrimControlAutotrace4Preview(CDV_VrimAutotrace4EditState* state = nullptr);
  ~CDV_VrimControlAutotrace4Preview() override;

  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  void GetClientRect(DV_RECT& rect) override;
  void GetContentSize(int64_t& width, int64_t& height) override;
  void ScrollTo(int64_t x, int64_t y) override;
  void OnDraw(CDV_NativeGraphicsContext context) override;
  void AttachScrollView(CDV_ControlScrollView* scrollView) override;
  void OnViewResized() override;
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override { OnMouseDown(x, y, flags); }
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override { OnMouseMove(x, y, flags); }
  void OnViewMouseMoved(int64_t x, int64_t y, uint64_t flags) override { OnMouseMove(x, y, flags); }
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override { OnMouseUp(x, y, flags); }

  virtual void OnScrollChanged(bool redraw);
  virtual void UpdateContentSize();
  virtual bool HasSurface() const { return m_Buffer.IsValid(); }

  void SetSourceImage(const CDV_Image* image);
  void SetMaskOverlay(const CDV_Image* mask);
  void SetMaskOverlayCropped(const CDV_Image* mask);
  // Takes ownership of the group (null allowed); draws when asked.
  void SetResultGroup(CDV_VrimObject* group, bool redraw);
  void SetMode(int32_t mode) { m_nMode = mode; }
  int32_t GetMode() const { return m_nMode; }
  void SetImageVisibility(double value) { m_dImageVisibility = value; }
  // Flag 2 recreates the buffer at the control's size, flag 4 refits; then draws.
  void RefreshFlags(uint64_t flags);
  // Kind 4 out by the step (not below 0.1), 3 in, others fit.
  void Zoom(int64_t kind, bool redraw, double step);
  void OnMouseDown(int64_t x, int64_t y, uint64_t modifiers);
  void OnMouseMove(int64_t x, int64_t y, uint64_t modifiers);
  void OnMouseUp(int64_t x, int64_t y, uint64_t modifiers);

  // Draws the whole view into the buffer, then has the native view redraw.
  void DrawPreview();
  void DrawAndRedraw();
  double GetFitZoom() const;
  double GetZoom() const { return m_dZoom; }
  void SetZoom(double zoom) { m_dZoom = zoom; }
  int32_t GetDragState() const { return m_nDragState; }
  CDV_DrawContext& GetBuffer() { return m_Buffer; }
  CDV_DrawContext& GetMaskOverlay() { return m_Overlay; }
  // Paints one brush stamp at the image point.
  void StampBrush(int64_t px, int64_t py);

private:
  void ViewToImage(int64_t x, int64_t y, bool round, int64_t& px, int64_t& py) const;
  void HandleAnchor(int32_t handle, int64_t& x, int64_t& y) const;
  int32_t HitHandle(int64_t px, int64_t py) const;
  void MakeOverlay(const CDV_Image* mask, uint32_t emptyColor);
  bool PastDeadZone(int64_t x, int64_t y);

  CDV_VrimAutotrace4EditState* m_pState = nullptr;  // not owned
  CDV_DrawContext m_Buffer;
  CDV_DrawContext m_Source;
  CDV_DrawContext m_Overlay;
  int64_t m_nBrushLeft = 0, m_nBrushTop = 0, m_nBrushRight = 0, m_nBrushBottom = 0;
  int32_t m_nMode = 0;
  uint8_t m_bDragging = 0;
  double m_dZoom = 1.0;
  int64_t m_nOffsetX = 0, m_nOffsetY = 0;
  int64_t m_nGrabX = 0, m_nGrabY = 0;
  int32_t m_nDragState = 0;
  int64_t m_nLastX = 0, m_nLastY = 0;
  int64_t m_nPressX = 0, m_nPressY = 0;
  CDV_VrimObject* m_pResult = nullptr;  // owned
  int64_t m_nImageWidth = 0, m_nImageHeight = 0;
  int64_t m_nMarginX = 0, m_nMarginY = 0;
  double m_dImageVisibility = 1.0;
  // The overlay's pixels while a paint stroke runs.
  uint8_t* m_pPaintPixels = nullptr;
  int64_t m_nPaintWidth = 0, m_nPaintHeight = 0, m_nPaintStride = 0, m_nPaintBytes = 0;
};
