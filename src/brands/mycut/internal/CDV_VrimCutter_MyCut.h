// The MyCut family: seven sensor-reading models on the MyCut record (which the Vinyl Express
// Rogue rows take too), all asking for the MyCut device.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_MyCut : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_MyCut();
};

// Registers the family with the catalogue (its constructor) and its traits record under code 81;
// false when the code already holds another record.
bool RegisterMyCutCatalogue();
