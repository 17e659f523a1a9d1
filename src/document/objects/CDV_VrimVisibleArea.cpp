#include "document/objects/CDV_VrimVisibleArea.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <utility>

#include "document/CDV_VrimClipperPaths.h"
#include "document/CDV_VrimPathList.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// The cut action of a clip path that is a cut line (cut only: cut, never printed).
constexpr int kCutLineAction = 3;
// How far a clip may lie within a picture's edges and still leave it whole (inches).
constexpr double kPictureEdgeReach = 0.001;
// Up to this many units a picture is looked for along their list.
constexpr size_t kListedLookups = 32;

// Boxes with more edges than this are indexed in a grid of cells.
constexpr size_t kGridFrom = 32;
constexpr int kMaxGrid = 64;

ClipperLib::PolyFillType FillOf(CDV_VrimObject* object)
{
  int rule = 0;
  object->GetFillRule(rule);
  return rule == 0 ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero;
}

bool IsFilled(CDV_VrimObject* object)
{
  int fill = 0;
  object->GetFillType(fill);
  return fill != 0;
}

int ClipModeOf(CDV_VrimObject* object)
{
  int clip = 0;
  object->GetClip(clip);
  return clip;
}

// A container remembers the clipping group it was given (InsertChild), so that telling a large
// group from a clipped one costs no walk over its children.
bool HasClippingGroup(CDV_VrimObject* object)
{
  return object->GetClippingChild() != nullptr;
}

// The non-zero union of rings in one fill rule: rings that wind once round what they cover.
ClipperLib::Paths Normalized(const ClipperLib::Paths& rings, ClipperLib::PolyFillType fill)
{
  ClipperLib::Clipper clipper;
  ClipperLib::Paths closed, open;
  if (!VrimClipperAddPaths(clipper, rings, ClipperLib::ptSubject, true))
    return {};
  VrimClipperExecute(clipper, ClipperLib::ctUnion, fill, fill, closed, open, false);
  return closed;
}

ClipperLib::Paths Combined(const ClipperLib::Paths& a, const ClipperLib::Paths& b, ClipperLib::ClipType how)
{
  ClipperLib::Clipper clipper;
  ClipperLib::Paths closed, open;
  if (!VrimClipperAddPaths(clipper, a, ClipperLib::ptSubject, true) ||
      !VrimClipperAddPaths(clipper, b, ClipperLib::ptClip, true))
    return {};
  VrimClipperExecute(clipper, how, ClipperLib::pftNonZero, ClipperLib::pftNonZero, closed, open, false);
  return closed;
}

ClipperLib::Paths Intersected(const ClipperLib::Paths& a, const ClipperLib::Paths& b)
{
  if (a.empty() || b.empty())
    return {};
  return Combined(a, b, ClipperLib::ctIntersection);
}

void Append(ClipperLib::Paths& into, const ClipperLib::Paths& more)
{
  into.insert(into.end(), more.begin(), more.end());
}

// The rectangle of a box as a ring (Clipper units).
ClipperLib::Path BoxRing(const CDV_Box2d& b)
{
  const ClipperLib::cInt l = VrimToClipperUnits(b.minX), t = VrimToClipperUnits(b.minY);
  const ClipperLib::cInt r = VrimToClipperUnits(b.maxX), d = VrimToClipperUnits(b.maxY);
  return {{l, t}, {r, t}, {r, d}, {l, d}};
}

// A leaf's outline as Clipper paths: the subpaths that can hold an area as rings (each closed,
// as a fill closes it), and every subpath as a line (a closed one back to its start).
void LeafPaths(CDV_VrimObject* leaf, ClipperLib::Paths* rings, ClipperLib::Paths* lines)
{
  CDV_VrimPathList* list = leaf->GetPathList(4);
  const bool skipInner = VrimIsBlackoutStyle(leaf);
  bool any = false;
  if (list)
  {
    if (skipInner)
      list->ComputeContainment();
    for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
    {
      if (!s || s->GetPointCount() <= 1 || (skipInner && s->m_nContainment == CDV_VrimSubpath::kInner))
        continue;
      ClipperLib::Path path;
      VrimSubpathToClipperPath(s, path, false, true);
      if (path.empty())
        continue;
      any = true;
      if (lines)
      {
        ClipperLib::Path line = path;
        if (s->m_bClosed && line.size() > 2)
          line.push_back(line.front());
        if (line.size() >= 2)
          lines->push_back(std::move(line));
      }
      if (rings && path.size() >= 3)
        rings->push_back(std::move(path));
    }
  }
  // A picture covers its box.
  if (!any && leaf->m_nKind == kVrimKindImage && rings)
  {
    const CDV_Box2d& b = leaf->GetBounds();
    if (b.maxX > b.minX && b.maxY > b.minY)
      rings->push_back(BoxRing(b));
  }
}

