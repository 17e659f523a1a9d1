// The colour palette of the trace window: after a colour trace every colour of the traced palette
// shows as a 32 x 32 swatch in a grid; a click on a swatch switches its colour off or on again,
// and switched-off colours carry a red diagonal. The grid sits in a scroll view that scrolls by
// whole rows and is painted into an off-screen buffer of the visible size that the native view
// only copies. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"

// Names under which the palette reaches its native view.
inline constexpr const char* kDV_PeerClassAutotracePaletteView = "CDVNS_VrimAutotracePaletteNSViewControl_Impl";
inline constexpr const char* kDV_AutotracePaletteViewClass = "CDVNS_VrimAutotracePaletteNSView";

// What the palette reads and changes of the trace window: the traced palette (0x00BBGGRR
// colours) and the enable byte of each entry in the trace options.
class CDV_VrimAutotrace4PaletteSource
{
public:
  virtual ~CDV_VrimAutotrace4PaletteSource() = default;
  // False while there is no palette list.
  virtual bool HasTracePalette() = 0;
  virtual size_t GetTracePaletteCount() = 0;
  virtual uint32_t GetTracePaletteColor(size_t index) = 0;
  // 0 switched off, 1 on.
  virtual uint8_t GetTracePaletteEnable(size_t index) = 0;
  virtual void SetTracePaletteEnable(size_t index, uint8_t enable) = 0;
};

class CDV_VrimControlAutotrace4Palette : public CDV_ControlScrollViewContent
{
public:
  static constexpr int64_t kCellSize = 32;

  explicit CDV_VrimControlAutotrace4Palette(CDV_VrimAutotrace4PaletteSource* source = nullptr);
  ~CDV_VrimControlAutotrace4Palette() override;

  void WrapNative(CDV_NativeView view) override;
  // Line step 32, the visible size, the columns and the buffer; then draws.
  bool OnInit() override;
  // The scroll view's visible rectangle when attached.
  void GetClientRect(DV_RECT& rect) override;
  // (view width, rows).
  void GetContentSize(int64_t& width, int64_t& height) override;
  void ScrollTo(int64_t x, int64_t y) override;
  void Redraw() override;
  // Copies the buffer into the visible rectangle at the scroll position.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  void AttachScrollView(CDV_ControlScrollView* scrollView) override;
  void Refresh(bool redraw) override;
  void OnViewResized() override;
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t) override { OnClick(x, y); }

  // The scroll view resizes its document view to the content.
  virtual void UpdateContentSize();
  // Toggles the colour of the cell under the point of the visible area.
  virtual void OnClick(int64_t x, int64_t y);
  virtual void ResizeBuffer(int64_t width, int64_t height);
  // The native view redraws.
  virtual void RedrawView();

  // Paints the visible cells into the buffer.
  void DrawPalette();
  void SetSource(CDV_VrimAutotrace4PaletteSource* source) { m_pSource = source; }
  CDV_DrawContext& GetBuffer() { return m_Buffer; }
  int64_t GetColumns() const { return m_nColumns; }
  int64_t GetRows() const { return m_nRows; }
  // The palette index of the cell at the point of the visible area, or -1.
  int64_t CellAt(int64_t x, int64_t y);

private:
  void VisibleSize(int64_t& width, int64_t& height);
  int64_t FirstVisibleRow();

  CDV_DrawContext m_Buffer;
  int64_t m_nColumns = 0;
  int64_t m_nViewHeight = 0;
  int64_t m_nViewWidth = 400;
  int64_t m_nRows = 1;
  CDV_VrimAutotrace4PaletteSource* m_pSource = nullptr;  // not owned
};
