#include "geometry/CDV_RectClip.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/CDV_GeomHelpers.h"
#include "geometry/internal/CDV_SubpathWalk.h"
#include "geometry/CDV_VrimSubpath.h"

using namespace subpathwalk;

namespace {

// Crossings this close to a curve's ends, or to each other, are one crossing at the end.
const double kParamEpsilon = 1e-9;

bool Inside(int side, const CDV_Point& p, const CDV_Point& edge)
{
    switch (side) {
    case 1:
        return p.x >= edge.x;
    case 2:
        return p.y >= edge.y;
    case 4:
        return p.x <= edge.x;
    case 5:
        return p.y <= edge.y;
    default:
        return false;
    }
}

// Sorted crossing parameters strictly inside the curve, near-equal ones merged.
std::vector<double> CleanParams(std::vector<double> params)
{
    std::sort(params.begin(), params.end());
    std::vector<double> out;
    for (double t : params) {
        if (!(t > kParamEpsilon && t < 1.0 - kParamEpsilon))
            continue;
        if (!out.empty() && t - out.back() < kParamEpsilon)
            continue;
        out.push_back(t);
    }
    return out;
}

// Builds subpaths the way a path list's builder does: a subpath is finished (closed when its
// ends meet, leading control points dropped) when the next one starts or at the end.
class SubpathCollector : public CDV_VrimPathSink
{
public:
    explicit SubpathCollector(std::vector<CDV_VrimSubpath*>& out) : m_out(out) {}
    ~SubpathCollector() override { FinishSubpath(); }

    void MoveTo(double x, double y) override
    {
        FinishSubpath();
        m_current = std::make_unique<CDV_VrimSubpath>(0);
        m_current->MoveTo(x, y);
    }
    void LineTo(double x, double y) override
    {
        if (!m_current)
            MoveTo(x, y);
        else if (m_current->GetPointCount() > 0)
            m_current->LineTo(x, y);
    }
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) override
    {
        if (m_current)
            m_current->CurveTo(x1, y1, x2, y2, x3, y3);
    }
    void FinishSubpath() override
    {
        if (!m_current)
            return;
        m_current->CloseIfEndsMeet();
        m_current->RemoveLeadingControlPoints();
        m_out.push_back(m_current.release());
    }

private:
    std::vector<CDV_VrimSubpath*>& m_out;
    std::unique_ptr<CDV_VrimSubpath> m_current;
};

}  // namespace

bool IsSegmentOutsideSide(int side, const CDV_Point& p, const CDV_Point& e, const CDV_Point& edgeStart)
{
    return !(Inside(side, p, edgeStart) && Inside(side, e, edgeStart));
}

bool IsPointInsideSide(int side, const CDV_Point& point, const CDV_Point& edgeStart)
{
    if (side != 1 && side != 2 && side != 4 && side != 5)
        return true;
    return Inside(side, point, edgeStart);
}

bool IsCurveOutsideSide(const CDV_VrimBezier& curve, int side, const CDV_Point& edgeStart)
{
    CDV_Point m;
    curve.PointAt(m, false, 0.5);
    switch (side) {
    case 1:
        return edgeStart.x > m.x;
    case 2:
        return edgeStart.y > m.y;
    case 4:
        return edgeStart.x < m.x;
    case 5:
        return edgeStart.y < m.y;
    default:
        return false;
    }
}

void SplitCubicAtLine(const CDV_VrimBezier& curve, const CDV_Point& a, const CDV_Point& b,
                      std::vector<CDV_VrimBezier>& out)
{
    std::vector<CDV_Point> points;
    std::vector<double> raw;
    curve.IntersectLine(a, b, points, raw);
    const std::vector<double> t = CleanParams(raw);
    if (t.size() == 1) {
        CDV_VrimBezier l, r;
        curve.SplitAt(l, r, t[0]);
        out.push_back(l);
        out.push_back(r);
    } else if (t.size() == 2) {
        CDV_VrimBezier l, m, r;
        curve.SplitInThree(l, m, r, t[0], t[1]);
        out.push_back(l);
        out.push_back(m);
        out.push_back(r);
    } else if (t.size() == 3) {
        CDV_VrimBezier first, rest;
        curve.SplitAt(first, rest, t[0]);
        out.push_back(first);
        // The rest is intersected again; its start lies on the line and is not a crossing.
        std::vector<double> again;
        rest.IntersectLine(a, b, points, again);
        std::vector<double> u = CleanParams(again);
        if (u.size() != 2) {
            // The second intersection missed a crossing: take the first one's parameters.
            u = {(t[1] - t[0]) / (1.0 - t[0]), (t[2] - t[0]) / (1.0 - t[0])};
        }
        CDV_VrimBezier l, m, r;
        rest.SplitInThree(l, m, r, u[0], u[1]);
        out.push_back(l);
        out.push_back(m);
        out.push_back(r);
    }
}