// Whether a leaf's outline is one axis-parallel rectangle of straight sides (its box).
bool IsRectangle(CDV_VrimObject* leaf, CDV_Box2d& box)
{
  CDV_VrimPathList* list = leaf->GetPathList(4);
  if (!list || list->GetSubpathCount() != 1 || VrimIsBlackoutStyle(leaf))
    return false;
  const CDV_VrimSubpath* s = list->GetSubpath(0);
  if (!s || !s->m_bClosed)
    return false;
  std::vector<CDV_Point> corners;
  for (int i = 0; i < s->GetPointCount(); ++i)
  {
    const CDV_VrimPathPoint* p = s->GetPoint(i);
    if (!p || !p->IsAnchor())
      return false;
    const CDV_Point q{p->m_dX, p->m_dY};
    if (corners.empty() || corners.back().x != q.x || corners.back().y != q.y)
      corners.push_back(q);
  }
  if (corners.size() == 5 && corners.front().x == corners.back().x && corners.front().y == corners.back().y)
    corners.pop_back();
  if (corners.size() != 4)
    return false;
  for (size_t i = 0; i < 4; ++i)
  {
    const CDV_Point& a = corners[i];
    const CDV_Point& b = corners[(i + 1) % 4];
    if (a.x != b.x && a.y != b.y)
      return false;
  }
  box = CDV_Box2d{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                  std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
  return box.maxX > box.minX && box.maxY > box.minY;
}

// The union of areas; one area alone stays as it is (a rectangle keeps its exact edges).
CDV_VrimClipRegion United(std::vector<CDV_VrimClipRegion>& parts)
{
  parts.erase(std::remove_if(parts.begin(), parts.end(), [](const CDV_VrimClipRegion& r) { return r.IsEmpty(); }),
              parts.end());
  if (parts.empty())
    return {};
  if (parts.size() == 1)
    return std::move(parts.front());
  ClipperLib::Paths rings;
  for (const CDV_VrimClipRegion& part : parts)
    Append(rings, part.Rings());
  return CDV_VrimClipRegion(Normalized(rings, ClipperLib::pftNonZero));
}

CDV_VrimClipRegion RegionOf(CDV_VrimObject* object, bool mask);

// The children of a container in drawing order with the area that clips each, as the mat draws
// them: mode 1 and 2 clip every child but the last by the last one (its outline or its mask),
// a clipping group clips the siblings after it up to the next one. `within` clips them all
// (null: nothing). The clip path, the mask and the clipping groups are not handed out.
template <class Each>
void ForEachContent(CDV_VrimObject* container, const TDV_VrimClipRegionRef& within, Each&& each)
{
  const int64_t count = container->GetChildCount();
  if (count == 0)
    return;
  const auto meet = [&within](CDV_VrimClipRegion area) {
    if (within)
      area = CDV_VrimClipRegion::Intersection(*within, area);
    return std::make_shared<const CDV_VrimClipRegion>(std::move(area));
  };
  const int clip = ClipModeOf(container);
  if (clip == 1 || clip == 2)
  {
    if (count < 2)
      return;
    CDV_VrimObject* clipPath = container->GetChild(count - 1);
    const TDV_VrimClipRegionRef area = meet(RegionOf(clipPath, clip == 2));
    if (area->IsEmpty())
      return;
    for (int64_t i = 0; i + 1 < count; ++i)
      each(container->GetChild(i), area);
    // The shape a pattern's tiles fill shows whole within what clips it further.
    if (clip == 1 && VrimIsCutLineClip(clipPath))
      each(clipPath, within);
    return;
  }
  TDV_VrimClipRegionRef current = within;
  for (int64_t i = 0; i < count; ++i)
  {
    CDV_VrimObject* child = container->GetChild(i);
    if (child->m_nKind == kVrimKindClippingGroup)
    {
      std::vector<CDV_VrimClipRegion> outlines;
      if (child->IsVisible())
        for (int64_t j = 0; j < child->GetChildCount(); ++j)
          outlines.push_back(RegionOf(child->GetChild(j), false));
      current = meet(United(outlines));
      continue;
    }
    if (current && current->IsEmpty())
      continue;
    each(child, current);
  }
}

// What an object paints into a mask, as the mat draws masks (by luminance, a cutting plotter
// having no halftones: a value shows or hides by its side of one half): where it leaves the mask
// light, and where dark. A part painted after another sets the mask where it paints, so a dark
// part hides what a light one showed before it.
struct SDV_MaskPaint
{
  CDV_VrimClipRegion m_Light;
  CDV_VrimClipRegion m_Dark;
};

// Whether a filled leaf paints dark into a mask: a solid fill of luminance below one half, or a
// gradient all of whose stops are. Patterns and pictures paint light.
bool PaintsDarkInMask(CDV_VrimObject* object)
{
  int fill = 0;
  object->GetFillType(fill);
  if (object->m_nKind == kVrimKindImage)
    return false;
  if (fill == 1)
  {
    CDV_Color color;
    object->GetFillColor(color);
    color.UpdateRgbFromCmyk();
    return color.GetLuminance() < 0.5;
  }
  CDV_VrimGradient* gradient = nullptr;
  if (fill != 3 || object->GetGradient(gradient) != 0 || !gradient || gradient->m_vStops.empty())
    return false;
  for (const CDV_VrimGradientStop* stop : gradient->m_vStops)
  {
    CDV_Color color = stop->m_color;
    color.UpdateRgbFromCmyk();
    if (color.GetLuminance() >= 0.5)
      return false;
  }
  return true;
}

CDV_VrimClipRegion Without(const CDV_VrimClipRegion& a, const CDV_VrimClipRegion& b)
{
  if (a.IsEmpty() || b.IsEmpty() || a.Place(b.Box()) == CDV_VrimClipRegion::EDV_Place::kOutside)
    return a;
  return CDV_VrimClipRegion(Combined(a.Rings(), b.Rings(), ClipperLib::ctDifference));
}

SDV_MaskPaint MaskPaintOf(CDV_VrimObject* object)
{
  if (!object || !object->IsVisible())
    return {};
  if (object->GetChildCount() == 0)
  {
    if (!IsFilled(object) && object->m_nKind != kVrimKindImage)
      return {};
    CDV_VrimClipRegion area = RegionOf(object, false);
    if (PaintsDarkInMask(object))
      return {{}, std::move(area)};
    return {std::move(area), {}};
  }
  std::vector<SDV_MaskPaint> parts;
  bool dark = false;
  ForEachContent(object, nullptr, [&](CDV_VrimObject* child, const TDV_VrimClipRegionRef& area) {
    SDV_MaskPaint part = MaskPaintOf(child);
    if (area)
    {
      part.m_Light = CDV_VrimClipRegion::Intersection(part.m_Light, *area);
      part.m_Dark = CDV_VrimClipRegion::Intersection(part.m_Dark, *area);
    }
    dark = dark || !part.m_Dark.IsEmpty();
    parts.push_back(std::move(part));
  });
  if (!dark)
  {
    std::vector<CDV_VrimClipRegion> lights;
    lights.reserve(parts.size());
    for (SDV_MaskPaint& part : parts)
      lights.push_back(std::move(part.m_Light));
    return {United(lights), {}};
  }
  // In painting order, each run of light parts (and of dark ones) united first, so that a mask of
  // many parts takes a union per run rather than one per part.
  SDV_MaskPaint paint;
  std::vector<CDV_VrimClipRegion> lights, darks;
  const auto settle = [](std::vector<CDV_VrimClipRegion>& run, CDV_VrimClipRegion& grows, CDV_VrimClipRegion& loses) {
    if (run.empty())
      return;
    CDV_VrimClipRegion area = United(run);
    run.clear();
    loses = Without(loses, area);
    std::vector<CDV_VrimClipRegion> both{std::move(grows), std::move(area)};
    grows = United(both);
  };
  for (SDV_MaskPaint& part : parts)
  {
    if (!part.m_Dark.IsEmpty())
    {
      settle(lights, paint.m_Light, paint.m_Dark);
      darks.push_back(std::move(part.m_Dark));
    }
    if (!part.m_Light.IsEmpty())
    {
      settle(darks, paint.m_Dark, paint.m_Light);
      lights.push_back(std::move(part.m_Light));
    }
  }
  settle(lights, paint.m_Light, paint.m_Dark);
  settle(darks, paint.m_Dark, paint.m_Light);
  return paint;
}

CDV_VrimClipRegion RegionOf(CDV_VrimObject* object, bool mask)
{
  if (!object || !object->IsVisible())
    return {};
  if (mask)
    return MaskPaintOf(object).m_Light;
  if (object->GetChildCount() == 0)
  {
    CDV_Box2d rectangle;
    if (IsRectangle(object, rectangle))
      return CDV_VrimClipRegion(rectangle);
    ClipperLib::Paths rings;
    LeafPaths(object, &rings, nullptr);
    return CDV_VrimClipRegion(Normalized(rings, FillOf(object)));
  }
  std::vector<CDV_VrimClipRegion> parts;
  ForEachContent(object, nullptr, [&](CDV_VrimObject* child, const TDV_VrimClipRegionRef& area) {
    CDV_VrimClipRegion part = RegionOf(child, false);
    parts.push_back(area ? CDV_VrimClipRegion::Intersection(part, *area) : std::move(part));
  });
  return United(parts);
}

void GrowBox(CDV_Box2d& box, bool& any, const CDV_Box2d& more)
{
  if (!any)
  {
    box = more;
    any = true;
    return;
  }
  box.minX = std::min(box.minX, more.minX);
  box.minY = std::min(box.minY, more.minY);
  box.maxX = std::max(box.maxX, more.maxX);
  box.maxY = std::max(box.maxY, more.maxY);
}

// The box of Clipper paths in path units; false for none.
bool PathsBox(const ClipperLib::Paths& paths, CDV_Box2d& box)
{
  bool any = false;
  for (const ClipperLib::Path& path : paths)
    for (const ClipperLib::IntPoint& p : path)
    {
      const double x = static_cast<double>(p.X) / kVrimClipperScale, y = static_cast<double>(p.Y) / kVrimClipperScale;
      GrowBox(box, any, CDV_Box2d{x, y, x, y});
    }
  return any;
}

// A box measured on Clipper's grid and flattened curves, given the exact edges it lies on: a side
// within the grid's reach of the object's own side or of a rectangular area's edge is that side.
// It never reaches past the object.
void SnapToExactEdges(CDV_Box2d& shown, const CDV_Box2d& object, const CDV_VrimClipRegion& area)
{
  constexpr double kReach = 0.02;
  const auto snap = [&](double& v, double own, double edge) {
    if (std::abs(v - own) <= kReach)
      v = own;
    else if (area.IsExactRectangle() && std::abs(v - edge) <= kReach)
      v = edge;
  };
  const CDV_Box2d& a = area.Box();
  snap(shown.minX, object.minX, a.minX);
  snap(shown.minY, object.minY, a.minY);
  snap(shown.maxX, object.maxX, a.maxX);
  snap(shown.maxY, object.maxY, a.maxY);
  shown.minX = std::max(shown.minX, object.minX);
  shown.minY = std::max(shown.minY, object.minY);
  shown.maxX = std::min(shown.maxX, object.maxX);
  shown.maxY = std::min(shown.maxY, object.maxY);
}

bool IsEmptyBox(const CDV_Box2d& r)
{
  return r.minX == 0.0 && r.minY == 0.0 && r.maxX == 0.0 && r.maxY == 0.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The area

CDV_VrimClipRegion::CDV_VrimClipRegion(ClipperLib::Paths rings) : m_Rings(std::move(rings))
{
  bool any = false;
  for (const ClipperLib::Path& ring : m_Rings)
    for (const ClipperLib::IntPoint& p : ring)
    {
      const double x = static_cast<double>(p.X), y = static_cast<double>(p.Y);
      GrowBox(m_Box, any, CDV_Box2d{x, y, x, y});
    }
  m_bEmpty = !any || !(m_Box.maxX > m_Box.minX && m_Box.maxY > m_Box.minY);
  if (m_bEmpty)
  {
    m_Rings.clear();
    m_Box = CDV_Box2d();
    return;
  }
  // One ring of four corners on the box's edges is the box itself.
  if (m_Rings.size() == 1 && m_Rings[0].size() == 4)
  {
    m_bRectangle = std::all_of(m_Rings[0].begin(), m_Rings[0].end(), [this](const ClipperLib::IntPoint& p) {
      const double x = static_cast<double>(p.X), y = static_cast<double>(p.Y);
      return (x == m_Box.minX || x == m_Box.maxX) && (y == m_Box.minY || y == m_Box.maxY);
    });
  }
  for (const ClipperLib::Path& ring : m_Rings)
    for (size_t i = 0; i < ring.size(); ++i)
    {
      const ClipperLib::IntPoint& a = ring[i];
      const ClipperLib::IntPoint& b = ring[(i + 1) % ring.size()];
      m_vEdges.push_back(
          {static_cast<double>(a.X), static_cast<double>(a.Y), static_cast<double>(b.X), static_cast<double>(b.Y)});
    }
  if (m_vEdges.size() > kGridFrom)
  {
    m_nGrid = std::min(kMaxGrid, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(m_vEdges.size())))));
    m_dLeft = m_Box.minX;
    m_dTop = m_Box.minY;
    m_dCellWidth = (m_Box.maxX - m_Box.minX) / m_nGrid;
    m_dCellHeight = (m_Box.maxY - m_Box.minY) / m_nGrid;
    m_vCells.assign(static_cast<size_t>(m_nGrid) * m_nGrid, {});
    for (size_t e = 0; e < m_vEdges.size(); ++e)
    {
      const Edge& edge = m_vEdges[e];
      const auto cell = [this](double v, double origin, double size) {
        return std::clamp(static_cast<int>(std::floor((v - origin) / size)), 0, m_nGrid - 1);
      };
      const int c0 = cell(std::min(edge.x0, edge.x1), m_dLeft, m_dCellWidth);
      const int c1 = cell(std::max(edge.x0, edge.x1), m_dLeft, m_dCellWidth);
      const int r0 = cell(std::min(edge.y0, edge.y1), m_dTop, m_dCellHeight);
      const int r1 = cell(std::max(edge.y0, edge.y1), m_dTop, m_dCellHeight);
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
          m_vCells[static_cast<size_t>(r) * m_nGrid + c].push_back(static_cast<int>(e));
    }
  }
  // The box in path units from here on.
  m_Box = CDV_Box2d{m_Box.minX / kVrimClipperScale, m_Box.minY / kVrimClipperScale, m_Box.maxX / kVrimClipperScale,
                    m_Box.maxY / kVrimClipperScale};
}

