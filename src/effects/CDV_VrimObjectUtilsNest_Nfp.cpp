// No-fit polygons: the table key, the rectangle and Minkowski builders and the filing of one pair.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "document/CDV_VrimObjectGlobals.h"
#include "effects/CDV_VrimObjectUtilsNest.h"

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;

void DeleteAll(std::vector<Part*>& polygons)
{
    for (Part* p : polygons)
        delete p;
    polygons.clear();
}

using NfpInt = ClipperLib::cInt;

// Twice the signed area of the triangle o, a, b (positive for a left turn).
__int128 NfpTurn(const ClipperLib::IntPoint& o, const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b)
{
    return static_cast<__int128>(a.X - o.X) * (b.Y - o.Y) - static_cast<__int128>(a.Y - o.Y) * (b.X - o.X);
}

// The path with repeated and collinear points dropped, turned counter-clockwise (positive
// Clipper area) and started at its lowest point (smallest y, then smallest x). False when the
// path is not a convex polygon that winds once.
bool NfpConvexRing(const ClipperLib::Path& in, ClipperLib::Path& out)
{
    out.clear();
    for (const ClipperLib::IntPoint& p : in)
        if (out.empty() || !(out.back() == p))
            out.push_back(p);
    while (out.size() > 1 && out.back() == out.front())
        out.pop_back();
    if (out.size() < 3)
        return false;
    if (ClipperLib::Area(out) < 0.0)
        std::reverse(out.begin(), out.end());
    // Drop collinear points until every corner turns left; a right turn is not convex.
    bool changed = true;
    while (changed && out.size() >= 3)
    {
        changed = false;
        for (size_t i = 0; i < out.size() && out.size() >= 3; ++i)
        {
            const size_t n = out.size();
            const __int128 turn = NfpTurn(out[(i + n - 1) % n], out[i], out[(i + 1) % n]);
            if (turn < 0)
                return false;
            if (turn == 0)
            {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                --i;
            }
        }
    }
    if (out.size() < 3)
        return false;
    // Left turns everywhere still allow a ring that winds twice: the edge directions must change
    // the sign of their x component at most twice around the ring.
    int signChanges = 0;
    int lastSign = 0;
    for (size_t i = 0; i <= out.size(); ++i)
    {
        const ClipperLib::IntPoint& a = out[i % out.size()];
        const ClipperLib::IntPoint& b = out[(i + 1) % out.size()];
        const int sign = b.X > a.X ? 1 : (b.X < a.X ? -1 : 0);
        if (sign == 0)
            continue;
        if (lastSign != 0 && sign != lastSign)
            ++signChanges;
        lastSign = sign;
    }
    if (signChanges > 2)
        return false;
    const auto lowest = std::min_element(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    });
    std::rotate(out.begin(), lowest, out.end());
    return true;
}

// Dents this deep or less are taken for rounding. Hull points on whole
// document units and the integer conversion (which rounds negative values toward zero) leave
// small steps where the points of a convex outline are nearly in line; filling them moves the
// outline by no more than this.
constexpr double kNfpRoundingDentInches = 0.01;

