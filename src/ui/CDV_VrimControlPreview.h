// The preview control: shows a copy of a drawing context's picture shrunk to fit its view and
// centred on a light grey background with a grid. The picture is composed off-screen at the view's size; the
// view only copies it when it paints.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/TDV_Event.h"
#include "ui/CDV_Control.h"

class CDV_DrawContext;

// Peer class and view class of the preview (registered by the window layer).
inline constexpr const char* kDV_PeerClassControlPreview = "CDVNS_VrimControlPreviewNSViewControl_Impl";
inline constexpr const char* kDV_ControlPreviewViewClass = "CDVNS_VrimControlPreviewNSView";

// The light grey behind the picture and its 16-pixel grid (0x00BBGGRR).
constexpr uint32_t kDV_PreviewBackground = 0xEEEEEE;
constexpr uint32_t kDV_PreviewGridColor = 0xAAAAAA;
constexpr int64_t kDV_PreviewGridStep = 16;

// Strokes the grid lines every 16 pixels across the context in the colour.
void DrawPreviewGrid(CDV_DrawContext& context, uint32_t color);

class CDV_VrimControlPreview : public CDV_Control
{
public:
  CDV_VrimControlPreview();
  ~CDV_VrimControlPreview() override;

  void WrapNative(CDV_NativeView view) override;
  // A new view size asks the owner for a new picture (the change event).
  int64_t OnSize(int64_t width, int64_t height) override;
  // Copies the composed picture into the view.
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // Composes the context's picture, shrunk to fit (never enlarged) and centred, over the light
  // grey background and its grid at the view's size (the picture's own size without a view);
  // flag bit 0 redraws the view. False
  // (nothing changes) for a context without a surface.
  bool ShowDrawContext(CDV_DrawContext* context, uint32_t flags);

  // The composed picture, or null before the first ShowDrawContext.
  CDV_DrawContext* GetPicture() const { return m_pPicture.get(); }
  // How many pictures were shown.
  int64_t GetShowCount() const { return m_nShowCount; }
  // Fired when the control needs a new picture from its owner.
  TDV_Event<CDV_VrimControlPreview*>& GetChangeEvent() { return m_ChangeEvent; }

private:
  std::unique_ptr<CDV_DrawContext> m_pPicture;
  int64_t m_nShowCount = 0;
  TDV_Event<CDV_VrimControlPreview*> m_ChangeEvent;
};
