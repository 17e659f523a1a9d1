// The Brother family: a home machine at 96 units per inch whose origin lies at the mat's near
// corner.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

// Brother's one machine stays current whatever index or name is asked for.
class CDV_VrimCutter_Brother : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Brother();

  // "ScanNCut".
  void FillModelDropList(CDV_ControlDropList* list) override;
  void SetSubModelIndex(int64_t) override {}
  bool SelectSubModelByName(const char*) override { return true; }
  // With the mat not rotated (x, y) becomes (uix x mat height - y, x); rotated it stays.
  void FlipOrigin(double& x, double& y) override;
};

// Registers the Brother family's constructor and its code's traits record. True once the traits
// record is registered.
bool RegisterBrotherCatalogue();
