#include "document/CDV_VrimPathPreview.h"

#include <algorithm>
#include <cmath>

#include "document/CDV_SubpathDraw.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectDraw.h"
#include "document/CDV_VrimObjectHooks.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr double R = kVrimPreviewPixelsPerInch;
constexpr uint32_t kClipPathFlag = 0x100000;
constexpr uint32_t kMaskFlag = 0x1000000;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;

const CDV_Color& Black()
{
  static const CDV_Color black(0.0, 0.0, 0.0);
  return black;
}

// Draws one object: a plain object itself, a container its children; a clipping group (clip
// mode 1) through the path of its last child, a masking group (mode 2) through its last child
// as the mask.
void DrawPreviewObject(CDV_DrawContext& context, CDV_VrimObject* object, uint32_t flags)
{
  const int64_t count = object->GetChildCount();
  if (count == 0)
  {
    object->Draw(&context, flags, &Black(), &Black());
    return;
  }
  if (object->m_nClip == 1)
  {
    object->GetChild(count - 1)->Draw(&context, flags | kClipPathFlag, &Black(), &Black());
    context.PushClip(false);
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawPreviewObject(context, object->GetChild(i), flags);
    context.Restore();
    return;
  }
  if (object->m_nClip == 2)
  {
    context.PushGroup();
    object->GetChild(count - 1)->Draw(&context, flags | kMaskFlag, &Black(), &Black());
    cairo_pattern_t* mask = context.PopGroup();
    context.PushGroup();
    for (int64_t i = 0; i + 1 < count; ++i)
      DrawPreviewObject(context, object->GetChild(i), flags);
    context.PopGroupToSource();
    context.Mask(mask);
    context.DestroyPattern(mask);
    return;
  }
  for (int64_t i = 0; i < count; ++i)
    DrawPreviewObject(context, object->GetChild(i), flags);
}

}  // namespace

bool SDV_VrimPreviewTiles::GetBounds(SDV_VrimPreviewTile& bounds) const
{
  if (tiles.empty())
    return false;
  bounds = tiles.front();
  for (const SDV_VrimPreviewTile& tile : tiles)
  {
    bounds.left = std::min(bounds.left, tile.left);
    bounds.top = std::min(bounds.top, tile.top);
    bounds.right = std::max(bounds.right, tile.right);
    bounds.bottom = std::max(bounds.bottom, tile.bottom);
  }
  return true;
}

void InitPathPreviewParams(CDV_VrimPathPreviewParams& params)
{
  params = CDV_VrimPathPreviewParams();
}

void AddPathPreviewObject(CDV_VrimPathPreviewParams& params, CDV_VrimObject* object, bool includeHidden)
{
  if (object == nullptr || (!includeHidden && !object->IsVisible()))
    return;
  if ((object->m_nKind == kVrimKindRoot || object->IsContainerKind()) && object->m_nClip != 1 && object->m_nClip != 2)
  {
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      AddPathPreviewObject(params, object->GetChild(i), includeHidden);
    return;
  }
  params.objects.push_back(object);
}

void AddPathPreviewObjects(CDV_VrimPathPreviewParams& params, const std::vector<CDV_VrimObject*>& objects,
                           bool includeHidden)
{
  for (CDV_VrimObject* object : objects)
    AddPathPreviewObject(params, object, includeHidden);
}

bool GetPathPreviewSize(const CDV_VrimPathPreviewParams& params, double& width, double& height)
{
  width = height = 0.0;
  if (params.objects.empty())
    return false;
  if (params.objects.size() == 1)
  {
    params.objects.front()->GetSize(&width, &height);
    return true;
  }
  double minLeft = 999999.0, minTop = 999999.0, maxRight = -9999999.0, maxBottom = -9999999.0;
  for (CDV_VrimObject* object : params.objects)
  {
    double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0;
    object->GetBoundsRect(&left, &right, &top, &bottom);
    minLeft = std::min(minLeft, left);
    minTop = std::min(minTop, top);
    maxRight = std::max(maxRight, right);
    maxBottom = std::max(maxBottom, bottom);
  }
  width = (maxRight - minLeft) / R;
  height = (maxBottom - minTop) / R;
  return true;
}

void GetPathPreviewOrigin(const CDV_VrimPathPreviewParams& params, double& x, double& y)
{
  x = y = 0.0;
  bool first = true;
  for (CDV_VrimObject* object : params.objects)
  {
    double px = 0.0, py = 0.0;
    object->GetPosition(&px, &py);
    x = first ? px : std::min(x, px);
    y = first ? py : std::min(y, py);
    first = false;
  }
}

