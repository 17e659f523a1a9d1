/*
 * Composes the source picture, mask overlay, traced result and crop frame into a view-sized
 * buffer, and turns mouse input into brush strokes, colour picks and crop changes in the shared
 * edit state. DrawPreview works out m_nOffsetX and m_nOffsetY, and ViewToImage inverts that
 * mapping, so mouse positions are read against the picture as last drawn. m_nDragState links the
 * mouse handlers: 0 is idle, 1 a plain press, 2 a press that has moved, 3 to 10 a crop handle, 11
 * the whole crop frame and 12 a brush stroke.
 */
#include "trace/internal/CDV_VrimControlAutotrace4Preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/objects/CDV_VrimObject.h"
#include "image/CDV_Image.h"

namespace
{

constexpr double kMinZoom = 0.1;
constexpr uint32_t kVeil = 0x404040u;        // 64, 64, 64
constexpr uint32_t kCropFrame = 0x888888u;   // 136, 136, 136
constexpr uint32_t kHandle = 0x111111u;      // 17, 17, 17
constexpr uint32_t kHandleActive = 0xFF0000u;  // 0, 0, 255
constexpr uint32_t kCroppedEmpty = 0x00FF00u;  // 0, 255, 0

// Writes an opaque 0x00BBGGRR colour into one premultiplied ARGB pixel.
void PutPixel(uint8_t* p, uint32_t color)
{
  // Swaps the red and blue ends and sets full alpha, so premultiplying changes nothing. Blue,
  // 0xFF0000, becomes 0xFF0000FF and is stored as the bytes FF 00 00 FF: blue, green, red, alpha.
  const uint32_t argb = 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
  p[0] = uint8_t(argb);
  p[1] = uint8_t(argb >> 8);
  p[2] = uint8_t(argb >> 16);
  p[3] = uint8_t(argb >> 24);
}

}  // namespace

CDV_VrimControlAutotrace4Preview::CDV_VrimControlAutotrace4Preview(CDV_VrimAutotrace4EditState* state)
    : m_pState(state)
{
}

CDV_VrimControlAutotrace4Preview::~CDV_VrimControlAutotrace4Preview()
{
  // The control owns the result group given to SetResultGroup.
  delete m_pResult;
}

void CDV_VrimControlAutotrace4Preview::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassAutotracePreviewView, view);
}

bool CDV_VrimControlAutotrace4Preview::OnInit()
{
  OnViewResized();
  return true;
}

void CDV_VrimControlAutotrace4Preview::GetClientRect(DV_RECT& rect)
{
  if (m_pScrollView != nullptr) {
    m_pScrollView->GetVisibleRect(rect);
    return;
  }
  CDV_ControlScrollViewContent::GetClientRect(rect);
}

void CDV_VrimControlAutotrace4Preview::GetContentSize(int64_t& width, int64_t& height)
{
  width = static_cast<int64_t>(double(m_nImageWidth + 2 * m_nMarginX) * m_dZoom);
  height = static_cast<int64_t>(double(m_nImageHeight + 2 * m_nMarginY) * m_dZoom);
}

void CDV_VrimControlAutotrace4Preview::ScrollTo(int64_t x, int64_t y)
{
  CDV_ControlScrollViewContent::ScrollTo(x, y);
  DrawAndRedraw();
}

void CDV_VrimControlAutotrace4Preview::AttachScrollView(CDV_ControlScrollView* scrollView)
{
  CDV_ControlScrollViewContent::AttachScrollView(scrollView);
}

void CDV_VrimControlAutotrace4Preview::OnScrollChanged(bool redraw)
{
  DrawPreview();
  if (redraw)
    CDV_Control::Redraw();
}

void CDV_VrimControlAutotrace4Preview::UpdateContentSize()
{
  if (m_pScrollView != nullptr)
    m_pScrollView->FitDocumentView();
  DrawAndRedraw();
}

// Returns the zoom at which the picture and its margins fit the buffer, less a small allowance.
// With a 420 by 320 buffer, a 400 by 200 picture and margins of 10, the ratios are 1.0 and about
// 1.45, so the result is 0.98. Without a picture or buffer it is 0.98 as well.
double CDV_VrimControlAutotrace4Preview::GetFitZoom() const
{
  if (m_nImageWidth <= 0 || !m_Buffer.IsValid())
    return 0.98;
  const double zx = double(m_Buffer.GetWidth()) / double(m_nImageWidth + 2 * m_nMarginX);
  const double zy = double(m_Buffer.GetHeight()) / double(m_nImageHeight + 2 * m_nMarginY);
  return std::min(zx, zy) - 0.02;
}

