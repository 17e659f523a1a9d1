// The nearest-neighbour walk of the cut order over the entries' start points, in a band that
// grows along one side of the mat when it runs empty. A grid over the points finds each next
// point; it picks exactly what a scan over every point would: the least squared distance,
// the lowest index among equals.
#pragma once

#include <cstddef>
#include <vector>

#include "geometry/CDV_Point.h"

// The band of the walk in document units.
struct CDV_VrimCutWalkBand
{
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;
};

// Orders every index of `points` into `order`, starting with `first`.
//
// `mode` names the side the band grows toward: 0 grows ymax, 1 lowers ymin, 2 grows xmax, 3
// lowers xmin, each time by `growth` (no growth when it is not above 0). The walk takes its
// next point from a pool: when the pool is empty it takes in every point left inside the
// band, growing the band while nothing is inside and some point left can still come inside;
// when 16,384 steps did not do, or a step no longer changes the bound, the bound moves onto
// the next such point. From the pool it takes the point nearest
// to the last one (squared distance; lowest index among equals; the pool's lowest index when
// no distance is finite). When the pool stays empty, the nearest point left of all is taken
// by the same rule. `band` holds the band at the start and the band at the end.
void WalkNearestFrom(const std::vector<CDV_Point>& points, size_t first, int mode, double growth,
                     CDV_VrimCutWalkBand& band, std::vector<size_t>& order);
