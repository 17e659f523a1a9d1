#include "document/fills/CDV_VrimObjectPattern.h"

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimPathList.h"
#include "image/CDV_Image.h"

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
  m_fill.RenderTiles(m_dcTiles, m_pOwner, 0);
  ctx.Save();
  double x = 0, y = 0;
  GetPosition(&x, &y);
  // The render has already painted the tiles at the owner's opacity: they are painted plainly
  // here so the opacity counts once.
  m_dcTiles.DrawInto(ctx, x * g_dUnitsPerInch, y * g_dUnitsPerInch);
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
  m_fill.PaintTiles(ctx, m_pOwner, 5, x * rx, y * ry);
  ctx.Restore();
}

void CDV_VrimObjectPattern::RenderToImage(CDV_Image& out)
{
  CDV_DrawContext surface;
  if (m_fill.RenderTiles(surface, m_pOwner, 1))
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