// Rebuilds the buffer for the present view size and returns to the fitting zoom. The buffer has to
// come first, because GetFitZoom measures it. Nothing but white is painted here; the picture
// appears with the next DrawPreview.
void CDV_VrimControlAutotrace4Preview::OnViewResized()
{
  DV_RECT visible;
  GetClientRect(visible);
  m_Buffer.ReleaseSurface();
  if (visible.Width() > 0 && visible.Height() > 0) {
    m_Buffer.Create(visible.Width(), visible.Height(), 2);
    m_Buffer.FillAll(0xFFFFFFu);
  }
  m_dZoom = GetFitZoom();
}

// Bit 2 rebuilds the buffer and keeps the zoom, bit 4 rebuilds it and fits the picture again. The
// preview is redrawn whatever the flags are.
void CDV_VrimControlAutotrace4Preview::RefreshFlags(uint64_t flags)
{
  if (flags & 2) {
    DV_RECT client;
    GetClientRect(client);
    m_Buffer.ReleaseSurface();
    if (client.Width() > 0 && client.Height() > 0)
      m_Buffer.Create(client.Width(), client.Height(), 2);
  }
  if (flags & 4) {
    OnViewResized();
    m_dZoom = GetFitZoom();
  }
  DrawAndRedraw();
}

// Kind 3 zooms in, kind 4 zooms out, and any other kind fits the picture to the view. The lower
// limit applies to zooming out; the fitting zoom is not held to it.
void CDV_VrimControlAutotrace4Preview::Zoom(int64_t kind, bool redraw, double step)
{
  const double old = m_dZoom;
  int64_t x = 0, y = 0;
  GetScrollOffset(x, y);
  if (kind == 4)
    m_dZoom = std::max(kMinZoom, m_dZoom - step);
  else if (kind == 3)
    m_dZoom += step;
  else
    m_dZoom = GetFitZoom();
  if (kind == 3 || kind == 4) {
    // Scaling the scroll offset with the zoom keeps the same part of the picture at the view's top
    // left corner, roughly: going from 1.0 to 1.5 moves an offset of 100 to 150.
    const double ratio = old > 0.0 ? m_dZoom / old : 1.0;
    x = static_cast<int64_t>(double(x) * ratio);
    y = static_cast<int64_t>(double(y) * ratio);
  } else {
    x = y = 0;
  }
  if (m_pScrollView != nullptr)
    m_pScrollView->SetScrollOffset(x, y);
  if (redraw)
    DrawAndRedraw();
}

// Takes a copy of the picture into m_Source and records its size. A null image leaves the previous
// picture in place. Neither the zoom nor the view is updated here, so a caller follows up with
// RefreshFlags or Zoom.
void CDV_VrimControlAutotrace4Preview::SetSourceImage(const CDV_Image* image)
{
  if (image == nullptr)
    return;
  m_nImageWidth = image->GetWidth();
  m_nImageHeight = image->GetHeight();
  m_Source.ReleaseSurface();
  if (m_nImageWidth > 0 && m_nImageHeight > 0 && m_Source.Create(m_nImageWidth, m_nImageHeight, 1))
    m_Source.DrawImage(*image, 0, 0, false);
  m_nMarginX = 10;
  m_nMarginY = 10;
}

