/*
 * Keeps an enlarged copy of the last camera picture together with an aiming cross, and paints both
 * into a view. SetPicture replaces the copy and centres the cross; Render works out where the
 * picture lies in the view and remembers that origin. The cross is held in picture coordinates, so
 * MoveCrossTo relies on the origin from the latest Render.
 */
#include "printcut/wizards/CDV_VrimCameraPicture.h"

#include <cmath>

#include "printcut/camera/CDV_CameraCornerFinder.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_SurfacePainting.h"

namespace {

constexpr uint32_t kPictureSurfaceKind = 1;

}  // namespace

CDV_VrimCameraPicture::CDV_VrimCameraPicture() : m_pSurface(std::make_unique<CDV_DrawContext>()) {}

CDV_VrimCameraPicture::~CDV_VrimCameraPicture() = default;

bool CDV_VrimCameraPicture::SetPicture(const CDV_Image* image)
{
  if (image != nullptr && image->GetWidth() > 0 && image->GetHeight() > 0 && image->GetPixels() != nullptr)
  {
    // Sizes are rounded to whole pixels: 640 x 480 becomes 960 x 720, and a width of 641 gives
    // 961.5 and so 962.
    const int64_t width = int64_t(std::lround(double(image->GetWidth()) * kScale));
    const int64_t height = int64_t(std::lround(double(image->GetHeight()) * kScale));
    CDV_Image enlarged;
    // The size fields change only after both the resize and the surface succeed; a failure of
    // either ends in the same path as an empty picture.
    if (image->ResizeInto(enlarged, width, height, false) && m_pSurface->Create(width, height, kPictureSurfaceKind))
    {
      m_dWidth = double(width);
      m_dHeight = double(height);
      m_pSurface->FillAll(kWhite);
      m_pSurface->DrawImage(enlarged, 0, 0, false);
      // The aiming point stays the picture's centre; the corner finder's answer is not used,
      // so a mark's corner never pulls the cross away from the mark's centre.
      m_dCrossX = m_dWidth / 2.0;
      m_dCrossY = m_dHeight / 2.0;
      double corner[2] = {m_dCrossX, m_dCrossY};
      FindStrongestHarrisCorner(*image, corner);
      m_bHasPicture = true;
      return true;
    }
  }
  // The surface is kept for the next picture and only painted white. Render looks at m_bHasPicture
  // and draws neither picture nor cross.
  m_bHasPicture = false;
  m_dWidth = m_dHeight = 0.0;
  if (m_pSurface->IsValid())
    m_pSurface->FillAll(kWhite);
  return false;
}

void CDV_VrimCameraPicture::Render(CDV_DrawContext& view)
{
  if (!view.IsValid())
    return;
  view.FillAll(kWhite);
  if (!m_bHasPicture || !m_pSurface->IsValid())
    return;
  const double viewWidth = double(view.GetWidth());
  const double viewHeight = double(view.GetHeight());
  // A 960 wide picture in a 1200 wide view starts at 120. A larger picture starts at 0, so its
  // right or bottom part falls outside the view.
  m_dOriginX = m_dWidth < viewWidth ? (viewWidth - m_dWidth) / 2.0 : 0.0;
  m_dOriginY = m_dHeight < viewHeight ? (viewHeight - m_dHeight) / 2.0 : 0.0;
  m_pSurface->DrawInto(view, m_dOriginX, m_dOriginY);
  const double x = m_dOriginX + m_dCrossX;
  const double y = m_dOriginY + m_dCrossY;
  view.Save();
  view.SetColor(kCrossColor);
  view.SetLineWidth(kCrossWidth);
  view.MoveTo(x - kCrossArm, y);
  view.LineTo(x + kCrossArm, y);
  view.MoveTo(x, y - kCrossArm);
  view.LineTo(x, y + kCrossArm);
  view.Stroke(0);
  view.Restore();
}

void CDV_VrimCameraPicture::MoveCrossTo(double viewX, double viewY)
{
  // With the origin at 120, a click at view x 200 puts the cross at picture x 80. The result is
  // not limited to the picture, so a click beside it gives a negative or too large position.
  m_dCrossX = viewX - m_dOriginX;
  m_dCrossY = viewY - m_dOriginY;
}

void CDV_VrimCameraPicture::MoveCrossBy(double dx, double dy)
{
  m_dCrossX += dx;
  m_dCrossY += dy;
}

void CDV_VrimCameraPicture::PaintSurface(CDV_DrawContext& surface, CDV_NativeGraphicsContext context)
{
  DV_PaintSurface(surface, context);
}
