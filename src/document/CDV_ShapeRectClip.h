// Clipping a shape's outline to an axis-aligned rectangle, one side at a time, with cubic
// segments split exactly where they cross a side (curves stay curves).
//
// Sides: 1 left edge (keeps x ≥ the edge's x), 2 top edge (keeps y ≥ the edge's y), 4 right
// edge (keeps x ≤ the edge's x), 5 bottom edge (keeps y ≤ the edge's y). Coordinates are
// internal units. The subpaths read are those of the source's output path list (its style
// outline's when it shows one, else its own). Every result is a new shape the caller owns;
// a null source gives null.
#pragma once

class CDV_VrimObject;
class CDV_VrimObjectShape;

// Clips against the left, right, top and bottom sides in turn; the result takes the source's
// style (fill, stroke and the related attributes) and its names.
CDV_VrimObjectShape* CropShapeToRect(CDV_VrimObject* shape, double left, double top, double right, double bottom);

// The parts of the source's subpaths inside one side, the side given as the segment
// (x0, y0)–(x1, y1) along the rectangle's edge. Output subpaths are closed where their ends
// meet. No attribute is copied.
CDV_VrimObjectShape* ClipShapeToSide(CDV_VrimObject* shape, int side, double x0, double y0, double x1, double y1);

// A diagnostic variant of ClipShapeToSide for side 1 with the line's start as the edge: a
// cubic is split only at its first crossing, and every crossing found is printed to the
// standard output as "CURVE INTERSECT: x, y -> x', y'" or "LINE INTERSECT: …", the primed
// values being divided by the units-per-inch factor.
CDV_VrimObjectShape* ClipShapeRightOfLineDebug(CDV_VrimObject* shape, double x0, double y0, double x1, double y1);
