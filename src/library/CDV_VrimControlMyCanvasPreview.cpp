/*
 * Renders a zoomable picture of a mat, with its grid, canvas and rulers, into an off-screen
 * surface of the visible size and copies that into the view. LayoutFromDocument sets the mat's
 * rectangle in unzoomed pixels, ComputeZoom derives a zoom from it and the surface size, and
 * Render draws with the zoom and scroll offset in force. Layout therefore has to precede a fitted
 * zoom. Margins and rulers are in view pixels and do not scale, while the one-inch offset above
 * and left of the mat does.
 */
#include "library/CDV_VrimControlMyCanvasPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <cairo.h>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "ui/CDV_FontInfo.h"
#include "ui/CDV_CustomView.h"

namespace {

constexpr uint32_t kPreviewBackground = 0x777777;
constexpr uint32_t kPreviewMat = 0xFFFFFF;
constexpr uint32_t kPreviewGrid = 0xEEEEEE;
constexpr uint32_t kPreviewRulerBand = 0xDDDDDD;
constexpr uint32_t kPreviewBlack = 0x000000;
// Lower limit for zooming out and for the computed fits; SetZoom does not apply it.
constexpr double kPreviewMinZoom = 0.1;
constexpr double kPreviewCanvasOpacity = 0.9;
constexpr uint32_t kPreviewCanvasDrawFlags = 7;

// Pixels per inch of drawn document objects.
double PreviewResolution()
{
  return g_dUnitsPerInch;
}

}  // namespace

CDV_VrimControlMyCanvasPreview::CDV_VrimControlMyCanvasPreview(CDV_VrimMyCanvasPreviewOwner* owner)
    : m_pOwner(owner)
{
}

CDV_VrimControlMyCanvasPreview::~CDV_VrimControlMyCanvasPreview() = default;

void CDV_VrimControlMyCanvasPreview::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassMyCanvasPreview, view);
}

CDV_VrimDocument* CDV_VrimControlMyCanvasPreview::Document() const
{
  return m_pOwner != nullptr ? m_pOwner->GetPreviewDocument() : nullptr;
}

int64_t CDV_VrimControlMyCanvasPreview::InchMarkCount(double inches)
{
  // Written as a negated comparison so that NaN also gives no marks. An extent of 11.5 gives 12
  // marks, 0 to 11; exactly 12 gives 13.
  if (!(inches >= 0.0))
    return 0;
  return static_cast<int64_t>(std::floor(inches)) + 1;
}

void CDV_VrimControlMyCanvasPreview::LayoutFromDocument()
{
  double first = 1.0;
  double second = 1.0;
  if (CDV_VrimDocument* document = Document())
    document->GetMatHeightAndWidth(&first, &second);
  // The rectangle is only needed for the call; LayoutCanvas keeps its own copy in m_rcLayout.
  DV_RECT layout{};
  LayoutCanvas(layout, first, second);
}

void CDV_VrimControlMyCanvasPreview::LayoutCanvas(DV_RECT& layout, double first, double second)
{
  // The first value, the document's mat height, becomes the width unless the document is
  // horizontal. Height 12 and width 24 lie 24 wide and 12 high when horizontal, otherwise 12 wide
  // and 24 high.
  double width = first;
  double height = second;
  if (CDV_VrimDocument* document = Document(); document && document->m_nOrientation == kVrimOrientationHorizontal)
  {
    width = second;
    height = first;
  }
  const double r = PreviewResolution();
  layout.left = 0;
  layout.top = 0;
  layout.right = static_cast<int64_t>(2.0 * static_cast<double>(m_nMarginX) + r * width);
  layout.bottom = static_cast<int64_t>(2.0 * static_cast<double>(m_nMarginY) + r * height);
  m_rcLayout = layout;
  m_nOriginX = m_nMarginX;
  m_nOriginY = m_nMarginY;
  m_dMatWidth = width;
  m_dMatHeight = height;
  // The mat's rectangle includes the one-inch offset but not the margin, which Render adds through
  // the origin. At 100 pixels per inch, a mat 12 inches wide runs from 100 to 1300.
  m_rcMat.left = static_cast<int64_t>(m_dOffsetX * r);
  m_rcMat.top = static_cast<int64_t>(m_dOffsetY * r);
  m_rcMat.right = static_cast<int64_t>(r * width + static_cast<double>(m_rcMat.left));
  m_rcMat.bottom = static_cast<int64_t>(r * height + static_cast<double>(m_rcMat.top));
}

