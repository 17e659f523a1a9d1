// The Gerber family (one "FasTrack" model cut with the Roland device, which always gets model
// number 8, and its own origin flip) and the Gercutter family, whose one record "Ger" is shown
// and chosen as "PRO".
#pragma once

#include "cutters/families/CDV_VrimOneNameCutter.h"

class CDV_VrimCutter_Gerber : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Gerber();

    int64_t GetDeviceModelIndex() override { return 8; }
    // Unturned mat: x' = H·uix − y, y' = W·uiy − x; turned: y' = W·uiy − y.
    void FlipOrigin(double& x, double& y) override;
};

class CDV_VrimCutter_GerCutter : public CDV_VrimOneNameCutter
{
public:
    CDV_VrimCutter_GerCutter();
};
