// The direction of the rings of an even-odd simplification, told by how the rings nest.
#include "effects/internal/CDV_ClipperRings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Rings of more points are read through horizontal bands of their edges.
constexpr size_t kBandedRingPoints = 64;
// The edges of a banded ring per band, about.
constexpr size_t kEdgesPerBand = 8;
constexpr size_t kMostBands = 4096;
// Sets of more rings find the rings that may hold a ring through a grid of their boxes.
constexpr size_t kGriddedRingCount = 32;
// Points inside a ring tried when all its corners and the middles of its sides lie by another.
constexpr size_t kInnerPointTries = 16;

struct Box
{
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

Box BoxOf(const ClipperLib::Path& ring)
{
  Box box;
  if (ring.empty())
    return box;
  box.left = box.right = static_cast<double>(ring[0].X);
  box.top = box.bottom = static_cast<double>(ring[0].Y);
  for (const ClipperLib::IntPoint& p : ring)
  {
    box.left = std::min(box.left, static_cast<double>(p.X));
    box.right = std::max(box.right, static_cast<double>(p.X));
    box.top = std::min(box.top, static_cast<double>(p.Y));
    box.bottom = std::max(box.bottom, static_cast<double>(p.Y));
  }
  return box;
}

// `outer`, grown by the tolerance, holds `inner`.
bool BoxHolds(const Box& outer, const Box& inner)
{
  return outer.left - kRingNestingTolerance <= inner.left && inner.right <= outer.right + kRingNestingTolerance &&
         outer.top - kRingNestingTolerance <= inner.top && inner.bottom <= outer.bottom + kRingNestingTolerance;
}

// Where points lie against one ring: inside, outside, or within the tolerance of it.
class RingReader
{
public:
  explicit RingReader(const ClipperLib::Path& ring) : m_ring(ring), m_box(BoxOf(ring))
  {
    const size_t n = ring.size();
    if (n < kBandedRingPoints)
      return;
    const size_t bands = std::min(kMostBands, n / kEdgesPerBand);
    m_bandHeight = (m_box.bottom - m_box.top + 2.0 * kRingNestingTolerance) / static_cast<double>(bands);
    if (!(m_bandHeight > 0.0))
      return;
    m_bands.resize(bands);
    for (size_t i = 0; i < n; ++i)
    {
      const double y1 = static_cast<double>(ring[i].Y);
      const double y2 = static_cast<double>(ring[(i + 1) % n].Y);
      const size_t first = BandOf(std::min(y1, y2) - kRingNestingTolerance);
      const size_t last = BandOf(std::max(y1, y2) + kRingNestingTolerance);
      for (size_t b = first; b <= last; ++b)
        m_bands[b].push_back(static_cast<uint32_t>(i));
    }
  }

  // 1 inside, 0 outside, -1 within the tolerance of the ring.
  int Locate(double x, double y) const
  {
    const double t = kRingNestingTolerance;
    if (m_ring.empty() || x < m_box.left - t || x > m_box.right + t || y < m_box.top - t || y > m_box.bottom + t)
      return 0;
    bool inside = false;
    const size_t n = m_ring.size();
    if (m_bands.empty())
    {
      for (size_t i = 0; i < n; ++i)
        if (EdgeIsNear(i, x, y, inside))
          return -1;
    }
    else
    {
      for (uint32_t i : m_bands[BandOf(y)])
        if (EdgeIsNear(i, x, y, inside))
          return -1;
    }
    return inside ? 1 : 0;
  }

private:
  size_t BandOf(double y) const
  {
    const double at = std::floor((y - (m_box.top - kRingNestingTolerance)) / m_bandHeight);
    if (!(at > 0.0))
      return 0;
    return std::min(m_bands.size() - 1, static_cast<size_t>(at));
  }

