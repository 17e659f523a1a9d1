// The Hefei Kaxing family: the GC-ABJ machine, which reads its marks with its sensor before the
// cut.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_HefeiKaxing : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_HefeiKaxing();
};

// Registers the family with the catalogue (its constructor) and its traits record under code 51;
// false when the code already holds another record.
bool RegisterHefeiKaxingCatalogue();
