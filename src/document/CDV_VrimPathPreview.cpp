#include "document/CDV_VrimPathPreview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include <cairo.h>

#include "document/CDV_SubpathDraw.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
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

// Plain objects drawn alike share one cairo path, filled and outlined once, where the picture
// stays the same pixel for pixel:
// - the objects of one shared path never reach a common pixel row: cairo's rasteriser works row
//   by row and picks its method for a row from all the edges in it, so an object beside another
//   in the same rows may come out a level apart in its antialiased pixels;
// - objects that reach a common pixel keep their order: each object gets a level one above the
//   levels of the earlier objects reaching its pixels, and the levels are drawn in turn; objects
//   of one level reach no common pixel, so they may be drawn in any order;
// - every path holds at least one slanted or curved edge, as cairo then takes the same route for
//   the shared path as for each object (a rectilinear path takes a route of its own); objects
//   drawn as dots (their boxes, see m_fDotPathPixels) share paths only with other dots, which all
//   take the rectilinear route.
// Pixels are counted from the outline's widest reach (miter tips, square caps) and a little more.
class PreviewPathBatches
{
public:
  PreviewPathBatches(CDV_DrawContext& context, uint32_t flags) : m_context(context), m_flags(flags)
  {
    cairo_t* cr = context.GetCairo();
    cairo_surface_t* target = cr ? cairo_get_target(cr) : nullptr;
    if (!target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
      return;
    m_nWidth = cairo_image_surface_get_width(target);
    m_nHeight = cairo_image_surface_get_height(target);
    // The pixel map costs four bytes a pixel; larger targets draw object by object.
    if (m_nWidth <= 0 || m_nHeight <= 0 || static_cast<int64_t>(m_nWidth) * m_nHeight > kMaxPixels)
      return;
    m_vecLevel.assign(static_cast<size_t>(m_nWidth) * m_nHeight, -1);
    m_bUsable = true;
  }

  // Takes the object into a shared path; false when it must be drawn on its own (after Flush).
  bool Add(CDV_VrimObject* object)
  {
    Footprint f;
    if (!m_bUsable || !object->DrawsPlainPath(m_flags))
      return false;
    const bool dot = object->DrawsAsDot(&m_context);
    if (!Measure(object, !dot, f))
      return false;
    int level = 0;
    for (int y = f.top; y <= f.bottom; ++y)
      for (int x = f.left; x <= f.right; ++x)
        level = std::max(level, m_vecLevel[static_cast<size_t>(y) * m_nWidth + x] + 1);
    if (level >= static_cast<int>(m_vecLevels.size()))
      m_vecLevels.resize(static_cast<size_t>(level) + 1);
    std::vector<SharedPath>& paths = m_vecLevels[static_cast<size_t>(level)];
    SharedPath* chosen = nullptr;
    for (size_t i = paths.size() > kSearchLimit ? paths.size() - kSearchLimit : 0; i < paths.size(); ++i)
      if (paths[i].dots == dot && Fits(paths[i], object, f)) {
        chosen = &paths[i];
        break;
      }
    if (!chosen) {
      chosen = &paths.emplace_back();
      chosen->dots = dot;
    }
    chosen->objects.push_back(object);
    if (f.top <= f.bottom)
      chosen->rows.emplace_back(f.top, f.bottom);
    for (int y = f.top; y <= f.bottom; ++y)
      for (int x = f.left; x <= f.right; ++x)
        m_vecLevel[static_cast<size_t>(y) * m_nWidth + x] = level;
    return true;
  }

  // Draws the shared paths level by level and starts afresh.
  void Flush()
  {
    if (m_vecLevels.empty())
      return;
    for (std::vector<SharedPath>& paths : m_vecLevels)
      for (SharedPath& path : paths) {
        // The first object draws the path the others added before it.
        for (size_t i = 1; i < path.objects.size(); ++i)
          path.objects[i]->AddDrawPath(&m_context);
        path.objects.front()->Draw(&m_context, m_flags, &Black(), &Black());
      }
    std::fill(m_vecLevel.begin(), m_vecLevel.end(), -1);
    m_vecLevels.clear();
  }

private:
  static constexpr int64_t kMaxPixels = 4096 * 4096;
  static constexpr size_t kSearchLimit = 64;
  static constexpr size_t kMaxObjectsPerPath = 512;

  // Device pixels an object may reach (inclusive; no columns where it lies beside the target,
  // no rows where it lies above or below it).
  struct Footprint
  {
    int left = 0, top = 0, right = -1, bottom = -1;
  };

  struct SharedPath
  {
    std::vector<CDV_VrimObject*> objects;
    std::vector<std::pair<int, int>> rows;  // inclusive pixel rows of each object
    bool dots = false;  // objects drawn as their boxes
  };

  bool Fits(const SharedPath& path, CDV_VrimObject* object, const Footprint& f) const
  {
    if (path.objects.size() >= kMaxObjectsPerPath)
      return false;
    for (const auto& [top, bottom] : path.rows)
      if (top <= f.bottom && f.top <= bottom)
        return false;
    return object->DrawsAlike(*path.objects.front());
  }

  // The object's pixels; false when `slanted` asks for a slanted or curved edge for cairo and its
  // path has none.
  bool Measure(CDV_VrimObject* object, bool slanted, Footprint& f) const
  {
    cairo_t* cr = m_context.GetCairo();
    const CDV_VrimPathList* list = object->GetPathList(4);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false, found = !slanted;
    // Far enough apart in both directions to stay apart in cairo's 1/256 pixel coordinates.
    const double kApart = 2.0 / 256.0;
    for (const CDV_VrimSubpath* s : list->m_vecSubpaths) {
      const CDV_VrimPathPoint* previous = nullptr;
      for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
        const double x = p->m_dX, y = p->m_dY;
        if (!std::isfinite(x) || !std::isfinite(y))
          return false;
        if (!any) {
          minX = maxX = x;
          minY = maxY = y;
          any = true;
        } else {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
        if (previous && !found) {
          double dx = x - previous->m_dX, dy = y - previous->m_dY;
          cairo_user_to_device_distance(cr, &dx, &dy);
          found = std::fabs(dx) >= kApart && std::fabs(dy) >= kApart;
        }
        previous = p;
      }
    }
    if (!any || !found)
      return false;
    // The outline's widest reach: Draw sets one device pixel (cut preview, layer colours) or
    // the object's width, and the context's own width where it sets none.
    const double unitsPerPixel = 1.0 / (m_context.m_fUserFactor > 0.0 ? m_context.m_fUserFactor : 1.0);
    double width = std::max(unitsPerPixel, cairo_get_line_width(cr));
    if (!(m_flags & (kVrimDrawCutPreview | kVrimDrawLayerColor)))
      width = std::max(width, object->m_dStrokeWidth);
    // Draw's miter limits: 10 for the cut preview's draw action, 1 for the other cut actions
    // and layer colours, else the object's own.
    double miter = std::max(1.0, object->m_dStrokeMiter);
    if (m_flags & kVrimDrawCutPreview)
      miter = !(m_flags & kVrimDrawCallerStroke) && object->m_nCutDrawType == 1 ? 10.0 : 1.0;
    else if (m_flags & kVrimDrawLayerColor)
      miter = 1.0;
    const double reach = 0.5 * width * std::max(miter, 1.5);
    if (!std::isfinite(reach))
      return false;
    double dMinX = 0, dMinY = 0, dMaxX = 0, dMaxY = 0;
    const double cornersX[4] = {minX - reach, maxX + reach, minX - reach, maxX + reach};
    const double cornersY[4] = {minY - reach, minY - reach, maxY + reach, maxY + reach};
    for (int i = 0; i < 4; ++i) {
      double x = cornersX[i], y = cornersY[i];
      cairo_user_to_device(cr, &x, &y);
      if (!std::isfinite(x) || !std::isfinite(y))
        return false;
      dMinX = i == 0 ? x : std::min(dMinX, x);
      dMaxX = i == 0 ? x : std::max(dMaxX, x);
      dMinY = i == 0 ? y : std::min(dMinY, y);
      dMaxY = i == 0 ? y : std::max(dMaxY, y);
    }
    // A sixteenth of a pixel more for cairo's rounding to its fixed-point coordinates.
    const double kSlack = 1.0 / 16.0;
    const auto pixel = [](double v, int limit) {
      return static_cast<int>(std::clamp(v, -1.0, static_cast<double>(limit)));
    };
    f.left = std::max(0, pixel(std::floor(dMinX - kSlack), m_nWidth));
    f.right = std::min(m_nWidth - 1, pixel(std::ceil(dMaxX + kSlack) - 1, m_nWidth));
    f.top = std::max(0, pixel(std::floor(dMinY - kSlack), m_nHeight));
    f.bottom = std::min(m_nHeight - 1, pixel(std::ceil(dMaxY + kSlack) - 1, m_nHeight));
    return true;
  }

  CDV_DrawContext& m_context;
  const uint32_t m_flags;
  bool m_bUsable = false;
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<int> m_vecLevel;  // per pixel: the highest level reaching it, or -1
  std::vector<std::vector<SharedPath>> m_vecLevels;  // the shared paths of each level
};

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
  const double savedDots = context.m_fDotPathPixels;
  context.m_fDotPathPixels = kVrimPreviewDotPixels;
  PreviewPathBatches batches(context, flags);
  for (CDV_VrimObject* object : params.objects) {
    if (batches.Add(object))
      continue;
    batches.Flush();
    DrawPreviewObject(context, object, flags);
  }
  batches.Flush();
  context.m_fDotPathPixels = savedDots;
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