CDV_VrimClipRegion::CDV_VrimClipRegion(const CDV_Box2d& r) : CDV_VrimClipRegion(ClipperLib::Paths{BoxRing(r)})
{
  if (m_bEmpty || !m_bRectangle)
    return;
  m_Box = r;
  m_bExact = true;
}

namespace {

// Whether a segment meets a box (closed): their boxes overlap and the box's corners do not all
// lie strictly on one side of the segment's line.
bool SegmentMeetsBox(double x0, double y0, double x1, double y1, double l, double t, double r, double b)
{
  if (std::max(x0, x1) < l || std::min(x0, x1) > r || std::max(y0, y1) < t || std::min(y0, y1) > b)
    return false;
  const double dx = x1 - x0, dy = y1 - y0;
  const auto side = [&](double x, double y) { return dx * (y - y0) - dy * (x - x0); };
  const double s[4] = {side(l, t), side(r, t), side(r, b), side(l, b)};
  const bool allAbove = std::all_of(s, s + 4, [](double v) { return v > 0.0; });
  const bool allBelow = std::all_of(s, s + 4, [](double v) { return v < 0.0; });
  return !allAbove && !allBelow;
}

}  // namespace

bool CDV_VrimClipRegion::EdgeMeetsBox(double l, double t, double r, double b) const
{
  const auto meets = [&](const Edge& e) { return SegmentMeetsBox(e.x0, e.y0, e.x1, e.y1, l, t, r, b); };
  if (m_nGrid == 0)
    return std::any_of(m_vEdges.begin(), m_vEdges.end(), meets);
  const auto cell = [this](double v, double origin, double size) {
    return std::clamp(static_cast<int>(std::floor((v - origin) / size)), 0, m_nGrid - 1);
  };
  const int c0 = cell(l, m_dLeft, m_dCellWidth), c1 = cell(r, m_dLeft, m_dCellWidth);
  const int r0 = cell(t, m_dTop, m_dCellHeight), r1 = cell(b, m_dTop, m_dCellHeight);
  for (int row = r0; row <= r1; ++row)
    for (int c = c0; c <= c1; ++c)
      for (int e : m_vCells[static_cast<size_t>(row) * m_nGrid + c])
        if (meets(m_vEdges[static_cast<size_t>(e)]))
          return true;
  return false;
}

