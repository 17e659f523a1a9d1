// The B-spline curve of a DXF spline entity.
#pragma once

#include <memory>

class CDV_BSplineCurve;
class CDV_DxfSpline;

// A new curve of the spline's degree, knots and control points (x and y); every weight 1.
std::unique_ptr<CDV_BSplineCurve> MakeSplineCurve(const CDV_DxfSpline& spline);
