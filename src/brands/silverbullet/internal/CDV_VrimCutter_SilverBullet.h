// The Silver Bullet family: "Professional" and "Platinum Pro". Shown speeds 1..9 are sent as
// 2..10 and 10..167 as 15, 20, 25 ... 800; converting there and back gives the shown value.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_SilverBullet : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_SilverBullet();

    // v + 1 up to 9, else 5·v − 35.
    int64_t SpeedToDevice(int64_t value) override;
    // d − 1 up to 10, else (d − 10) / 5 + 9.
    int64_t SpeedFromDevice(int64_t value) override;
};

// Registers the family with the catalogue (its constructor) and its traits record under code 121;
// false when the code already holds another record.
bool RegisterSilverBulletCatalogue();
