/*
 * Decides whether an object meets a given subpath, going from cheap to costly tests: bounding
 * boxes first, then the children recursively, then the object's own subpaths. Mode 0 flattens both
 * outlines into polylines and compares them segment by segment; mode 1 asks whether the given
 * subpath contains one of the object's. The first hit ends the search.
 */
#include "document/objects/CDV_VrimObjectCrossing.h"

#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_GeomHelpers.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Two outlines of four cubics each give 64 segments apiece, so up to 4096 segment pairs; raising
// this number raises the cost by its square.
constexpr int kCurveSteps = 16;

bool PolylinesCross(const std::vector<CDV_Point>& a, const std::vector<CDV_Point>& b)
{
    // Written as i + 1 < size so that an empty list does not wrap the unsigned count; fewer than
    // two points make no segment and never cross.
    for (size_t i = 0; i + 1 < a.size(); ++i)
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            CDV_Point hit;
            if (IntersectSegmentsOfPoints(a[i], a[i + 1], b[j], b[j + 1], hit, false) == 1)
                return true;
        }
    return false;
}

}  // namespace

std::vector<CDV_Point> FlattenSubpathPoints(const CDV_VrimSubpath* s, int curveSteps)
{
    std::vector<CDV_Point> out;
    const auto& pts = s->m_vecPoints;
    // Leading control points have no start point to bend from, so the polyline begins at the first
    // point that is not one.
    size_t i = 0;
    while (i < pts.size() && pts[i]->IsControlPoint())
        ++i;
    if (i >= pts.size())
        return out;
    out.emplace_back(pts[i]->m_dX, pts[i]->m_dY);
    for (++i; i < pts.size();) {
        // Two control points and the point after them form a cubic from the last point put out.
        // Point, control, control, point with 16 steps gives 17 points.
        if (pts[i]->IsControlPoint() && i + 2 < pts.size() && pts[i + 1]->IsControlPoint()) {
            CDV_VrimBezier curve;
            curve.SetPoints(out.back(), CDV_Point(pts[i]->m_dX, pts[i]->m_dY),
                            CDV_Point(pts[i + 1]->m_dX, pts[i + 1]->m_dY),
                            CDV_Point(pts[i + 2]->m_dX, pts[i + 2]->m_dY));
            for (int k = 1; k <= curveSteps; ++k) {
                CDV_Point p;
                CDV_VrimBezier::BezierPointAt(p, curve.p0, curve.p1, curve.p2, curve.p3,
                                              static_cast<float>(k) / curveSteps);
                // The last step uses the exact end point, since rounding in the float parameter
                // could keep a closed outline from matching its start.
                out.push_back(k == curveSteps ? curve.p3 : p);
            }
            i += 3;
        } else {
            // A control point that is not part of a full cubic is dropped.
            if (!pts[i]->IsControlPoint())
                out.emplace_back(pts[i]->m_dX, pts[i]->m_dY);
            ++i;
        }
    }
    if (s->m_bClosed && !out.empty() && !(out.back() == out.front()))
        out.push_back(out.front());
    return out;
}

bool CDV_VrimObject::CrossesSubpath(const CDV_VrimSubpath* subpath, int mode)
{
    if (!subpath || (mode != 0 && mode != 1))
        return false;
    const CDV_Box2d& a = GetBoundsInternal();
    const CDV_Box2d& b = subpath->m_rcBounds;
    // Only a real gap ends the test; boxes that just touch go on to the exact one.
    if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY)
        return false;
    for (CDV_VrimObject* child : m_vecChildren)
        if (child && child->CrossesSubpath(subpath, mode))
            return true;
    CDV_VrimPathList* list = GetPathList(4);
    if (!list || list->m_vecSubpaths.empty())
        return false;
    // The kinds read below are valid only after classification.
    if (list->m_bDirty)
        list->ClassifySubpaths();
    std::vector<CDV_Point> given;
    if (mode == 0)
        given = FlattenSubpathPoints(subpath, kCurveSteps);
    for (CDV_VrimSubpath* s : list->m_vecSubpaths) {
        if (s->m_nContainment == CDV_VrimSubpath::kInner)
            continue;
        if (mode == 0) {
            if (PolylinesCross(FlattenSubpathPoints(s, kCurveSteps), given))
                return true;
            continue;
        }
        // The containment test marks what it finds inside; the object's own kinds stay as they were.
        const int64_t kind = s->m_nContainment;
        const bool inside = CDV_VrimSubpath::Contains(subpath, s, true);
        s->m_nContainment = kind;
        if (inside)
            return true;
    }
    return false;
}

bool CrossesSubpath(CDV_VrimObject* object, const CDV_VrimSubpath* subpath, int mode)
{
    return object && object->CrossesSubpath(subpath, mode);
}