bool CDV_VrimClipRegion::ContainsScaled(double x, double y) const
{
  // The rings wind once round what they cover, so an odd number of crossings is inside.
  bool inside = false;
  for (const Edge& e : m_vEdges)
    if ((e.y0 > y) != (e.y1 > y) && x < e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0))
      inside = !inside;
  return inside;
}

bool CDV_VrimClipRegion::Contains(double x, double y) const
{
  return !m_bEmpty && ContainsScaled(x * kVrimClipperScale, y * kVrimClipperScale);
}

CDV_VrimClipRegion::EDV_Place CDV_VrimClipRegion::Place(const CDV_Box2d& box) const
{
  if (m_bEmpty || box.maxX < m_Box.minX || box.minX > m_Box.maxX || box.maxY < m_Box.minY || box.minY > m_Box.maxY)
    return EDV_Place::kOutside;
  // Within a rectangle's edges a box is all inside it.
  if (m_bRectangle)
    return box.minX >= m_Box.minX && box.maxX <= m_Box.maxX && box.minY >= m_Box.minY && box.maxY <= m_Box.maxY
               ? EDV_Place::kInside
               : EDV_Place::kCrosses;
  const double l = box.minX * kVrimClipperScale, t = box.minY * kVrimClipperScale;
  const double r = box.maxX * kVrimClipperScale, b = box.maxY * kVrimClipperScale;
  if (EdgeMeetsBox(l, t, r, b))
    return EDV_Place::kCrosses;
  // No edge meets the box: it lies wholly on one side of them.
  return ContainsScaled((l + r) / 2, (t + b) / 2) ? EDV_Place::kInside : EDV_Place::kOutside;
}

