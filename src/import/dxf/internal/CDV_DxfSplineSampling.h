// The B-spline curve of a DXF spline entity and the points along it.
#pragma once

#include <memory>
#include <vector>

#include "geometry/CDV_Point.h"

class CDV_BSplineCurve;
class CDV_DxfSpline;

// A new curve of the spline's degree, knots and control points (x and y); every weight 1.
std::unique_ptr<CDV_BSplineCurve> MakeSplineCurve(const CDV_DxfSpline& spline);

// The points of the spline sampled at 30 steps per knot span, its end point last: the curve of
// its control points and knots, or, for a spline given only by fit points, the cubic through
// them with the end tangents the spline stores (or estimated ones). False, with no points, when
// neither gives a curve (degree below 1 or no knots with control points, fewer than two fit
// points without).
bool SampleDxfSpline(const CDV_DxfSpline& spline, std::vector<CDV_Point>& points);
