/*
 * Samples points along the outlines of the inputs and everything below them, then wraps those
 * points in one new shape holding a closed ring, convex or concave. ConvexHull and ConcaveHull
 * each refill m_Points first, so nothing carries over from an earlier call, and ShapeThrough turns
 * the resulting ring into the shape they return. Without a single sampled point both answer null.
 */
#include "effects/internal/CDV_VrimObjectUtilsHull.h"

#include "document/CDV_ConvexHull.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/CDV_SubpathSampling.h"
#include "geometry/CDV_ConcaveOutline.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr int kEveryPathFlag = 0x1F;

}  // namespace

CDV_VrimObjectUtilsHull::~CDV_VrimObjectUtilsHull() = default;

double CDV_VrimObjectUtilsHull::SamplingStep(double boundsArea)
{
    // A 10 by 9 box (area 90) is sampled at 2.0 and a 10 by 10 box (area 100) at 5.0; a horizontal
    // line has area 0 and gets the finer step.
    return boundsArea < 100.0 ? 2.0 : 5.0;
}

void CDV_VrimObjectUtilsHull::CollectPoints()
{
    m_Points.clear();
    for (CDV_VrimObject* input : m_Inputs)
        CollectPointsOf(input);
}

void CDV_VrimObjectUtilsHull::CollectPointsOf(CDV_VrimObject* object)
{
    if (!object)
        return;
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        CollectPointsOf(object->GetChild(i));
    CDV_VrimPathList* list = object->GetPathList(kEveryPathFlag);
    if (!list || list->m_vecSubpaths.empty())
        return;
    // The step is derived from these bounds, so they must be current before they are read.
    list->RecomputeBounds();
    const CDV_Box2d& b = list->m_rcBounds;
    const double step = SamplingStep((b.maxX - b.minX) * (b.maxY - b.minY));
    for (const CDV_VrimSubpath* s : list->m_vecSubpaths)
        FlattenSubpathPoints(*s, step, m_Points);
}

CDV_VrimObjectShape* CDV_VrimObjectUtilsHull::ShapeThrough(const std::vector<CDV_Point>& ring)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    // An empty ring still yields a shape, only one without a subpath.
    if (!ring.empty()) {
        CDV_VrimPathList& list = shape->GetOwnPathList();
        list.MoveTo(0, ring.front().x, ring.front().y);
        for (size_t i = 1; i < ring.size(); ++i)
            list.LineTo(ring[i].x, ring[i].y);
        list.EndSubpath(1);
        shape->RecomputeBoundsFromPaths();
    }
    return shape;
}

CDV_VrimObjectShape* CDV_VrimObjectUtilsHull::ConvexHull()
{
    CollectPoints();
    if (m_Points.empty())
        return nullptr;
    std::vector<CDV_Point> ring;
    ConvexHullOfPoints(m_Points, ring);
    return ShapeThrough(ring);
}

CDV_VrimObjectShape* CDV_VrimObjectUtilsHull::ConcaveHull()
{
    CollectPoints();
    if (m_Points.empty())
        return nullptr;
    // The outline builder works on a copy, so m_Points keeps the samples.
    std::vector<CDV_Point> points = m_Points;
    std::vector<CDV_Point> ring;
    BuildPointOutline(PointOutlineParams{}, points, m_nConcavity, ring);
    return ShapeThrough(ring);
}