CDV_VrimClipRegion CDV_VrimClipRegion::Intersection(const CDV_VrimClipRegion& a, const CDV_VrimClipRegion& b)
{
  if (a.IsEmpty() || b.IsEmpty())
    return CDV_VrimClipRegion();
  if (a.m_bExact && b.m_bExact)
  {
    const CDV_Box2d r{std::max(a.m_Box.minX, b.m_Box.minX), std::max(a.m_Box.minY, b.m_Box.minY),
                      std::min(a.m_Box.maxX, b.m_Box.maxX), std::min(a.m_Box.maxY, b.m_Box.maxY)};
    return r.maxX > r.minX && r.maxY > r.minY ? CDV_VrimClipRegion(r) : CDV_VrimClipRegion();
  }
  if (b.m_bRectangle && a.Place(b.Box()) == EDV_Place::kInside)
    return b;
  if (a.m_bRectangle && b.Place(a.Box()) == EDV_Place::kInside)
    return a;
  return CDV_VrimClipRegion(Intersected(a.m_Rings, b.m_Rings));
}

// ---------------------------------------------------------------------------------------------
// Containers

bool VrimIsClipContainer(CDV_VrimObject* object)
{
  if (!object || object->GetChildCount() == 0)
    return false;
  const int clip = ClipModeOf(object);
  return clip == 1 || clip == 2 || HasClippingGroup(object);
}

