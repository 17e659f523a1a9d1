// Subpath queries: orientation, point-in-polygon, containment and intersection, nearest
// segment and point, flattening into polylines and simplification.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/CDV_BezierProximity.h"
#include "geometry/internal/CDV_BezierSteps.h"
#include "geometry/CDV_CurveFit.h"
#include "geometry/internal/CDV_FitCurvesToPolyline.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/internal/CDV_SubpathWalk.h"
#include "geometry/CDV_VrimSubpath.h"

using namespace subpathwalk;

namespace {

// Loose containment lets an inner box stick out of the outer one by this much per edge.
const double kContainsSlack = 20.0;
// Flattening step of containment and intersection tests.
const double kTestFlattenStep = 5.0;
// Step of the length measurements of NearestPointAlong.
const double kLengthStep = 5.0;
// Distance sentinels of the nearest-segment searches.
const double kNearestStart = 999999999.0;
const double kHitStart = 999999;
const double kAlongStart = 999999999.9;
// Flattening emission thresholds.
const double kBaseMove = 0.1;
const double kVectorMove = 0.5;
// Simplification: resampling step and fitting tolerance.
const double kSimplifyStep = 0.03;
const double kSimplifyTolerance = 0.2;
// No flattened segment yields more samples than this.
const int kMaxSamplesPerSegment = 100000;

// The number of cubic samples for a length and step: the integer part of length / step,
// 0 when that is below 1.
int SampleCount(double length, double step)
{
  const double q = length / step;
  if (!(q >= 1.0))
    return 0;
  if (q >= kMaxSamplesPerSegment)
    return kMaxSamplesPerSegment;
  return static_cast<int>(q);
}

bool MovedMoreThan(const CDV_Point& a, const CDV_Point& b, double limit)
{
  return std::fabs(a.x - b.x) > limit || std::fabs(a.y - b.y) > limit;
}

void DeletePoints(std::vector<CDV_VrimPathPoint*>& points)
{
  for (CDV_VrimPathPoint* p : points)
    delete p;
  points.clear();
}

// Even-odd crossing test of (x, y) against the polygon of the points' current positions.
bool EvenOdd(const std::vector<CDV_VrimPathPoint*>& pts, double x, double y)
{
  bool inside = false;
  if (pts.empty())
    return false;
  size_t j = pts.size() - 1;
  for (size_t i = 0; i < pts.size(); j = i++)
  {
    const double xi = pts[i]->m_dX, yi = pts[i]->m_dY;
    const double xj = pts[j]->m_dX, yj = pts[j]->m_dY;
    if (((y >= yi && y < yj) || (y < yi && y >= yj)) && x < (y - yi) * (xj - xi) / (yj - yi) + xi)
      inside = !inside;
  }
  return inside;
}

// The straight resampling cuts of a segment from a to b: points every step while below
// the segment's length.
template <class Emit>
CDV_Point ResampleLine(const CDV_Point& a, const CDV_Point& b, double step, Emit emit)
{
  const double len = PointDistance(a, b);
  CDV_Point lastCut = a;
  if (!(step > 0.0) || len <= 0.0)
    return lastCut;
  const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
  int count = 0;
  for (double d = step; d < len && count < kMaxSamplesPerSegment; d += step, ++count)
  {
    lastCut = CDV_Point(a.x + ux * d, a.y + uy * d);
    emit(lastCut);
  }
  return lastCut;
}

// Hands emit the samples of the cubic at t = 1/n, 2/n, ... 1 that keep(q) accepts.
template <class Keep, class Emit>
void EmitCubicSamples(const CDV_VrimBezier& bz, int n, Keep&& keep, Emit&& emit)
{
  ForEachBezierStep(bz, n, [&](const CDV_Point& q, double) {
    if (keep(q))
      emit(q);
  });
}

// A straight segment from a to b: with `resample`, its cuts every step and b unless the last
// cut is b (nothing when it is not longer than a step); otherwise b alone.
template <class Emit>
void EmitLine(const CDV_Point& a, const CDV_Point& b, bool resample, double step, Emit& emit)
{
  if (!resample)
  {
    emit(b);
    return;
  }
  if (PointDistance(a, b) > step)
  {
    const CDV_Point cut = ResampleLine(a, b, step, emit);
    if (cut != b)
      emit(b);
  }
}

// The two polyline variants that build a new subpath (FlattenAtBase, FlattenCurrent).
CDV_VrimSubpath* FlattenToSubpath(const CDV_VrimSubpath& src, bool base, bool resample, double step, double scale)
{
  const std::vector<CDV_VrimPathPoint*>& pts = src.m_vecPoints;
  if (pts.empty())
    return nullptr;
  auto pos = [base](const CDV_VrimPathPoint* p) { return base ? Base(p) : Current(p); };
  CDV_VrimSubpath* out = new CDV_VrimSubpath(src.m_nContainment);
  out->m_bClosed = src.m_bClosed;
  CDV_Point last = pos(pts[0]);
  out->AppendFirstPoint(new CDV_VrimPathPoint(last.x * scale, last.y * scale));
  auto emit = [&](const CDV_Point& p) {
    out->AppendPolylinePoint(new CDV_VrimPathPoint(p.x * scale, p.y * scale));
    last = p;
  };
  ForEachSegment(pts, 0, [&](const Segment& s) {
    if (s.cubic)
    {
      CDV_VrimBezier bz = MakeCubic(s.start, s.c1, s.c2, s.end, base);
      EmitCubicSamples(
          bz, SampleCount(bz.GetLengthApprox(), step),
          [&](const CDV_Point& q) { return base ? MovedMoreThan(q, last, kBaseMove) : q != last; }, emit);
    }
    else
    {
      EmitLine(pos(s.start), pos(s.end), resample, step, emit);
    }
    return true;
  });
  return out;
}

}  // namespace

