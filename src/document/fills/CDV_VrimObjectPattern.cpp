#include "document/fills/CDV_VrimObjectPattern.h"

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimPathList.h"
#include "image/CDV_Image.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kImageResolution = 300.0;
constexpr double kMaxImagePixels = 8192.0;
constexpr double kMaxScreenScale = 4.0;
constexpr double kMaxScreenPixels = 2.0e6;

}  // namespace

CDV_VrimObjectPattern::CDV_VrimObjectPattern()
{
  m_nKind = kVrimKindImage;
}

CDV_VrimObjectPattern::~CDV_VrimObjectPattern() = default;

CDV_VrimObject* CDV_VrimObjectPattern::NewInstance()
{
  return new CDV_VrimObjectPattern();
}

bool CDV_VrimObjectPattern::InitFromFill(const CDV_VrimPatternFill& fill, CDV_VrimObject* owner)
{
  m_fill = fill;
  m_pOwner = owner;
  const double w = fill.m_dWidth * g_dUnitsPerInch;
  const double h = fill.m_dHeight * g_dUnitsPerInch;
  ClearPaths();
  m_pathList.MoveTo(2, 0, 0);
  m_pathList.LineTo(w, 0);
  m_pathList.LineTo(w, h);
  m_pathList.LineTo(0, h);
  m_pathList.EndSubpath(1);
  ReapplyTransform(0);
  return true;
}

void CDV_VrimObjectPattern::DrawTiles(CDV_DrawContext& ctx)
{
  // At the render resolution, or finer where the context shows the owner larger (a zoomed mat):
  // up to 4 times, the surface (with the margins of a turned grid) at most 2 million pixels, as
  // the surface is kept with the object.
  double rx = 96, ry = 96;
  GetRenderResolution(rx, ry);
  const double z = ctx.m_fUserFactor > 0 && std::isfinite(ctx.m_fUserFactor) ? ctx.m_fUserFactor : 1.0;
  double ow = 1, oh = 1;
  if (m_pOwner)
    m_pOwner->GetSize(&ow, &oh);
  ow = std::max(ow, 0.1) * rx;
  oh = std::max(oh, 0.1) * ry;
  const bool turned = std::fmod(m_fill.m_dRotate, 360.0) != 0 || std::fmod(m_fill.m_dSkew, 360.0) != 0;
  const double pixels = turned ? 4 * (ow * ow + oh * oh) : ow * oh;
  double scale = std::min({z * g_dUnitsPerInch / rx, kMaxScreenScale, std::sqrt(kMaxScreenPixels / pixels)});
  if (!(scale > 1.0))
    scale = 1.0;
  m_fill.RenderTiles(m_dcTiles, m_pOwner, 0, rx * scale, ry * scale);
  ctx.Save();
  double x = 0, y = 0;
  GetPosition(&x, &y);
  // The render has already painted the tiles at the owner's opacity: they are painted plainly
  // here so the opacity counts once.
  const double px = rx * scale / g_dUnitsPerInch, py = ry * scale / g_dUnitsPerInch;
  ctx.Scale(1 / px, 1 / py);
  m_dcTiles.DrawInto(ctx, x * g_dUnitsPerInch * px, y * g_dUnitsPerInch * py);
  ctx.Restore();
}

void CDV_VrimObjectPattern::DrawTilesFull(CDV_DrawContext& ctx)
{
  double rx = 96, ry = 96;
  GetRenderResolution(rx, ry);
  ctx.Save();
  ctx.Scale(g_dUnitsPerInch / rx, g_dUnitsPerInch / ry);
  double x = 0, y = 0;
  GetPosition(&x, &y);
  // Painted in place: the tiles lie where their grid puts them, whatever pixel the owner starts
  // on.
  m_fill.PaintTiles(ctx, m_pOwner, 5, x * rx, y * ry, rx, ry);
  ctx.Restore();
}

void CDV_VrimObjectPattern::RenderToImage(CDV_Image& out)
{
  // The picture covers the owner's box exactly (the exporters stretch it over the box) at the
  // render resolution, at least 300 pixels an inch (in vector output the picture is all there is
  // of the tiles), at most 8192 pixels a side.
  double rx = 96, ry = 96;
  GetRenderResolution(rx, ry);
  double ow = 1, oh = 1;
  if (m_pOwner)
    m_pOwner->GetSize(&ow, &oh);
  ow = std::max(ow, 0.1);
  oh = std::max(oh, 0.1);
  double r = std::max({rx, ry, kImageResolution});
  r = std::min({r, kMaxImagePixels / ow, kMaxImagePixels / oh});
  if (!std::isfinite(r) || !(r > 0))
    return;
  const int64_t w = std::max<int64_t>(1, int64_t(std::ceil(ow * r - 1e-6)));
  const int64_t h = std::max<int64_t>(1, int64_t(std::ceil(oh * r - 1e-6)));
  CDV_DrawContext surface;
  if (!surface.Create(w, h, 1) || !surface.GetCairo())
    return;
  surface.Clear();
  m_fill.PaintTiles(surface, m_pOwner, 1, 0, 0, double(w) / ow, double(h) / oh);
  surface.Flush();
  surface.CopyToImage(out);
}

void InstallPatternObjectHooks()
{
  InstallPatternFillHooks();
  CDV_VrimObjectHooks& hooks = GetObjectHooks();
  hooks.newPatternObject = [](CDV_VrimObject* owner, const CDV_VrimPatternFill& settings) -> CDV_VrimObject* {
    auto* pattern = new CDV_VrimObjectPattern();
    pattern->InitFromFill(settings, owner);
    return pattern;
  };
  hooks.getPatternFill = [](CDV_VrimObject* object) -> const CDV_VrimPatternFill* {
    auto* pattern = dynamic_cast<CDV_VrimObjectPattern*>(object);
    return pattern ? &pattern->m_fill : nullptr;
  };
}
