// The Mimaki family: three sensor machines on the Mimaki record; the "CG-60AR" has wider ranges
// than the other two models.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Mimaki : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Mimaki();

  // "CG-60AR" 1..73, the others 1..60.
  void GetSpeedRange(int64_t& min, int64_t& max) override;
  // "CG-60AR" 1..550, the others 1..400.
  void GetForceRange(int64_t& min, int64_t& max) override;
};

// Registers the Mimaki family's constructor and its code's traits record. True once the traits
// record is registered.
bool RegisterMimakiCatalogue();
