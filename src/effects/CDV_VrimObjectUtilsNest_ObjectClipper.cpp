// Building a nesting part from a document object and the geometry on its outline.
#include <algorithm>
#include <cmath>
#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimVisibleArea.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/CDV_SubpathSampling.h"
#include "effects/CDV_VrimObjectUtilsNest.h"
#include "effects/CDV_VrimVisibleParts.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;

// Flattened subpaths are sampled at this spacing (document units) before Clipper.
constexpr double kNestFlattenStep = 0.4;
// Measured in scaled integer units, since CleanPolygon runs before SetFromClipperPath divides the
// scale out again.
constexpr double kNestCleanDistance = 1.415;
constexpr double kNestMiterLimit = 10.0;
constexpr double kNestArcTolerance = 0.25;

ClipperLib::cInt ScaledRound(double v)
{
  // The half is added after scaling and before the cut to an integer, so a scaled 2.7 becomes 3.2
  // and then 3.
  return NestTruncateToInt(v * kNestClipperScale + 0.5);
}

// Walks the object tree depth first and appends to both lists without clearing them, so one call
// gathers a whole group. The points are copied as integers and keep no link to the object.
void FlattenInto(CDV_VrimObject* object, ClipperLib::Paths& polygons, ClipperLib::Paths& openPaths, int pathFlags)
{
  // A clipped or masked group takes its place by what it shows.
  if (VrimIsClipContainer(object))
  {
    // The copy lives only for this recursion. When there is none, the group adds nothing, and the
    // return below keeps its children from being added a second time in their unclipped form.
    if (std::unique_ptr<CDV_VrimObject> shown{VrimShownOutlineCopy(object, pathFlags)})
      FlattenInto(shown.get(), polygons, openPaths, pathFlags);
    return;
  }
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (CDV_VrimObject* child = object->GetChild(i))
      FlattenInto(child, polygons, openPaths, pathFlags);
  CDV_VrimPathList* list = object->GetPathList(pathFlags);
  if (!list)
    return;
  for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
  {
    // Subpaths marked as inner are left out, so holes never compete to become the outline.
    if (!s || s->m_nContainment == CDV_VrimSubpath::kInner)
      continue;
    std::vector<CDV_Point> points;
    FlattenSubpathPoints(*s, kNestFlattenStep, points);
    ClipperLib::Path path;
    for (const CDV_Point& p : points)
    {
      const ClipperLib::IntPoint ip(ScaledRound(p.x), ScaledRound(p.y));
      // Compared after rounding, because two distinct samples can land on the same integer point.
      if (!path.empty() && path.back() == ip)
        continue;
      path.push_back(ip);
    }
    // Clipper closes a polygon by itself, so a repeated start point at the end would be a
    // zero-length edge. The size test keeps a path that shrinks to a single point.
    while (path.size() > 1 && path.back() == path.front())
      path.pop_back();
    if (path.empty())
      continue;
    if (s->m_bClosed)
      polygons.push_back(std::move(path));
    else
      openPaths.push_back(std::move(path));
  }
}

}  // namespace

CDV_VrimObject* CDV_VrimObjectUtilsNest_ObjectClipper::NewInstance()
{
  return new CDV_VrimObjectUtilsNest_ObjectClipper();
}

bool CDV_VrimObjectUtilsNest_ObjectClipper::FlattenObject(CDV_VrimObject* object, ClipperLib::Paths& polygons,
                                                          ClipperLib::Paths& openPaths, int pathFlags)
{
  // False means only a null object; true can still come with nothing appended.
  if (!object)
    return false;
  FlattenInto(object, polygons, openPaths, pathFlags);
  return true;
}

