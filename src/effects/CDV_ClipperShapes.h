// The layer between document objects and the Clipper library: the parameter record that travels
// with every Clipper-based operation, the conversion of an object's outline into integer Clipper
// paths (closed polygons and open polylines, in hundredths of a unit), the conversion of Clipper
// results back into a new shape object, and the two combinations built on them: the union of any
// number of objects and the combination of two objects by an operation kind.
//
// Clipper coordinates are path units multiplied by 100 and rounded to the nearest integer, halves
// away from zero. Closed outlines are simplified with the even-odd rule before they enter a
// union, combination or offset, so Clipper never sees self-intersecting polygons. Clipper's own
// exceptions never leave these functions: a refused run gives an empty result.
#pragma once

#include <cstdint>
#include <vector>

#include "clipper.hpp"

class CDV_VrimObject;
class CDV_VrimSubpath;

// Combination kinds of ClipperCombineOutlines.
enum EVrimClipperCombineKind : int
{
    kClipperCombineUnion = 0,           // A ∪ B
    kClipperCombineIntersect = 1,       // A ∩ B
    kClipperCombineBackMinusFront = 2,  // B − A
    kClipperCombineFrontMinusBack = 3,  // A − B
    kClipperCombineExclude = 4,         // covered by exactly one of A and B
    kClipperCombineCutLines = 5,        // the parts of B's outline outside A, as open paths
    kClipperCombineFrontMinusBack2 = 6, // as 3
};

// The parameter record of every Clipper-based operation. The caller builds it on its stack; it
// owns the two cached path sets and frees them when it is destroyed.
struct ClipperShapeParams
{
    ClipperShapeParams();
    ~ClipperShapeParams();
    ClipperShapeParams(const ClipperShapeParams&) = delete;
    ClipperShapeParams& operator=(const ClipperShapeParams&) = delete;

    int32_t joinKind = 2;  // offsets: 0 square, 1 round, any other value miter
    uint8_t outerOnly = 0;  // bit 0: inner subpaths (kind 2) are left out of the conversion
    uint8_t simplifyResult = 1;  // result shapes are refitted with curves (accuracy 0.1)
    double miterLimit = 10.0;  // offsets
    double distance = 1.0;  // offsets, in path units
    uint8_t useBasePositions = 0;  // subpaths are flattened from their base positions
    uint8_t closedAsPolygons = 1;  // 0: every subpath, closed or not, becomes an open polyline
    int32_t offsetMode = 0;  // what an object offset adds: 1 the object's subpaths, 2 the inward offset
    uint8_t keepFirstPolygons = 0;  // ClipperCombineOutlines keeps its first operand's polygons
    uint8_t keepSecondPolygons = 0;  // ... and its second operand's
    ClipperLib::Paths* firstPolygons = nullptr;  // owned; created on first use
    ClipperLib::Paths* secondPolygons = nullptr;  // owned; created on first use
    int64_t pathSelector = 0xFFFF;  // selector for CDV_VrimObject::GetPathList
};

// Frees the two cached path sets of the record (its destructor).
void DestroyClipperPathsPair(ClipperShapeParams& params);

// One coordinate in Clipper units: v · 100 rounded half away from zero (clamped far beyond any
// drawing; a value that is not a number gives 0).
ClipperLib::cInt ToClipperUnits(double v);

// One subpath as one integer path (appended to `out`, which is emptied first); false only for a
// null subpath.
bool SubpathToClipperPath(const CDV_VrimSubpath* subpath, ClipperLib::Path& out, const ClipperShapeParams& params);
// An object's outline appended to the two sets; false only for a null object.
bool ObjectToClipperPaths(CDV_VrimObject* object, ClipperLib::Paths& closed, ClipperLib::Paths& open,
                          const ClipperShapeParams& params);
// Appends one integer path as a subpath of the shape (closed with the flag); then the shape is
// refitted when the params ask for it and its transform becomes the identity.
void AppendClipperPath(const ClipperLib::Path& path, CDV_VrimObject* shape, const ClipperShapeParams& params,
                       bool close);
