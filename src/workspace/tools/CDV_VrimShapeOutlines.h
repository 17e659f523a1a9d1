// The outlines of the shape tools and the arithmetic that turns a drag into a shape's
// rectangle. Outlines are built in object units (96 to the inch); drag points are inches.
#pragma once

#include <cstdint>

#include "geometry/CDV_Point.h"

class CDV_VrimPathList;

// Object units per inch of the shape outlines.
constexpr double kDV_ShapeUnitsPerInch = 96.0;

// The arrow tool's options. They are not saved: every start of the program begins with these.
struct SDV_ArrowShapeSettings
{
  bool fixedHeadWidth = false;
  double headWidth = 1.0;  // inches, used when the head width is fixed
  double headLength = 1.0;  // inches, absolute mode
  double headLengthPercent = 30.0;
  int64_t headLengthMode = 1;  // 1 percent of the arrow's length, else absolute
  double tailWidth = 0.5;  // inches, absolute mode
  double tailWidthPercent = 50.0;
  int64_t tailWidthMode = 1;  // 1 percent of the head width, else absolute
};

// The options every arrow tool shares (the footer changes them).
SDV_ArrowShapeSettings& ArrowShapeSettings();

// The arrow of the rectangle r (inches, not normalised): its axis vertical through the middle
// of left and right, its tip at the height of top, its tail at the height of bottom, so that a
// head as wide as the rectangle fills it. The head is a plain triangle when the shaft
// length is exactly 0. Ends the subpath closed with a line.
void BuildArrowOutline(CDV_VrimPathList& paths, const CDV_Box2d& r, const SDV_ArrowShapeSettings& settings);
// A regular polygon inscribed in the circle of one inch diameter centred at (48, 48), its first
// corner at angle 0; nothing for 0 or fewer corners.
void BuildPolygonOutline(CDV_VrimPathList& paths, int64_t corners);
// The triangle with its apex at the middle of the top of the one-inch square.
void BuildTriangleOutline(CDV_VrimPathList& paths);

// The rectangle of a rectangle, ellipse or triangle drag from s to c (inches): normalised, and
// with constrain made square, growing from the smaller corner by the longer side.
CDV_Box2d ShapeDragRect(const CDV_Point& s, const CDV_Point& c, bool constrain);
// The arrow's rectangle of a drag from s to c (inches, not normalised); with constrain the
// longer signed extent sets the other one.
CDV_Box2d ArrowDragRect(const CDV_Point& s, const CDV_Point& c, bool constrain);
// Whether a drag from s to c (inches) stays under 4 object units in both directions: a click
// that the rounded rectangle and polygon tools discard.
bool IsClickSizedDrag(const CDV_Point& s, const CDV_Point& c);
