/*
 * Shows a picture with four draggable handles, plus a magnifier that follows the handle being
 * moved. Render composes picture and handles into an off-screen surface, and OnDraw only paints
 * that surface, so a change becomes visible through Render followed by Redraw. Handles are kept in
 * picture coordinates in an array the caller supplies, and dragging writes into it directly.
 * Render also stores the offset that the mouse handlers use, together with the zoom, to turn view
 * points back into picture points.
 */
#include "printcut/scan/internal/CDV_VrimControlScanCutPreview.h"

#include <algorithm>
#include <cmath>

#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_SurfacePainting.h"
#include "ui/CDV_VrimMatViewEvents.h"

namespace {

constexpr uint32_t kScanCutSurfaceKind = 1;
constexpr uint32_t kScanCutWhite = 0xFFFFFF;
constexpr uint32_t kScanCutBlack = 0x000000;
// 0x00BBGGRR: the handles' colours and the sheet outline.
constexpr uint32_t kScanCutRed = 0x0000FF;
constexpr uint32_t kScanCutGreen = 0x00FF00;
constexpr uint32_t kScanCutBlue = 0xFF0000;
constexpr uint32_t kScanCutMagenta = 0xFF00FF;
// Used by the magnifier when its view has no height yet at initialisation.
constexpr int64_t kMagnifierDefaultHeight = 400;

}  // namespace

CDV_VrimControlScanCutPreview::CDV_VrimControlScanCutPreview()
    : m_pView(std::make_unique<CDV_DrawContext>()), m_pPicture(std::make_unique<CDV_DrawContext>())
{
}

CDV_VrimControlScanCutPreview::~CDV_VrimControlScanCutPreview() = default;

void CDV_VrimControlScanCutPreview::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kVrimPeerClassScanCutPreview, view);
}

void CDV_VrimControlScanCutPreview::VisibleSize(int64_t& width, int64_t& height)
{
  DV_RECT visible;
  GetVisibleRect(visible);
  width = visible.right - visible.left;
  height = visible.bottom - visible.top;
}

bool CDV_VrimControlScanCutPreview::OnInit()
{
  Render();
  return true;
}

// The scaled picture plus a margin on both sides: a picture 1000 wide at zoom 0.5 needs 500 plus
// two margins. The margins do not scale with the zoom.
void CDV_VrimControlScanCutPreview::GetContentSize(int64_t& width, int64_t& height)
{
  width = static_cast<int64_t>(2.0 * kMargin + static_cast<double>(m_nPictureWidth) * m_dZoom);
  height = static_cast<int64_t>(2.0 * kMargin + static_cast<double>(m_nPictureHeight) * m_dZoom);
}

void CDV_VrimControlScanCutPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  DV_PaintSurface(*m_pView, context);
}

// With redraw false only the off-screen surface is brought up to date, and the caller has to
// trigger the repaint.
void CDV_VrimControlScanCutPreview::Refresh(bool redraw)
{
  Render();
  if (redraw)
    Redraw();
}

void CDV_VrimControlScanCutPreview::OnViewResized()
{
  // The zoom has to be fitted first, because Render draws with it.
  FitZoom();
  Render();
  Redraw();
}

// Copies the image into a surface of its own. A null or empty image, or a surface that cannot be
// created, ends in the no-picture state with zero dimensions. The zoom is not refitted and no
// repaint is requested here, so both are up to the caller.
void CDV_VrimControlScanCutPreview::SetPicture(const CDV_Image* image)
{
  // Cleared before anything can fail, so the other methods never take a half-loaded picture for a
  // valid one. Any grab on the old picture ends too.
  m_bHasPicture = false;
  m_nGrabbed = kNone;
  if (image != nullptr && image->GetWidth() > 0 && image->GetHeight() > 0 &&
      m_pPicture->Create(image->GetWidth(), image->GetHeight(), kScanCutSurfaceKind))
  {
    m_nPictureWidth = image->GetWidth();
    m_nPictureHeight = image->GetHeight();
    m_pPicture->FillAll(kScanCutWhite);
    m_pPicture->DrawImage(*image, 0, 0, false);
    m_bHasPicture = true;
    Render();
    return;
  }
  m_nPictureWidth = m_nPictureHeight = 0;
  int64_t width = 0, height = 0;
  VisibleSize(width, height);
  if (width > 0 && height > 0)
    m_pView->Create(width, height, kScanCutSurfaceKind);
  if (m_pView->IsValid())
    m_pView->FillAll(kScanCutBlack);
}

