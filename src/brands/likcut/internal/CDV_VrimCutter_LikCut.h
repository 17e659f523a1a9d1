// The Likcut family: machines on the USB bridges of several brands, whose origin lies at the mat's
// near corner with the axes swapped; it shows speed and force five times their level.
#pragma once

#include <cstdint>

#include "cutters/families/CDV_VrimOwnUsbIdsFamily.h"

class CDV_VrimCutter_LikCut : public CDV_VrimOwnUsbIdsFamily
{
public:
  CDV_VrimCutter_LikCut();

  void FormatSpeed(int64_t value, CDV_String& out) override;
  void FormatForce(int64_t value, CDV_String& out) override;
  // Mat not rotated: (y, x); rotated: (H x uix - x, y).
  void FlipOrigin(double& x, double& y) override;
};

// Registers the family with the catalogue (its constructor) and its traits record under code 69;
// false when the code already holds another record.
bool RegisterLikCutCatalogue();