// A new shape holding both sets (closed first), possibly empty.
CDV_VrimObject* ShapeFromClipperPaths(const ClipperLib::Paths& closed, const ClipperLib::Paths& open,
                                      const ClipperShapeParams& params);
// A new shape holding the closed set; null for an empty set.
CDV_VrimObject* ShapeFromClosedClipperPaths(const ClipperLib::Paths& closed, const ClipperShapeParams& params);

// The union of all objects (at least two are needed, else null); the result carries the sorted
// union of the objects' id lists and the first object's stroke and fill.
CDV_VrimObject* ClipperUnionObjects(const std::vector<CDV_VrimObject*>& objects, bool simplify);
// The union as ClipperUnionObjects(objects, false) makes it, split for a caller that refits the
// result: the result holds the open paths and the rings to be refitted; `kept` receives (owned by
// the caller) the subpaths that are final as they are, to be added after the refit: for each
// object drawn with curves that is one simple closed ring whose box meets no other object's box
// (open lines among the objects aside), a copy of the object's own subpath (its curves as drawn,
// at their page positions, turned to run as Clipper's outer rings do), which comes out of the
// union unchanged and stays out of its sweep. Null as ClipperUnionObjects, with `kept` empty.
CDV_VrimObject* ClipperUnionObjectsForRefit(const std::vector<CDV_VrimObject*>& objects,
                                            std::vector<CDV_VrimSubpath*>& kept);
// One boolean combination of two objects (see EVrimClipperCombineKind); null when an object is
// null or both are empty. The result carries both objects' id lists and A's stroke and fill.
CDV_VrimObject* ClipperCombineOutlines(CDV_VrimObject* a, CDV_VrimObject* b, int kind, bool simplify);
// The same with the caller's parameter record.
CDV_VrimObject* ClipperCombineOutlines(CDV_VrimObject* a, CDV_VrimObject* b, int kind, ClipperShapeParams& params);

// Even-odd crossing test of an integer point against one path.
bool IntPathContainsPoint(ClipperLib::cInt x, ClipperLib::cInt y, const ClipperLib::Path& path);
// An odd number of the paths contains the point.
bool IntPathsContainPoint(ClipperLib::cInt x, ClipperLib::cInt y, const ClipperLib::Paths& paths);
// The same at x·100, y·100 (truncated).
bool PathsContainPoint(double x, double y, const ClipperLib::Paths& paths);
// Minimum and maximum x and y; a zero box and false for an empty path.
bool IntPathBounds(const ClipperLib::Path& path, ClipperLib::IntRect& box);
// A copy of the object whose subpaths are flattened in place, without the object's generated
// fills (rhinestones, lattice, line fill, pierce); null when it has no subpaths.
CDV_VrimObject* FlattenedCopy(CDV_VrimObject* object);
// Replaces the object's path list by its even-odd simplified outline plus its open paths.
void CleanObjectOutline(CDV_VrimObject* object, const ClipperShapeParams& params);

// ---- Shared with the offset helpers ----

// Even-odd simplification of closed paths; an empty set when Clipper refuses. The rings wind
// once round what they cover: outer rings the positive way, holes the other (OrientRingsByNesting);
// false when the nesting of some ring could not be told.
bool SimplifyClipperPaths(const ClipperLib::Paths& in, ClipperLib::Paths& out);
// Sorted union without duplicates of id lists.
void MergeIdLists(std::vector<uint32_t>& into, const std::vector<uint32_t>& other);
// Appends the paths to the shape without refitting; RefitAndFinishShape does that once at the end.
void AppendClipperPathsRaw(const ClipperLib::Paths& paths, CDV_VrimObject* shape, bool close);
// Refits the shape when the params ask for it, makes its transform the identity and updates its
// bounds.
void RefitAndFinishShape(CDV_VrimObject* shape, const ClipperShapeParams& params);
// The union of ClipperUnionObjects over a list of objects, in one sweep: closed and open result paths.
// False when fewer than two objects are given or Clipper refuses.
bool UniteObjectsToPaths(const std::vector<CDV_VrimObject*>& objects, ClipperLib::Paths& closed,
                         ClipperLib::Paths& open);