// Keeps the pointer, not a copy: the array must have four x, y pairs and outlive its use here, and
// drags change it in place. Null turns off drawing and grabbing of handles.
void CDV_VrimControlScanCutPreview::SetHandles(double (*handles)[2], int page)
{
  m_pHandles = handles;
  m_nPage = page;
  m_nGrabbed = kNone;
}

// Takes the smaller of the two axis ratios so the whole picture fits, then gives up 0.02 as slack:
// ratios of 0.52 and 0.80 give a zoom of 0.50.
void CDV_VrimControlScanCutPreview::FitZoom()
{
  ScrollTo(0, 0);
  int64_t width = 0, height = 0;
  VisibleSize(width, height);
  double zoom = 1.0;
  if (m_bHasPicture)
    zoom = std::min(static_cast<double>(width) / (static_cast<double>(m_nPictureWidth) + 2.0 * kMargin),
                    static_cast<double>(height) / (static_cast<double>(m_nPictureHeight) + 2.0 * kMargin));
  // A view too small for any picture still shows one at the smallest zoom.
  m_dZoom = std::max(zoom - 0.02, kMinZoom);
}

void CDV_VrimControlScanCutPreview::Zoom(int kind, bool redraw)
{
  const double before = m_dZoom;
  if (kind == kZoomFit)
    FitZoom();
  else if (kind == kZoomIn || kind == kZoomOut)
  {
    m_dZoom = kind == kZoomIn ? m_dZoom + kZoomStep : std::max(m_dZoom - kZoomStep, kMinZoom);
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    // The scroll offset grows with the zoom to stay near the same part of the picture: at a ratio
    // of 1.25 an offset of 200 becomes 250.
    const double ratio = m_dZoom / before;
    if (m_pScrollView != nullptr)
      m_pScrollView->SetScrollOffset(static_cast<int64_t>(static_cast<double>(sx) * ratio),
                                     static_cast<int64_t>(static_cast<double>(sy) * ratio));
  }
  else
    return;
  // Reached for every known kind, since the content size depends on the zoom; an unknown kind has
  // already returned.
  if (m_pScrollView != nullptr)
    m_pScrollView->FitDocumentView();
  if (redraw)
  {
    Render();
    Redraw();
  }
}

void CDV_VrimControlScanCutPreview::ComputeOffset(double viewWidth, double viewHeight, int64_t sx, int64_t sy)
{
  const double dx = std::trunc(viewWidth - (static_cast<double>(m_nPictureWidth) * m_dZoom - 2.0 * kMargin));
  const double dy = std::trunc(viewHeight - (static_cast<double>(m_nPictureHeight) * m_dZoom - 2.0 * kMargin));
  // Subtracting the scroll position makes the offset relative to the visible part. The mapping is
  // then view = picture * zoom + offset, which the mouse handlers invert.
  m_dOffsetX = (dx < 1.0 ? kMargin : dx / 2.0) - static_cast<double>(sx);
  m_dOffsetY = (dy < 1.0 ? kMargin : dy / 2.0) - static_cast<double>(sy);
}

// Draws in picture coordinates, so the sizes must be given in the scale of the context: the
// preview divides them by its zoom, the magnifier passes them unscaled.
void CDV_VrimControlScanCutPreview::DrawHandles(CDV_DrawContext& context, double unit, double crossHalf,
                                                double square) const
{
  if (m_pHandles == nullptr)
    return;
  const double(*h)[2] = m_pHandles;
  context.Save();
  context.SetLineWidth(unit);
  // Page 1 has four independent points, each a cross in its own colour; other pages join the
  // handles into an outline with a square on each.
  if (m_nPage == 1)
  {
    const uint32_t colours[4] = {kScanCutRed, kScanCutGreen, kScanCutMagenta, kScanCutBlue};
    for (int i = 0; i < 4; ++i)
    {
      context.SetColor(colours[i]);
      context.MoveTo(h[i][0] - crossHalf, h[i][1]);
      context.LineTo(h[i][0] + crossHalf, h[i][1]);
      context.MoveTo(h[i][0], h[i][1] - crossHalf);
      context.LineTo(h[i][0], h[i][1] + crossHalf);
      context.Stroke(0);
    }
  }
  else
  {
    context.SetColor(kScanCutGreen);
    // The order 0, 1, 3, 2 walks round the outline because the lower pair is stored left before
    // right; plain index order would make the lines cross.
    context.MoveTo(h[0][0], h[0][1]);
    context.LineTo(h[1][0], h[1][1]);
    context.LineTo(h[3][0], h[3][1]);
    context.LineTo(h[2][0], h[2][1]);
    context.LineTo(h[0][0], h[0][1]);
    context.Stroke(0);
    context.SetColor(kScanCutRed);
    for (int i = 0; i < 4; ++i)
    {
      const double x = h[i][0] - square / 2.0, y = h[i][1] - square / 2.0;
      context.MoveTo(x, y);
      context.LineTo(x + square, y);
      context.LineTo(x + square, y + square);
      context.LineTo(x, y + square);
      context.LineTo(x, y);
      context.Stroke(0);
    }
  }
  context.Restore();
}

