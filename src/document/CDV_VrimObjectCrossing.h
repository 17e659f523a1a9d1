// Whether an object's outline crosses a subpath: the test the bridge and cutting tools use to
// decide which objects a dragged strip touches.
#pragma once

#include <vector>

#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimSubpath;

// Mode 0: the bounds overlap and a segment of the object's subpaths (curves flattened) crosses
// a segment of the subpath (its curves flattened too). Other modes answer false.
bool CrossesSubpath(CDV_VrimObject* object, const CDV_VrimSubpath* subpath, int mode);

// The subpath as a polyline: each cubic cut into `curveSteps` straight pieces, lines kept whole,
// a closed subpath ending where it started.
std::vector<CDV_Point> FlattenSubpathPoints(const CDV_VrimSubpath* subpath, int curveSteps);