bool VrimHoldsClipContainer(CDV_VrimObject* object)
{
  if (!object)
    return false;
  if (VrimIsClipContainer(object))
    return true;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (VrimHoldsClipContainer(object->GetChild(i)))
      return true;
  return false;
}

bool VrimIsClipOutline(CDV_VrimObject* object)
{
  if (!object)
    return false;
  if (object->m_nKind == kVrimKindClippingGroup)
    return true;
  CDV_VrimObject* parent = object->GetParent();
  const int64_t count = parent ? parent->GetChildCount() : 0;
  if (count < 2 || parent->GetChild(count - 1) != object)
    return false;
  const int clip = ClipModeOf(parent);
  return clip == 1 || clip == 2;
}

bool VrimIsCutLineClip(CDV_VrimObject* clipPath)
{
  if (!clipPath)
    return false;
  const int64_t count = clipPath->GetChildCount();
  if (count == 0)
    return clipPath->m_nCutDrawType == kCutLineAction;
  for (int64_t i = 0; i < count; ++i)
    if (!VrimIsCutLineClip(clipPath->GetChild(i)))
      return false;
  return true;
}

bool VrimClipCutsPicture(const CDV_VrimClipRegion& area, const CDV_Box2d& picture)
{
  const double reach = kPictureEdgeReach * g_dUnitsPerInch;
  CDV_Box2d inner = picture;
  if (inner.maxX - inner.minX > 2 * reach && inner.maxY - inner.minY > 2 * reach)
    inner = CDV_Box2d{inner.minX + reach, inner.minY + reach, inner.maxX - reach, inner.maxY - reach};
  return area.Place(inner) == CDV_VrimClipRegion::EDV_Place::kCrosses;
}

