// The Roland family: ten models whose origin corner and value ranges depend on the model; any
// index past the list uses the "GX" record with the ranges of a plain cutter.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Roland : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Roland();

    // 0 for "CAMMJET CJ-500" and "STIKA" (indexes 0 and 9), else 2.
    int GetOriginCorner() override;
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    void GetForceRange(int64_t& min, int64_t& max) override;
    // Corner 0 machines turn the point at rotation 0 and keep it otherwise; the others mirror
    // both axes and exchange them at rotation 0, and mirror y only when the mat is turned.
    void FlipOrigin(double& x, double& y) override;
};

// Registers the family with the catalogue (its constructor) and its traits record under code 100;
// false when the code already holds another record.
bool RegisterRolandCatalogue();
