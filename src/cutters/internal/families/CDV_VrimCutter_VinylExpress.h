// The Vinyl Express families. The Vinyl Express line builds its machines on other makers'
// records and cuts each with the device of its maker: the Enduracut models with the Vzk
// device, "Karvex II" with the Roland device (own ranges, origin corner and point turn), the Q
// models with the Graphtec device (own point turn) and the rest with the Vinyl Express device;
// an unlisted Vinyl Express record answers every other index. The Rogue line is built on the
// MyCut record and device; its key keeps the spelling it has always been saved with.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_VinylExpress : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_VinylExpress();

    // 2 for "Karvex II" (index 4), else 3.
    int GetOriginCorner() override;
    // 0..50 and 20..350 for "Karvex II", else 1..50 and 1..255.
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    void GetForceRange(int64_t& min, int64_t& max) override;
    // 2 for "Enduracut 2" and "Enduracut 3", 1 for "Enduracut Plus", 5 for "Karvex II", 9 for
    // "Q Series" and "QE", else the current index.
    int64_t GetDeviceModelIndex() override;
    // The Q models and "Karvex II" turn points their own way; every other model as the base.
    void FlipOrigin(double& x, double& y) override;
};

class CDV_VrimCutter_VinylExpressRogue : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_VinylExpressRogue();
};
