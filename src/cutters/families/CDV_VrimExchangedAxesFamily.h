// What the families of the GPGL craft machines share: their origin is at the far side of the mat
// with the axes exchanged. A brand's own families build on it, and so do the Xyron Wishblade and
// the Vevor Smart, whose machines run on the same device.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimExchangedAxesFamily : public CDV_VrimTableCutter
{
public:
  explicit CDV_VrimExchangedAxesFamily(const TDV_VrimFamilyRow& row) : CDV_VrimTableCutter(row) {}

  // With the mat not rotated a point (x, y) becomes (uiy x mat height - y, x); with the mat
  // rotated it stays.
  void FlipOrigin(double& x, double& y) override;
};
