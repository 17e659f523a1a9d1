// Counts the objects of a page per solid fill colour (the colours section of the project
// information pane).
#pragma once

#include <cstdint>
#include <map>

#include "effects/CDV_VrimObjectUtilsBase.h"
#include "effects/internal/ColourCountMap.h"

class CDV_Color;

// The one packing of a colour the counter and its readers use: 0xFFBBGGRR (CDV_Color::ToARGB).
// Its top byte is always 0xFF, so two keys are equal exactly when their low 24 bits are.
uint32_t PackCountedColor(CDV_Color color);

// The counter's map is the colour count map.
using CDV_VrimColorCountMap = ColourCountMap;

class CDV_VrimObjectUtilsColorCounter : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsColorCounter() = default;
    ~CDV_VrimObjectUtilsColorCounter() override;

    // Every childless object under the page's root whose fill type is 1 adds its fill colour.
    // False (nothing changes) for a null page or map.
    bool CountColors(CDV_VrimPage* page, CDV_VrimColorCountMap* map);
    // A new colour gets the count 1, a known one counts up.
    static void CountColor(CDV_VrimColorCountMap& map, const CDV_Color& color);

private:
    void CountObject(CDV_VrimObject* object, CDV_VrimColorCountMap& map);
};