bool CDV_VrimControlMyCanvasPreview::OnInit()
{
  LayoutFromDocument();
  int64_t x = 0;
  int64_t y = 0;
  // Without a surface the fit measures the visible rectangle. The scroll position it asks for is
  // dropped here; OnViewResized fits again and scrolls.
  m_dZoom = ComputeZoom(kVrimCanvasZoomFitMat, x, y);
  m_bKeepMatFitted = true;
  return true;
}

void CDV_VrimControlMyCanvasPreview::GetDocumentSize(int64_t& width, int64_t& height)
{
  const double r = PreviewResolution();
  // At 100 pixels per inch and zoom 0.5, a mat 12 inches wide gives 50 for the offset, 600 for the
  // mat and 40 for the margins: 690.
  width = static_cast<int64_t>(m_dOffsetX * m_dZoom * r + static_cast<double>(m_rcMat.right - m_rcMat.left) * m_dZoom +
                               2.0 * static_cast<double>(m_nMarginX));
  height = static_cast<int64_t>(m_dOffsetY * m_dZoom * r + static_cast<double>(m_rcMat.bottom - m_rcMat.top) * m_dZoom +
                                2.0 * static_cast<double>(m_nMarginY));
}

void CDV_VrimControlMyCanvasPreview::SurfaceSize(double& width, double& height)
{
  // The surface's size wins over the visible one, so a fit after a resize is right only once
  // Render has remade the surface.
  if (m_pDraw)
  {
    width = static_cast<double>(m_nSurfaceWidth);
    height = static_cast<double>(m_nSurfaceHeight);
    return;
  }
  DV_RECT visible{};
  GetVisibleRect(visible);
  width = static_cast<double>(visible.right - visible.left);
  height = static_cast<double>(visible.bottom - visible.top);
}

double CDV_VrimControlMyCanvasPreview::ComputeZoom(int64_t request, int64_t& x, int64_t& y)
{
  const double r = PreviewResolution();
  double w = 0.0;
  double h = 0.0;
  SurfaceSize(w, h);
  const double matW = static_cast<double>(m_rcMat.right - m_rcMat.left);
  const double matH = static_cast<double>(m_rcMat.bottom - m_rcMat.top);
  const double marginX = static_cast<double>(m_nMarginX);
  const double marginY = static_cast<double>(m_nMarginY);
  switch (request)
  {
    case kVrimCanvasZoomFitWidth:
      // Solves the width formula of GetDocumentSize for the zoom: 690 pixels give (690 - 40) /
      // (100 + 1200) = 0.5. The scroll position is left as passed in.
      return std::max(kPreviewMinZoom, (w - 2.0 * marginX) / (m_dOffsetX * r + matW));
    case kVrimCanvasZoomFitCanvas:
    {
      if (m_pCanvas == nullptr)
        return 1.0;
      const CDV_Box2d& box = m_pCanvas->GetBounds();
      // An empty or inverted box would make the divisions below meaningless, so it falls back to
      // zoom 1 and leaves the scroll position alone.
      if (!(box.maxX > box.minX) || !(box.maxY > box.minY))
        return 1.0;
      const double z = std::max(
          kPreviewMinZoom, std::min((w - 2.0 * marginX) / (box.maxX - box.minX), (h - 2.0 * marginY) / (box.maxY - box.minY)));
      // The bounds count from the mat's corner, so the scaled offset is added; scrolling there
      // puts the box's top-left corner at the margin.
      x = static_cast<int64_t>(m_dOffsetX * r * z + std::trunc(box.minX * z));
      y = static_cast<int64_t>(m_dOffsetY * r * z + std::trunc(box.minY * z));
      return z;
    }
    case kVrimCanvasZoomFitMat:
    {
      if (!(matW > 0.0) || !(matH > 0.0))
        return 1.0;
      // A view too small for the mat still shows it at the smallest zoom (never turned over).
      const double z = std::max(kPreviewMinZoom, std::min((w - marginX - 10.0) / matW, (h - marginY - 10.0) / matH) - 0.02);
      // Scrolls past the offset, which leaves the mat's edge at the margin, just clear of the
      // ruler. With a mat 1200 pixels wide in a view of 630 and height to spare, the zoom is 600 /
      // 1200 - 0.02 = 0.48 and x is 48, so the mat spans 20 to 596.
      x = static_cast<int64_t>(m_dOffsetX * r * z);
      y = static_cast<int64_t>(m_dOffsetY * r * z);
      return z;
    }
    case kVrimCanvasZoomReset:
      x = 0;
      y = 0;
      return 1.0;
    default:
      return 1.0;
  }
}