namespace {

// The fit of the objects (or, with `useTiles`, of the tile layout) into the rectangle: stores the
// scale, offsets and translation in the record and, on success, leaves the context saved with the
// transform applied and outlines one preview pixel wide. False (nothing changed in the context)
// for an empty list.
bool BeginPreviewFit(CDV_VrimPathPreviewParams& params, CDV_DrawContext& context, const DV_RECT& rect, bool useTiles,
                     bool axisScales, double& savedFactor)
{
  double w = 0.0, h = 0.0, x0 = 0.0, y0 = 0.0;
  if (!GetPathPreviewSize(params, w, h))
    return false;
  w = std::fabs(w);
  h = std::fabs(h);
  if (w == 0.0)
    w = 1.0;
  if (h == 0.0)
    h = 1.0;
  GetPathPreviewOrigin(params, x0, y0);
  SDV_VrimPreviewTile tileBounds;
  if (useTiles && params.tiles != nullptr && params.tiles->GetBounds(tileBounds))
  {
    x0 = tileBounds.left / R;
    y0 = tileBounds.top / R;
    w = std::max(1.0 / R, (tileBounds.right - tileBounds.left) / R);
    h = std::max(1.0 / R, (tileBounds.bottom - tileBounds.top) / R);
  }
  const double tw = (rect.right - rect.left) / R;
  const double th = (rect.bottom - rect.top) / R;
  double fw = tw, fh = tw * h / w;
  if (h / w * tw > th)
  {
    fw = th * w / h;
    fh = th;
  }
  const double scale = fw / w;
  if (!(scale > 0.0) || !std::isfinite(scale))
    return false;
  params.scale = scale;
  if (axisScales)
    params.xScale = params.yScale = scale;
  params.offsetX = static_cast<int64_t>((tw - fw) * 0.5 * R);
  params.offsetY = static_cast<int64_t>((th - fh) * 0.5 * R);
  params.translateX = rect.left / scale - x0 * R + ((tw - fw) * 0.5 * R) / scale;
  params.translateY = rect.top / scale - y0 * R + ((th - fh) * 0.5 * R) / scale;
  savedFactor = context.m_fUserFactor;
  context.m_fUserFactor = scale;
  context.Save();
  context.Scale(scale, scale);
  context.Translate(params.translateX, params.translateY);
  context.SetLineWidth(1.0 / scale);
  return true;
}

void EndPreviewFit(CDV_DrawContext& context, double savedFactor)
{
  context.Restore();
  context.m_fUserFactor = savedFactor;
}

}  // namespace

bool DrawPathPreview(CDV_VrimPathPreviewParams& params, CDV_DrawContext& context, const DV_RECT& rect, uint32_t flags)
{
  double savedFactor = 1.0;
  if (!BeginPreviewFit(params, context, rect, true, true, savedFactor))
    return false;
  for (CDV_VrimObject* object : params.objects)
    DrawPreviewObject(context, object, flags);
  EndPreviewFit(context, savedFactor);
  return true;
}

bool DrawPathPreviewColored(CDV_VrimPathPreviewParams& params, const CDV_VrimOutputContext* copies,
                            CDV_DrawContext& context, const DV_RECT& rect, uint32_t flags, const CDV_Color* fillColor,
                            const CDV_Color* strokeColor)
{
  double savedFactor = 1.0;
  if (!BeginPreviewFit(params, context, rect, true, true, savedFactor))
    return false;
  for (CDV_VrimObject* object : params.objects)
    if (CDV_VrimObject* shown = object->ResolveLinkedObject(0, copies))
      shown->Draw(&context, flags, fillColor, strokeColor);
  EndPreviewFit(context, savedFactor);
  return true;
}

bool DrawPathCommandPreview(CDV_VrimPathPreviewParams& params, const CDV_VrimPathCommand* command,
                            CDV_DrawContext& context, const DV_RECT& rect)
{
  double savedFactor = 1.0;
  if (command == nullptr || !BeginPreviewFit(params, context, rect, false, false, savedFactor))
    return false;
  context.SetColor(kRed);
  DrawPathCommand(*command, &context);
  EndPreviewFit(context, savedFactor);
  return true;
}

bool DrawSubpathPreview(CDV_VrimPathPreviewParams& params, const CDV_VrimSubpath* subpath, uint32_t color,
                        CDV_DrawContext& context, const DV_RECT& rect)
{
  double savedFactor = 1.0;
  if (!BeginPreviewFit(params, context, rect, false, false, savedFactor))
    return false;
  context.SetColor(color);
  DrawSubpath(subpath, &context);
  EndPreviewFit(context, savedFactor);
  return true;
}

void TileOverlapSides(const SDV_VrimPreviewTile& tile, const SDV_VrimPreviewTile& bounds, bool sides[4])
{
  sides[0] = tile.top > bounds.top;
  sides[1] = tile.bottom < bounds.bottom;
  sides[2] = tile.left > bounds.left;
  sides[3] = tile.right < bounds.right;
}