void ClipSubpathsToSide(const std::vector<CDV_VrimSubpath*>& subpaths, int side, double x0, double y0, double x1,
                        double y1, CDV_VrimPathSink& sink)
{
    const CDV_Point edge(x0, y0);
    // The edge is lengthened along its line to span every point, so that each crossing of
    // the side's line is found, also beyond the rectangle's corner.
    CDV_Point a(x0, y0), b(x1, y1);
    {
        double lo = 0, hi = 0;
        bool any = false;
        const bool vertical = side == 1 || side == 4;
        for (const CDV_VrimSubpath* s : subpaths)
            for (const CDV_VrimPathPoint* p : s->m_vecPoints) {
                const double v = vertical ? p->m_dY : p->m_dX;
                if (!std::isfinite(v))
                    continue;
                lo = any ? std::min(lo, v) : v;
                hi = any ? std::max(hi, v) : v;
                any = true;
            }
        if (any) {
            if (vertical) {
                a.y = std::min({y0, y1, lo}) - 1.0;
                b.y = std::max({y0, y1, hi}) + 1.0;
                a.x = b.x = x0;
            } else {
                a.x = std::min({x0, x1, lo}) - 1.0;
                b.x = std::max({x0, x1, hi}) + 1.0;
                a.y = b.y = y0;
            }
        }
    }

    const CDV_CubicSplitter split = [&a, &b](const CDV_VrimBezier& curve, std::vector<CDV_VrimBezier>& pieces) {
        SplitCubicAtLine(curve, a, b, pieces);
    };
    ClipSubpathsAlongLine(subpaths, side, a, b, edge, split, CDV_CrossingObserver(), sink);
}

void ClipSubpathsAlongLine(const std::vector<CDV_VrimSubpath*>& subpaths, int side, const CDV_Point& a,
                           const CDV_Point& b, const CDV_Point& edge, const CDV_CubicSplitter& splitCubic,
                           const CDV_CrossingObserver& onLineCrossing, CDV_VrimPathSink& sink)
{
    for (const CDV_VrimSubpath* s : subpaths) {
        int k = 0;
        ForEachSegment(s->m_vecPoints, FirstAnchorIndex(s->m_vecPoints), [&](const Segment& seg) {
            const CDV_Point P = Current(seg.start), E = Current(seg.end);
            if (seg.cubic) {
                const CDV_VrimBezier G = MakeCubic(seg.start, seg.c1, seg.c2, seg.end);
                std::vector<CDV_VrimBezier> pieces;
                splitCubic(G, pieces);
                if (pieces.empty()) {
                    if (IsCurveOutsideSide(G, side, edge)) {
                        k = 0;
                    } else {
                        if (k == 0)
                            sink.MoveTo(P.x, P.y);
                        sink.CurveTo(G.p1.x, G.p1.y, G.p2.x, G.p2.y, G.p3.x, G.p3.y);
                        ++k;
                    }
                } else {
                    for (const CDV_VrimBezier& piece : pieces) {
                        if (IsCurveOutsideSide(piece, side, edge)) {
                            k = 0;
                        } else {
                            sink.MoveTo(piece.p0.x, piece.p0.y);
                            sink.CurveTo(piece.p1.x, piece.p1.y, piece.p2.x, piece.p2.y, piece.p3.x, piece.p3.y);
                            ++k;
                        }
                    }
                }
                return true;
            }
            CDV_Point X;
            const int code = IntersectSegmentsOfPoints(P, E, a, b, X, false);
            const bool pInside = Inside(side, P, edge), eInside = Inside(side, E, edge);
            if (code == 1 && onLineCrossing)
                onLineCrossing(X);
            // A segment that touches the line without leaving the side is kept whole.
            if (code == 1 && !(pInside && eInside)) {
                if (!pInside) {
                    if (k == 0)
                        sink.MoveTo(X.x, X.y);
                    sink.LineTo(E.x, E.y);
                    ++k;
                } else {
                    if (k == 0)
                        sink.MoveTo(P.x, P.y);
                    sink.LineTo(X.x, X.y);
                    k = 0;
                }
            } else if (IsSegmentOutsideSide(side, P, E, edge)) {
                k = 0;
            } else {
                if (k == 0)
                    sink.MoveTo(P.x, P.y);
                sink.LineTo(E.x, E.y);
                ++k;
            }
            return true;
        });
    }
    sink.FinishSubpath();
}

void CropSubpathsToRect(const std::vector<CDV_VrimSubpath*>& subpaths, double left, double top, double right,
                        double bottom, std::vector<CDV_VrimSubpath*>& out)
{
    struct Pass
    {
        int side;
        double x0, y0, x1, y1;
    };
    const Pass passes[] = {{1, left, top, left, bottom},
                           {4, right, top, right, bottom},
                           {2, left, top, right, top},
                           {5, left, bottom, right, bottom}};
    std::vector<CDV_VrimSubpath*> current(subpaths.begin(), subpaths.end());
    std::vector<CDV_VrimSubpath*> owned;
    for (const Pass& p : passes) {
        std::vector<CDV_VrimSubpath*> next;
        {
            SubpathCollector sink(next);
            ClipSubpathsToSide(current, p.side, p.x0, p.y0, p.x1, p.y1, sink);
        }
        CDV_VrimSubpath::DeleteSubpaths(owned);
        owned = next;
        current = next;
    }
    out.insert(out.end(), owned.begin(), owned.end());
}