void CDV_VrimControlMyCanvasPreview::ResizeAndScrollTo(int64_t x, int64_t y)
{
  if (m_pScrollView != nullptr)
    m_pScrollView->SetScrollOffset(x, y);
}

void CDV_VrimControlMyCanvasPreview::Zoom(int64_t request, double step)
{
  int64_t x = 0;
  int64_t y = 0;
  GetScrollOffset(x, y);
  if (request == kVrimCanvasZoomIn || request == kVrimCanvasZoomOut)
  {
    const double old = m_dZoom > 0.0 ? m_dZoom : 1.0;
    const double zoom = request == kVrimCanvasZoomIn ? m_dZoom + step : std::max(kPreviewMinZoom, m_dZoom - step);
    // Scaling the offset by the same ratio as the zoom holds the point at the margin in place:
    // offset 200 at zoom 1 becomes 250 at 1.25.
    x = static_cast<int64_t>(static_cast<double>(x) / old * zoom);
    y = static_cast<int64_t>(static_cast<double>(y) / old * zoom);
    m_dZoom = zoom;
  }
  else
  {
    m_dZoom = ComputeZoom(request, x, y);
  }
  // Choosing another zoom ends the refitting in OnViewResized until the mat fit is requested
  // again.
  m_bKeepMatFitted = request == kVrimCanvasZoomFitMat;
  ResizeAndScrollTo(x, y);
}

void CDV_VrimControlMyCanvasPreview::SetCanvas(CDV_VrimObjectCanvas* canvas, bool redraw)
{
  // Render draws through this pointer on each repaint, so the owner has to replace or clear it
  // before the canvas is destroyed.
  m_pCanvas = canvas;
  Render(0);
  if (redraw)
    Redraw();
}

void CDV_VrimControlMyCanvasPreview::RefreshContent(bool redraw)
{
  Render(0);
  if (redraw)
    Redraw();
}

void CDV_VrimControlMyCanvasPreview::OnViewResized()
{
  if (m_pScrollView != nullptr)
    m_pScrollView->FitDocumentView();
  // Flag 2 keeps the user's zoom across the resize, and the new surface gives the fit below its
  // size.
  Render(2);
  if (m_bKeepMatFitted && m_pDraw && !m_bRefitting)
  {
    // The window gets its final size only once it is shown: the mat is fitted again to each new
    // size until another zoom is chosen.
    int64_t x = 0;
    int64_t y = 0;
    // (Scroll bars that come or go while the document is fitted resize the view once more.)
    m_bRefitting = true;
    m_dZoom = ComputeZoom(kVrimCanvasZoomFitMat, x, y);
    ResizeAndScrollTo(x, y);
    // The first pass drew with the old zoom and scroll offset, so the surface is drawn again with
    // the fitted ones.
    Render(2);
    m_bRefitting = false;
  }
  Redraw();
}

void CDV_VrimControlMyCanvasPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  if (GetNativeView() == nullptr)
    return;
  Render(0);
  BlitToView(context);
}

void CDV_VrimControlMyCanvasPreview::BlitToView(CDV_NativeGraphicsContext context)
{
  DrawVisibleSurface(context, m_pDraw.get());
}

