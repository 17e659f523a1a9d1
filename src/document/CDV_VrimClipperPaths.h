// Path lists as Clipper's integer paths: the conversion that the visible area of clipped groups
// and the path operations share. Clipper coordinates are path units multiplied by 100 and rounded
// to the nearest integer, halves away from zero; curves are flattened in steps of 0.4 path units.
// Clipper's own exceptions never leave these functions: a refused run gives an empty result.
#pragma once

#include "clipper.hpp"

class CDV_VrimObject;
class CDV_VrimSubpath;

// Path units to Clipper units.
constexpr double kVrimClipperScale = 100.0;
// The flattening step (path units).
constexpr double kVrimClipperFlattenStep = 0.4;

// A value already in Clipper units, rounded half away from zero (clamped far beyond any drawing;
// a value that is not a number gives 0).
ClipperLib::cInt VrimClipperRound(double scaled);
// One coordinate in Clipper units: v · 100, rounded as above.
ClipperLib::cInt VrimToClipperUnits(double v);

// One subpath flattened into one integer path (emptied first), from its base positions when
// `atBase`. With `asRing` a closed subpath does not repeat its start (an open polyline that comes
// back to its start keeps its last segment). False only for a null subpath.
bool VrimSubpathToClipperPath(const CDV_VrimSubpath* subpath, ClipperLib::Path& out, bool atBase, bool asRing);

// Whether the object is drawn blacked out (its inner subpaths are not part of its outline).
bool VrimIsBlackoutStyle(CDV_VrimObject* object);

// AddPaths that never throws; answers whether Clipper took any path (it leaves out those without
// an area or a length).
bool VrimClipperAddPaths(ClipperLib::Clipper& clipper, const ClipperLib::Paths& paths, ClipperLib::PolyType type,
                         bool closed);
// Executes a prepared clipper into closed and open paths with a fill rule for each operand; false
// (both empty) when Clipper refuses. Open paths need Clipper's polygon tree; without them (`lines`
// false) the rings come as a plain path set, which spares the tree's bookkeeping (rings of fewer
// than three points are dropped).
bool VrimClipperExecute(ClipperLib::Clipper& clipper, ClipperLib::ClipType type, ClipperLib::PolyFillType subjectFill,
                        ClipperLib::PolyFillType clipFill, ClipperLib::Paths& closed, ClipperLib::Paths& open,
                        bool lines);
