// One closed shape around every point of the inputs: their convex hull, or a concave outline
// that follows the points more closely (the nesting engine's part outline).
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_VrimObjectUtilsBase.h"
#include "geometry/CDV_Point.h"

class CDV_VrimObjectShape;

class CDV_VrimObjectUtilsHull : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsHull() = default;
    ~CDV_VrimObjectUtilsHull() override;

    // A new shape (the caller owns it) around the collected points; null when no point was
    // collected; an empty shape when the hull has no point (fewer than three points).
    CDV_VrimObjectShape* ConvexHull();
    // The same with the concave outline of the points (neighbour parameter m_nConcavity).
    CDV_VrimObjectShape* ConcaveHull();
    void SetConcavity(int64_t value) { m_nConcavity = value; }

    // Empties the point list and collects the points of every input (children first).
    void CollectPoints();
    // The sampling step for a path list of that bounds area: 2 below 100 square units, else 5.
    static double SamplingStep(double boundsArea);

    int64_t m_nConcavity = 20;
    std::vector<CDV_Point> m_Points;

private:
    void CollectPointsOf(CDV_VrimObject* object);
    static CDV_VrimObjectShape* ShapeThrough(const std::vector<CDV_Point>& ring);
};
