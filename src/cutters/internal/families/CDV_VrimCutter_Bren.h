// The Bren family: one "Razor" machine on a Vzk record, driven by the Vzk device. Its speeds are
// shown in centimetres per second (three per step) and its forces in grams (five per step).
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Bren : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Bren();

    // Appends 0x0F0B:0x801F, then 0x0F0B:0x001F, each unless the list holds it; true.
    bool AddUsbIds(CDV_VrimUsbIdList* list) override;
    bool HasMatSizeOption() override { return true; }
    void FormatSpeed(int64_t value, CDV_String& out) override;
    void FormatForce(int64_t value, CDV_String& out) override;
};
