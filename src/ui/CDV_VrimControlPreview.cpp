/*
 * Composes a scaled copy of a source picture over a grid in an off-screen bitmap and keeps it for
 * painting. ShowDrawContext builds the bitmap and OnDraw merely copies it, so painting never needs
 * the source again. A size change leaves the old bitmap in place and fires the event; the owner is
 * expected to answer with another ShowDrawContext.
 */
#include "ui/CDV_VrimControlPreview.h"

#include <algorithm>

#include "ui/CDV_DrawContext.h"

namespace {

constexpr uint32_t kPictureKind = 6;

}  // namespace

CDV_VrimControlPreview::CDV_VrimControlPreview() = default;

CDV_VrimControlPreview::~CDV_VrimControlPreview() = default;

void CDV_VrimControlPreview::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassControlPreview, view);
}

int64_t CDV_VrimControlPreview::OnSize(int64_t width, int64_t height)
{
  (void)width;
  (void)height;
  m_ChangeEvent.Fire(this);
  return 0;
}

void DrawPreviewGrid(CDV_DrawContext& context, uint32_t color)
{
  const int64_t width = context.GetWidth();
  const int64_t height = context.GetHeight();
  context.SetColor(color);
  context.SetLineWidth(1.0);
  // Starts one step in, so no line lies on the edge: a width of 48 gets lines at 16 and 32.
  for (int64_t x = kDV_PreviewGridStep; x < width; x += kDV_PreviewGridStep)
  {
    // The half pixel centres the one-wide line on a pixel column; on a whole coordinate it would
    // straddle two and blur.
    context.MoveTo(static_cast<double>(x) + 0.5, 0.0);
    context.LineTo(static_cast<double>(x) + 0.5, static_cast<double>(height));
  }
  for (int64_t y = kDV_PreviewGridStep; y < height; y += kDV_PreviewGridStep)
  {
    context.MoveTo(0.0, static_cast<double>(y) + 0.5);
    context.LineTo(static_cast<double>(width), static_cast<double>(y) + 0.5);
  }
  // The loops only build the path; this single stroke draws both directions.
  context.Stroke(0);
}

void CDV_VrimControlPreview::OnDraw(CDV_NativeGraphicsContext context)
{
  if (m_pPicture && m_pPicture->IsValid())
    m_pPicture->DrawToCGContextAt(context, 0, 0);
}

bool CDV_VrimControlPreview::ShowDrawContext(CDV_DrawContext* context, uint32_t flags)
{
  if (context == nullptr || !context->IsValid())
    return false;
  const int64_t sourceWidth = context->GetWidth();
  const int64_t sourceHeight = context->GetHeight();
  DV_RECT client;
  GetClientRect(client);
  int64_t width = client.right - client.left;
  int64_t height = client.bottom - client.top;
  if (width <= 0 || height <= 0)
  {
    width = sourceWidth;
    height = sourceHeight;
  }
  // A view bitmap, which the view can copy when it paints.
  auto picture = std::make_unique<CDV_DrawContext>();
  if (!picture->Create(width, height, kPictureKind) || !picture->IsValid())
    return false;
  picture->FillAll(kDV_PreviewBackground);
  DrawPreviewGrid(*picture, kDV_PreviewGridColor);
  // Shrunk to fit, never enlarged, and centred.
  int64_t drawnWidth = sourceWidth, drawnHeight = sourceHeight;
  // Each step derives the other side from the source's proportions. An 800x600 source in a 400x200
  // view first becomes 400x300, then 266x200 since 300 is still too high, and is offset by 67 and
  // 0.
  if (drawnWidth > width)
  {
    drawnHeight = static_cast<int64_t>(static_cast<double>(width) * sourceHeight / sourceWidth);
    drawnWidth = width;
  }
  if (drawnHeight > height)
  {
    drawnWidth = static_cast<int64_t>(static_cast<double>(height) * sourceWidth / sourceHeight);
    drawnHeight = height;
  }
  const double scaleX = static_cast<double>(drawnWidth) / static_cast<double>(sourceWidth);
  const double scaleY = static_cast<double>(drawnHeight) / static_cast<double>(sourceHeight);
  const int64_t offsetX = (width - drawnWidth) / 2;
  const int64_t offsetY = (height - drawnHeight) / 2;
  // Translating before scaling keeps the offsets in view pixels; the other order would shrink them
  // as well.
  picture->Save();
  picture->Translate(static_cast<double>(offsetX), static_cast<double>(offsetY));
  picture->Scale(scaleX, scaleY);
  context->DrawInto(*picture, 0, 0);
  picture->Restore();
  // Replaced only once complete, so a failed creation above leaves the earlier picture showing.
  m_pPicture = std::move(picture);
  ++m_nShowCount;
  if (flags & 1)
    Redraw();
  return true;
}