// Flattens the object, merges its closed paths, grows them by the offset and keeps one cleaned
// piece as the outline. On any false return the previous outline points stay as they were, though
// the source and the flattened paths may already have changed, so callers need to test the result.
bool CDV_VrimObjectUtilsNest_ObjectClipper::BuildFromObject(CDV_VrimObject* object, double offsetInches)
{
  if (!GetOutline())
    AddPointList();
  if (!object)
    return false;
  const Part* asPart = dynamic_cast<const Part*>(object);
  // A part built from another part takes over that part's source, so the pointer leads back to the
  // first object rather than to an intermediate part.
  m_pSource = asPart ? asPart->m_pSource : object;
  m_Polygons.clear();
  m_OpenPaths.clear();
  FlattenObject(object, m_Polygons, m_OpenPaths, 0xffff);

  ClipperLib::Paths polygons;
  try
  {
    ClipperLib::SimplifyPolygons(m_Polygons, polygons, ClipperLib::pftNonZero);
    // Open paths are not counted here: an object made only of open paths gets no outline, whatever
    // the offset.
    if (polygons.empty())
      return false;
    if (offsetInches != 0.0)
    {
      ClipperLib::ClipperOffset offset(kNestMiterLimit, kNestArcTolerance);
      offset.AddPaths(polygons, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
      // Open paths have no area of their own and gain one only by being widened, so they matter
      // only with a nonzero offset.
      offset.AddPaths(m_OpenPaths, ClipperLib::jtMiter, ClipperLib::etOpenButt);
      ClipperLib::PolyTree tree;
      offset.Execute(tree, offsetInches * g_dUnitsPerInch * kNestClipperScale);
      ClipperLib::PolyTreeToPaths(tree, polygons);
    }
  }
  catch (...)
  {
    // Clipper refuses coordinates beyond its range: no outline.
    return false;
  }
  const ClipperLib::Path* largest = nullptr;
  double largestArea = -1.0;
  for (const ClipperLib::Path& p : polygons)
  {
    // Clipper gives holes a negative area, hence the absolute value. Starting from -1 lets even a
    // path of zero area be chosen.
    const double area = std::fabs(ClipperLib::Area(p));
    if (area > largestArea)
    {
      largestArea = area;
      largest = &p;
    }
  }
  if (!largest)
    return false;
  ClipperLib::Path cleaned;
  ClipperLib::CleanPolygon(*largest, cleaned, kNestCleanDistance);
  if (cleaned.empty())
    return false;
  SetFromClipperPath(cleaned);
  return true;
}

// Undoes the scaling of ScaledRound and keeps the point order, so the winding and the first point
// carry over. The no-fit builders use it for their results too.
void CDV_VrimObjectUtilsNest_ObjectClipper::SetFromClipperPath(const ClipperLib::Path& path)
{
  if (!GetOutline())
    AddPointList();
  CDV_VrimNestPolygon& outline = m_polygons.front();
  outline.clear();
  for (const ClipperLib::IntPoint& ip : path)
  {
    CDV_VrimNestPoint p;
    p.x = static_cast<double>(ip.X) / kNestClipperScale;
    p.y = static_cast<double>(ip.Y) / kNestClipperScale;
    outline.push_back(p);
  }
}

CDV_VrimObjectUtilsNest_ObjectClipper* CDV_VrimObjectUtilsNest_ObjectClipper::Clone() const
{
  auto* copy = new CDV_VrimObjectUtilsNest_ObjectClipper();
  copy->m_boundsX = m_boundsX;
  copy->m_boundsY = m_boundsY;
  copy->m_boundsWidth = m_boundsWidth;
  copy->m_boundsHeight = m_boundsHeight;
  copy->m_dOffsetX = m_dOffsetX;
  copy->m_dOffsetY = m_dOffsetY;
  copy->m_id = m_id;
  copy->m_pSource = m_pSource;
  copy->m_polygons = m_polygons;
  return copy;
}

// Changes the sign of the area and also which point comes first. The no-fit builders take the
// first point of the moving part as its reference, so reversing such a part shifts its positions.
void CDV_VrimObjectUtilsNest_ObjectClipper::Reverse()
{
  if (CDV_VrimNestPolygon* outline = GetOutline())
    std::reverse(outline->begin(), outline->end());
}

void CDV_VrimObjectUtilsNest_ObjectClipper::GetExtents(double& minX, double& maxX, double& minY, double& maxY) const
{
  minX = maxX = minY = maxY = 0.0;
  const CDV_VrimNestPolygon* outline = GetOutline();
  if (!outline || outline->empty())
    return;
  // Seeded from a real point, because starting at zero would stretch the extents of a part lying
  // away from the origin.
  minX = maxX = outline->front().x;
  minY = maxY = outline->front().y;
  for (const CDV_VrimNestPoint& p : *outline)
  {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
}

// The caller owns the copy, and the source part is left unturned.
CDV_VrimObjectUtilsNest_ObjectClipper* CDV_VrimObjectUtilsNest_ObjectClipper::CopyRotated(double degrees) const
{
  auto* copy = new CDV_VrimObjectUtilsNest_ObjectClipper();
  copy->AddPointList();
  if (const CDV_VrimNestPolygon* outline = GetOutline())
    copy->m_polygons.front() = *outline;
  copy->Rotate(degrees);
  double minX, minY, maxX, maxY;
  // Measured after the turn: a 4 by 2 part turned by 90 degrees is about 2 by 4. The argument
  // order here differs from GetExtents, which takes both x values first.
  copy->GetBounds(minX, minY, maxX, maxY);
  copy->m_boundsX = minX;
  copy->m_boundsY = minY;
  copy->m_boundsWidth = maxX - minX;
  copy->m_boundsHeight = maxY - minY;
  copy->m_rotation = degrees;
  copy->m_dOffsetX = m_dOffsetX;
  copy->m_dOffsetY = m_dOffsetY;
  copy->m_id = m_id;
  copy->m_pSource = m_pSource;
  return copy;
}

// Moves the points themselves; the stored bounds and offsets do not follow.
void CDV_VrimObjectUtilsNest_ObjectClipper::Translate(double dx, double dy)
{
  if (CDV_VrimNestPolygon* outline = GetOutline())
    for (CDV_VrimNestPoint& p : *outline)
    {
      p.x += dx;
      p.y += dy;
    }
}

bool CDV_VrimObjectUtilsNest_ObjectClipper::IsRectangle() const
{
  const CDV_VrimNestPolygon* outline = GetOutline();
  if (!outline || outline->empty())
    return true;
  double minX, maxX, minY, maxY;
  GetExtents(minX, maxX, minY, maxY);
  // Each point must sit on a corner of the extents. On a 4 by 2 part, an extra point at (2, 0)
  // gives false, and ComputeTurnedNfp then uses OrbitNfp for the inside case.
  for (const CDV_VrimNestPoint& p : *outline)
  {
    if (!AlmostEqual(p.x, minX, 0.0) && !AlmostEqual(p.x, maxX, 0.0))
      return false;
    if (!AlmostEqual(p.y, minY, 0.0) && !AlmostEqual(p.y, maxY, 0.0))
      return false;
  }
  return true;
}

// True only strictly between the ends; PointInPolygon tests the vertices separately.
bool CDV_VrimObjectUtilsNest_ObjectClipper::OnSegment(const CDV_VrimNestPoint& a, const CDV_VrimNestPoint& b,
                                                      const CDV_VrimNestPoint& p) const
{
  auto eq = [this](double u, double v) { return AlmostEqual(u, v, 0.0); };
  auto strictlyBetween = [&](double v, double e0, double e1) {
    return !eq(v, e0) && !eq(v, e1) && ((v > e0 && v < e1) || (v < e0 && v > e1));
  };
  if (eq(a.x, b.x) && eq(p.x, a.x))
    return strictlyBetween(p.y, a.y, b.y);
  if (eq(a.y, b.y) && eq(p.y, a.y))
    return strictlyBetween(p.x, a.x, b.x);
  if ((p.x < a.x && p.x < b.x) || (p.x > a.x && p.x > b.x) || (p.y < a.y && p.y < b.y) || (p.y > a.y && p.y > b.y))
    return false;
  if ((eq(p.x, a.x) && eq(p.y, a.y)) || (eq(p.x, b.x) && eq(p.y, b.y)))
    return false;
  // This is the distance from the line times the edge length, so 0.1 off an edge of length 10
  // gives 1. The same tolerance is therefore stricter on long edges.
  const double cross = (p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y);
  if (std::fabs(cross) > m_tolerance)
    return false;
  // Places the point along the edge, from 0 at a to len2 at b. For a (0, 0), b (4, 2) and p (2,
  // 1), cross is 0, dot is 10 and len2 is 20, so the point is on the segment.
  const double dot = (p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y);
  if (dot < 0.0 || eq(dot, 0.0))
    return false;
  const double len2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
  if (dot > len2 || eq(dot, len2))
    return false;
  return true;
}
