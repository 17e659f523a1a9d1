// Stroking the polyline of a LivarotPath: as rings of a Shape (plain or dashed) or piece by
// piece into a line raster.
//
// The stroke of a subpath is built from the two-sided joins and the caps of the corner
// builders. Its positive side (along the left normal n(a) = (-ay, ax) of the walking
// direction a) runs forwards, its negative side backwards, so that every outline is a ring
// with the inside of the stroke on its left.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/internal/LineRaster.h"
#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"

namespace {

constexpr double kSamePoint = 0.001;  // squared distance under which two points are one
constexpr double kShortDirection = 0.0001;
constexpr double kParallel = 0.0001;
constexpr double kStraightOn = 0.9999;

struct StrokeVertex
{
    LivarotPoint p;
    double halfWidth = 0.0;
};

bool Same(const LivarotPoint& a, const LivarotPoint& b)
{
    const LivarotPoint d = b - a;
    return Dot(d, d) <= kSamePoint;
}

LivarotPoint Normal(const LivarotPoint& v) { return LivarotPoint(-v.y, v.x); }

// Unit direction from a to b; a very short one is left as it is.
LivarotPoint Direction(const LivarotPoint& a, const LivarotPoint& b)
{
    const LivarotPoint d = b - a;
    const double l2 = Dot(d, d);
    if (l2 <= kShortDirection)
        return d;
    return d / std::sqrt(l2);
}

// Subpath ranges [first, end) of the point buffer, split at subpath-starting points.
std::vector<std::pair<int, int>> Subpaths(const LivarotPath& path)
{
    std::vector<std::pair<int, int>> out;
    const int n = path.PointCount();
    int first = 0;
    for (int i = 1; i <= n; i++) {
        if (i == n || path.Point(i).kind == kPolyStartPoint) {
            out.emplace_back(first, i);
            first = i;
        }
    }
    return out;
}

// The distinct vertices of one subpath: repeated points dropped and, for a ring, the points
// equal to the first at its end. False when fewer than two remain.
bool Vertices(const LivarotPath& path, int first, int end, bool closed, double halfWidth,
              std::vector<StrokeVertex>& out)
{
    out.clear();
    for (int i = first; i < end; i++) {
        const PolyPoint& pp = path.Point(i);
        const LivarotPoint p = pp.Point();
        if (!out.empty() && Same(out.back().p, p))
            continue;
        out.push_back({p, path.IsWeighted() ? halfWidth * pp.weight : halfWidth});
    }
    if (closed)
        while (out.size() > 1 && Same(out.back().p, out.front().p))
            out.pop_back();
    return out.size() >= 2;
}

// The open strip being built: the last point of its positive side and of its negative side.
struct Strip
{
    int positiveTail = -1;
    int negativeTail = -1;
};

// A two-sided join at vertex v whose two sides are chained onto the strip.
void JoinInto(Shape* shape, Strip& strip, int joinKind, const StrokeVertex& v,
              const LivarotPoint& a, const LivarotPoint& b, double miterLimit, double inLength,
              double outLength, int* firstPositive = nullptr, int* firstNegative = nullptr)
{
    int ps = -1, pe = -1, ns = -1, ne = -1;
    LivarotPath::AddStrokeJoin(shape, joinKind, ps, pe, ns, ne, v.halfWidth, v.p, a, b,
                               miterLimit, inLength, outLength);
    // A reversal crosses the stroke once for each side.
    if (ps >= 0 && ps != pe && ps == ne && pe == ns)
        shape->AddEdge(ps, pe);
    if (firstPositive != nullptr) {
        *firstPositive = ps;
        *firstNegative = ns;
    } else {
        shape->AddEdge(strip.positiveTail, ps);
        shape->AddEdge(ns, strip.negativeTail);
    }
    strip.positiveTail = pe;
    strip.negativeTail = ne;
}

// The cap at the start of an open stroke (d pointing back out of it).
void StartCap(Shape* shape, Strip& strip, int capKind, const StrokeVertex& v,
              const LivarotPoint& d)
{
    int left = -1, right = -1;
    LivarotPath::AddStrokeCap(shape, capKind, left, right, v.halfWidth, v.p, d);
    strip.positiveTail = left;
    strip.negativeTail = right;
}

// The cap at the end of an open stroke (d its direction there).
void EndCap(Shape* shape, Strip& strip, int capKind, const StrokeVertex& v, const LivarotPoint& d)
{
    int left = -1, right = -1;
    LivarotPath::AddStrokeCap(shape, capKind, left, right, v.halfWidth, v.p, d);
    shape->AddEdge(strip.positiveTail, right);
    shape->AddEdge(left, strip.negativeTail);
}

// A square end across the stroke at p, walking along a.
void StartSquare(Shape* shape, Strip& strip, const LivarotPoint& p, const LivarotPoint& a,
                 double h)
{
    const int positive = shape->AddPoint(p.x + h * Normal(a).x, p.y + h * Normal(a).y);
    const int negative = shape->AddPoint(p.x - h * Normal(a).x, p.y - h * Normal(a).y);
    shape->AddEdge(negative, positive);
    strip.positiveTail = positive;
    strip.negativeTail = negative;
}

void EndSquare(Shape* shape, Strip& strip, const LivarotPoint& p, const LivarotPoint& a, double h)
{
    const int positive = shape->AddPoint(p.x + h * Normal(a).x, p.y + h * Normal(a).y);
    const int negative = shape->AddPoint(p.x - h * Normal(a).x, p.y - h * Normal(a).y);
    shape->AddEdge(strip.positiveTail, positive);
    shape->AddEdge(positive, negative);
    shape->AddEdge(negative, strip.negativeTail);
}

void StrokeVertices(Shape* shape, const std::vector<StrokeVertex>& v, bool closed, int joinKind,
                    int capKind, double miterLimit)
{
    const int n = static_cast<int>(v.size());
    auto dir = [&](int i) { return Direction(v[static_cast<size_t>(i)].p, v[static_cast<size_t>((i + 1) % n)].p); };
    auto len = [&](int i) {
        return Length(v[static_cast<size_t>((i + 1) % n)].p - v[static_cast<size_t>(i)].p);
    };
    Strip strip;
    if (!closed) {
        StartCap(shape, strip, capKind, v[0], -dir(0));
        for (int i = 1; i + 1 < n; i++)
            JoinInto(shape, strip, joinKind, v[static_cast<size_t>(i)], dir(i - 1), dir(i),
                     miterLimit, len(i - 1), len(i));
        EndCap(shape, strip, capKind, v[static_cast<size_t>(n - 1)], dir(n - 2));
        return;
    }
    int firstPositive = -1, firstNegative = -1;
    JoinInto(shape, strip, joinKind, v[0], dir(n - 1), dir(0), miterLimit, len(n - 1), len(0),
             &firstPositive, &firstNegative);
    for (int i = 1; i < n; i++)
        JoinInto(shape, strip, joinKind, v[static_cast<size_t>(i)], dir(i - 1), dir(i), miterLimit,
                 len(i - 1), len(i));
    shape->AddEdge(strip.positiveTail, firstPositive);
    shape->AddEdge(firstNegative, strip.negativeTail);
}

// ---- dashes ----

// Walks a dash pattern along the centre line.
class DashCursor
{
public:
    DashCursor(const DashEntry* dashes, int count)
    {
        for (int i = 0; i < count; i++)
            if (dashes[i].length > 0.0)
                m_entries.push_back(dashes[i]);
        if (m_entries.empty()) {
            // No entry has a length: the first entry holds everywhere.
            m_fixed = true;
            m_gap = count > 0 && dashes[0].isGap;
            return;
        }
        m_gap = m_entries[0].isGap;
        m_remaining = m_entries[0].length;
    }

