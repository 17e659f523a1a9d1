// The Singer family: the Momento on a USB bridge, whose origin lies at the mat's far corner.
#pragma once

#include "cutters/families/CDV_VrimOwnUsbIdsFamily.h"

class CDV_VrimCutter_Singer : public CDV_VrimOwnUsbIdsFamily
{
public:
  CDV_VrimCutter_Singer();

  // Mat not rotated: (x, H x uiy - y); rotated: (y, x).
  void FlipOrigin(double& x, double& y) override;
};

// Registers the family with the catalogue (its constructor) and its traits record under code
// 116; false when the code already holds another record.
bool RegisterSingerCatalogue();
