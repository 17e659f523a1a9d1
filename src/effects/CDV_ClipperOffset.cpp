// Clipper offsets of objects.
#include "effects/CDV_ClipperOffset.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectStroke.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

const double kOffsetArcTolerance = 0.25;
const double kOffsetCleanDistance = 1.415;
const double kOffsetScale = 100.0;

ClipperLib::JoinType JoinOf(const ClipperShapeParams& params)
{
    if (params.joinKind == 0)
        return ClipperLib::jtSquare;
    if (params.joinKind == 1)
        return ClipperLib::jtRound;
    return ClipperLib::jtMiter;
}

void CleanPaths(ClipperLib::Paths& paths)
{
    try {
        ClipperLib::CleanPolygons(paths, kOffsetCleanDistance);
    } catch (...) {
        paths.clear();
    }
}

// Executes the offsetter into paths; empty when Clipper refuses.
void ExecuteOffset(ClipperLib::ClipperOffset& offsetter, ClipperLib::Paths& out, double distance)
{
    out.clear();
    try {
        offsetter.Execute(out, distance * kOffsetScale);
    } catch (...) {
        out.clear();
    }
}

// The shape of closed offset paths carrying the inputs' id lists; null when nothing is left.
CDV_VrimObject* ShapeWithIds(const ClipperLib::Paths& paths, ClipperShapeParams& params,
                             const std::vector<uint32_t>& idsA, const std::vector<uint32_t>& idsB)
{
    CDV_VrimObject* shape = ShapeFromClosedClipperPaths(paths, params);
    if (!shape)
        return nullptr;
    shape->m_vecIdListA = idsA;
    shape->m_vecIdListB = idsB;
    return shape;
}

bool IsBlackout(CDV_VrimObject* object)
{
    int style = 0;
    object->GetStyle(style);
    return style == 2 || style == 3;
}

