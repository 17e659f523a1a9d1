// The AM.CO.ZA family: 22 sub-models, its own USB id and value ranges. Its records are built in
// member order and registered in the order of its model list, so the fallback record (the
// first one built, "AM-Generic HPGL") is not the one at index 0.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_AmCoZa : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_AmCoZa();
};

// Registers the AM.CO.ZA family's constructor with the supported families and its traits record
// (the AM.CO.ZA print-and-cut wizard and calibration, the HP-GL automatic print-and-cut, feeding
// from the far side). True once the traits record is registered.
bool RegisterAmCoZaCatalogue();