// The convex hull of the path, counter-clockwise from its lowest point, when no point of the
// path lies deeper inside it than a rounding dent; false otherwise.
bool NfpNearlyConvexRing(const ClipperLib::Path& in, ClipperLib::Path& out)
{
    ClipperLib::Path points = in;
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return false;
    // Monotone chain over (y, x) order: the right side going up, then the left side coming down.
    ClipperLib::Path hull;
    for (int pass = 0; pass < 2; ++pass)
    {
        const size_t start = hull.size();
        for (size_t k = 0; k < points.size(); ++k)
        {
            const ClipperLib::IntPoint& p = pass == 0 ? points[k] : points[points.size() - 1 - k];
            while (hull.size() >= start + 2 && NfpTurn(hull[hull.size() - 2], hull.back(), p) <= 0)
                hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
    }
    if (hull.size() < 3)
        return false;
    // Every point of the path within the dent depth of the hull's boundary.
    const double dentDepth = kNfpRoundingDentInches * g_dUnitsPerInch * kNestClipperScale;
    for (const ClipperLib::IntPoint& p : in)
    {
        double nearest = -1.0;
        for (size_t k = 0; k < hull.size(); ++k)
        {
            const ClipperLib::IntPoint& a = hull[k];
            const ClipperLib::IntPoint& b = hull[(k + 1) % hull.size()];
            const double length = std::hypot(static_cast<double>(b.X - a.X), static_cast<double>(b.Y - a.Y));
            const double depth = static_cast<double>(NfpTurn(a, b, p)) / length;
            if (nearest < 0.0 || depth < nearest)
                nearest = depth;
        }
        if (nearest > dentDepth)
            return false;
    }
    out = std::move(hull);
    return true;
}

// The Minkowski sum of two convex rings from NfpConvexRing, by merging their edges in angle
// order: linear in the number of points. Collinear points of the sum are dropped, as Clipper's
// union drops them.
ClipperLib::Path NfpConvexSum(const ClipperLib::Path& p, const ClipperLib::Path& q)
{
    ClipperLib::Path sum;
    const size_t n = p.size();
    const size_t m = q.size();
    size_t i = 0;
    size_t j = 0;
    sum.reserve(n + m);
    while (i < n || j < m)
    {
        const ClipperLib::IntPoint& a = p[i % n];
        const ClipperLib::IntPoint& b = q[j % m];
        sum.emplace_back(a.X + b.X, a.Y + b.Y);
        const ClipperLib::IntPoint& a1 = p[(i + 1) % n];
        const ClipperLib::IntPoint& b1 = q[(j + 1) % m];
        const __int128 cross = static_cast<__int128>(a1.X - a.X) * (b1.Y - b.Y) -
                               static_cast<__int128>(a1.Y - a.Y) * (b1.X - b.X);
        if (j >= m || (i < n && cross > 0))
            ++i;
        else if (i >= n || cross < 0)
            ++j;
        else
        {
            ++i;
            ++j;
        }
    }
    ClipperLib::Path clean;
    clean.reserve(sum.size());
    for (size_t k = 0; k < sum.size(); ++k)
    {
        const size_t s = sum.size();
        if (NfpTurn(sum[(k + s - 1) % s], sum[k], sum[(k + 1) % s]) != 0)
            clean.push_back(sum[k]);
    }
    return clean;
}

// A ring prepared for the convolution: repeated points dropped, counter-clockwise, with its edge
// vectors and the sign of the turn at each point (1 left, -1 right, 0 straight on).
struct NfpConvolutionRing
{
    ClipperLib::Path points;
    std::vector<ClipperLib::IntPoint> edges;  // edges[i] runs from points[i] to points[i + 1]
    std::vector<int> turns;                   // turns[i] at points[i], from edges[i - 1] to edges[i]
};

// Coordinates up to this size keep every cross product of two edge vectors within 64 bits.
constexpr NfpInt kNfpConvolutionRange = NfpInt(1) << 28;

int64_t NfpCross(const ClipperLib::IntPoint& u, const ClipperLib::IntPoint& v)
{
    return u.X * v.Y - u.Y * v.X;
}

bool NfpSameDirection(const ClipperLib::IntPoint& u, const ClipperLib::IntPoint& v)
{
    return NfpCross(u, v) == 0 && u.X * v.X + u.Y * v.Y > 0;
}

// The direction d strictly inside the counter-clockwise turn from u to v (less than half a turn).
bool NfpStrictlyBetween(const ClipperLib::IntPoint& u, const ClipperLib::IntPoint& d, const ClipperLib::IntPoint& v)
{
    return NfpCross(u, d) > 0 && NfpCross(d, v) > 0;
}

// False when the ring cannot be convolved safely: fewer than three points, coordinates out of
// range, a point where the ring turns straight back, no area, or a ring that does not turn round
// exactly once.
bool NfpPrepareConvolutionRing(const ClipperLib::Path& in, NfpConvolutionRing& ring)
{
    ClipperLib::Path& out = ring.points;
    out.clear();
    for (const ClipperLib::IntPoint& p : in)
    {
        if (p.X > kNfpConvolutionRange || p.X < -kNfpConvolutionRange || p.Y > kNfpConvolutionRange ||
            p.Y < -kNfpConvolutionRange)
            return false;
        if (out.empty() || !(out.back() == p))
            out.push_back(p);
    }
    while (out.size() > 1 && out.back() == out.front())
        out.pop_back();
    const size_t n = out.size();
    if (n < 3)
        return false;
    const double area = ClipperLib::Area(out);
    if (area == 0.0)
        return false;
    if (area < 0.0)
        std::reverse(out.begin(), out.end());
    ring.edges.resize(n);
    for (size_t i = 0; i < n; ++i)
        ring.edges[i] = ClipperLib::IntPoint(out[(i + 1) % n].X - out[i].X, out[(i + 1) % n].Y - out[i].Y);
    ring.turns.resize(n);
    double turning = 0.0;
    for (size_t i = 0; i < n; ++i)
    {
        const ClipperLib::IntPoint& u = ring.edges[(i + n - 1) % n];
        const ClipperLib::IntPoint& v = ring.edges[i];
        const int64_t cross = NfpCross(u, v);
        const int64_t dot = u.X * v.X + u.Y * v.Y;
        if (cross == 0 && dot < 0)
            return false;
        ring.turns[i] = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        turning += std::atan2(static_cast<double>(cross), static_cast<double>(dot));
    }
    return std::fabs(turning - 2.0 * 3.141592653589793) < 1.0;
}

// Adds the convolution segments at the corners of one ring: at each corner that turns, the
// edges of the other ring whose direction lies within the corner's turn (taken counter-clockwise
// from its smaller end), each as its two end points moved by the corner. A direction equal to
// that first end counts when firstIncluded, one equal to the last end otherwise.
struct NfpSegment
{
    ClipperLib::IntPoint a;
    ClipperLib::IntPoint b;
};

void NfpEdgesAtCorners(const NfpConvolutionRing& corners, const NfpConvolutionRing& other, bool firstIncluded,
                       std::vector<NfpSegment>& segments)
{
    const size_t n = corners.points.size();
    const size_t m = other.points.size();
    for (size_t i = 0; i < n; ++i)
    {
        if (corners.turns[i] == 0)
            continue;
        // The turn runs counter-clockwise from `from` to `to` (backward at a right turn).
        const bool left = corners.turns[i] > 0;
        const ClipperLib::IntPoint& from = left ? corners.edges[(i + n - 1) % n] : corners.edges[i];
        const ClipperLib::IntPoint& to = left ? corners.edges[i] : corners.edges[(i + n - 1) % n];
        const ClipperLib::IntPoint& end = firstIncluded ? from : to;
        const ClipperLib::IntPoint& c = corners.points[i];
        for (size_t j = 0; j < m; ++j)
        {
            const ClipperLib::IntPoint& d = other.edges[j];
            if (!NfpStrictlyBetween(from, d, to) && !NfpSameDirection(end, d))
                continue;
            const ClipperLib::IntPoint& a = other.points[j];
            const ClipperLib::IntPoint& b = other.points[(j + 1) % m];
            segments.push_back({ClipperLib::IntPoint(c.X + a.X, c.Y + a.Y), ClipperLib::IntPoint(c.X + b.X, c.Y + b.Y)});
        }
    }
}

// The segments of the convolution of two rings, each as its two end points. The outer boundary
// of the Minkowski sum lies on these segments. Where an edge of q has the direction of an edge
// of p, q counts as turned a little further counter-clockwise.
void NfpConvolutionSegments(const NfpConvolutionRing& p, const NfpConvolutionRing& q,
                            std::vector<NfpSegment>& segments)
{
    NfpEdgesAtCorners(p, q, true, segments);
    NfpEdgesAtCorners(q, p, false, segments);
}

// Segments filed in the square cells of a grid that their box, grown by the reach, touches.
class NfpSegmentGrid
{
public:
    NfpSegmentGrid(const std::vector<NfpSegment>& segments, NfpInt reach) : m_segments(segments), m_reach(reach)
    {
        if (segments.empty())
            return;
        m_minX = m_maxX = segments.front().a.X;
        m_minY = m_maxY = segments.front().a.Y;
        for (const NfpSegment& segment : segments)
            for (const ClipperLib::IntPoint& p : {segment.a, segment.b})
            {
                m_minX = std::min(m_minX, p.X);
                m_maxX = std::max(m_maxX, p.X);
                m_minY = std::min(m_minY, p.Y);
                m_maxY = std::max(m_maxY, p.Y);
            }
        m_minX -= reach;
        m_minY -= reach;
        m_maxX += reach;
        m_maxY += reach;
        // At most about 48 cells a side.
        m_cell = std::max<NfpInt>(32, std::max(m_maxX - m_minX, m_maxY - m_minY) / 48 + 1);
        m_columns = static_cast<size_t>((m_maxX - m_minX) / m_cell + 1);
        const size_t rows = static_cast<size_t>((m_maxY - m_minY) / m_cell + 1);
        m_start.assign(m_columns * rows + 1, 0);
        // Counted first, then filed.
        for (int pass = 0; pass < 2; ++pass)
        {
            std::vector<uint32_t> next;
            if (pass == 1)
            {
                for (size_t c = 1; c < m_start.size(); ++c)
                    m_start[c] += m_start[c - 1];
                m_items.resize(m_start.back());
                next.assign(m_start.begin(), m_start.end() - 1);
            }
            for (size_t k = 0; k < segments.size(); ++k)
            {
                const NfpSegment& segment = segments[k];
                const size_t x0 = Column(std::min(segment.a.X, segment.b.X) - reach);
                const size_t x1 = Column(std::max(segment.a.X, segment.b.X) + reach);
                const size_t y0 = Row(std::min(segment.a.Y, segment.b.Y) - reach);
                const size_t y1 = Row(std::max(segment.a.Y, segment.b.Y) + reach);
                for (size_t y = y0; y <= y1; ++y)
                    for (size_t x = x0; x <= x1; ++x)
                    {
                        const size_t cell = y * m_columns + x;
                        if (pass == 0)
                            ++m_start[cell + 1];
                        else
                            m_items[next[cell]++] = static_cast<uint32_t>(k);
                    }
            }
        }
    }

    // True when a segment passes within the reach of the point.
    bool Near(const ClipperLib::IntPoint& p) const
    {
        return ForEachNear(p, [](size_t) { return true; });
    }

    // Calls visit(k) for each segment k within the reach of the point until it answers true;
    // answers whether it did.
    template <typename Visit>
    bool ForEachNear(const ClipperLib::IntPoint& p, Visit visit) const
    {
        if (m_start.empty() || p.X < m_minX || p.X > m_maxX || p.Y < m_minY || p.Y > m_maxY)
            return false;
        const size_t cell = Row(p.Y) * m_columns + Column(p.X);
        const double reach2 = static_cast<double>(m_reach) * static_cast<double>(m_reach);
        for (uint32_t i = m_start[cell]; i < m_start[cell + 1]; ++i)
        {
            const uint32_t k = m_items[i];
            const ClipperLib::IntPoint& a = m_segments[k].a;
            const ClipperLib::IntPoint& b = m_segments[k].b;
            const double dx = static_cast<double>(b.X - a.X);
            const double dy = static_cast<double>(b.Y - a.Y);
            const double px = static_cast<double>(p.X - a.X);
            const double py = static_cast<double>(p.Y - a.Y);
            const double length2 = dx * dx + dy * dy;
            const double t = length2 > 0.0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
            const double ex = px - t * dx;
            const double ey = py - t * dy;
            if (ex * ex + ey * ey <= reach2 && visit(static_cast<size_t>(k)))
                return true;
        }
        return false;
    }

private:
    size_t Column(NfpInt x) const { return static_cast<size_t>((std::clamp(x, m_minX, m_maxX) - m_minX) / m_cell); }
    size_t Row(NfpInt y) const { return static_cast<size_t>((std::clamp(y, m_minY, m_maxY) - m_minY) / m_cell); }

    const std::vector<NfpSegment>& m_segments;
    NfpInt m_reach;
    NfpInt m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
    NfpInt m_cell = 1;
    size_t m_columns = 0;
    std::vector<uint32_t> m_start;  // cell c holds m_items[m_start[c]] up to m_items[m_start[c + 1]]
    std::vector<uint32_t> m_items;
};

// Edge-pair quadrilaterals with a corner this close to the convolution (scaled units) take part
// in the union.
constexpr NfpInt kNfpConvolutionReach = 40;

// The Minkowski sum of the two paths as Clipper's MinkowskiSum makes it (the union of the
// quadrilaterals that every edge of the path sweeps along every edge of the pattern), with only
// the quadrilaterals near the convolution in the union. The outer boundary lies on the
// convolution, so it stays as it is; the quadrilaterals deep inside only cost time. So that
// Clipper rounds crossings near the boundary as it does with all of them, a strip far to the
// right carries a corner at the height of every quadrilateral corner, and is dropped from the
// result. False when the paths are not fit for it (the caller then asks Clipper for the sum).
bool NfpConvolutionSum(const ClipperLib::Path& pattern, const ClipperLib::Path& path, ClipperLib::Paths& solution)
{
    NfpConvolutionRing p;
    NfpConvolutionRing q;
    if (!NfpPrepareConvolutionRing(pattern, p) || !NfpPrepareConvolutionRing(path, q))
        return false;
    std::vector<NfpSegment> segments;
    segments.reserve(2 * (p.points.size() + q.points.size()));
    NfpConvolutionSegments(p, q, segments);
    if (segments.empty())
        return false;
    const size_t n = pattern.size();
    const size_t m = path.size();
    auto corner = [&pattern, &path, n, m](size_t i, size_t j) {
        return ClipperLib::IntPoint(path[i % m].X + pattern[j % n].X, path[i % m].Y + pattern[j % n].Y);
    };
    // Corner (i, j) is path[i] + pattern[j], as in Clipper; near when within the reach of a
    // convolution segment.
    const NfpSegmentGrid grid(segments, kNfpConvolutionReach);
    std::vector<uint8_t> near(n * m, 0);
    NfpInt left = corner(0, 0).X;
    NfpInt right = left;
    NfpInt top = corner(0, 0).Y;
    NfpInt bottom = top;
    for (size_t i = 0; i < m; ++i)
        for (size_t j = 0; j < n; ++j)
        {
            const ClipperLib::IntPoint c = corner(i, j);
            near[i * n + j] = grid.Near(c) ? 1 : 0;
            left = std::min(left, c.X);
            right = std::max(right, c.X);
            top = std::min(top, c.Y);
            bottom = std::max(bottom, c.Y);
        }
    // Quadrilateral sides that pass near an end of a convolution segment without a corner near
    // it: nearPatternEdge[i * n + j] for pattern edge j at path point i, nearPathEdge[i * n + j]
    // for path edge i at pattern point j.
    std::vector<NfpSegment> patternEdges(n);
    std::vector<NfpSegment> pathEdges(m);
    for (size_t j = 0; j < n; ++j)
        patternEdges[j] = {pattern[j], pattern[(j + 1) % n]};
    for (size_t i = 0; i < m; ++i)
        pathEdges[i] = {path[i], path[(i + 1) % m]};
    const NfpSegmentGrid patternGrid(patternEdges, kNfpConvolutionReach);
    const NfpSegmentGrid pathGrid(pathEdges, kNfpConvolutionReach);
    std::vector<uint8_t> nearPatternEdge(n * m, 0);
    std::vector<uint8_t> nearPathEdge(n * m, 0);
    ClipperLib::Path ends;
    ends.reserve(2 * segments.size());
    for (const NfpSegment& segment : segments)
    {
        ends.push_back(segment.a);
        ends.push_back(segment.b);
    }
    std::sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    for (const ClipperLib::IntPoint& c : ends)
    {
        for (size_t i = 0; i < m; ++i)
            patternGrid.ForEachNear(ClipperLib::IntPoint(c.X - path[i].X, c.Y - path[i].Y), [&](size_t j) {
                nearPatternEdge[i * n + j] = 1;
                return false;
            });
        for (size_t j = 0; j < n; ++j)
            pathGrid.ForEachNear(ClipperLib::IntPoint(c.X - pattern[j].X, c.Y - pattern[j].Y), [&](size_t i) {
                nearPathEdge[i * n + j] = 1;
                return false;
            });
    }
    // Every height a corner has, lowest first.
    std::vector<NfpInt> heights;
    if (bottom - top < static_cast<NfpInt>(16 * n * m))
    {
        std::vector<uint8_t> used(static_cast<size_t>(bottom - top) + 1, 0);
        for (size_t i = 0; i < m; ++i)
            for (size_t j = 0; j < n; ++j)
                used[static_cast<size_t>(path[i].Y + pattern[j].Y - top)] = 1;
        for (size_t y = 0; y < used.size(); ++y)
            if (used[y])
                heights.push_back(top + static_cast<NfpInt>(y));
    }
    else
    {
        for (size_t i = 0; i < m; ++i)
            for (size_t j = 0; j < n; ++j)
                heights.push_back(path[i].Y + pattern[j].Y);
        std::sort(heights.begin(), heights.end());
        heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    }
    if (heights.size() < 2)
        return false;
    try
    {
        ClipperLib::Clipper clipper;
        ClipperLib::Path quad(4);
        for (size_t i = 0; i < m; ++i)
            for (size_t j = 0; j < n; ++j)
            {
                const size_t i1 = (i + 1) % m;
                const size_t j1 = (j + 1) % n;
                if (!near[i * n + j] && !near[i1 * n + j] && !near[i1 * n + j1] && !near[i * n + j1] &&
                    !nearPatternEdge[i * n + j] && !nearPatternEdge[i1 * n + j] && !nearPathEdge[i * n + j] &&
                    !nearPathEdge[i * n + j1])
                    continue;
                quad[0] = corner(i, j);
                quad[1] = corner(i + 1, j);
                quad[2] = corner(i + 1, j + 1);
                quad[3] = corner(i, j + 1);
                if (!ClipperLib::Orientation(quad))
                    ClipperLib::ReversePath(quad);
                clipper.AddPath(quad, ClipperLib::ptSubject, true);
            }
        const NfpInt stripLeft = right + 1000;
        ClipperLib::Path strip;
        strip.reserve(heights.size() + 2);
        for (size_t k = 0; k < heights.size(); ++k)
            strip.emplace_back(stripLeft + static_cast<NfpInt>(k % 2) * 3, heights[k]);
        strip.emplace_back(stripLeft + 10, heights.back());
        strip.emplace_back(stripLeft + 10, heights.front());
        clipper.AddPath(strip, ClipperLib::ptSubject, true);
        if (!clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
            return false;
    }
    catch (...)
    {
        solution.clear();
        return false;
    }
    solution.erase(std::remove_if(solution.begin(), solution.end(),
                                  [right](const ClipperLib::Path& ring) {
                                      return ring.empty() || ring.front().X > right;
                                  }),
                   solution.end());
    return !solution.empty();
}

// The two paths whose sum is the outer no-fit polygon of b around a: a's outline and b's
// outline turned through half a turn, both scaled.
void NfpSumPaths(const Part& a, const Part& b, ClipperLib::Path& pattern, ClipperLib::Path& path)
{
    a.ToClipperPath(pattern, true);
    b.ToClipperPath(path, true);
    for (ClipperLib::IntPoint& p : path)
    {
        p.X = -p.X;
        p.Y = -p.Y;
    }
}

}  // namespace

void NestNfpKey::Set(int64_t a, int64_t b, int inside, double aRotation, double bRotation)
{
    m_nA = a;
    m_nB = b;
    m_bInside = inside;
    m_dARotation = aRotation;
    m_dBRotation = bRotation;
}

std::string NestNfpKey::ToString() const
{
    return CDV_VrimObjectUtilsNest::FormatNfpKey(m_nA, m_nB, m_bInside, m_dARotation, m_dBRotation);
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::RectangleNfp(const Part& a, const Part& b)
{
    std::vector<Part*> result;
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!bOutline || bOutline->empty())
        return result;
    double aMinX, aMaxX, aMinY, aMaxY, bMinX, bMaxX, bMinY, bMaxY;
    a.GetExtents(aMinX, aMaxX, aMinY, aMaxY);
    b.GetExtents(bMinX, bMaxX, bMinY, bMaxY);
    if (bMaxX - bMinX > aMaxX - aMinX || bMaxY - bMinY > aMaxY - aMinY)
        return result;
    const CDV_VrimNestPoint& b0 = bOutline->front();
    auto* nfp = new Part();
    nfp->AddPointList();
    nfp->AddOutlinePoint(aMinX - bMinX + b0.x, aMinY - bMinY + b0.y);
    nfp->AddOutlinePoint(aMaxX - bMaxX + b0.x, aMinY - bMinY + b0.y);
    nfp->AddOutlinePoint(aMaxX - bMaxX + b0.x, aMaxY - bMaxY + b0.y);
    nfp->AddOutlinePoint(aMinX - bMinX + b0.x, aMaxY - bMaxY + b0.y);
    result.push_back(nfp);
    return result;
}

bool CDV_VrimObjectUtilsNest_ObjectClipper::MinkowskiSolution(const Part& a, const Part& b, bool linearWhenConvex,
                                                              bool fillDents, bool convolution,
                                                              ClipperLib::Paths& solution)
{
    solution.clear();
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!bOutline || bOutline->empty() || !a.GetOutline() || a.GetOutline()->empty())
        return false;
    ClipperLib::Path pattern;
    ClipperLib::Path path;
    NfpSumPaths(a, b, pattern, path);
    ClipperLib::Path convexA;
    ClipperLib::Path convexB;
    auto convexRing = [fillDents](const ClipperLib::Path& in, ClipperLib::Path& ring) {
        return NfpConvexRing(in, ring) || (fillDents && NfpNearlyConvexRing(in, ring));
    };
    if (linearWhenConvex && convexRing(pattern, convexA) && convexRing(path, convexB))
    {
        solution.push_back(NfpConvexSum(convexA, convexB));
        return true;
    }
    if (convolution && NfpConvolutionSum(pattern, path, solution))
        return true;
    solution.clear();
    try
    {
        ClipperLib::MinkowskiSum(pattern, path, solution, true);
    }
    catch (...)
    {
        solution.clear();
        return false;
    }
    return true;
}

