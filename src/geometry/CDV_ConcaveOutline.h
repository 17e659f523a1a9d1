// The concave outline of a point set: the convex hull, dug into wherever a long hull edge
// can be replaced by two shorter edges through an inner point near it.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"

struct PointOutlineParams
{
    double cosLimit = 6.123233995736766e-17;  // cos of a right angle as computed in floating point
    double boxShare = 0.6;  // share of the cloud's width and height the search box may reach
    int64_t reserved = 5;  // carried, not read
};

// Sorts points by x then y, removes exact duplicates (and points that are not finite) (the vector is left in descending order
// and shortened), and writes the outline into ring (emptied first), the first point
// repeated at the end. Edges shorter than edgeLength are not dug. Always true.
bool BuildPointOutline(const PointOutlineParams& params, std::vector<CDV_Point>& points, int64_t edgeLength,
                       std::vector<CDV_Point>& ring);