double CDV_VrimSubpath::SignedArea() const
{
  const size_t n = m_vecPoints.size();
  if (n < 3)
    return 0.0;
  double sum = 0.0;
  const CDV_VrimPathPoint* prev = m_vecPoints[n - 1];
  for (const CDV_VrimPathPoint* p : m_vecPoints)
  {
    sum += (prev->m_dY - p->m_dY) * (prev->m_dX + p->m_dX);
    prev = p;
  }
  return -0.5 * sum;
}

void CDV_VrimSubpath::MakeAreaNonNegative()
{
  if (SignedArea() < 0.0)
    Reverse();
}

void CDV_VrimSubpath::MakeAreaNegative()
{
  if (SignedArea() >= 0.0)
    Reverse();
}

void CDV_VrimSubpath::Reverse()
{
  std::vector<CDV_VrimPathPoint*> reversed(m_vecPoints.rbegin(), m_vecPoints.rend());
  m_vecPoints = std::move(reversed);
  RelinkAll();
}

bool CDV_VrimSubpath::PointInPolygon(double x, double y) const
{
  if (m_vecPoints.empty())
    return false;
  const CDV_Box2d& b = m_rcControlBounds;
  if (x > b.maxX || x < b.minX || y > b.maxY || y < b.minY)
    return false;
  return EvenOdd(m_vecPoints, x, y);
}