// Builds the overlay from the mask: a nonzero value becomes the background paint colour, zero
// becomes emptyColor. A null or empty mask leaves no overlay, and DrawPreview then veils the
// picture with white instead.
void CDV_VrimControlAutotrace4Preview::MakeOverlay(const CDV_Image* mask, uint32_t emptyColor)
{
  m_Overlay.ReleaseSurface();
  // This pointer leads into the surface just released, so a brush stroke must not go on using it.
  m_pPaintPixels = nullptr;
  if (mask == nullptr || mask->GetWidth() <= 0 || mask->GetHeight() <= 0 || mask->GetPixels() == nullptr)
    return;
  if (!m_Overlay.Create(mask->GetWidth(), mask->GetHeight(), 1))
    return;
  DV_SURFACEPIXELS pixels;
  if (!m_Overlay.GetSurfacePixels(pixels))
    return;
  m_Overlay.Flush();
  // The first byte of each pixel decides, and rows are read as packed without padding. In a 24-bit
  // mask 100 pixels wide, pixel (2, 1) starts at byte 1 * 300 + 2 * 3 = 306.
  const int64_t bytes = std::max<int64_t>(1, mask->GetBitsPerPixel() / 8);
  for (int64_t y = 0; y < pixels.height && y < mask->GetHeight(); ++y)
    for (int64_t x = 0; x < pixels.width && x < mask->GetWidth(); ++x) {
      const uint8_t value = mask->GetPixels()[y * mask->GetWidth() * bytes + x * bytes];
      PutPixel(pixels.data + y * pixels.stride + x * 4, value != 0 ? kPaintBackground : emptyColor);
    }
  m_Overlay.MarkDirty();
}

void CDV_VrimControlAutotrace4Preview::SetMaskOverlay(const CDV_Image* mask)
{
  MakeOverlay(mask, kPaintForeground);
}

void CDV_VrimControlAutotrace4Preview::SetMaskOverlayCropped(const CDV_Image* mask)
{
  MakeOverlay(mask, kCroppedEmpty);
}

// Takes ownership of the group and deletes the one it replaces. Passing the group already held is
// allowed and keeps it, which serves to redraw it; null removes the result.
void CDV_VrimControlAutotrace4Preview::SetResultGroup(CDV_VrimObject* group, bool redraw)
{
  if (group != m_pResult)
    delete m_pResult;
  m_pResult = group;
  if (redraw)
    DrawAndRedraw();
}

void CDV_VrimControlAutotrace4Preview::DrawAndRedraw()
{
  DrawPreview();
  CDV_Control::Redraw();
}