void CDV_VrimControlScanCutPreview::Render()
{
  int64_t width = 0, height = 0;
  VisibleSize(width, height);
  if (width <= 0 || height <= 0)
    return;
  // The surface is recreated only when the visible size changed, not on each step of a drag.
  if (!m_pView->IsValid() || m_pView->GetWidth() != width || m_pView->GetHeight() != height)
    m_pView->Create(width, height, kScanCutSurfaceKind);
  m_pView->FillAll(kScanCutWhite);
  if (!m_bHasPicture)
    return;
  int64_t sx = 0, sy = 0;
  GetScrollOffset(sx, sy);
  // Must come before the translation below, and it also refreshes the offset for the next mouse
  // event.
  ComputeOffset(static_cast<double>(width), static_cast<double>(height), sx, sy);
  m_pView->Save();
  m_pView->Translate(m_dOffsetX, m_dOffsetY);
  m_pView->Scale(m_dZoom, m_dZoom);
  m_pPicture->DrawInto(*m_pView, 0.0, 0.0);
  // Cancels the scale set above, so lines and handles keep their size on screen: at zoom 0.5 the
  // unit is 2 picture pixels, which the scale draws as 1.
  const double unit = 1.0 / m_dZoom;
  DrawHandles(*m_pView, unit, kHandleSize / m_dZoom / 2.0, kHandleSize / m_dZoom);
  m_pView->Restore();
}

// Takes picture coordinates and returns a handle id, which is one more than its array index. The
// reach is half the drawn square, so it covers a constant area on screen. Where handles overlap,
// the first in kOrder wins.
int CDV_VrimControlScanCutPreview::HitHandle(double x, double y) const
{
  if (m_pHandles == nullptr)
    return kNone;
  const double reach = kHandleSize / m_dZoom / 2.0;
  static const int kOrder[4] = {kTopLeft, kTopRight, kBottomRight, kBottomLeft};
  for (int handle : kOrder)
  {
    const double* h = m_pHandles[handle - 1];
    if (std::fabs(x - h[0]) <= reach && std::fabs(y - h[1]) <= reach)
      return handle;
  }
  return kNone;
}

void CDV_VrimControlScanCutPreview::OnViewMouseDown(int64_t x, int64_t y, uint64_t)
{
  if (!m_bHasPicture || m_pHandles == nullptr)
    return;
  // Undoes the translation and scale of Render to get the picture point under the pointer.
  const double qx = (static_cast<double>(x) - m_dOffsetX) / m_dZoom;
  const double qy = (static_cast<double>(y) - m_dOffsetY) / m_dZoom;
  m_nGrabbed = HitHandle(qx, qy);
  if (m_nGrabbed == kNone)
    return;
  const double* h = m_pHandles[m_nGrabbed - 1];
  // The distance between pointer and handle is remembered, so a handle grabbed off its centre does
  // not jump to the pointer.
  m_dGrabX = qx - h[0];
  m_dGrabY = qy - h[1];
  m_dRefPointerX = static_cast<double>(x);
  m_dRefPointerY = static_cast<double>(y);
  m_dRefPictureX = qx;
  m_dRefPictureY = qy;
  m_bDragging = false;
  if (m_pMagnifier != nullptr)
    m_pMagnifier->ShowAt(*this, qx, qy);
}

