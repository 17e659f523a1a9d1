// The Vinyl4 family: the web shop's Studio and Business lines, with the shop's own USB id.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Vinyl4 : public CDV_VrimTableCutter
{
public:
    CDV_VrimCutter_Vinyl4();
};

// Registers the family with the catalogue (its constructor) and its traits record under code 137;
// false when the code already holds another record.
bool RegisterVinyl4Catalogue();
