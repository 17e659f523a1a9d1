// The Graphtec family: ten models on the Graphtec record, shown in the supported list as
// "Graphtec/CraftROBO" while its preferences file keeps the name "Graphtec". A further
// "Graphtec" record, built last and never listed, answers every index past the models; it keeps
// the values its constructor gives. The speed range depends on the model: "FC" (index 9) goes to
// 110, "CE-6000" (index 5) to 50, every other index to 10.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Graphtec : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Graphtec();

    CDV_VrimCutterSettings* GetCurrentSettings() override;
    void GetSpeedRange(int64_t& min, int64_t& max) override;
    // Unturned mat: x' = y, y' = W·uix − x; turned: x' = H·uix − x, y' = W·uiy − y.
    void FlipOrigin(double& x, double& y) override;
};