CDV_VrimClipRegion VrimRegionOf(CDV_VrimObject* object, bool mask)
{
  return RegionOf(object, mask);
}

namespace {

// The pictures in an object that a clip of the area cuts, but for those among the units (`listed`
// answers that): down through its containers, not into clip containers (the units hold those,
// taken apart on their own).
template <class Listed>
void AddCutPictures(CDV_VrimObject* object, const TDV_VrimClipRegionRef& area, const Listed& listed,
                    std::vector<SDV_VrimVisiblePart>& out)
{
  if (!object || !object->IsVisible())
    return;
  if (object->m_nKind == kVrimKindImage)
  {
    if (VrimClipCutsPicture(*area, object->GetBounds()) && !listed(object))
      out.push_back({object, area});
    return;
  }
  if (VrimIsClipContainer(object))
    return;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    AddCutPictures(object->GetChild(i), area, listed, out);
}

}  // namespace

void VrimCollectVisibleParts(CDV_VrimObject* container, FDV_VrimCollectUnits collect,
                             std::vector<SDV_VrimVisiblePart>& out, const TDV_VrimClipRegionRef& within)
{
  if (!container || !collect)
    return;
  std::vector<CDV_VrimObject*> units;
  ForEachContent(container, within, [&](CDV_VrimObject* child, const TDV_VrimClipRegionRef& area) {
    units.clear();
    collect(child, units);
    for (CDV_VrimObject* unit : units)
    {
      if (!unit)
        continue;
      if (unit != container && VrimIsClipContainer(unit))
      {
        VrimCollectVisibleParts(unit, collect, out, area);
        continue;
      }
      if (!area)
      {
        out.push_back({unit, nullptr});
        continue;
      }
      switch (area->Place(unit->GetBounds()))
      {
        case CDV_VrimClipRegion::EDV_Place::kOutside: break;
        case CDV_VrimClipRegion::EDV_Place::kInside: out.push_back({unit, nullptr}); break;
        case CDV_VrimClipRegion::EDV_Place::kCrosses:
          // A clip along a picture's own edges leaves it whole.
          if (unit->m_nKind == kVrimKindImage && !VrimClipCutsPicture(*area, unit->GetBounds()))
            out.push_back({unit, nullptr});
          else
            out.push_back({unit, area});
          break;
      }
    }
    if (!area)
      return;
    // Many units are looked up in a set, few along the list.
    if (units.size() <= kListedLookups)
    {
      AddCutPictures(
          child, area, [&units](CDV_VrimObject* o) { return std::find(units.begin(), units.end(), o) != units.end(); },
          out);
      return;
    }
    const std::unordered_set<CDV_VrimObject*> listed(units.begin(), units.end());
    AddCutPictures(
        child, area, [&listed](CDV_VrimObject* o) { return listed.count(o) != 0; }, out);
  });
}

