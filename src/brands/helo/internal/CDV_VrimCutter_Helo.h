// The Helo family: the HSP machine, which speaks DMPL over USB or the system's printer.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Helo : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Helo();
};

// Registers the family with the catalogue (its constructor) and its traits record under code 52;
// false when the code already holds another record.
bool RegisterHeloCatalogue();
