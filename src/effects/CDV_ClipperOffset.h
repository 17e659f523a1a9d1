// Offsets of objects through Clipper's polygon offsetter: growing or shrinking outlines by a
// distance with square, round or mitred corners. Distances are given to Clipper multiplied by
// 100; the arc tolerance is always 0.25 Clipper units. The record's joinKind (0 square, 1 round,
// any other value miter), miterLimit, distance and offsetMode are read here; pathSelector,
// outerOnly, useBasePositions and closedAsPolygons through the conversion of the objects, and
// simplifyResult when the result shape is built.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/CDV_ClipperShapes.h"
#include "geometry/CDV_Point.h"

// The offset of one object: its closed outlines as polygons, its open paths with butt ends.
// offsetMode 1 adds copies of the object's own subpaths, offsetMode 2 the inward offset of the
// same inputs. Null when the offset is empty.
CDV_VrimObject* OffsetObjectWithClipper(CDV_VrimObject* object, ClipperShapeParams& params);
// Prepares the inputs of a multi-object offset: one object is converted, two or more are united
// as ClipperUnionObjects unites them; the closed set is simplified and cleaned. The id lists of
// the objects are appended to the out lists. With a thinning tolerance above 0 (path units) the
// dense paths of a single object are thinned first (ThinDenseClipperPaths). False only for an
// empty vector.
bool PrepareOffsetInputs(const std::vector<CDV_VrimObject*>& objects, ClipperShapeParams& params,
                         ClipperLib::Paths& closed, ClipperLib::Paths& open, std::vector<uint32_t>& idsA,
                         std::vector<uint32_t>& idsB, double thinning = 0.0);
// Thins paths of more than kOffsetDensePoints points (traced and imported polylines) to within
// the tolerance (path units) of their outline; shorter paths stay as they are. The offset of a
// dense outline costs mostly in the overlapping edges of its many short segments.
constexpr size_t kOffsetDensePoints = 100;
void ThinDenseClipperPaths(ClipperLib::Paths& paths, bool closed, double tolerance);
// The offset of prepared paths; the result takes the id lists. Null when nothing results.
CDV_VrimObject* OffsetClipperPaths(const ClipperLib::Paths& closed, const ClipperLib::Paths& open,
                                   const std::vector<uint32_t>& idsA, const std::vector<uint32_t>& idsB,
                                   ClipperShapeParams& params);
// The offset of the union of the objects' closed outlines (open paths take no part in the
// result); the result carries the objects' id lists. Null for no object or an empty offset.
CDV_VrimObject* OffsetUnionWithClipper(const std::vector<CDV_VrimObject*>& objects, ClipperShapeParams& params);
// The offset of the closed ring through the points, which are taken as Clipper units (truncated
// to integers, not scaled); the ring closes with a straight edge from the last point to the
// first. Null when the ring encloses no area or the offset is empty.
CDV_VrimObject* OffsetPolylineWithClipper(const std::vector<CDV_Point>& points, ClipperShapeParams& params);