namespace {

// The bounding boxes allow B inside closed A (loosely: each edge may stick out by the slack).
bool BoundsAllowContainment(const CDV_VrimSubpath* A, const CDV_VrimSubpath* B, bool loose)
{
  if (!A || !B || !A->m_bClosed)
    return false;
  if (loose)
  {
    const CDV_Box2d& a = A->m_rcBounds;
    const CDV_Box2d& b = B->m_rcBounds;
    const bool inside = b.minX >= a.minX && b.minY >= a.minY && b.maxX <= a.maxX && b.maxY <= a.maxY;
    return inside || !(std::fabs(b.minX - a.minX) > kContainsSlack || std::fabs(b.minY - a.minY) > kContainsSlack ||
                       std::fabs(b.maxX - a.maxX) > kContainsSlack || std::fabs(b.maxY - a.maxY) > kContainsSlack);
  }
  const CDV_Box2d& a = A->m_rcControlBounds;
  const CDV_Box2d& b = B->m_rcControlBounds;
  return b.minX >= a.minX && b.minY >= a.minY && b.maxX <= a.maxX && b.maxY <= a.maxY;
}

// Every point of B flattened lies inside the flattened polygon of A; B is then marked inner.
bool FlatContains(const std::vector<CDV_VrimPathPoint*>& polyA, CDV_VrimSubpath* B)
{
  if (polyA.empty())
    return false;
  std::vector<CDV_VrimPathPoint*> polyB;
  B->FlattenToVector(polyB, false, kTestFlattenStep, 1.0);
  bool result = true;
  for (const CDV_VrimPathPoint* v : polyB)
    if (!EvenOdd(polyA, v->m_dX, v->m_dY))
    {
      result = false;
      break;
    }
  DeletePoints(polyB);
  if (result)
    B->m_nContainment = CDV_VrimSubpath::kInner;
  return result;
}

bool BoundsOverlap(const CDV_VrimSubpath* A, const CDV_VrimSubpath* B)
{
  const CDV_Box2d& a = A->m_rcBounds;
  const CDV_Box2d& b = B->m_rcBounds;
  return !(b.minX > a.maxX || a.minX > b.maxX || b.minY > a.maxY || a.minY > b.maxY);
}

// Some segment of polyline B crosses some segment of polyline A.
bool FlatCrossing(const std::vector<CDV_VrimPathPoint*>& polyA, const std::vector<CDV_VrimPathPoint*>& polyB)
{
  for (size_t i = 1; i < polyB.size(); ++i)
    for (size_t j = 1; j < polyA.size(); ++j)
    {
      double x, y;
      const CDV_VrimPathPoint *b0 = polyB[i - 1], *b1 = polyB[i], *a0 = polyA[j - 1], *a1 = polyA[j];
      if (IntersectSegments(x, y, false, b0->m_dX, b0->m_dY, b1->m_dX, b1->m_dY, a0->m_dX, a0->m_dY, a1->m_dX,
                            a1->m_dY) > 0)
        return true;
    }
  return false;
}

}  // namespace

CDV_VrimFlatSubpath::CDV_VrimFlatSubpath(const CDV_VrimSubpath* source) : m_pSource(source)
{
  if (source)
    source->FlattenToVector(m_vecPoints, false, kTestFlattenStep, 1.0);
}

CDV_VrimFlatSubpath::~CDV_VrimFlatSubpath()
{
  DeletePoints(m_vecPoints);
}

bool CDV_VrimSubpath::Contains(const CDV_VrimSubpath* A, CDV_VrimSubpath* B, bool loose)
{
  if (!BoundsAllowContainment(A, B, loose))
    return false;
  std::vector<CDV_VrimPathPoint*> polyA;
  A->FlattenToVector(polyA, false, kTestFlattenStep, 1.0);
  const bool result = FlatContains(polyA, B);
  DeletePoints(polyA);
  return result;
}

bool CDV_VrimSubpath::Contains(const CDV_VrimFlatSubpath& A, CDV_VrimSubpath* B)
{
  return BoundsAllowContainment(A.GetSource(), B, false) && FlatContains(A.GetPoints(), B);
}

namespace {

// A box the containment search can place: finite on every side and not inverted.
bool IsOrdinaryBox(const CDV_Box2d& b)
{
  return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY) &&
         b.minX <= b.maxX && b.minY <= b.maxY;
}

