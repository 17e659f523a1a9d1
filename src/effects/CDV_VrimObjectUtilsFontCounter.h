// CDV_VrimObjectUtilsFontCounter: counts how many characters of a page use each font, for the
// fonts page of the project information window. It only reads the design.
#pragma once

#include "document/CDV_FontUseCounter.h"
#include "effects/CDV_VrimObjectUtilsBase.h"

class CDV_VrimPage;

// The font-usage set the counter fills.
using CDV_VrimFontUsage = CDV_FontUseCounter;

class CDV_VrimObjectUtilsFontCounter : public CDV_VrimObjectUtilsBase
{
public:
    CDV_VrimObjectUtilsFontCounter();
    ~CDV_VrimObjectUtilsFontCounter() override;

    // Adds one use of its font's name for every character (glyph object) of the page, at any
    // depth; the set is not cleared first. False, adding nothing, for a null page or set.
    bool CountFonts(CDV_VrimPage* page, CDV_VrimFontUsage* usage);
};
