// The Summa family: the HPGL, DMPL and D sub-models, and an unlisted Summa record for every
// other index. Speeds are shown in mm/s (1 is 50, every further step 100) and forces in grams
// (5 g a step).
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Summa : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Summa();

    // 1..9 and 1..80; 1..11 and 1..120 while the current index is 3.
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    void GetForceRange(int64_t& min, int64_t& max) override;
    // 50 for 1, else 100 v - 100; back: 1 for 50, else d / 100 + 1.
    int64_t SpeedToDevice(int64_t value) override;
    int64_t SpeedFromDevice(int64_t value) override;
    // "%dmm/s" of the device speed.
    void FormatSpeed(int64_t value, CDV_String& out) override;
    // 5 v; back: d / 5.
    int64_t ForceToDevice(int64_t value) override;
    int64_t ForceFromDevice(int64_t value) override;
    // "%dg" of the device force.
    void FormatForce(int64_t value, CDV_String& out) override;
};

// Registers the family's traits record under its code, 126; false when the code holds another.
bool RegisterSummaFamilyTraits();
