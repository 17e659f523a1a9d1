// Queries relating one cubic Bézier to other geometry: nearest and farthest point, the
// Newton step of the curve fitter (CDV_VrimBezier::NewtonStep) and the line intersections
// (CDV_VrimBezier::IntersectSegmentSampled and IntersectLine).
#pragma once

#include "geometry/CDV_Point.h"
#include "geometry/internal/CDV_Vector2d.h"
#include "geometry/CDV_VrimBezier.h"

// The curve point nearest to p (written to out and returned); its parameter is written to
// *outT when given. Ties keep the earlier candidate (start first, end last).
CDV_Point NearestPointOnBezier(const CDV_VrimBezier& curve, const CDV_Point& p, CDV_Point& out, double* outT);
// The same for the farthest curve point.
CDV_Point FarthestPointOnBezier(const CDV_VrimBezier& curve, const CDV_Point& p, CDV_Point& out, double* outT);

// The point at t of the Bézier of degree n (0..3) given by n + 1 control points; (0, 0) for
// a negative degree.
CDV_Point DeCasteljau(int degree, const CDV_Point* points, double t);
// Splits the Bézier of degree n (up to 5) at t; left and right (n + 1 points each) may be
// null. Returns the point at t.
CDV_Point SplitBezierN(const CDV_Point* points, int degree, CDV_Point* left, CDV_Point* right, double t);

// Small vector helpers of this toolbox.
double Vector2dSquaredLength(const dvgeom::CDV_Vector2d& v);
dvgeom::CDV_Vector2d Vector2dDifference(const dvgeom::CDV_Vector2d& a, const dvgeom::CDV_Vector2d& b);
double Vector2dDot(const dvgeom::CDV_Vector2d& a, const dvgeom::CDV_Vector2d& b);
dvgeom::CDV_Vector2d Vector2dScaled(const CDV_Point& p, double factor);
