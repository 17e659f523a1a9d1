#include "geometry/internal/CDV_FitCurvesToPolyline.h"

#include "geometry/CDV_CurveFit.h"
#include "geometry/CDV_VrimSubpath.h"

CDV_VrimSubpath* FitCurvesToPolyline(const std::vector<CDV_VrimPathPoint*>& points, double tolerance)
{
    if (points.size() < 2)
        return nullptr;
    return FitFreehandSubpath(nullptr, points, tolerance);
}
