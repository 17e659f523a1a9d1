// Points along a subpath's outline at a fixed spacing: curves and straight segments alike are
// divided so that no two neighbouring points lie farther apart than the step.
#pragma once

#include <vector>

#include "geometry/CDV_Point.h"

class CDV_VrimSubpath;

// Appends the points of the subpath's current outline (from its first anchor on) to out; the
// closing segment of a closed subpath is sampled too. Answers the outline's length.
double FlattenSubpathPoints(const CDV_VrimSubpath& subpath, double step, std::vector<CDV_Point>& out);

// The smallest distance from p to the polyline through the points (closed when asked).
double DistanceToPolyline(const CDV_Point& p, const std::vector<CDV_Point>& polyline, bool closed);
