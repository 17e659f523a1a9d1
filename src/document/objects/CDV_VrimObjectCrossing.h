// Whether an object's outline crosses a subpath: the test the bridge and cutting tools use to
// decide which objects a dragged strip touches.
#pragma once

#include <vector>

#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimSubpath;

// The object's CrossesSubpath (false for a null object): mode 0 the outlines cross, mode 1 an
// outer subpath of the object lies inside the given one.
bool CrossesSubpath(CDV_VrimObject* object, const CDV_VrimSubpath* subpath, int mode);

// The subpath as a polyline: each cubic cut into `curveSteps` straight pieces, lines kept whole,
// a closed subpath ending where it started.
std::vector<CDV_Point> FlattenSubpathPoints(const CDV_VrimSubpath* subpath, int curveSteps);