// A static 2-d tree over the centres of subpaths' boxes, telling which centres lie in a
// rectangle: O(log N) plus the answer per query, whatever the layout of the boxes.
class CentreTree
{
public:
  struct Item
  {
    double x, y;
    size_t index;
  };

  explicit CentreTree(std::vector<Item> items) : m_vItems(std::move(items)) { Build(0, m_vItems.size(), 0); }

  // Calls fn(index) for each centre in `r` (edges included).
  template <class Fn>
  void ForEachIn(const CDV_Box2d& r, Fn fn) const
  {
    Visit(0, m_vItems.size(), 0, r, fn);
  }

private:
  // The median of [lo, hi) on the axis at the middle, the lower half before it, the upper after.
  void Build(size_t lo, size_t hi, int axis)
  {
    if (hi - lo <= 1)
      return;
    const size_t mid = lo + (hi - lo) / 2;
    const auto first = m_vItems.begin();
    std::nth_element(first + static_cast<std::ptrdiff_t>(lo), first + static_cast<std::ptrdiff_t>(mid),
                     first + static_cast<std::ptrdiff_t>(hi),
                     [axis](const Item& a, const Item& b) { return axis == 0 ? a.x < b.x : a.y < b.y; });
    Build(lo, mid, 1 - axis);
    Build(mid + 1, hi, 1 - axis);
  }

  template <class Fn>
  void Visit(size_t lo, size_t hi, int axis, const CDV_Box2d& r, Fn& fn) const
  {
    while (lo < hi)
    {
      const size_t mid = lo + (hi - lo) / 2;
      const Item& m = m_vItems[mid];
      if (m.x >= r.minX && m.x <= r.maxX && m.y >= r.minY && m.y <= r.maxY)
        fn(m.index);
      const double v = axis == 0 ? m.x : m.y;
      if ((axis == 0 ? r.minX : r.minY) <= v)
        Visit(lo, mid, 1 - axis, r, fn);
      if ((axis == 0 ? r.maxX : r.maxY) < v)
        return;
      lo = mid + 1;
      axis = 1 - axis;
    }
  }

  std::vector<Item> m_vItems;
};

}  // namespace

void CDV_VrimSubpath::MarkInnerSubpaths(const std::vector<CDV_VrimSubpath*>& subpaths)
{
  // A subpath that the loose test lets lie inside A has its box's centre within A's box grown
  // by the slack (each of its edges is inside A's or no further than the slack from it); the
  // margin is doubled, and grows with the coordinates, to stay clear of rounding. Subpaths
  // whose box has no such centre are looked at by every closed subpath.
  std::vector<CentreTree::Item> centres;
  std::vector<size_t> unplaced;
  centres.reserve(subpaths.size());
  for (size_t i = 0; i < subpaths.size(); ++i)
  {
    const CDV_VrimSubpath* s = subpaths[i];
    if (!s)
      continue;
    const CDV_Box2d& b = s->m_rcBounds;
    if (IsOrdinaryBox(b))
      centres.push_back({b.minX * 0.5 + b.maxX * 0.5, b.minY * 0.5 + b.maxY * 0.5, i});
    else
      unplaced.push_back(i);
  }
  const CentreTree tree(std::move(centres));
  std::vector<size_t> candidates;
  for (CDV_VrimSubpath* A : subpaths)
  {
    if (!A || !A->m_bClosed)
      continue;
    candidates.clear();
    const CDV_Box2d& a = A->m_rcBounds;
    if (IsOrdinaryBox(a))
    {
      const double scale = std::max({std::fabs(a.minX), std::fabs(a.minY), std::fabs(a.maxX), std::fabs(a.maxY)});
      const double margin = 2.0 * kContainsSlack + 1e-9 * scale;
      tree.ForEachIn(CDV_Box2d{a.minX - margin, a.minY - margin, a.maxX + margin, a.maxY + margin},
                     [&](size_t i) { candidates.push_back(i); });
      candidates.insert(candidates.end(), unplaced.begin(), unplaced.end());
    }
    else
    {
      for (size_t i = 0; i < subpaths.size(); ++i)
        candidates.push_back(i);
    }
    // A is flattened once, for the first candidate its box allows.
    std::optional<CDV_VrimFlatSubpath> flat;
    for (size_t i : candidates)
    {
      CDV_VrimSubpath* B = subpaths[i];
      if (!B || B == A || B->m_nContainment == kInner || !BoundsAllowContainment(A, B, true))
        continue;
      if (!flat)
        flat.emplace(A);
      FlatContains(flat->GetPoints(), B);
    }
  }
}