void VrimVisiblePaths(const SDV_VrimVisiblePart& part, ClipperLib::Paths& closed, ClipperLib::Paths& open)
{
  closed.clear();
  open.clear();
  CDV_VrimObject* object = part.m_pObject;
  if (!object)
    return;
  const bool filled = IsFilled(object) || object->m_nKind == kVrimKindImage;
  ClipperLib::Paths rings, lines;
  LeafPaths(object, filled ? &rings : nullptr, filled ? nullptr : &lines);
  if (!part.m_pClip)
  {
    closed = std::move(rings);
    open = std::move(lines);
    return;
  }
  if (part.m_pClip->IsEmpty())
    return;
  ClipperLib::Clipper clipper;
  const bool anyRing = VrimClipperAddPaths(clipper, rings, ClipperLib::ptSubject, true);
  const bool anyLine = VrimClipperAddPaths(clipper, lines, ClipperLib::ptSubject, false);
  if (!anyRing && !anyLine)
    return;
  if (!VrimClipperAddPaths(clipper, part.m_pClip->Rings(), ClipperLib::ptClip, true))
    return;
  VrimClipperExecute(clipper, ClipperLib::ctIntersection, FillOf(object), ClipperLib::pftNonZero, closed, open,
                     anyLine);
}

namespace {

// The walk of VrimVisibleBounds: the boxes of what each object shows within its area.
struct VisibleBoxes
{
  bool internal = false;
  CDV_Box2d control, exact;
  bool any = false, anyControl = false;

  void Add(CDV_VrimObject* object, const TDV_VrimClipRegionRef& area)
  {
    const CDV_Box2d& own = object->GetControlBounds();
    if (IsEmptyBox(own))
      return;
    const CDV_Box2d box = internal ? object->GetBoundsInternal() : object->GetBounds();
    if (!area)
    {
      GrowBox(control, anyControl, own);
      GrowBox(exact, any, box);
      return;
    }
    switch (area->Place(box))
    {
      case CDV_VrimClipRegion::EDV_Place::kOutside: return;
      case CDV_VrimClipRegion::EDV_Place::kInside: {
        const CDV_Box2d& a = area->Box();
        GrowBox(control, anyControl,
                CDV_Box2d{std::max(own.minX, a.minX), std::max(own.minY, a.minY), std::min(own.maxX, a.maxX),
                          std::min(own.maxY, a.maxY)});
        GrowBox(exact, any, box);
        return;
      }
      case CDV_VrimClipRegion::EDV_Place::kCrosses: break;
    }
    if (VrimIsClipContainer(object))
    {
      ForEachContent(object, area,
                     [this](CDV_VrimObject* child, const TDV_VrimClipRegionRef& within) { Add(child, within); });
      return;
    }
    if (object->GetChildCount() > 0)
    {
      for (int64_t i = 0; i < object->GetChildCount(); ++i)
        Add(object->GetChild(i), area);
      return;
    }
    ClipperLib::Paths closed, open;
    VrimVisiblePaths({object, area}, closed, open);
    Append(closed, open);
    CDV_Box2d shown;
    if (PathsBox(closed, shown))
    {
      SnapToExactEdges(shown, box, *area);
      GrowBox(control, anyControl, shown);
      GrowBox(exact, any, shown);
    }
  }
};

}  // namespace

bool VrimVisibleBounds(CDV_VrimObject* container, CDV_Box2d& control, CDV_Box2d& exact, bool internal)
{
  VisibleBoxes walk;
  walk.internal = internal;
  ForEachContent(container, nullptr,
                 [&walk](CDV_VrimObject* child, const TDV_VrimClipRegionRef& area) { walk.Add(child, area); });
  if (!walk.any)
  {
    control = CDV_Box2d();
    exact = CDV_Box2d();
    return false;
  }
  // The control box holds the exact one.
  control = walk.control;
  exact = walk.exact;
  GrowBox(control, walk.anyControl, exact);
  return true;
}