void CDV_VrimControlMyCanvasPreview::Render(uint64_t flags)
{
  DV_RECT visible{};
  GetVisibleRect(visible);
  const int64_t w = visible.right - visible.left;
  const int64_t h = visible.bottom - visible.top;
  // A new surface is made only for a changed, non-empty size. If Create fails, the old surface and
  // its recorded size stay, and the next call tries again.
  if (w > 0 && h > 0 && (w != m_nSurfaceWidth || h != m_nSurfaceHeight || !m_pDraw))
  {
    auto draw = std::make_unique<CDV_DrawContext>();
    // A view bitmap: its graphics context is what copies the surface into the view.
    if (draw->Create(w, h, 2))
    {
      m_pDraw = std::move(draw);
      m_nSurfaceWidth = w;
      m_nSurfaceHeight = h;
      // The fit below divides by the mat's width, so the layout has to be current first.
      LayoutFromDocument();
      if ((flags & 2) == 0)
      {
        int64_t x = 0;
        int64_t y = 0;
        m_dZoom = ComputeZoom(kVrimCanvasZoomFitWidth, x, y);
      }
    }
  }
  if (!m_pDraw)
    return;
  // Repeated on each render, so a changed mat size or orientation in the document shows without a
  // separate notice.
  LayoutFromDocument();
  int64_t sx = 0;
  int64_t sy = 0;
  GetScrollOffset(sx, sy);
  CDV_DrawContext& dc = *m_pDraw;
  dc.FillAll(kPreviewBackground);
  // Translated before scaling, so origin and scroll offset count in view pixels whatever the zoom.
  const double tx = static_cast<double>(m_nOriginX - sx);
  const double ty = static_cast<double>(m_nOriginY - sy);
  dc.Save();
  dc.m_fZoomFactor = m_dZoom;
  dc.Translate(tx, ty);
  dc.Scale(m_dZoom, m_dZoom);
  dc.FillRect(m_rcMat, kPreviewMat);
  DrawGrid(dc);
  dc.Restore();
  if (m_pCanvas != nullptr)
  {
    dc.Save();
    dc.Translate(tx, ty);
    dc.Scale(m_dZoom, m_dZoom);
    // Moves the origin to the mat's corner, from which the canvas's coordinates count.
    dc.Translate(static_cast<double>(m_rcMat.left), static_cast<double>(m_rcMat.top));
    // The canvas is drawn whole and laid over the mat at 90 %, so that its own overlaps do not
    // show through each other.
    cairo_t* cr = dc.GetCairo();
    cairo_push_group(cr);
    m_pCanvas->Draw(&dc, kPreviewCanvasDrawFlags, nullptr, nullptr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, kPreviewCanvasOpacity);
    dc.Restore();
  }
  // Drawn last and without the zoom transform, so the rulers cover whatever scrolled beneath them
  // and keep their thickness.
  DrawRulers(dc, DV_RECT{0, 0, m_nSurfaceWidth, m_nSurfaceHeight});
}

void CDV_VrimControlMyCanvasPreview::DrawGrid(CDV_DrawContext& dc)
{
  const double r = PreviewResolution();
  const double left = static_cast<double>(m_rcMat.left);
  const double top = static_cast<double>(m_rcMat.top);
  // The context is scaled by the zoom, so the inverse keeps lines one view pixel wide: at zoom 0.5
  // the width is 2.
  dc.SetLineWidth(m_dZoom > 0.0 ? 1.0 / m_dZoom : 1.0);
  dc.SetColor(kPreviewGrid);
  const int64_t columns = InchMarkCount(m_dMatWidth);
  for (int64_t i = 0; i < columns; ++i)
  {
    // Whole pixels plus a half centre the line on a pixel at zoom 1, which keeps it sharp.
    const double x = static_cast<double>(m_rcMat.left + static_cast<int64_t>(static_cast<double>(i) * r)) + 0.5;
    dc.MoveTo(x, top);
    dc.LineTo(x, top + m_dMatHeight * r);
  }
  const int64_t rows = InchMarkCount(m_dMatHeight);
  for (int64_t j = 0; j < rows; ++j)
  {
    const double y = static_cast<double>(m_rcMat.top + static_cast<int64_t>(static_cast<double>(j) * r)) + 0.5;
    dc.MoveTo(left, y);
    dc.LineTo(left + m_dMatWidth * r, y);
  }
  dc.Stroke(0);
}