    bool InGap() const { return m_gap; }

    // Moves `distance` on; calls change(s) at each distance s from here where the walk goes
    // from a dash into a gap or back.
    template <class Change>
    void Advance(double distance, Change&& change)
    {
        if (m_fixed)
            return;
        double done = 0.0;
        while (m_remaining <= distance - done) {
            done += m_remaining;
            m_index = (m_index + 1) % m_entries.size();
            m_remaining = m_entries[m_index].length;
            if (m_entries[m_index].isGap != m_gap) {
                m_gap = m_entries[m_index].isGap;
                change(done);
            }
        }
        m_remaining -= distance - done;
    }

private:
    std::vector<DashEntry> m_entries;
    size_t m_index = 0;
    double m_remaining = 0.0;
    bool m_gap = false;
    bool m_fixed = false;
};

void DashVertices(Shape* shape, const std::vector<StrokeVertex>& v, bool closed, int joinKind,
                  int capKind, double miterLimit, DashCursor cursor)
{
    const int n = static_cast<int>(v.size());
    const int segments = closed ? n : n - 1;
    auto at = [&](int i) -> const StrokeVertex& { return v[static_cast<size_t>(i % n)]; };
    auto dir = [&](int i) { return Direction(at(i).p, at(i + 1).p); };
    auto len = [&](int i) { return Length(at(i + 1).p - at(i).p); };

    Strip strip;
    bool inDash = !cursor.InGap();
    bool joinedRing = false; // a ring whose first strip starts with the join at the first vertex
    int firstPositive = -1, firstNegative = -1;
    if (!closed) {
        if (inDash)
            StartCap(shape, strip, capKind, v[0], -dir(0));
    } else if (inDash) {
        double total = 0.0;
        for (int i = 0; i < segments; i++)
            total += len(i);
        DashCursor probe = cursor;
        probe.Advance(total, [](double) {});
        if (!probe.InGap()) {
            joinedRing = true;
            JoinInto(shape, strip, joinKind, v[0], dir(n - 1), dir(0), miterLimit, len(n - 1),
                     len(0), &firstPositive, &firstNegative);
        } else {
            StartSquare(shape, strip, v[0].p, dir(0), v[0].halfWidth);
        }
    }

    for (int i = 0; i < segments; i++) {
        const StrokeVertex& from = at(i);
        const StrokeVertex& to = at(i + 1);
        const double length = len(i);
        const LivarotPoint a = dir(i);
        cursor.Advance(length, [&](double s) {
            const double t = length > 0.0 ? s / length : 0.0;
            const LivarotPoint p = from.p + (to.p - from.p) * t;
            const double h = from.halfWidth + (to.halfWidth - from.halfWidth) * t;
            if (inDash)
                EndSquare(shape, strip, p, a, h);
            else
                StartSquare(shape, strip, p, a, h);
            inDash = !inDash;
        });
        const bool last = i + 1 == segments;
        if (!last) {
            if (inDash)
                JoinInto(shape, strip, joinKind, to, a, dir(i + 1), miterLimit, length, len(i + 1));
        } else if (!closed) {
            if (inDash)
                EndCap(shape, strip, capKind, to, a);
        } else if (inDash) {
            if (joinedRing) {
                shape->AddEdge(strip.positiveTail, firstPositive);
                shape->AddEdge(firstNegative, strip.negativeTail);
            } else {
                EndSquare(shape, strip, to.p, a, to.halfWidth);
            }
        } else if (joinedRing) {
            // The first strip began with the join; its start is left open by the gap.
            shape->AddEdge(firstNegative, firstPositive);
        }
    }
}

// The signed area of the shape's edges, positive when the inside lies on their left.
double LeftArea(const Shape& shape)
{
    double sum = 0.0;
    for (int i = 0; i < shape.EdgeCount(); i++) {
        const ShapeEdge& e = shape.Edge(i);
        if (e.start < 0 || e.end < 0)
            continue;
        const ShapePoint& a = shape.Point(e.start);
        const ShapePoint& b = shape.Point(e.end);
        sum += a.x * b.y - b.x * a.y;
    }
    return -sum / 2.0;
}

// Scans a finished piece into the raster, turned so that its inside lies on its left.
void ScanPiece(LineRaster* raster, Shape& piece)
{
    if (piece.PointCount() <= 2 || piece.EdgeCount() <= 1)
        return;
    if (LeftArea(piece) < 0.0)
        for (int i = 0; i < piece.EdgeCount(); i++)
            piece.ReverseEdge(i);
    piece.MarkReady();
    raster->ScanShape(&piece);
}

void RasterVertices(LineRaster* raster, const std::vector<StrokeVertex>& v, bool closed,
                    int joinKind, int capKind, double miterLimit)
{
    const int n = static_cast<int>(v.size());
    auto at = [&](int i) -> const StrokeVertex& { return v[static_cast<size_t>(i % n)]; };
    auto dir = [&](int i) { return Direction(at(i).p, at(i + 1).p); };
    Shape piece;
    auto cap = [&](const StrokeVertex& vertex, const LivarotPoint& d) {
        piece.Reset(8, 8);
        int left = -1, right = -1;
        LivarotPath::AddStrokeCap(&piece, capKind, left, right, vertex.halfWidth, vertex.p, d);
        piece.AddEdge(left, right);
        ScanPiece(raster, piece);
    };
    auto join = [&](const StrokeVertex& vertex, const LivarotPoint& a, const LivarotPoint& b) {
        const double c = Cross(a, b);
        if (std::fabs(c) < kParallel && Dot(a, b) > kStraightOn)
            return; // straight on
        piece.Reset(16, 16);
        int start = -1, end = -1;
        const int centre = piece.AddPoint(vertex.p.x, vertex.p.y);
        if (c < 0.0) {
            LivarotPath::AddJoinPositiveSide(&piece, joinKind, start, end, vertex.halfWidth,
                                             vertex.p, a, b, miterLimit);
            piece.AddEdge(end, centre);
            piece.AddEdge(centre, start);
        } else {
            LivarotPath::AddJoinNegativeSide(&piece, joinKind, start, end, vertex.halfWidth,
                                             vertex.p, a, b, miterLimit);
            piece.AddEdge(start, centre);
            piece.AddEdge(centre, end);
        }
        ScanPiece(raster, piece);
    };
    auto segment = [&](int i) {
        const StrokeVertex& from = at(i);
        const StrokeVertex& to = at(i + 1);
        const LivarotPoint nn = Normal(dir(i));
        const LivarotPoint ring[4] = {from.p + nn * from.halfWidth, to.p + nn * to.halfWidth,
                                      to.p - nn * to.halfWidth, from.p - nn * from.halfWidth};
        piece.Reset(4, 4);
        for (const LivarotPoint& p : ring)
            piece.AddPoint(p.x, p.y);
        for (int k = 0; k < 4; k++)
            piece.AddEdge(k, (k + 1) % 4);
        ScanPiece(raster, piece);
    };

    const int segments = closed ? n : n - 1;
    if (!closed)
        cap(v[0], -dir(0));
    for (int i = 0; i < segments; i++) {
        segment(i);
        if (closed || i + 1 < n - 1)
            join(at(i + 1), dir(i), dir(i + 1));
    }
    if (!closed)
        cap(v[static_cast<size_t>(n - 1)], dir(n - 2));
}

} // namespace

