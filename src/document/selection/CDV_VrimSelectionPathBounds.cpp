#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/selection/CDV_VrimSelection.h"

bool CDV_VrimSelection::GetPathBounds(CDV_Box2d& out, int) const
{
    bool any = false;
    CDV_Box2d box;
    for (CDV_VrimObject* o : m_vecObjects) {
        if (!o)
            continue;
        const CDV_Box2d& b = o->GetBounds();
        if (b.minX == 0.0 && b.minY == 0.0 && b.maxX == 0.0 && b.maxY == 0.0)
            continue;
        if (!any) {
            box = b;
            any = true;
            continue;
        }
        box.minX = std::min(box.minX, b.minX);
        box.minY = std::min(box.minY, b.minY);
        box.maxX = std::max(box.maxX, b.maxX);
        box.maxY = std::max(box.maxY, b.maxY);
    }
    if (any)
        out = box;
    return any;
}

void CollectSelectedGroups(CDV_VrimSelection* selection, int mode)
{
    if (selection)
        selection->ApplyTopLevelTransforms(mode);
}
