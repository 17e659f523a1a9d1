// Fitting cubic segments to a polyline, as the smoothing of subpaths uses it.
#pragma once

#include <vector>

class CDV_VrimPathPoint;
class CDV_VrimSubpath;

// Fits cubic segments to the polyline of the points' current positions (at least two
// points) within the tolerance; a new subpath owned by the caller, or null.
CDV_VrimSubpath* FitCurvesToPolyline(const std::vector<CDV_VrimPathPoint*>& points, double tolerance);
