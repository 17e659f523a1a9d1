// The cubic B-spline through a row of fit points, as drawing programs build a spline given only
// by its fit points: global interpolation (every fit point lies on the curve) with the first
// derivatives at both ends as two more conditions, parameters by chord length, the parameters
// of the inner fit points as the inner knots, and the ends clamped (four equal knots at 0 and at
// 1). An end derivative runs along the tangent the caller gives, or else along the tangent
// estimated from five neighbouring points (Akima's weights); either is scaled to the total
// chord length.
#pragma once

#include <cstddef>
#include <vector>

#include "geometry/CDV_BSplineSampler.h"
#include "geometry/CDV_Point.h"

// The most fit points one curve takes.
inline constexpr size_t kMaxBSplineFitPoints = 1000 * 1000;

// The tangent direction at the first and at the last of the points (not normalised), estimated
// from their neighbours: the weighted mean of the chords on either side, each weight the
// turning of the chords on the other side; at the ends the chords are extended by doubling
// their differences. Two points give their chord at both ends.
void EstimateEndTangents(const std::vector<CDV_Point>& points, CDV_Point& start, CDV_Point& end);

// Fills `curve` (degree 3, n + 3 control points for n + 1 distinct fit points) with the spline
// through the points; null tangents (or tangents of length 0) are estimated. Fit points equal
// to the one before them are passed over. False (the curve left empty) with fewer than two
// distinct points, more than kMaxBSplineFitPoints, coordinates that are not finite or a system
// that cannot be solved.
bool InterpolateCubicBSpline(const std::vector<CDV_Point>& fitPoints, const CDV_Point* startTangent,
                             const CDV_Point* endTangent, CDV_BSplineCurve& curve);