void CDV_VrimControlScanCutPreview::OnViewMouseDragged(int64_t x, int64_t y, uint64_t)
{
  if (m_nGrabbed == kNone || m_pHandles == nullptr)
    return;
  const double px = static_cast<double>(x), py = static_cast<double>(y);
  if (!m_bDragging)
  {
    // A move of at most one point on both axes is still a click and leaves the handle alone. Once
    // exceeded, the threshold no longer applies until the next mouse press.
    if (std::fabs(px - m_dRefPointerX) <= 1.0 && std::fabs(py - m_dRefPointerY) <= 1.0)
      return;
    m_bDragging = true;
  }
  double* h = m_pHandles[m_nGrabbed - 1];
  // At zoom 0.25 a pointer move of 4 points shifts the handle by 16 picture pixels normally, but
  // by 4 with Shift.
  if (GetKeyboardState().IsShiftDown())
  {
    // Fine movement: one picture pixel per screen point.
    h[0] = m_dRefPictureX + (px - m_dRefPointerX);
    h[1] = m_dRefPictureY + (py - m_dRefPointerY);
  }
  else
  {
    h[0] = (px - m_dOffsetX) / m_dZoom - m_dGrabX;
    h[1] = (py - m_dOffsetY) / m_dZoom - m_dGrabY;
    // Renewed on each normal move, so pressing Shift in the middle of a drag continues from the
    // handle's current place.
    m_dRefPictureX = h[0];
    m_dRefPictureY = h[1];
    m_dRefPointerX = px;
    m_dRefPointerY = py;
  }
  if (m_pMagnifier != nullptr)
    m_pMagnifier->ShowAt(*this, h[0], h[1]);
  Render();
  Redraw();
}

void CDV_VrimControlScanCutPreview::OnViewMouseUp(int64_t, int64_t, uint64_t)
{
  m_nGrabbed = kNone;
  m_bDragging = false;
}

// ---- magnifier

CDV_VrimControlScanCutZoomPreview::CDV_VrimControlScanCutZoomPreview()
    : m_pSurface(std::make_unique<CDV_DrawContext>())
{
}

CDV_VrimControlScanCutZoomPreview::~CDV_VrimControlScanCutZoomPreview() = default;

void CDV_VrimControlScanCutZoomPreview::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kVrimPeerClassScanCutZoomPreview, view);
}

bool CDV_VrimControlScanCutZoomPreview::OnInit()
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left, height = client.bottom - client.top;
  // Falls back to a width of 1 and the default height, so the surface is never requested with an
  // empty size.
  ResizeSurface(width > 0 ? width : 1, height > 0 ? height : kMagnifierDefaultHeight);
  return true;
}

int64_t CDV_VrimControlScanCutZoomPreview::OnSize(int64_t width, int64_t height)
{
  // An empty size is ignored and the existing surface stays usable.
  if (width > 0 && height > 0)
    ResizeSurface(width, height);
  return 0;
}

void CDV_VrimControlScanCutZoomPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  DV_PaintSurface(*m_pSurface, context);
}

// A new surface starts out white; the magnified picture returns with the next ShowAt.
void CDV_VrimControlScanCutZoomPreview::ResizeSurface(int64_t width, int64_t height)
{
  if (m_pSurface->Create(width, height, kScanCutSurfaceKind))
    m_pSurface->FillAll(kScanCutWhite);
}

void CDV_VrimControlScanCutZoomPreview::ShowAt(const CDV_VrimControlScanCutPreview& preview, double x, double y)
{
  if (!m_pSurface->IsValid())
    return;
  m_pSurface->FillAll(kScanCutWhite);
  if (preview.HasPicture())
  {
    m_pSurface->Save();
    // Puts picture point (x, y) in the middle of the surface. On a 300 by 400 surface the point
    // (1000, 50) gives a shift of -850, 150 and lands at 150, 200. There is no scaling, so the
    // picture appears at its full size whatever the preview's zoom.
    m_pSurface->Translate(static_cast<double>(m_pSurface->GetWidth()) / 2.0 - x,
                          static_cast<double>(m_pSurface->GetHeight()) / 2.0 - y);
    preview.GetPictureSurface()->DrawInto(*m_pSurface, 0.0, 0.0);
    // Crosses and squares are twice the size they have on screen in the preview.
    preview.DrawHandles(*m_pSurface, 1.0, CDV_VrimControlScanCutPreview::kHandleSize,
                        2.0 * CDV_VrimControlScanCutPreview::kHandleSize);
    m_pSurface->Restore();
  }
  Redraw();
}