void LivarotPath::StrokeToShape(Shape* shape, bool closed, int joinKind, int capKind, bool append,
                                double halfWidth, double miterLimit) const
{
    DashedStrokeToShape(shape, closed, joinKind, capKind, 0, halfWidth, miterLimit, nullptr,
                        append);
}

void LivarotPath::DashedStrokeToShape(Shape* shape, bool closed, int joinKind, int capKind,
                                      int dashCount, double halfWidth, double miterLimit,
                                      const DashEntry* dashes, bool append) const
{
    if (!shape)
        return;
    if (!append)
        shape->Reset(3 * m_pointCount, 3 * m_pointCount);
    if (m_pointCount < 2)
        return;
    shape->SetEdgeOrigins(false);
    const bool dashed = dashCount > 0 && dashes != nullptr;
    std::vector<StrokeVertex> vertices;
    for (const auto& range : Subpaths(*this)) {
        if (!Vertices(*this, range.first, range.second, closed, halfWidth, vertices))
            continue;
        if (dashed)
            DashVertices(shape, vertices, closed, joinKind, capKind, miterLimit,
                         DashCursor(dashes, dashCount));
        else
            StrokeVertices(shape, vertices, closed, joinKind, capKind, miterLimit);
    }
}

void LivarotPath::StrokeToRaster(LineRaster* raster, bool closed, int joinKind, int capKind,
                                 double halfWidth, double miterLimit) const
{
    if (!raster || m_pointCount < 2)
        return;
    std::vector<StrokeVertex> vertices;
    for (const auto& range : Subpaths(*this))
        if (Vertices(*this, range.first, range.second, closed, halfWidth, vertices))
            RasterVertices(raster, vertices, closed, joinKind, capKind, miterLimit);
}
