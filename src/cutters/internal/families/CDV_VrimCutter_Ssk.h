// The SSK family: the Designtech 60, a GPGL machine driven by the Graphtec device as model 3. Its
// origin lies at the far side of the mat with the axes exchanged.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Ssk : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Ssk();

    // 1 to 110 while the Designtech 60 (index 0) is current, else 1 to 10.
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    int64_t GetDeviceModelIndex() override { return 3; }
    void FlipOrigin(double& x, double& y) override;
};
