/*
 * Appends, in input order, each object whose weld value is exactly 1; null entries and objects
 * that leave the value at zero are skipped.
 */
#include "document/internal/objects/CDV_WeldObjects.h"

#include <cstddef>
#include <cstdint>

#include "document/objects/CDV_VrimObject.h"

void CollectWeldObjects(const std::vector<CDV_VrimObject*>& objects, std::vector<CDV_VrimObject*>& out)
{
    for (CDV_VrimObject* object : objects)
    {
        if (!object)
            continue;
        uint8_t weld = 0;
        object->GetWeld(weld);
        if (weld == 1)
            out.push_back(object);
    }
}
