// The Pelliton family: the OQX, the UQD720 and UQD720S sensor models and the TC, fed from the
// machine's far end.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Pelliton : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Pelliton();
};

// Registers the family with the catalogue (its constructor) and its traits record under code 54;
// false when the code already holds another record.
bool RegisterPellitonCatalogue();