void CDV_VrimControlMyCanvasPreview::DrawRulers(CDV_DrawContext& dc, const DV_RECT& rect)
{
  const double t = static_cast<double>(m_nRuler);
  int64_t sx = 0;
  int64_t sy = 0;
  GetScrollOffset(sx, sy);
  const DV_REALRECT topBand{static_cast<double>(rect.left), static_cast<double>(rect.top),
                            static_cast<double>(rect.right), static_cast<double>(rect.top) + t};
  dc.FillRect(topBand, kPreviewRulerBand);
  const double step = PreviewResolution() * m_dZoom;
  CDV_FontInfo font;
  font.Init();
  font.SetSize(8);
  dc.SetFont(font);
  dc.SetColor(kPreviewBlack);
  dc.SetLineWidth(1.0);
  char label[32];
  // Inch 0 falls on the mat's edge as Render places it: at 50 pixels per zoomed inch, margin 20
  // and no scrolling, x is 70.
  double x = m_dOffsetX * step + static_cast<double>(m_nMarginX - sx);
  const int64_t columns = InchMarkCount(m_dMatWidth);
  for (int64_t i = 0; i < columns; ++i, x += step)
  {
    dc.MoveTo(x + 0.5, t);
    dc.LineTo(x + 0.5, t - 4.0);
    std::snprintf(label, sizeof label, "%d", static_cast<int>(i));
    // Each label is laid out in a box one inch wide around its mark.
    dc.DrawTextInRect(label, DV_RECT{static_cast<int64_t>(x - step / 2.0), 0, static_cast<int64_t>(x + step / 2.0),
                                     static_cast<int64_t>(t - 6.0)},
                      1);
  }
  dc.Stroke(0);
  const DV_REALRECT leftBand{static_cast<double>(rect.left), static_cast<double>(rect.top),
                             static_cast<double>(rect.left) + t, static_cast<double>(rect.bottom)};
  // Laid after the top ruler's marks are stroked, so it hides those that scrolled into the left
  // edge.
  dc.FillRect(leftBand, kPreviewRulerBand);
  dc.SetColor(kPreviewBlack);
  dc.SetLineWidth(1.0);
  double y = m_dOffsetY * step + static_cast<double>(m_nMarginY - sy);
  const int64_t rows = InchMarkCount(m_dMatHeight);
  for (int64_t j = 0; j < rows; ++j, y += step)
  {
    std::snprintf(label, sizeof label, "%d", static_cast<int>(j));
    dc.DrawTextInRect(label, DV_RECT{0, static_cast<int64_t>(y - 4.0), static_cast<int64_t>(t - 6.0), static_cast<int64_t>(y + 4.0)},
                      2);
    dc.MoveTo(t, y + 0.5);
    dc.LineTo(t - 4.0, y + 0.5);
  }
  dc.Stroke(0);
  // Clears the corner of left ruler marks and labels that scrolled up into it; the frames follow
  // so that this does not erase them.
  dc.FillRect(DV_REALRECT{0.0, 0.0, t, t}, kPreviewRulerBand);
  dc.FrameRect(topBand, kPreviewBlack);
  dc.FrameRect(leftBand, kPreviewBlack);
}

void CDV_VrimControlMyCanvasPreview::OnViewMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)flags;
  // Start point for the first drag step; a drag reads it without checking for a press.
  m_nLastX = x;
  m_nLastY = y;
}

void CDV_VrimControlMyCanvasPreview::OnViewMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  (void)x, (void)y, (void)flags;
}

void CDV_VrimControlMyCanvasPreview::OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags)
{
  const double scale = PreviewResolution() * (m_dZoom > 0.0 ? m_dZoom : 1.0);
  // View pixels become inches: 25 pixels at 100 per inch and zoom 0.5 are 0.5 inch.
  const double dx = static_cast<double>(x - m_nLastX) / scale;
  const double dy = static_cast<double>(y - m_nLastY) / scale;
  // Moving the reference point makes each report the step since the last one, not the distance
  // from the press, so the owner has to add the steps up.
  m_nLastX = x;
  m_nLastY = y;
  if (m_pOwner != nullptr)
    m_pOwner->OnPreviewDrag(x, y, flags, dx, dy);
}

void RegisterMyCanvasPreviewPeers()
{
  // Ties the view class to the same peer class name that WrapNative uses; the two have to stay in
  // step.
  RegisterScrollContentViewClass(kDV_ViewClassMyCanvasPreview, kDV_PeerClassMyCanvasPreview);
}
