/*
 * Walks the object tree below a page's root and adds one count per solidly filled leaf to the
 * caller's map. The map is not cleared first, so counts from several pages add up.
 */
#include "effects/CDV_VrimObjectUtilsColorCounter.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Color.h"

uint32_t PackCountedColor(CDV_Color color)
{
    // 0x80123456 becomes 0xFF123456: colours that differ in the top byte alone share one key.
    return 0xFF000000u | (color.ToARGB() & 0x00FFFFFFu);
}

CDV_VrimObjectUtilsColorCounter::~CDV_VrimObjectUtilsColorCounter() = default;

void CDV_VrimObjectUtilsColorCounter::CountColor(CDV_VrimColorCountMap& map, const CDV_Color& color)
{
    map.Add(color);
}

void CDV_VrimObjectUtilsColorCounter::CountObject(CDV_VrimObject* object, CDV_VrimColorCountMap& map)
{
    if (!object)
        return;
    // A container's own fill is ignored; its leaves count instead.
    if (object->GetChildCount() > 0) {
        for (int64_t i = 0; i < object->GetChildCount(); ++i)
            CountObject(object->GetChild(i), map);
        return;
    }
    // Starts at 0, so an object that reports no type is not counted.
    int fillType = 0;
    object->GetFillType(fillType);
    if (fillType != 1)
        return;
    CDV_Color color;
    object->GetFillColor(color);
    CountColor(map, color);
}

bool CDV_VrimObjectUtilsColorCounter::CountColors(CDV_VrimPage* page, CDV_VrimColorCountMap* map)
{
    if (!page || !map)
        return false;
    CDV_VrimObjectRoot* root = page->GetRoot();
    if (!root)
        return true;
    for (int64_t i = 0; i < root->GetChildCount(); ++i)
        CountObject(root->GetChild(i), *map);
    return true;
}