  // Whether the edge from point i to the next lies within the tolerance of (x, y); otherwise
  // flips `inside` when the edge crosses the horizontal line through the point on its right
  // (edges take their lower end and leave their upper one, so that a corner on the line counts
  // once).
  bool EdgeIsNear(size_t i, double x, double y, bool& inside) const
  {
    const ClipperLib::IntPoint& a = m_ring[i];
    const ClipperLib::IntPoint& b = m_ring[(i + 1) % m_ring.size()];
    const double x1 = static_cast<double>(a.X), y1 = static_cast<double>(a.Y);
    const double dx = static_cast<double>(b.X) - x1, dy = static_cast<double>(b.Y) - y1;
    const double length = dx * dx + dy * dy;
    const double s = length > 0.0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length, 0.0, 1.0) : 0.0;
    const double ex = x1 + s * dx - x, ey = y1 + s * dy - y;
    if (ex * ex + ey * ey <= kRingNestingTolerance * kRingNestingTolerance)
      return true;
    if ((y1 <= y) != (y1 + dy <= y) && x < x1 + (y - y1) * dx / dy)
      inside = !inside;
    return false;
  }

  const ClipperLib::Path& m_ring;
  Box m_box;
  double m_bandHeight = 0.0;
  std::vector<std::vector<uint32_t>> m_bands;  // per band, the edges (by start point) reaching into it
};

int LiesInside(const ClipperLib::Path& a, const RingReader& b)
{
  for (const ClipperLib::IntPoint& p : a)
  {
    const int at = b.Locate(static_cast<double>(p.X), static_cast<double>(p.Y));
    if (at >= 0)
      return at;
  }
  const size_t n = a.size();
  for (size_t i = 0; i < n; ++i)
  {
    const ClipperLib::IntPoint& p = a[i];
    const ClipperLib::IntPoint& q = a[(i + 1) % n];
    const int at = b.Locate(0.5 * (static_cast<double>(p.X) + static_cast<double>(q.X)),
                            0.5 * (static_cast<double>(p.Y) + static_cast<double>(q.Y)));
    if (at >= 0)
      return at;
  }
  // Every side of `a` runs along `b`: points within `a`, clear of its sides, the centres of the
  // triangles of a fan from its first corner (a few of them, spread over the ring).
  if (n < 3)
    return -1;
  const RingReader own(a);
  const size_t step = std::max<size_t>(1, (n - 2) / kInnerPointTries);
  for (size_t i = 1; i + 1 < n; i += step)
  {
    const double x =
        (static_cast<double>(a[0].X) + static_cast<double>(a[i].X) + static_cast<double>(a[i + 1].X)) / 3.0;
    const double y =
        (static_cast<double>(a[0].Y) + static_cast<double>(a[i].Y) + static_cast<double>(a[i + 1].Y)) / 3.0;
    if (own.Locate(x, y) != 1)
      continue;
    const int at = b.Locate(x, y);
    if (at >= 0)
      return at;
  }
  return -1;
}

