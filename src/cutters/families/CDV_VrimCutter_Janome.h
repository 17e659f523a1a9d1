// The Janome family: "JanomeArtisticCut (BL)" with its origin at corner 2 and
// "JanomeArtisticCut (TL)" (index 1) with its origin at corner 0; each flips its device points
// to match.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Janome : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Janome();

    int GetOriginCorner() override;
    // Corner 2: unturned x' = W·uix − x, y' = H·uiy − y; turned x' = W·uix − y, y' = x.
    // Corner 0: unturned y' = H·uiy − y; turned x and y exchanged.
    void FlipOrigin(double& x, double& y) override;
};