void CDV_VrimControlAutotrace4Preview::DrawPreview()
{
  DV_RECT visible;
  GetClientRect(visible);
  int64_t scrollX = 0, scrollY = 0;
  GetScrollOffset(scrollX, scrollY);
  // A buffer that no longer matches the view is rebuilt, and the zoom goes back to fitting, so a
  // zoom chosen by the user does not outlast a change of size noticed here.
  if (visible.Width() > 0 && visible.Height() > 0 &&
      (!m_Buffer.IsValid() || visible.Width() != m_Buffer.GetWidth() || visible.Height() != m_Buffer.GetHeight())) {
    m_Buffer.ReleaseSurface();
    m_Buffer.Create(visible.Width(), visible.Height(), 2);
    m_dZoom = GetFitZoom();
  }
  if (!m_Buffer.IsValid())
    return;
  m_Buffer.FillAll(0xFFFFFFu);
  if (m_nImageWidth <= 0 || m_nImageHeight <= 0)
    return;
  // Everything up to Restore is drawn in picture pixels, with the shift and zoom applied by the
  // context.
  m_Buffer.Save();
  auto offset = [this](int64_t buffer, int64_t image, int64_t margin, int64_t scroll) {
    // Centres the picture when there is room, otherwise starts it at the margin. With a buffer of
    // 500, a picture of 400 at zoom 0.5 and margins of 10, the free space is 500 - 220 = 280 and
    // the offset 140, less the scroll position.
    const int64_t free = static_cast<int64_t>(double(buffer) - (double(image) * m_dZoom + double(2 * margin)));
    return free >= 1 ? static_cast<int64_t>(double(free) * 0.5) - scroll : margin - scroll;
  };
  m_nOffsetX = offset(m_Buffer.GetWidth(), m_nImageWidth, m_nMarginX, scrollX);
  m_nOffsetY = offset(m_Buffer.GetHeight(), m_nImageHeight, m_nMarginY, scrollY);
  m_Buffer.Translate(double(m_nOffsetX), double(m_nOffsetY));
  m_Buffer.Scale(m_dZoom, m_dZoom);
  m_Source.DrawInto(m_Buffer, 0.0, 0.0);
  // The less visible the picture is meant to be, the stronger the overlay or white veil on top of
  // it: a visibility of 0.75 gives the veil an alpha of 0.25.
  const double veil = 1.0 - m_dImageVisibility;
  if (m_Overlay.IsValid())
    m_Overlay.DrawIntoWithAlpha(m_Buffer, 0.0, 0.0, veil);
  else
    m_Buffer.FillRectAlpha(DV_REALRECT{0.0, 0.0, double(m_nImageWidth), double(m_nImageHeight)}, 0xFFFFFFu, veil);
  if (m_nMode == kVrimTracePreviewPaintMask) {
    m_Buffer.SetColor(0x000000u);
    m_Buffer.SetLineWidth(1.0);
    m_Buffer.AddRect(double(m_nBrushLeft), double(m_nBrushTop), double(m_nBrushRight - m_nBrushLeft),
                     double(m_nBrushBottom - m_nBrushTop));
    m_Buffer.Stroke(0);
  }
  if (m_pResult != nullptr)
    m_pResult->Draw(&m_Buffer, (m_pState != nullptr && m_pState->m_bShowNodes) ? 0x118C5u : 0x11805u, nullptr,
                    nullptr);
  if (m_pState != nullptr) {
    const double l = double(m_pState->m_nCropLeft), t = double(m_pState->m_nCropTop);
    const double r = double(m_pState->m_nCropRight), b = double(m_pState->m_nCropBottom);
    const double w = double(m_nImageWidth), h = double(m_nImageHeight);
    // Darkens what lies outside the crop, in every crop mode. The left and right bands take the
    // full height and the other two just the span between them, so with ordered edges no area is
    // darkened twice.
    m_Buffer.FillRectAlpha(DV_REALRECT{0.0, 0.0, l, h}, kVeil, 0.5);
    m_Buffer.FillRectAlpha(DV_REALRECT{r, 0.0, w, h}, kVeil, 0.5);
    m_Buffer.FillRectAlpha(DV_REALRECT{l, 0.0, r, t}, kVeil, 0.5);
    m_Buffer.FillRectAlpha(DV_REALRECT{l, b, r, h}, kVeil, 0.5);
    if (m_pState->m_nCropMode == 1) {
      // Widths are scaled by the zoom too, so dividing by it gives a line one buffer pixel wide at
      // any zoom.
      const double onePixel = 1.0 / m_dZoom;
      const double dashes[2] = {2.0, 2.0};
      m_Buffer.SetDash(dashes, 2);
      m_Buffer.SetColor(kCropFrame);
      m_Buffer.SetLineWidth(onePixel);
      m_Buffer.AddRect(l, t, r - l, b - t);
      m_Buffer.Stroke(0);
      // The dash pattern stays set in the context, so it is cleared as soon as the frame is
      // stroked.
      m_Buffer.SetDash(nullptr, 0);
      // Handles keep their size in the view whatever the zoom. HitHandle uses the same half width,
      // so the area that reacts is the square that is drawn.
      const double half = double(kHandleSize) / m_dZoom / 2.0;
      for (int32_t handle = 3; handle <= 10; ++handle) {
        int64_t ax = 0, ay = 0;
        HandleAnchor(handle, ax, ay);
        m_Buffer.FillRect(DV_REALRECT{double(ax) - half, double(ay) - half, double(ax) + half, double(ay) + half},
                          handle == m_nDragState ? kHandleActive : kHandle);
      }
    }
  }
  m_Buffer.Restore();
}

void CDV_VrimControlAutotrace4Preview::OnDraw(CDV_NativeGraphicsContext context)
{
  if (context == nullptr || !m_Buffer.IsValid())
    return;
  DV_RECT visible;
  GetClientRect(visible);
  int64_t x = 0, y = 0;
  GetScrollOffset(x, y);
  // The buffer covers just the visible area, so it goes to the scroll position within the content.
  const DV_RECT dest{x, y, x + visible.Width(), y + visible.Height()};
  m_Buffer.DrawRectToCGContext(visible, context, dest);
}

// Converts a point in the visible area to picture pixels; the scroll position is already part of
// the offsets. With an offset of 20 and a zoom of 2, x = 25 gives 2.5, which becomes 3 with
// rounding and 2 without. The result may lie outside the picture, so callers clamp or test it
// where that matters.
void CDV_VrimControlAutotrace4Preview::ViewToImage(int64_t x, int64_t y, bool round, int64_t& px, int64_t& py) const
{
  // Guards the divisions below against a zoom of zero or less.
  const double zoom = m_dZoom > 0.0 ? m_dZoom : 1.0;
  const double ix = double(x - m_nOffsetX) / zoom;
  const double iy = double(y - m_nOffsetY) / zoom;
  px = static_cast<int64_t>(round ? ix + 0.5 : ix);
  py = static_cast<int64_t>(round ? iy + 0.5 : iy);
}