// Unites closed polygons (the first union also takes the first object's open paths, which do
// not reach the result) through a polygon tree; false when Clipper refuses.
bool UniteClosed(ClipperLib::Paths& running, const ClipperLib::Paths& openSubjects, const ClipperLib::Paths& clip)
{
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(openSubjects, ClipperLib::ptSubject, false);
        clipper.AddPaths(running, ClipperLib::ptSubject, true);
        clipper.AddPaths(clip, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        if (!clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
            return false;
        running.clear();
        ClipperLib::ClosedPathsFromPolyTree(tree, running);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

CDV_VrimObject* OffsetObjectWithClipper(CDV_VrimObject* object, ClipperShapeParams& params)
{
    if (!object)
        return nullptr;
    ClipperLib::Paths closed, open, simple;
    ObjectToClipperPaths(object, closed, open, params);
    SimplifyClipperPaths(closed, simple);
    CleanPaths(simple);

    ClipperLib::ClipperOffset offsetter(params.miterLimit, kOffsetArcTolerance);
    const ClipperLib::JoinType join = JoinOf(params);
    ClipperLib::Paths grown;
    try {
        offsetter.AddPaths(simple, join, ClipperLib::etClosedPolygon);
        offsetter.AddPaths(open, join, ClipperLib::etOpenButt);
    } catch (...) {
        return nullptr;
    }
    ExecuteOffset(offsetter, grown, params.distance);
    CleanPaths(grown);
    if (grown.empty())
        return nullptr;

    CDV_VrimObject* result = CDV_VrimObjectShape::Create();
    AppendClipperPathsRaw(grown, result, true);
    if (params.offsetMode == 2) {
        // The band between the outward and the inward offset of the same inputs.
        ClipperLib::Paths inner;
        ExecuteOffset(offsetter, inner, -params.distance);
        AppendClipperPathsRaw(inner, result, true);
    }
    RefitAndFinishShape(result, params);
    if (params.offsetMode == 1) {
        CDV_VrimPathList* list = object->GetPathList(static_cast<int>(params.pathSelector));
        const bool skipInner = IsBlackout(object) || (params.outerOnly & 1);
        if (list) {
            if (skipInner)
                list->ComputeContainment();
            for (const CDV_VrimSubpath* s : list->m_vecSubpaths) {
                if (skipInner && s->m_nContainment == CDV_VrimSubpath::kInner)
                    continue;
                result->GetOwnPathList().AddSubpath(s->CloneAtBase());
            }
        }
        result->RecomputeBoundsFromPaths();
    }
    return result;
}

bool PrepareOffsetInputs(const std::vector<CDV_VrimObject*>& objects, ClipperShapeParams& params,
                         ClipperLib::Paths& closed, ClipperLib::Paths& open, std::vector<uint32_t>& idsA,
                         std::vector<uint32_t>& idsB, double thinning)
{
    closed.clear();
    open.clear();
    if (objects.empty())
        return false;
    if (objects.size() == 1) {
        CDV_VrimObject* object = objects[0];
        if (!object)
            return true;
        idsA = object->m_vecIdListA;
        idsB = object->m_vecIdListB;
        ClipperLib::Paths converted;
        ObjectToClipperPaths(object, converted, open, params);
        if (thinning > 0.0) {
            ThinDenseClipperPaths(converted, true, thinning);
            ThinDenseClipperPaths(open, false, thinning);
        }
        if (!converted.empty()) {
            SimplifyClipperPaths(converted, closed);
            CleanPaths(closed);
        }
        return true;
    }
    for (CDV_VrimObject* object : objects) {
        if (!object)
            continue;
        idsA.insert(idsA.end(), object->m_vecIdListA->begin(), object->m_vecIdListA->end());
        idsB.insert(idsB.end(), object->m_vecIdListB->begin(), object->m_vecIdListB->end());
    }
    ClipperLib::Paths united;
    if (UniteObjectsToPaths(objects, united, open)) {
        SimplifyClipperPaths(united, closed);
        CleanPaths(closed);
    }
    return true;
}

void ThinDenseClipperPaths(ClipperLib::Paths& paths, bool closed, double tolerance)
{
    const double limit = tolerance * kOffsetScale;
    for (ClipperLib::Path& path : paths) {
        if (path.size() <= kOffsetDensePoints)
            continue;
        std::vector<CDV_Point> points;
        points.reserve(path.size() + 1);
        for (const ClipperLib::IntPoint& p : path)
            points.emplace_back(static_cast<double>(p.X), static_cast<double>(p.Y));
        // A ring is thinned as a line from its first point around to the same point.
        if (closed)
            points.push_back(points.front());
        std::vector<CDV_Point> kept = SimplifyStrokePolyline(points, limit);
        if (closed && kept.size() > 1)
            kept.pop_back();
        if (kept.size() < (closed ? 3u : 2u))
            continue;
        ClipperLib::Path thinned;
        thinned.reserve(kept.size());
        for (const CDV_Point& p : kept)
            thinned.emplace_back(static_cast<ClipperLib::cInt>(p.x), static_cast<ClipperLib::cInt>(p.y));
        path.swap(thinned);
    }
}

CDV_VrimObject* OffsetClipperPaths(const ClipperLib::Paths& closed, const ClipperLib::Paths& open,
                                   const std::vector<uint32_t>& idsA, const std::vector<uint32_t>& idsB,
                                   ClipperShapeParams& params)
{
    ClipperLib::Paths result;
    try {
        ClipperLib::ClipperOffset offsetter(params.miterLimit, kOffsetArcTolerance);
        const ClipperLib::JoinType join = JoinOf(params);
        offsetter.AddPaths(closed, join, ClipperLib::etClosedPolygon);
        offsetter.AddPaths(open, join, ClipperLib::etOpenButt);
        ClipperLib::PolyTree tree;
        offsetter.Execute(tree, params.distance * kOffsetScale);
        ClipperLib::ClosedPathsFromPolyTree(tree, result);
    } catch (...) {
        return nullptr;
    }
    return ShapeWithIds(result, params, idsA, idsB);
}

CDV_VrimObject* OffsetUnionWithClipper(const std::vector<CDV_VrimObject*>& objects, ClipperShapeParams& params)
{
    if (objects.empty())
        return nullptr;
    std::vector<uint32_t> idsA, idsB;
    ClipperLib::Paths running, firstOpen;
    for (size_t k = 0; k < objects.size(); ++k) {
        CDV_VrimObject* object = objects[k];
        if (!object)
            continue;
        MergeIdLists(idsA, object->m_vecIdListA);
        MergeIdLists(idsB, object->m_vecIdListB);
        ClipperLib::Paths converted, open, simple;
        ObjectToClipperPaths(object, converted, open, params);
        SimplifyClipperPaths(converted, simple);
        if (k == 0) {
            running = simple;
            firstOpen = open;
            continue;
        }
        // The union goes through a polygon tree: Clipper refuses open paths into a plain path
        // set with an exception.
        if (!UniteClosed(running, k == 1 ? firstOpen : ClipperLib::Paths(), simple))
            return nullptr;
    }
    ClipperLib::Paths united;
    SimplifyClipperPaths(running, united);
    CleanPaths(united);
    ClipperLib::Paths grown;
    try {
        ClipperLib::ClipperOffset offsetter(params.miterLimit, kOffsetArcTolerance);
        offsetter.AddPaths(united, JoinOf(params), ClipperLib::etClosedPolygon);
        ExecuteOffset(offsetter, grown, params.distance);
    } catch (...) {
        return nullptr;
    }
    return ShapeWithIds(grown, params, idsA, idsB);
}

CDV_VrimObject* OffsetPolylineWithClipper(const std::vector<CDV_Point>& points, ClipperShapeParams& params)
{
    ClipperLib::Path ring;
    for (const CDV_Point& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        ring.emplace_back(static_cast<ClipperLib::cInt>(std::clamp(p.x, -1.0e15, 1.0e15)),
                          static_cast<ClipperLib::cInt>(std::clamp(p.y, -1.0e15, 1.0e15)));
    }
    ClipperLib::Paths simple;
    SimplifyClipperPaths(ClipperLib::Paths{ring}, simple);
    ClipperLib::Paths grown;
    try {
        ClipperLib::ClipperOffset offsetter(params.miterLimit, kOffsetArcTolerance);
        offsetter.AddPaths(simple, JoinOf(params), ClipperLib::etClosedPolygon);
        ExecuteOffset(offsetter, grown, params.distance);
    } catch (...) {
        return nullptr;
    }
    return ShapeFromClosedClipperPaths(grown, params);
}
