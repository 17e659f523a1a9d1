// The Craftwell eCraft family: a home machine at 96 units per inch whose origin lies at the mat's
// near corner.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

// The Craftwell eCraft: its x axis runs the other way.
class CDV_VrimCutter_Craftwell : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Craftwell();

  // "eCraft".
  void FillModelDropList(CDV_ControlDropList* list) override;
  double DeviceToDesignX(double x) override;
  double DesignToDeviceX(double x) override;
  // With the mat not rotated the point stays; rotated (x, y) becomes (y - uiy x mat height, -x).
  void FlipOrigin(double& x, double& y) override;
};

// Registers the Craftwell eCraft family's constructor and its code's traits record. True once the
// traits record is registered.
bool RegisterEcraftCatalogue();
