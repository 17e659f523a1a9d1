// The Black Cat family: the "Cougar", "Lynx", "Cougar Plus" and "Cougar Pro" machines. Their
// ranges and the map of a shown speed to the machine's millimetres per second follow the model
// index; an index outside 1 to 3 counts as a "Cougar".
#pragma once

#include "cutters/families/CDV_VrimNamedModelsCutter.h"

class CDV_VrimCutter_BlackCat : public CDV_VrimNamedModelsCutter
{
public:
    CDV_VrimCutter_BlackCat();

    void GetSpeedRange(int64_t& min, int64_t& max) override;
    void GetForceRange(int64_t& min, int64_t& max) override;
    // "Lynx": 50 per step for 1 to 12, else 200. The others: one more up to 9, then 5 per step
    // less 35.
    int64_t SpeedToDevice(int64_t value) override;
    // "Lynx": a fiftieth, at least 1. The others: one less up to 10, then back by fifths.
    int64_t SpeedFromDevice(int64_t value) override;

private:
    bool IsLynx() const { return m_nSubModelIndex == 1; }
};

// Registers the family with the catalogue (its constructor) and its traits record under code 14;
// false when the code already holds another record.
bool RegisterBlackCatCatalogue();
