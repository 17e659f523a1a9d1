// The small shapes the mark sets are made of, in internal units.
#pragma once

#include <vector>

#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimObjectShape;

// A shape of open polylines, black, fill off, stroke black at the width.
CDV_VrimObjectShape* NewMarkLines(const std::vector<std::vector<CDV_Point>>& lines, double strokeWidth);
// An L through three points (one open polyline).
CDV_VrimObjectShape* NewMarkL(CDV_Point a, CDV_Point corner, CDV_Point b, double strokeWidth);
// A closed rectangle, fill and stroke black with the shape's default fill and outline.
CDV_VrimObjectShape* NewMarkSquare(double left, double top, double right, double bottom);
// A circle inscribed in the box, filled black, outline off.
CDV_VrimObjectShape* NewMarkCircle(double left, double top, double right, double bottom);
// A closed polygon filled with the colour (0x00BBGGRR), outline off.
CDV_VrimObjectShape* NewMarkPolygon(const std::vector<CDV_Point>& points, unsigned packedColor);
// Open and closed polylines in one shape, fill and stroke colour black; fill type, stroke type
// and stroke width as a new shape has them.
CDV_VrimObjectShape* NewMarkOutline(const std::vector<std::vector<CDV_Point>>& open,
                                    const std::vector<std::vector<CDV_Point>>& closed = {});
