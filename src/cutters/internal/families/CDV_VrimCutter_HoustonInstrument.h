// The Houston Instrument family: one "DMP" model on a Summa DMPL record, cut with the Summa
// device as model number 1. Speeds 1..9 are sent as 50, 100, 200 ... 800 mm/s and forces 1..80
// as 5 ... 400 g; the texts show the sent values.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_HoustonInstrument : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_HoustonInstrument();

    int64_t GetDeviceModelIndex() override { return 1; }
    // 1 gives 50, any other v gives 100·v − 100; back: d / 100 + 1.
    int64_t SpeedToDevice(int64_t value) override;
    int64_t SpeedFromDevice(int64_t value) override;
    // 5·v; back: d / 5.
    int64_t ForceToDevice(int64_t value) override;
    int64_t ForceFromDevice(int64_t value) override;
    // The sent force with "g".
    void FormatForce(int64_t value, CDV_String& out) override;
};