// Gives the picture position of a crop handle. Numbers run clockwise from the top left corner: 3,
// 5, 7 and 9 are corners, 4, 6, 8 and 10 the middles of the top, right, bottom and left edges.
// m_pState must be set; the callers check it.
void CDV_VrimControlAutotrace4Preview::HandleAnchor(int32_t handle, int64_t& x, int64_t& y) const
{
  const int64_t l = m_pState->m_nCropLeft, t = m_pState->m_nCropTop;
  const int64_t r = m_pState->m_nCropRight, b = m_pState->m_nCropBottom;
  switch (handle) {
    case 3: x = l; y = t; break;
    case 4: x = l + (r - l) / 2; y = t; break;
    case 5: x = r; y = t; break;
    case 6: x = r; y = t + (b - t) / 2; break;
    case 7: x = r; y = b; break;
    case 8: x = r - (r - l) / 2; y = b; break;
    case 9: x = l; y = b; break;
    default: x = l; y = b - (b - t) / 2; break;
  }
}

// Returns the handle under a picture point, or 0 for none. Where handles overlap on a small crop,
// the lowest number wins.
int32_t CDV_VrimControlAutotrace4Preview::HitHandle(int64_t px, int64_t py) const
{
  const double tolerance = double(kHandleSize) / m_dZoom / 2.0;
  for (int32_t handle = 3; handle <= 10; ++handle) {
    int64_t ax = 0, ay = 0;
    HandleAnchor(handle, ax, ay);
    if (std::fabs(double(px - ax)) <= tolerance && std::fabs(double(py - ay)) <= tolerance)
      return handle;
  }
  return 0;
}

// Paints one square of the brush into the overlay and the mask behind it, leaving out what falls
// outside. It works just during a stroke, while m_pPaintPixels is set.
void CDV_VrimControlAutotrace4Preview::StampBrush(int64_t px, int64_t py)
{
  if (m_pState == nullptr || m_pPaintPixels == nullptr)
    return;
  const int64_t n = std::max<int64_t>(1, m_pState->m_nBrushSize);
  // A brush of 5 at 10 covers 8 to 12, a brush of 4 covers 8 to 11.
  const int64_t left = px - n / 2, top = py - n / 2;
  const bool background = m_pState->m_nMaskPaintMode == 1;
  const bool segmentation = m_pState->m_nTraceMode == 4;
  bool painted = false;
  for (int64_t y = top; y < top + n; ++y) {
    if (y < 0 || y >= m_nPaintHeight)
      continue;
    for (int64_t x = left; x < left + n; ++x) {
      if (x < 0 || x >= m_nPaintWidth)
        continue;
      PutPixel(m_pPaintPixels + y * m_nPaintStride + x * m_nPaintBytes, background ? kPaintBackground : kPaintForeground);
      painted = true;
      if (segmentation) {
        // In trace mode 4 the mask is a separate byte buffer holding 0 for background and 1 for
        // foreground. The other modes write 240 or 50 into the mask image. Both targets have their
        // own bounds, as their size may differ from the overlay's.
        if (m_pState->m_pMaskBuffer != nullptr && x < m_pState->m_nMaskBufferRowBytes &&
            y < m_pState->m_nMaskBufferHeight)
          m_pState->m_pMaskBuffer[y * m_pState->m_nMaskBufferRowBytes + x] = background ? 0 : 1;
      } else if (CDV_Image* mask = m_pState->m_pMask;
                 mask != nullptr && mask->GetPixels() != nullptr && x < mask->GetWidth() && y < mask->GetHeight()) {
        *mask->GetPixelPtr(x, y) = background ? 240 : 50;
        // The painted mask is no longer the picture's bits.
        mask->DropBitPlane();
      }
    }
  }
  // The pixels were written directly, so the surface has to be told that its contents changed.
  m_Overlay.MarkDirty();
  // A stamp wholly outside the overlay changes nothing and asks for no new trace.
  if (segmentation && painted)
    m_pState->m_bTraceAgain = 1;
}