bool CDV_VrimObjectUtilsNest_ObjectClipper::ConvolutionSolution(const Part& a, const Part& b,
                                                                ClipperLib::Paths& solution)
{
    solution.clear();
    if (!a.GetOutline() || !b.GetOutline())
        return false;
    ClipperLib::Path pattern;
    ClipperLib::Path path;
    NfpSumPaths(a, b, pattern, path);
    if (NfpConvolutionSum(pattern, path, solution))
        return true;
    solution.clear();
    return false;
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::NfpFromSolution(const ClipperLib::Paths& solution,
                                                                           const Part& b)
{
    std::vector<Part*> result;
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!bOutline || bOutline->empty())
        return result;
    std::unique_ptr<Part> best;
    double bestArea = 0.0;
    for (const ClipperLib::Path& s : solution)
    {
        auto candidate = std::make_unique<Part>();
        candidate->SetFromClipperPath(s);
        const double area = candidate->GetArea();
        if (!best || area < bestArea)
        {
            bestArea = area;
            best = std::move(candidate);
        }
    }
    if (!best)
        return result;
    best->Translate(bOutline->front().x, bOutline->front().y);
    result.push_back(best.release());
    return result;
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::MinkowskiNfp(const Part& a, const Part& b,
                                                                        bool linearWhenConvex, bool fillDents,
                                                                        bool convolution)
{
    ClipperLib::Paths solution;
    if (!MinkowskiSolution(a, b, linearWhenConvex, fillDents, convolution, solution))
        return {};
    return NfpFromSolution(solution, b);
}

std::vector<Part*> CDV_VrimObjectUtilsNest_ObjectClipper::OrbitNfp(const Part& a, const Part& b, bool inside,
                                                                    bool searchEdges)
{
    std::vector<Part*> result;
    const CDV_VrimNestPolygon* aOutline = a.GetOutline();
    const CDV_VrimNestPolygon* bOutline = b.GetOutline();
    if (!aOutline || !bOutline || aOutline->size() < 3 || bOutline->size() < 3)
        return result;
    if (!inside)
        return MinkowskiNfp(a, b);
    double aMinX, aMaxX, aMinY, aMaxY, bMinX, bMaxX, bMinY, bMaxY;
    a.GetExtents(aMinX, aMaxX, aMinY, aMaxY);
    b.GetExtents(bMinX, bMaxX, bMinY, bMaxY);
    // Only a part no larger than the sheet can lie within it; the band test below cannot tell a
    // part inside the sheet from a part around it.
    if (bMaxX - bMinX > aMaxX - aMinX || bMaxY - bMinY > aMaxY - aMinY)
        return result;
    ClipperLib::Path sheet;
    ClipperLib::Path pattern;
    a.ToClipperPath(sheet, true);
    b.ToClipperPath(pattern, true);
    const ClipperLib::IntPoint first = pattern.front();
    // -b moved so that its first point is the origin: sums are then positions of that point.
    for (ClipperLib::IntPoint& p : pattern)
    {
        p.X = first.X - p.X;
        p.Y = first.Y - p.Y;
    }
    ClipperLib::Paths band;
    ClipperLib::Paths region;
    try
    {
        ClipperLib::MinkowskiSum(pattern, sheet, band, true);
        ClipperLib::Clipper clipper;
        clipper.AddPath(sheet, ClipperLib::ptSubject, true);
        clipper.AddPaths(band, ClipperLib::ptClip, true);
        if (!clipper.Execute(ClipperLib::ctDifference, region, ClipperLib::pftNonZero, ClipperLib::pftNonZero))
            return result;
    }
    catch (...)
    {
        return result;
    }
    for (const ClipperLib::Path& path : region)
    {
        if (path.size() < 3)
            continue;
        auto nfp = std::make_unique<Part>();
        nfp->SetFromClipperPath(path);
        result.push_back(nfp.release());
    }
    if (!searchEdges && result.size() > 1)
    {
        auto largest = std::max_element(result.begin(), result.end(), [](const Part* x, const Part* y) {
            return std::fabs(x->GetArea()) < std::fabs(y->GetArea());
        });
        Part* keep = *largest;
        *largest = nullptr;
        DeleteAll(result);
        result.push_back(keep);
    }
    return result;
}

int CDV_VrimObjectUtilsNest_ObjectClipper::PointInPolygon(const Part* polygon, const CDV_VrimNestPoint& point)
{
    const CDV_VrimNestPolygon* outline = polygon ? polygon->GetOutline() : nullptr;
    if (!outline || outline->size() < 3)
        return -1;
    const double dx = polygon->m_dOffsetX;
    const double dy = polygon->m_dOffsetY;
    bool in = false;
    const size_t n = outline->size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
    {
        CDV_VrimNestPoint a = (*outline)[i];
        CDV_VrimNestPoint b = (*outline)[j];
        a.x += dx;
        a.y += dy;
        b.x += dx;
        b.y += dy;
        if (polygon->AlmostEqual(a.x, point.x, 0.0) && polygon->AlmostEqual(a.y, point.y, 0.0))
            return -1;
        if (polygon->OnSegment(a, b, point))
            return -1;
        if (polygon->AlmostEqual(a.x, b.x, 0.0) && polygon->AlmostEqual(a.y, b.y, 0.0))
            continue;
        const bool crosses = (a.y > point.y) != (b.y > point.y) &&
                             point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x;
        if (crosses)
            in = !in;
    }
    return in ? 1 : 0;
}

void CDV_VrimObjectUtilsNest::ClearNfpTable()
{
    for (auto& entry : m_nfpCache)
        DeleteAll(entry.second);
    m_nfpCache.clear();
}

void CDV_VrimObjectUtilsNest::ComputeNfp(const NestNfpPair& pair)
{
    if (!pair.m_pA || !pair.m_pB || !pair.m_pKey)
        return;
    const NestNfpKey& key = *pair.m_pKey;
    std::unique_ptr<Part> a(pair.m_pA->CopyRotated(key.m_dARotation));
    std::unique_ptr<Part> b(pair.m_pB->CopyRotated(key.m_dBRotation));
    ComputeTurnedNfp(key, a.get(), b.get());
}

bool CDV_VrimObjectUtilsNest::ComputeTurnedNfp(const NestNfpKey& key, const Part* a, const Part* b,
                                               const ClipperLib::Paths* solution)
{
    std::vector<Part*> polygons;
    if (key.m_bInside)
    {
        polygons = a->IsRectangle() ? Part::RectangleNfp(*a, *b) : Part::OrbitNfp(*a, *b, true, false);
    }
    else
    {
        polygons = solution ? Part::NfpFromSolution(*solution, *b)
                            : Part::MinkowskiNfp(*a, *b, m_bLinearConvexNfp, m_bFillRoundingDents, m_bConvolutionNfp);
        if (polygons.empty())
            return false;
        const double aArea = std::fabs(a->GetArea());
        for (const Part* p : polygons)
            if (std::fabs(p->GetArea()) < aArea)
            {
                DeleteAll(polygons);
                return false;
            }
    }
    for (Part* p : polygons)
        if (p->GetArea() > 0.0)
            p->Reverse();
    std::vector<Part*>& entry = m_nfpCache[key.ToString()];
    DeleteAll(entry);
    entry = std::move(polygons);
    return true;
}