// For every ring, the rings whose boxes may hold its box (each ring's own index left out):
// every pair when there are few rings, else those whose boxes cover the cell of a grid over all
// boxes in which its box's first corner lies.
class HolderCandidates
{
public:
  explicit HolderCandidates(const std::vector<Box>& boxes) : m_boxes(boxes)
  {
    const size_t n = boxes.size();
    if (n <= kGriddedRingCount || n == 0)
      return;
    m_extent = boxes[0];
    for (const Box& b : boxes)
    {
      m_extent.left = std::min(m_extent.left, b.left);
      m_extent.top = std::min(m_extent.top, b.top);
      m_extent.right = std::max(m_extent.right, b.right);
      m_extent.bottom = std::max(m_extent.bottom, b.bottom);
    }
    m_side = static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(n))));
    m_cellWidth = (m_extent.right - m_extent.left + 2.0 * kRingNestingTolerance) / static_cast<double>(m_side);
    m_cellHeight = (m_extent.bottom - m_extent.top + 2.0 * kRingNestingTolerance) / static_cast<double>(m_side);
    if (!(m_cellWidth > 0.0) || !(m_cellHeight > 0.0))
      return;
    m_cells.resize(m_side * m_side);
    for (size_t i = 0; i < n; ++i)
    {
      const Box& b = boxes[i];
      const size_t c0 = Column(b.left - kRingNestingTolerance), c1 = Column(b.right + kRingNestingTolerance);
      const size_t r0 = Row(b.top - kRingNestingTolerance), r1 = Row(b.bottom + kRingNestingTolerance);
      for (size_t r = r0; r <= r1; ++r)
        for (size_t c = c0; c <= c1; ++c)
          m_cells[r * m_side + c].push_back(static_cast<uint32_t>(i));
    }
  }

  template <typename Visit>
  void ForEach(size_t ring, Visit visit) const
  {
    const Box& box = m_boxes[ring];
    if (m_cells.empty())
    {
      for (size_t j = 0; j < m_boxes.size(); ++j)
        if (j != ring && BoxHolds(m_boxes[j], box))
          visit(j);
      return;
    }
    for (uint32_t j : m_cells[Row(box.top) * m_side + Column(box.left)])
      if (j != ring && BoxHolds(m_boxes[j], box))
        visit(j);
  }

private:
  size_t Index(double v, double origin, double step) const
  {
    const double at = std::floor((v - origin) / step);
    if (!(at > 0.0))
      return 0;
    return std::min(m_side - 1, static_cast<size_t>(at));
  }
  size_t Column(double x) const { return Index(x, m_extent.left - kRingNestingTolerance, m_cellWidth); }
  size_t Row(double y) const { return Index(y, m_extent.top - kRingNestingTolerance, m_cellHeight); }

  const std::vector<Box>& m_boxes;
  Box m_extent;
  size_t m_side = 0;
  double m_cellWidth = 0.0;
  double m_cellHeight = 0.0;
  std::vector<std::vector<uint32_t>> m_cells;
};

}  // namespace

int RingLiesInside(const ClipperLib::Path& a, const ClipperLib::Path& b)
{
  return LiesInside(a, RingReader(b));
}

bool OrientRingsByNesting(ClipperLib::Paths& rings)
{
  const size_t n = rings.size();
  if (n == 1 && !ClipperLib::Orientation(rings[0]))
    ClipperLib::ReversePath(rings[0]);
  if (n <= 1)
    return true;
  std::vector<Box> boxes(n);
  std::vector<double> areas(n);
  for (size_t i = 0; i < n; ++i)
  {
    boxes[i] = BoxOf(rings[i]);
    areas[i] = std::fabs(ClipperLib::Area(rings[i]));
  }
  const HolderCandidates candidates(boxes);
  std::vector<std::unique_ptr<RingReader>> readers(n);
  std::vector<char> outer(n, 1);
  bool sure = true;
  for (size_t i = 0; i < n; ++i)
  {
    // A ring without area covers nothing, whichever way it runs.
    if (areas[i] == 0.0)
      continue;
    candidates.ForEach(i, [&](size_t j) {
      // A ring holds only rings of less area than its own.
      if (areas[j] < areas[i])
        return;
      if (!readers[j])
        readers[j] = std::make_unique<RingReader>(rings[j]);
      const int inside = LiesInside(rings[i], *readers[j]);
      if (inside < 0)
        sure = false;
      else if (inside == 1)
        outer[i] = static_cast<char>(!outer[i]);
    });
  }
  ClipperLib::Paths ordered;
  ordered.reserve(n);
  for (int pass = 1; pass >= 0; --pass)
    for (size_t i = 0; i < n; ++i)
    {
      if (outer[i] != pass)
        continue;
      if (ClipperLib::Orientation(rings[i]) != (pass == 1))
        ClipperLib::ReversePath(rings[i]);
      ordered.push_back(std::move(rings[i]));
    }
  rings.swap(ordered);
  return sure;
}

// ---------------------------------------------------------------------------------------------
// Simple rings