bool CDV_VrimSubpath::Intersects(const CDV_VrimSubpath* A, const CDV_VrimSubpath* B)
{
  if (!A || !B || !BoundsOverlap(A, B))
    return false;
  std::vector<CDV_VrimPathPoint*> polyA, polyB;
  A->FlattenToVector(polyA, false, kTestFlattenStep, 1.0);
  B->FlattenToVector(polyB, false, kTestFlattenStep, 1.0);
  const bool crossing = FlatCrossing(polyA, polyB);
  DeletePoints(polyA);
  DeletePoints(polyB);
  return crossing;
}

bool CDV_VrimSubpath::Intersects(const CDV_VrimSubpath* A, const CDV_VrimFlatSubpath& B)
{
  if (!A || !B.GetSource() || !BoundsOverlap(A, B.GetSource()))
    return false;
  std::vector<CDV_VrimPathPoint*> polyA;
  A->FlattenToVector(polyA, false, kTestFlattenStep, 1.0);
  const bool crossing = FlatCrossing(polyA, B.GetPoints());
  DeletePoints(polyA);
  return crossing;
}

namespace {

// The nearest point of a segment of the walk to q and its distance.
double SegmentDistance(const Segment& s, const CDV_Point& q, CDV_Point& nearest)
{
  if (s.cubic)
  {
    NearestPointOnBezier(MakeCubic(s.start, s.c1, s.c2, s.end), q, nearest, nullptr);
    return PointDistance(q, nearest);
  }
  nearest = Current(s.start);
  return PointSegmentDistance(q, Current(s.start), Current(s.end), &nearest);
}

}  // namespace

bool CDV_VrimSubpath::NearestSegment(CDV_VrimSegmentHit* hit, double* distance, double x, double y,
                                     double tolerance) const
{
  const size_t first = FirstAnchorIndex(m_vecPoints);
  if (m_vecPoints.size() < first + 2)
    return false;
  double best = kNearestStart;
  int improvements = 0;
  bool found = false;
  const CDV_Point q(x, y);
  ForEachSegment(m_vecPoints, first, [&](const Segment& s) {
    CDV_Point nearest;
    const double d = SegmentDistance(s, q, nearest);
    if (d < best)
    {
      if (hit)
      {
        hit->isCurve = s.cubic ? 1 : 0;
        hit->start = s.start;
        hit->end = s.end;
        hit->control1 = s.cubic ? s.c1 : nullptr;
        hit->control2 = s.cubic ? s.c2 : nullptr;
        hit->x = nearest.x;
        hit->y = nearest.y;
      }
      if (distance)
        *distance = d;
      if (d < tolerance)
      {
        found = true;
        return false;
      }
      ++improvements;
      best = d;
    }
    return true;
  });
  if (found)
    return true;
  if (improvements > 0)
  {
    if (distance)
      *distance = best;
    return true;
  }
  return false;
}

