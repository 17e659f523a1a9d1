/*
 * Shows the outcome of an image effect, scaled and centred in a buffer of the view's size.
 * SetContent measures the effect, DrawBuffer paints its results and OnDraw copies the buffer to
 * the view. An input without a result is painted as it was, since DrawResults falls back to the
 * original object. Zoom and buffer size feed both the centring and the drawing, so a change to
 * either needs a new DrawBuffer before the view is redrawn.
 */
#include "trace/internal/CDV_VrimControlImageFxPreview.h"

#include <algorithm>

#include "trace/CDV_VrimImageFx.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Content pixels per inch: the drawing resolution of the design views.
constexpr double kPreviewPixelsPerInch = 96.0;
constexpr double kFitAllowance = 0.02;
constexpr double kMinimumZoom = 0.1;
// A buffer the view copies when it draws (an image-copy surface has nothing to hand the view).
constexpr uint32_t kViewBufferKind = 2;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

// The draw context lives as long as the control and just its surface comes and goes, so the
// methods test IsValid and not the pointer.
CDV_VrimControlImageFxPreview::CDV_VrimControlImageFxPreview() : m_pBuffer(new CDV_DrawContext) {}

CDV_VrimControlImageFxPreview::~CDV_VrimControlImageFxPreview()
{
  // A late redraw of the view must not reach this control.
  ReleaseNative();
}

void CDV_VrimControlImageFxPreview::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassImageFxPreviewView, view);
}

bool CDV_VrimControlImageFxPreview::OnInit()
{
  OnViewResized();
  return true;
}

bool CDV_VrimControlImageFxPreview::HasSurface() const
{
  return m_pBuffer->IsValid();
}

// Negative sizes count as 0, and an empty size releases the surface. The stored size is what
// OnDraw compares with the view.
void CDV_VrimControlImageFxPreview::SetBufferSize(int64_t width, int64_t height)
{
  m_nBufferWidth = std::max<int64_t>(width, 0);
  m_nBufferHeight = std::max<int64_t>(height, 0);
  if (m_nBufferWidth > 0 && m_nBufferHeight > 0)
    m_pBuffer->Create(m_nBufferWidth, m_nBufferHeight, kViewBufferKind);
  else
    m_pBuffer->ReleaseSurface();
}

void CDV_VrimControlImageFxPreview::OnViewResized()
{
  DV_RECT client;
  GetClientRect(client);
  SetBufferSize(client.right - client.left, client.bottom - client.top);
  if (m_pBuffer->IsValid())
    m_pBuffer->FillAll(kWhite);
  m_dZoom = GetFitZoom();
}

double CDV_VrimControlImageFxPreview::GetFitZoom() const
{
  const double width = m_dRight - m_dLeft;
  const double height = m_dBottom - m_dTop;
  // Written as a negation so that a width that is not a number is caught too.
  if (!(width > 0.0))
    return 1.0 - kFitAllowance;
  // With a buffer of 260 by 200, content of 500 by 300 and margins of 10, the ratios are 0.5 and
  // 0.625, and the zoom becomes 0.5 - 0.02 = 0.48.
  const double byWidth = double(m_nBufferWidth) / (width + 2.0 * double(m_nMarginX));
  const double byHeight = height + 2.0 * double(m_nMarginY) > 0.0
                              ? double(m_nBufferHeight) / (height + 2.0 * double(m_nMarginY))
                              : byWidth;
  return std::min(byWidth, byHeight) - kFitAllowance;
}

void CDV_VrimControlImageFxPreview::SetContent(bool redraw)
{
  m_dLeft = m_dTop = m_dRight = m_dBottom = 0.0;
  if (m_pEffect)
  {
    m_pEffect->GetBounds(m_dLeft, m_dTop, m_dRight, m_dBottom);
    // The effect gives its bounds in inches: 2 inches become 192 pixels.
    m_dLeft *= kPreviewPixelsPerInch;
    m_dTop *= kPreviewPixelsPerInch;
    m_dRight *= kPreviewPixelsPerInch;
    m_dBottom *= kPreviewPixelsPerInch;
  }
  m_dZoom = GetFitZoom();
  if (redraw)
  {
    DrawBuffer();
    Redraw();
  }
}

void CDV_VrimControlImageFxPreview::Refresh(uint64_t flags)
{
  // Bit 2 renews the buffer at the current zoom, bit 4 also fits the content again.
  if (flags & 2)
  {
    DV_RECT client;
    GetClientRect(client);
    SetBufferSize(client.right - client.left, client.bottom - client.top);
  }
  if (flags & 4)
  {
    OnViewResized();
    m_dZoom = GetFitZoom();
  }
  DrawBuffer();
  Redraw();
}

double CDV_VrimControlImageFxPreview::Zoom(int64_t kind, bool redraw, double step)
{
  if (kind == kVrimImageFxZoomIn)
    m_dZoom += step;
  else if (kind == kVrimImageFxZoomOut)
    m_dZoom = std::max(kMinimumZoom, m_dZoom - step);
  else
    m_dZoom = GetFitZoom();
  if (redraw)
  {
    DrawBuffer();
    Redraw();
  }
  return m_dZoom;
}

// Splits the free space evenly on each axis, or falls back to the margin when less than one pixel
// is free. Content 200 wide at zoom 1 with margins of 10 in a buffer of 320 leaves 100, so x is
// 50.
void CDV_VrimControlImageFxPreview::GetContentOffset(double& x, double& y) const
{
  const double freeX = double(m_nBufferWidth) - ((m_dRight - m_dLeft) * m_dZoom + 2.0 * double(m_nMarginX));
  const double freeY = double(m_nBufferHeight) - ((m_dBottom - m_dTop) * m_dZoom + 2.0 * double(m_nMarginY));
  x = freeX >= 1.0 ? freeX / 2.0 : double(m_nMarginX);
  y = freeY >= 1.0 ? freeY / 2.0 : double(m_nMarginY);
}

void CDV_VrimControlImageFxPreview::DrawBuffer()
{
  if (!m_pBuffer->IsValid())
    return;
  m_pBuffer->FillAll(kWhite);
  if (m_dRight == m_dLeft || !m_pEffect)
    return;
  double x = 0.0, y = 0.0;
  GetContentOffset(x, y);
  m_pBuffer->Save();
  // The last transform acts first: the content's corner moves to the origin, is scaled, then
  // shifted into place. With left 96, zoom 0.5 and x 20, content at 288 lands at 20 + 192 * 0.5 =
  // 116.
  m_pBuffer->Translate(x, y);
  m_pBuffer->Scale(m_dZoom, m_dZoom);
  m_pBuffer->Translate(-m_dLeft, -m_dTop);
  m_pEffect->DrawResults(m_pBuffer.get());
  m_pBuffer->Restore();
}

void CDV_VrimControlImageFxPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  DV_RECT client;
  GetClientRect(client);
  const int64_t width = client.right - client.left;
  const int64_t height = client.bottom - client.top;
  // Catches a size change that no resize call announced. The new surface has no picture yet, so it
  // is painted before the copy below, at the fitting zoom.
  if (width != m_nBufferWidth || height != m_nBufferHeight)
  {
    SetBufferSize(width, height);
    m_dZoom = GetFitZoom();
    DrawBuffer();
  }
  if (context && m_pBuffer->IsValid())
    m_pBuffer->DrawToCGContext(context, width, height);
}
