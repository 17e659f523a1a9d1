#include "effects/internal/CDV_SubpathSampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

void AppendDivided(const CDV_Point& a, const CDV_Point& b, double step, std::vector<CDV_Point>& out)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int i = 1; i <= pieces; ++i) {
        const double t = static_cast<double>(i) / pieces;
        out.push_back(CDV_Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
}

double SegmentDistance(const CDV_Point& p, const CDV_Point& a, const CDV_Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + dx * t), p.y - (a.y + dy * t));
}

}  // namespace

double FlattenSubpathPoints(const CDV_VrimSubpath& subpath, double step, std::vector<CDV_Point>& out)
{
    if (!(step > 0.0))
        step = 1.0;
    std::vector<CDV_VrimPathPoint*> flat;
    subpath.FlattenToVector(flat, false, step, 1.0);
    double length = 0.0;
    for (size_t i = 0; i < flat.size(); ++i) {
        const CDV_Point p{flat[i]->m_dX, flat[i]->m_dY};
        if (i == 0) {
            out.push_back(p);
        } else {
            const CDV_Point a{flat[i - 1]->m_dX, flat[i - 1]->m_dY};
            length += std::hypot(p.x - a.x, p.y - a.y);
            AppendDivided(a, p, step, out);
        }
    }
    if (subpath.m_bClosed && flat.size() > 1) {
        const CDV_Point a{flat.back()->m_dX, flat.back()->m_dY};
        const CDV_Point b{flat.front()->m_dX, flat.front()->m_dY};
        const double closing = std::hypot(b.x - a.x, b.y - a.y);
        if (closing > 0.0) {
            length += closing;
            AppendDivided(a, b, step, out);
        }
    }
    for (CDV_VrimPathPoint* p : flat)
        delete p;
    return length;
}

double DistanceToPolyline(const CDV_Point& p, const std::vector<CDV_Point>& polyline, bool closed)
{
    if (polyline.empty())
        return std::numeric_limits<double>::infinity();
    if (polyline.size() == 1)
        return std::hypot(p.x - polyline[0].x, p.y - polyline[0].y);
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i + 1 < polyline.size(); ++i)
        best = std::min(best, SegmentDistance(p, polyline[i], polyline[i + 1]));
    if (closed)
        best = std::min(best, SegmentDistance(p, polyline.back(), polyline.front()));
    return best;
}
