// Steps the distortion effects share: the guide outline appended to a preview, and the results
// gathered in one new group that takes the inputs' place (the arch and the barrel distortion).
#pragma once

#include "effects/internal/fx/CDV_VrimFx.h"
#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimObjectGroup;
class CDV_VrimObjectShape;
class CDV_VrimPathList;

// Appends to the group a new unfilled shape holding a copy of the guide; dashed gives it the line
// style at index 1 of the global registry (solid when it holds fewer styles). Nothing without a
// group or a guide.
void AppendFxGuideShape(CDV_VrimObjectGroup* group, const CDV_VrimPathList* guide, bool dashed);
// A new shape holding a copy of the path list (current positions as base positions).
CDV_VrimObjectShape* NewFxShapeWithCopy(const CDV_VrimPathList* paths);
// Moves the object so that the centre of its bounds lies on the centre of the rectangle (inches).
void CentreFxObjectOn(CDV_VrimObject* object, const CDV_Box2d& boundsInches);
// A new group (named unless the name is null) with one shape per input that has a result (a copy
// of the result, both id lists merged, the input's stroke, fill, names and state); the inputs are
// taken out of their parents and deleted (with removeEmptyContainers their emptied containers go
// too). The group is centred on the selection and appended to the root of the first input's page
// with a result; answers it, or null when no input had a result (nothing changed then).
CDV_VrimObjectGroup* ApplyFxResultsAsGroup(CDV_VrimFx& fx, const char* name, bool removeEmptyContainers);
