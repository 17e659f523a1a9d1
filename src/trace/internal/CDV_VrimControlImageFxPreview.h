// The preview of the image-effect dialogs: the image objects the dialog's effect collected, with
// the effect's results in place of the inputs, scaled into the control and centred, with zoom
// in, zoom out and zoom to fit. It draws into an off-screen buffer the size of its view, which
// the native view only copies.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/CDV_Control.h"

class CDV_DrawContext;
class CDV_VrimImageFx;

// Names under which the preview reaches its native view: the peer class its control creates,
// and the view class a layout names.
inline constexpr const char* kDV_PeerClassImageFxPreviewView =
    "CDVNS_VrimControlImageFxPreviewNSViewControl_Impl";
inline constexpr const char* kDV_ImageFxPreviewViewClass = "CDVNS_VrimControlImageFxPreviewNSView";

// Zoom kinds of CDV_VrimControlImageFxPreview::Zoom.
enum : int64_t
{
  kVrimImageFxZoomFit = 2,
  kVrimImageFxZoomIn = 3,
  kVrimImageFxZoomOut = 4,
};

class CDV_VrimControlImageFxPreview : public CDV_Control
{
public:
  CDV_VrimControlImageFxPreview();
  ~CDV_VrimControlImageFxPreview() override;

  void WrapNative(CDV_NativeView view) override;
  bool OnInit() override;
  // Copies the buffer (drawn afresh when its size no longer matches the view).
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // The effect whose inputs and results are drawn (not owned; may be null).
  void SetEffect(CDV_VrimImageFx* effect) { m_pEffect = effect; }
  // Takes the effect's bounds (inches x 96) as the content, zooms to fit and, when asked, draws.
  void SetContent(bool redraw);
  // Flag 2 recreates the buffer at the control's size, flag 4 runs OnViewResized and fits; then
  // draws.
  void Refresh(uint64_t flags);
  // Kind 3 adds the step, kind 4 subtracts it down to 0.1, any other kind fits. Draws when asked;
  // answers the new zoom.
  double Zoom(int64_t kind, bool redraw, double step);
  // Recreates the buffer at the control's size, paints it white and fits.
  virtual void OnViewResized();
  // Whether the buffer holds a surface.
  virtual bool HasSurface() const;

  // Draws the preview into the buffer.
  void DrawBuffer();
  // The zoom that fits the content into the buffer, less 0.02 (0.98 without content).
  double GetFitZoom() const;
  double GetZoom() const { return m_dZoom; }
  void SetZoom(double zoom) { m_dZoom = zoom; }
  CDV_DrawContext* GetBuffer() const { return m_pBuffer.get(); }
  // The buffer's size; a test may set it for a control without a view.
  void SetBufferSize(int64_t width, int64_t height);
  // The offset of the content's top-left corner in the buffer at the current zoom.
  void GetContentOffset(double& x, double& y) const;

private:
  std::unique_ptr<CDV_DrawContext> m_pBuffer;
  int64_t m_nBufferWidth = 0;
  int64_t m_nBufferHeight = 0;
  double m_dLeft = 0.0;
  double m_dTop = 0.0;
  double m_dRight = 0.0;
  double m_dBottom = 0.0;
  double m_dZoom = 1.0;
  int64_t m_nMarginX = 0;
  int64_t m_nMarginY = 0;
  CDV_VrimImageFx* m_pEffect = nullptr;
};

// The scroll view around the preview: a plain control that serves as a resize item.
class CDV_VrimControlImageFxPreviewScrollView : public CDV_Control
{
};
