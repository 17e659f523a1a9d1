// The direction of the rings of an even-odd simplification, told by how the rings nest.
//
// Clipper hands back the rings of a strictly simple even-odd union with outer rings one way round
// and holes the other, as a rule; where rings touch one another at their corners or share edges
// (a lattice of cells, a ring that touches itself) it can give an outer ring a hole's direction.
// A union under the non-zero rule, and Clipper's offsetter, read a ring's direction as whether it
// adds or takes away area, so such a ring cancels what it should add. Here the rings' directions
// are set from their nesting instead: a ring inside an even number of the other rings is an outer
// ring and runs the positive way (ClipperLib::Orientation true), any other is a hole and runs the
// negative way. The rings of one simplification do not cross; they may touch, and the rounding of
// crossing points to the integer grid may leave a corner of one a grid step or so on the wrong
// side of another, so a ring's place is read at its first point that lies clearly (more than
// kRingNestingTolerance) off the other ring: a corner, the middle of a side, or (where all its
// sides run along the other ring) a point within it.
#pragma once

#include "clipper.hpp"

// How far (Clipper units) a point must lie from a ring to be taken as inside or outside it.
constexpr double kRingNestingTolerance = 2.0;

// Whether ring `a` lies inside ring `b`: 1 inside, 0 outside, -1 when no corner of `a`, no middle
// of its edges and no point well within it lies clearly off `b` (a sliver along `b`).
int RingLiesInside(const ClipperLib::Path& a, const ClipperLib::Path& b);

// Sets the direction of every ring by its nesting (see above) and puts the outer rings first,
// each group in its order. (Clipper's offsetter turns every ring round when the ring that holds
// the lowest point runs the negative way; a hole can share that point only with its outer ring,
// and of rings sharing it the first one counts.) False when the nesting of some ring could not
// be told (RingLiesInside answered -1 for a ring whose box lies in the other's); such a pair
// counts as apart, and every ring is still given a direction.
bool OrientRingsByNesting(ClipperLib::Paths& rings);

// Whether the ring is simple: at least three points, an area, no point repeated, and no two edges
// meeting save neighbours at their common point (none touches, crosses or runs along another, none
// folds back along its neighbour). Such a ring is its own even-odd simplification, up to its
// direction, its first point and points in the middle of straight runs, which Clipper drops.
// Exact in integer arithmetic; false also when the ring has so many edges across one height that
// the test would grow costly (Clipper then decides).
bool IsSimpleRing(const ClipperLib::Path& ring);