void CDV_VrimControlAutotrace4Preview::OnMouseDown(int64_t x, int64_t y, uint64_t)
{
  if (m_pState != nullptr && m_pState->m_bBusy)
    return;
  if (m_nMode == kVrimTracePreviewPaintMask && m_Overlay.IsValid()) {
    m_nDragState = 12;
    ViewToImage(x, y, true, m_nLastX, m_nLastY);
    DV_SURFACEPIXELS pixels;
    // Finishes pending drawing before the pixel pointer is taken for direct writes. The pointer is
    // kept for the stroke and dropped in OnMouseUp.
    m_Overlay.Flush();
    if (m_Overlay.GetSurfacePixels(pixels)) {
      m_pPaintPixels = pixels.data;
      m_nPaintWidth = pixels.width;
      m_nPaintHeight = pixels.height;
      m_nPaintStride = pixels.stride;
      m_nPaintBytes = 4;
    }
    StampBrush(m_nLastX, m_nLastY);
    DrawAndRedraw();
    return;
  }
  if (m_nMode == kVrimTracePreviewPickColor) {
    int64_t px = 0, py = 0;
    ViewToImage(x, y, false, px, py);
    uint32_t color = 0;
    if (m_pState != nullptr && m_pState->m_pSource != nullptr && m_pState->m_pSource->GetPixelColor(px, py, color) &&
        m_pState->m_OnColorPicked)
      m_pState->m_OnColorPicked(color);
    // Picking lasts for one click, even if no colour could be read at that point.
    m_nMode = kVrimTracePreviewNormal;
    return;
  }
  m_nPressX = x;
  m_nPressY = y;
  if (m_nMode == kVrimTracePreviewNormal && m_pState != nullptr && m_pState->m_nCropMode == 1) {
    int64_t px = 0, py = 0;
    ViewToImage(x, y, false, px, py);
    m_nLastX = px;
    m_nLastY = py;
    // Handles are tested before the interior, so the half of a handle that lies inside the crop
    // resizes rather than moves it.
    if (const int32_t handle = HitHandle(px, py); handle != 0) {
      int64_t ax = 0, ay = 0;
      HandleAnchor(handle, ax, ay);
      // Remembers how far from the handle's centre the press was, so the edge does not jump on the
      // first move. With a handle at 100 and a press at 102, a move to 112 puts the edge at 110.
      m_nGrabX = px - ax;
      m_nGrabY = py - ay;
      m_nDragState = handle;
      m_bDragging = 0;
    } else if (px > m_pState->m_nCropLeft && px < m_pState->m_nCropRight && py > m_pState->m_nCropTop &&
               py < m_pState->m_nCropBottom) {
      m_nDragState = 11;
      m_bDragging = 0;
    }
    return;
  }
  m_nDragState = 1;
}

// Keeps a click with a slight tremor from changing the crop: up to 3 view pixels on either axis
// are ignored. Once passed, the drag stays active even if the pointer returns. The first passing
// also marks the crop as changed. m_pState must be set.
bool CDV_VrimControlAutotrace4Preview::PastDeadZone(int64_t x, int64_t y)
{
  if (m_bDragging)
    return true;
  if (std::llabs(x - m_nPressX) <= 3 && std::llabs(y - m_nPressY) < 4)
    return false;
  m_pState->m_bCropChanged = 1;
  m_bDragging = 1;
  return true;
}