bool CDV_VrimSubpath::HitTestOutline(CDV_VrimSegmentHit* hit, int flags, double x, double y, double scale,
                                     double tolerance) const
{
  if ((flags & 1) && m_nContainment == kInner)
    return false;
  const bool skipLast = (flags & 4) != 0;
  const CDV_VrimPathPoint* lastPoint = GetLastPoint();
  double best = kHitStart;
  bool found = false;
  const CDV_Point q(x, y);
  ForEachSegment(m_vecPoints, FirstAnchorIndex(m_vecPoints), [&](const Segment& s) {
    CDV_Point nearest;
    const double d = SegmentDistance(s, q, nearest);
    if (d < best && !(skipLast && s.end == lastPoint))
    {
      if (hit)
      {
        hit->start = s.start;
        hit->end = s.end;
      }
      best = d;
      if (d < tolerance)
      {
        found = true;
        return false;
      }
    }
    return true;
  });
  if (found)
    return true;
  const double enlarged = scale < 1.0 ? (2.0 - scale) * tolerance : tolerance;
  return enlarged > std::fabs(best);
}

bool CDV_VrimSubpath::NearestPointAlong(const std::vector<CDV_VrimPathPoint*>& points, const CDV_Point& q,
                                        CDV_Point& nearest, double& squaredDistance, double* lengthAlong)
{
  if (points.empty())
    return false;
  if (points.size() == 1)
  {
    nearest = Current(points[0]);
    squaredDistance = 0.0;
    if (lengthAlong)
      *lengthAlong = 0.0;
    return true;
  }
  double L = 0.0;
  double best = kAlongStart;
  double along = 0.0;
  nearest = Current(points[0]);
  ForEachSegment(points, 0, [&](const Segment& s) {
    if (s.cubic)
    {
      CDV_VrimBezier bz = MakeCubic(s.start, s.c1, s.c2, s.end);
      L += bz.GetLengthByStep(kLengthStep);
      CDV_Point n;
      double t = 0.0;
      NearestPointOnBezier(bz, q, n, &t);
      const double d2 = (n.x - q.x) * (n.x - q.x) + (n.y - q.y) * (n.y - q.y);
      if (d2 < best)
      {
        best = d2;
        nearest = n;
        CDV_VrimBezier left, right;
        bz.SplitAt(left, right, t);
        along = L - right.GetLengthByStep(kLengthStep);
      }
    }
    else
    {
      const CDV_Point a = Current(s.start), b = Current(s.end);
      L += PointDistance(a, b);
      CDV_Point n;
      double d2 = 0.0;
      if (!NearestPointOnSegment(q, a, b, n, d2))
        d2 = (a.x - q.x) * (a.x - q.x) + (a.y - q.y) * (a.y - q.y);  // a zero-length segment
      if (d2 < best)
      {
        best = d2;
        nearest = n;
        along = L - PointDistance(n, b);
      }
    }
    return best != 0.0;
  });
  squaredDistance = best;
  if (lengthAlong)
    *lengthAlong = along;
  return true;
}

double CDV_VrimSubpath::FarthestDistance(const std::vector<CDV_VrimPathPoint*>& points, double x, double y)
{
  const size_t first = FirstAnchorIndex(points);
  if (first >= points.size())
    return 0.0;
  const CDV_Point q(x, y);
  double far = PointDistance(q, Current(points[first]));
  ForEachSegment(points, first, [&](const Segment& s) {
    double d;
    if (s.cubic)
    {
      CDV_Point f;
      FarthestPointOnBezier(MakeCubic(s.start, s.c1, s.c2, s.end), q, f, nullptr);
      d = PointDistance(q, f);
    }
    else
    {
      d = PointDistance(q, Current(s.end));
    }
    if (d > far)
      far = d;
    return true;
  });
  return far;
}

CDV_VrimSubpath* CDV_VrimSubpath::FlattenAtBase(bool resample, double step, double scale) const
{
  return FlattenToSubpath(*this, true, resample, step, scale);
}

CDV_VrimSubpath* CDV_VrimSubpath::FlattenCurrent(bool resample, double step, double scale) const
{
  return FlattenToSubpath(*this, false, resample, step, scale);
}

