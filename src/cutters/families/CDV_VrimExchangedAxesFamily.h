// What the families of the GPGL craft machines share: their origin is at the far side of the mat
// with the axes exchanged. Brands' own families build on it (those of the craft machines and of
// the machines that turn their origin the same way), and so does the Xyron Wishblade.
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
