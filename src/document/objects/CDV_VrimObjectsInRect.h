// Small pictures of several objects: their common box, and the objects drawn scaled uniformly
// to fit a rectangle (row thumbnails of the cut lists, the cut-order preview).
#pragma once

#include <vector>

#include "geometry/CDV_Point.h"
#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;
class CDV_VrimObject;

// The union of the objects' bounds (design units), skipping null objects and empty boxes;
// false when none counts.
bool GetObjectsUnionBounds(const std::vector<CDV_VrimObject*>& objects, CDV_Box2d& out);

// The scale and offset that fit the box into the rectangle, centred: a point (x, y) lands at
// (offsetX + x * scale, offsetY + y * scale). False for an empty rectangle.
bool FitBoxToRect(const CDV_Box2d& box, double left, double top, double width, double height, double& scale,
                  double& offsetX, double& offsetY);

// Draws the objects (stroke, fill, children) scaled uniformly to fit the rectangle, centred and
// clipped to it. Nothing without a context or an object with a box.
void DrawObjectsInRect(const std::vector<CDV_VrimObject*>& objects, CDV_DrawContext* ctx, const DV_RECT& rect);
