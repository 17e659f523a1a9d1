// The document side of the outline triangulation: the group and shapes it makes are document
// objects.
#pragma once

#include <vector>

#include "geometry/CDV_Triangulate.h"

class CDV_VrimObject;
class CDV_VrimObjectGroup;

class CDV_VrimTriangulationHost : public CDV_TriangulationHost
{
public:
    // The subpaths of the object's path list chosen by selector 0xFFFF; none for a null
    // object.
    std::vector<const CDV_VrimSubpath*> GetOutlineSubpaths(CDV_VrimObject* object) override;
    // A new empty ordinary group with its weld flag (the group's state flag) set to 1.
    CDV_VrimObjectGroup* CreateGroup() override;
    // A new shape holding the closed outline through the points, mapped through the matrix
    // (the transform applied with flag 1, then the positions made the shape's own so that
    // later transforms start from the placed outline), its stroke colour the standard colour,
    // added to the group. Null (and nothing added) for a null group, fewer than two points, or
    // a group that refuses the child.
    CDV_VrimObject* AddShape(CDV_VrimObjectGroup* group, const std::vector<CDV_Point>& outline, const double matrix[9],
                             int standardColour) override;
    // The document's internal units per inch.
    double GetCoordinateResolution() const override;
};

// The entry points over document objects, through a CDV_VrimTriangulationHost.
void CollectOutlineGraph(TriangulatorRecord& record, CDV_VrimObject* object);
CDV_VrimObjectGroup* TriangulateOutlines(TriangulatorRecord& record, CDV_VrimObject* object,
                                         const TriangulationOptions* options);