namespace {

// Edges open at once past which IsSimpleRing gives up (and answers false): a ring with that many
// edges across one height is a tangle better left to Clipper.
constexpr size_t kSimpleRingMostOpenEdges = 48;

using Wide = __int128;

// The sign of the turn from a to b to c: 1 to the left, -1 to the right, 0 on one line. Exact:
// the products are taken in 128 bits.
int Turn(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, const ClipperLib::IntPoint& c)
{
  const Wide cross = static_cast<Wide>(b.X - a.X) * static_cast<Wide>(c.Y - a.Y) -
                     static_cast<Wide>(b.Y - a.Y) * static_cast<Wide>(c.X - a.X);
  return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
}

// p, on the line through a and b, lies within their box.
bool WithinBox(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, const ClipperLib::IntPoint& p)
{
  return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
         p.Y <= std::max(a.Y, b.Y);
}

// The closed segments ab and cd have a point in common.
bool SegmentsMeet(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b, const ClipperLib::IntPoint& c,
                  const ClipperLib::IntPoint& d)
{
  const int abc = Turn(a, b, c), abd = Turn(a, b, d), cda = Turn(c, d, a), cdb = Turn(c, d, b);
  if (abc != abd && cda != cdb && abc != 0 && abd != 0 && cda != 0 && cdb != 0)
    return true;
  return (abc == 0 && WithinBox(a, b, c)) || (abd == 0 && WithinBox(a, b, d)) || (cda == 0 && WithinBox(c, d, a)) ||
         (cdb == 0 && WithinBox(c, d, b));
}

}  // namespace

bool IsSimpleRing(const ClipperLib::Path& ring)
{
  const size_t n = ring.size();
  if (n < 3)
    return false;
  Wide twiceArea = 0;
  for (size_t i = 0; i < n; ++i)
  {
    const ClipperLib::IntPoint& p = ring[i];
    const ClipperLib::IntPoint& q = ring[(i + 1) % n];
    if (p == q)
      return false;
    twiceArea += static_cast<Wide>(p.X) * static_cast<Wide>(q.Y) - static_cast<Wide>(q.X) * static_cast<Wide>(p.Y);
  }
  if (twiceArea == 0)
    return false;
  // Edge i runs from point i to point i + 1. The edges are taken by their lowest y; each one is
  // held against the edges still open at that height (those reaching it or beyond).
  auto low = [&ring, n](size_t i) { return std::min(ring[i].Y, ring[(i + 1) % n].Y); };
  auto high = [&ring, n](size_t i) { return std::max(ring[i].Y, ring[(i + 1) % n].Y); };
  std::vector<uint32_t> order(n);
  for (size_t i = 0; i < n; ++i)
    order[i] = static_cast<uint32_t>(i);
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return low(a) < low(b); });
  std::vector<uint32_t> open;
  for (const uint32_t e : order)
  {
    const ClipperLib::cInt y = low(e);
    open.erase(std::remove_if(open.begin(), open.end(), [&](uint32_t o) { return high(o) < y; }), open.end());
    const ClipperLib::IntPoint& a = ring[e];
    const ClipperLib::IntPoint& b = ring[(e + 1) % n];
    for (const uint32_t o : open)
    {
      const ClipperLib::IntPoint& c = ring[o];
      const ClipperLib::IntPoint& d = ring[(o + 1) % n];
      if (std::max(a.X, b.X) < std::min(c.X, d.X) || std::max(c.X, d.X) < std::min(a.X, b.X))
        continue;
      // Neighbouring edges share their common point. Two that fold back along each other lay the
      // far end of one on the other, where the edge after it (or before) meets that other: a
      // pair of edges that are not neighbours, unless the ring is a triangle, which then has no
      // area.
      if ((o + 1) % n == e || (e + 1) % n == o)
        continue;
      if (SegmentsMeet(a, b, c, d))
        return false;
    }
    if (open.size() >= kSimpleRingMostOpenEdges)
      return false;
    open.push_back(e);
  }
  return true;
}