void DrawTileOverlay(CDV_VrimPathPreviewParams& params, CDV_DrawContext& context)
{
  const SDV_VrimPreviewTiles* layout = params.tiles;
  SDV_VrimPreviewTile bounds;
  if (layout == nullptr || !layout->GetBounds(bounds))
    return;
  const double savedFactor = context.m_fUserFactor;
  context.m_fUserFactor = params.scale;
  context.Save();
  context.Scale(params.xScale, params.yScale);
  context.Translate(params.translateX, params.translateY);
  context.SetLineWidth(1.0 / params.scale);
  for (const SDV_VrimPreviewTile& tile : layout->tiles)
  {
    const double width = static_cast<double>(tile.right - tile.left);
    const double height = static_cast<double>(tile.bottom - tile.top);
    if (!tile.included)
    {
      context.AddRect(static_cast<double>(tile.left), static_cast<double>(tile.top), width, height);
      context.SetColorAlpha(0x000000u, 0.85);
      context.Fill(0);
    }
    context.AddRect(static_cast<double>(tile.left), static_cast<double>(tile.top), width, height);
    context.SetColor(kRed);
    context.Stroke(0);
  }
  if (const SDV_VrimPreviewTile* lit = layout->highlighted)
  {
    context.AddRect(static_cast<double>(lit->left), static_cast<double>(lit->top), static_cast<double>(lit->right - lit->left),
                    static_cast<double>(lit->bottom - lit->top));
    context.SetColor(kGreen);
    context.Stroke(0);
  }
  const bool horizontal = layout->useHorizontalOverlap;
  const bool vertical = layout->useVerticalOverlap;
  if ((horizontal || vertical) && layout->tiles.size() >= 2)
  {
    const int64_t ox = horizontal && layout->horizontalOverlap > 0.0 ? static_cast<int64_t>(layout->horizontalOverlap * R) : 0;
    const int64_t oy = vertical && layout->verticalOverlap > 0.0 ? static_cast<int64_t>(layout->verticalOverlap * R) : 0;
    const double dashes[2] = {2.0, 2.0};
    context.SetColor(kBlue);
    context.SetDash(dashes, 2);
    for (const SDV_VrimPreviewTile& tile : layout->tiles)
    {
      bool sides[4];
      TileOverlapSides(tile, bounds, sides);
      const double x1 = static_cast<double>(sides[2] ? tile.left - ox : tile.left);
      const double x2 = static_cast<double>(sides[3] ? tile.right + ox : tile.right);
      const double y1 = static_cast<double>(sides[0] ? tile.top - oy : tile.top);
      const double y2 = static_cast<double>(sides[1] ? tile.bottom + oy : tile.bottom);
      if (vertical)
      {
        if (sides[0])
          context.MoveTo(x1, y1), context.LineTo(x2, y1);
        if (sides[1])
          context.MoveTo(x1, y2), context.LineTo(x2, y2);
      }
      if (horizontal)
      {
        if (sides[2])
          context.MoveTo(x1, y1), context.LineTo(x1, y2);
        if (sides[3])
          context.MoveTo(x2, y1), context.LineTo(x2, y2);
      }
    }
    context.Stroke(0);
  }
  context.Restore();
  context.m_fUserFactor = savedFactor;
}

namespace {

// Truncated toward zero, a whole number that rounding errors put just below itself included.
int64_t TruncatePixel(double value)
{
  return static_cast<int64_t>(value + std::copysign(1e-9, value));
}

}  // namespace

void PathPreviewInchToPixel(const CDV_VrimPathPreviewParams& params, double x, double y, int64_t& px, int64_t& py)
{
  px = TruncatePixel((x * R + params.translateX) * params.scale);
  py = TruncatePixel((y * R + params.translateY) * params.scale);
}

void PathPreviewPixelToInch(const CDV_VrimPathPreviewParams& params, int64_t px, int64_t py, double& x, double& y)
{
  const double scale = params.scale != 0.0 ? params.scale : 1.0;
  x = (static_cast<double>(px) / scale - params.translateX) / R;
  y = (static_cast<double>(py) / scale - params.translateY) / R;
}

void DrawObjectsPathPreview(CDV_DrawContext* context, const std::vector<CDV_VrimObject*>& objects, const DV_RECT& rect,
                            uint32_t flags)
{
  if (context == nullptr)
    return;
  // The caller chose the objects: hidden ones are drawn too (a hidden layer's thumbnail).
  CDV_VrimPathPreviewParams params;
  AddPathPreviewObjects(params, objects, true);
  DrawPathPreview(params, *context, rect, flags);
}

void InstallPathPreviewHook()
{
  GetObjectHooks().drawPathPreview = &DrawObjectsPathPreview;
}
