// The OmniSign Plus family: its one model, the "PRO", on the OmniSign Plus device, with speeds in
// millimetres per second, fifty per level.
#pragma once

#include "cutters/families/CDV_VrimMillimetreSpeedFamily.h"

class CDV_VrimCutter_OmniSignPlus : public CDV_VrimMillimetreSpeedFamily
{
public:
  CDV_VrimCutter_OmniSignPlus();
};

// Registers the family with the catalogue (its constructor) and its traits record under code 83;
// false when the code already holds another record.
bool RegisterOmniSignCatalogue();