void CDV_VrimControlAutotrace4Preview::OnMouseMove(int64_t x, int64_t y, uint64_t)
{
  if (m_pState != nullptr && m_pState->m_bBusy)
    return;
  if (m_nMode == kVrimTracePreviewPaintMask) {
    int64_t px = 0, py = 0;
    ViewToImage(x, y, true, px, py);
    if (m_nDragState == 12) {
      // Bresenham from the last point to this one, both ends included.
      int64_t x0 = m_nLastX, y0 = m_nLastY;
      // Mouse events can be far apart, so the gap is filled with stamps. From (0, 0) to (3, 1), dx
      // is 3, dy is -1 and err starts at 2; the stamps fall on (0, 0), (1, 0), (2, 1) and (3, 1).
      const int64_t dx = std::llabs(px - x0), sx = x0 < px ? 1 : -1;
      const int64_t dy = -std::llabs(py - y0), sy = y0 < py ? 1 : -1;
      int64_t err = dx + dy;
      for (;;) {
        StampBrush(x0, y0);
        if (x0 == px && y0 == py)
          break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
          err += dy;
          x0 += sx;
        }
        if (e2 <= dx) {
          err += dx;
          y0 += sy;
        }
      }
      m_nLastX = px;
      m_nLastY = py;
    }
    const int64_t n = m_pState != nullptr ? m_pState->m_nBrushSize : 1;
    // The brush outline follows the pointer whether or not a stroke is under way.
    m_nBrushLeft = px - n / 2;
    m_nBrushTop = py - n / 2;
    m_nBrushRight = px + n / 2;
    m_nBrushBottom = py + n / 2;
    DrawAndRedraw();
    return;
  }
  if (m_nMode == kVrimTracePreviewPickColor) {
    int64_t px = 0, py = 0;
    ViewToImage(x, y, false, px, py);
    uint32_t color = 0;
    if (m_pState != nullptr && m_pState->m_pSource != nullptr && m_pState->m_pSource->GetPixelColor(px, py, color) &&
        m_pState->m_OnColorHover)
      m_pState->m_OnColorHover(color);
    return;
  }
  if (m_pState == nullptr)
    return;
  if (m_nDragState >= 3 && m_nDragState <= 10) {
    if (!PastDeadZone(x, y))
      return;
    int64_t px = 0, py = 0;
    ViewToImage(x, y, false, px, py);
    // The edge stays within the picture but may cross the opposite one; OnMouseUp puts the pair
    // back in order.
    const int64_t ex = std::clamp<int64_t>(px - m_nGrabX, 0, m_nImageWidth);
    const int64_t ey = std::clamp<int64_t>(py - m_nGrabY, 0, m_nImageHeight);
    const int32_t h = m_nDragState;
    if (h == 3 || h == 9 || h == 10)
      m_pState->m_nCropLeft = ex;
    if (h == 5 || h == 6 || h == 7)
      m_pState->m_nCropRight = ex;
    if (h == 3 || h == 4 || h == 5)
      m_pState->m_nCropTop = ey;
    if (h == 7 || h == 8 || h == 9)
      m_pState->m_nCropBottom = ey;
    DrawAndRedraw();
  } else if (m_nDragState == 11) {
    if (!PastDeadZone(x, y))
      return;
    int64_t px = 0, py = 0;
    ViewToImage(x, y, false, px, py);
    const int64_t w = m_pState->m_nCropRight - m_pState->m_nCropLeft;
    const int64_t h = m_pState->m_nCropBottom - m_pState->m_nCropTop;
    int64_t left = m_pState->m_nCropLeft + (px - m_nLastX);
    int64_t top = m_pState->m_nCropTop + (py - m_nLastY);
    // Clamps the position, not the edges, so the crop keeps its size. In a picture 100 wide, a
    // crop 40 wide at 50 dragged by 20 stops at 60. The inner max keeps the upper limit from
    // falling below 0, which std::clamp does not allow.
    left = std::clamp<int64_t>(left, 0, std::max<int64_t>(0, m_nImageWidth - w));
    top = std::clamp<int64_t>(top, 0, std::max<int64_t>(0, m_nImageHeight - h));
    m_pState->m_nCropLeft = left;
    m_pState->m_nCropTop = top;
    m_pState->m_nCropRight = left + w;
    m_pState->m_nCropBottom = top + h;
    // The next move is measured from here, even if the crop was held at a border, so it follows at
    // once when the pointer turns back.
    m_nLastX = px;
    m_nLastY = py;
    DrawAndRedraw();
  } else if (m_nDragState == 1) {
    if (std::llabs(x - m_nPressX) > 5 || std::llabs(y - m_nPressY) >= 6)
      m_nDragState = 2;
  }
}

void CDV_VrimControlAutotrace4Preview::OnMouseUp(int64_t, int64_t, uint64_t)
{
  if (m_nDragState >= 3 && m_nDragState <= 10 && m_pState != nullptr) {
    // A handle dragged past the opposite edge leaves the edges reversed: left 80 and right 30
    // become 30 and 80.
    if (m_pState->m_nCropRight < m_pState->m_nCropLeft)
      std::swap(m_pState->m_nCropLeft, m_pState->m_nCropRight);
    if (m_pState->m_nCropBottom < m_pState->m_nCropTop)
      std::swap(m_pState->m_nCropTop, m_pState->m_nCropBottom);
    // Cleared before drawing, so the handle just released is no longer shown in the active colour.
    m_nDragState = 0;
    DrawAndRedraw();
  }
  m_nDragState = 0;
  m_pPaintPixels = nullptr;
}