double CDV_VrimSubpath::FlattenToVector(std::vector<CDV_VrimPathPoint*>& out, bool resample, double step,
                                        double scale) const
{
  const size_t first = FirstAnchorIndex(m_vecPoints);
  if (first >= m_vecPoints.size())
    return 0.0;
  double total = 0.0;
  CDV_Point last = Current(m_vecPoints[first]);
  auto emit = [&](const CDV_Point& p) {
    out.push_back(new CDV_VrimPathPoint(p.x * scale, p.y * scale));
    last = p;
  };
  auto movedFromLast = [&](const CDV_Point& q) { return MovedMoreThan(q, last, kVectorMove); };
  emit(last);
  ForEachSegment(m_vecPoints, first, [&](const Segment& s) {
    const CDV_Point a = Current(s.start), b = Current(s.end);
    if (s.cubic)
    {
      CDV_VrimBezier bz = MakeCubic(s.start, s.c1, s.c2, s.end);
      if (bz.IsStraight())
      {
        if (movedFromLast(b))
        {
          total += PointDistance(a, b);
          emit(b);
        }
        return true;
      }
      const double len = bz.GetLengthApprox();
      total += len;
      EmitCubicSamples(bz, SampleCount(len, step), movedFromLast, emit);
      if (movedFromLast(b))
        emit(b);
      return true;
    }
    if (!movedFromLast(b))
      return true;
    total += PointDistance(a, b);
    EmitLine(a, b, resample, step, emit);
    return true;
  });
  return total;
}

void CDV_VrimSubpath::FlattenInPlace(bool resample, double step, double scale)
{
  std::vector<CDV_VrimPathPoint*> flat;
  m_dLength = FlattenToVector(flat, resample, step, scale);
  DeleteAllPoints();
  for (CDV_VrimPathPoint* p : flat)
    AppendPoint(p);
}

void CDV_VrimSubpath::FlattenPointsAtBase(const std::vector<CDV_VrimPathPoint*>& points,
                                          std::vector<CDV_VrimPathPoint*>& out, double step, double scale)
{
  const size_t first = FirstAnchorIndex(points);
  if (first >= points.size())
    return;
  CDV_Point last = Base(points[first]);
  auto emit = [&](const CDV_Point& p) {
    out.push_back(new CDV_VrimPathPoint(p.x * scale, p.y * scale));
    last = p;
  };
  auto movedFromLast = [&](const CDV_Point& q) { return MovedMoreThan(q, last, kVectorMove); };
  emit(last);
  ForEachSegment(points, first, [&](const Segment& s) {
    const CDV_Point b = Base(s.end);
    if (s.cubic)
    {
      CDV_VrimBezier bz = MakeCubic(s.start, s.c1, s.c2, s.end, true);
      EmitCubicSamples(bz, SampleCount(bz.GetLengthApprox(), step), movedFromLast, emit);
    }
    if (movedFromLast(b))
      emit(b);
    return true;
  });
}

void CDV_VrimSubpath::EvaluateCubic(CDV_Point& out, const CDV_Point& p0, const CDV_Point& p1, const CDV_Point& p2,
                                    const CDV_Point& p3, double t)
{
  CDV_VrimBezier::BezierPointAt(out, p0, p1, p2, p3, static_cast<float>(t));
}

bool CDV_VrimSubpath::SimplifySubpath()
{
  std::unique_ptr<CDV_VrimSubpath> R(FlattenAtBase(true, kSimplifyStep, 1.0));
  if (!R)
    return false;
  std::unique_ptr<CDV_VrimSubpath> F(FitCurvesToPolyline(R->m_vecPoints, kSimplifyTolerance));
  R.reset();
  if (!F)
    return false;
  F->MovePointsTo(this);
  return true;
}

void CDV_VrimSubpath::FitFreehand(double tolerance)
{
  std::unique_ptr<CDV_VrimSubpath> F(FitFreehandSubpath(nullptr, m_vecPoints, tolerance));
  if (F)
    F->MovePointsTo(this);
}
