// Subpath transforms: the current positions are recomputed from the base positions, or the
// result is baked into both.
#include <cmath>

#include "geometry/CDV_Matrix3x3.h"
#include "geometry/internal/CDV_SubpathWalk.h"
#include "geometry/CDV_VrimSubpath.h"

using namespace subpathwalk;

namespace {

// TransformCurrent clears coordinates of smaller magnitude.
const double kNearZero = 1e-5;

double ClearNearZero(double v)
{
  return std::fabs(v) < kNearZero ? 0.0 : v;
}

// Writes M's image of the point's base position to its current position, and to its base
// position too when bake is set.
void MapPoint(CDV_VrimPathPoint* p, const double M[9], bool bake)
{
  double x = p->m_dBaseX, y = p->m_dBaseY;
  TransformPoint(M, x, y);
  p->m_dX = x;
  p->m_dY = y;
  if (bake)
  {
    p->m_dBaseX = x;
    p->m_dBaseY = y;
  }
}

// The walk shared by TransformBase (bake) and TransformCurrent (current only, near-zero
// values cleared). Without kBounds only the points move: the boxes are left as they were, for
// a caller that measures the outline afresh after the walk.
template <bool kBounds>
void TransformWalk(CDV_VrimSubpath& s, const double M[9], bool bake)
{
  std::vector<CDV_VrimPathPoint*>& pts = s.m_vecPoints;
  if constexpr (kBounds)
    s.m_rcControlBounds = CDV_Box2d();
  if (pts.empty())
    return;
  const size_t first = FirstAnchorIndex(pts);
  if (first >= pts.size())
    return;
  MapPoint(pts[first], M, bake);
  if constexpr (kBounds)
  {
    CollapseBox(s.m_rcControlBounds, pts[first]->m_dX, pts[first]->m_dY);
    CollapseBox(s.m_rcBounds, pts[first]->m_dX, pts[first]->m_dY);
  }
  ForEachSegment(pts, first, [&](const Segment& seg) {
    if (seg.cubic)
    {
      for (CDV_VrimPathPoint* p : {seg.c1, seg.c2, seg.end})
      {
        MapPoint(p, M, bake);
        if constexpr (kBounds)
          WidenBox(s.m_rcControlBounds, p->m_dX, p->m_dY);
      }
      if constexpr (kBounds)
      {
        CDV_Box2d cb;
        MakeCubic(seg.start, seg.c1, seg.c2, seg.end).GetTightBounds(cb);
        if (!bake)
        {
          cb.minX = ClearNearZero(cb.minX);
          cb.minY = ClearNearZero(cb.minY);
        }
        WidenBox(s.m_rcBounds, cb);
      }
    }
    else
    {
      MapPoint(seg.end, M, bake);
      if (!bake)
      {
        seg.end->m_dX = ClearNearZero(seg.end->m_dX);
        seg.end->m_dY = ClearNearZero(seg.end->m_dY);
      }
      if constexpr (kBounds)
      {
        WidenBox(s.m_rcControlBounds, seg.end->m_dX, seg.end->m_dY);
        WidenBox(s.m_rcBounds, seg.end->m_dX, seg.end->m_dY);
      }
    }
    return true;
  });
}

// The point box of all points' current positions (the first point sets it).
void RebuildPointBox(CDV_VrimSubpath& s)
{
  s.m_rcControlBounds = CDV_Box2d();
  bool firstPoint = true;
  for (const CDV_VrimPathPoint* p : s.m_vecPoints)
  {
    if (firstPoint)
      CollapseBox(s.m_rcControlBounds, p->m_dX, p->m_dY);
    else
      WidenBox(s.m_rcControlBounds, p->m_dX, p->m_dY);
    firstPoint = false;
  }
}

}  // namespace

void CDV_VrimSubpath::Translate(double dx, double dy)
{
  for (CDV_VrimPathPoint* p : m_vecPoints)
  {
    p->m_dX += dx;
    p->m_dY += dy;
    p->m_dBaseX += dx;
    p->m_dBaseY += dy;
  }
  for (CDV_Box2d* b : {&m_rcControlBounds, &m_rcBounds})
  {
    b->minX += dx;
    b->maxX += dx;
    b->minY += dy;
    b->maxY += dy;
  }
}

void CDV_VrimSubpath::Rebase(bool flip, double x0, double y0, double height)
{
  for (CDV_VrimPathPoint* p : m_vecPoints)
  {
    const double bx = p->m_dBaseX - x0;
    double by = p->m_dBaseY - y0;
    if (flip)
      by = height - by;
    p->SetBoth(bx, by);
  }
  RebuildPointBox(*this);
  ComputeTightBounds(m_rcBounds);
}

void CDV_VrimSubpath::TransformBase(const double M[9])
{
  TransformWalk<true>(*this, M, true);
}

void CDV_VrimSubpath::TransformCurrent(const double M[9])
{
  TransformWalk<true>(*this, M, false);
}

void CDV_VrimSubpath::TransformCurrentPoints(const double M[9])
{
  TransformWalk<false>(*this, M, false);
}

bool CDV_VrimSubpath::TransformProjective(const double M[9])
{
  // Every image is made first: a point without one (weight 0) rejects the whole
  // transform, so that no infinite position ever reaches the outline or a cutter.
  std::vector<CDV_Point> images(m_vecPoints.size());
  for (size_t i = 0; i < m_vecPoints.size(); ++i)
  {
    const CDV_VrimPathPoint* p = m_vecPoints[i];
    if (!TransformPointProjective(M, images[i].x, images[i].y, p->m_dBaseX, p->m_dBaseY))
      return false;
  }
  for (size_t i = 0; i < m_vecPoints.size(); ++i)
  {
    m_vecPoints[i]->m_dX = images[i].x;
    m_vecPoints[i]->m_dY = images[i].y;
  }
  RebuildPointBox(*this);
  ComputeTightBounds(m_rcBounds);
  return true;
}
