// The Siser family: SkyCut-built machines on the SkyCut line's Siser record, their origin in the
// corner at the near right.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

// Two SkyCut-built machines with their origin in the corner at the near right.
class CDV_VrimCutter_Siser : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Siser();

  // Adds 0x0483:0x5750 (unless the list holds it) in place of the common pair; true.
  bool AddUsbIds(CDV_VrimUsbIdList* list) override;
  // Turned mat: x' = W·ux − y, y' = x; else both axes mirrored.
  void FlipOrigin(double& x, double& y) override;
};

// Registers the Siser family's constructor and its code's traits record. True once the traits
// record is registered.
bool RegisterSiserCatalogue();
