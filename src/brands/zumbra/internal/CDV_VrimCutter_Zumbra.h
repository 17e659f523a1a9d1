// The ZUMBrA family: machines on the USB bridges of several brands, whose origin lies at the mat's
// near corner. It shows the force in tenths and places a point with the cut correction in its own
// order.
#pragma once

#include <cstdint>

#include "cutters/families/CDV_VrimOwnUsbIdsFamily.h"

class CDV_VrimCutter_Zumbra : public CDV_VrimOwnUsbIdsFamily
{
public:
  CDV_VrimCutter_Zumbra();

  // The force level in tenths with one decimal ("1.0" for 10).
  void FormatForce(int64_t value, CDV_String& out) override;
  // The correction's offsets (inches) are added before the turn, the turn runs the other way
  // than the base's and has no centre, the scale comes last.
  void TransformToDevice(double x, double y, double& dx, double& dy) override;
  // Mat not rotated: (H x uiy - y, x); rotated: unchanged.
  void FlipOrigin(double& x, double& y) override;
};

// Registers the family with the catalogue (its constructor) and its traits record under code 70;
// false when the code already holds another record.
bool RegisterZumbraCatalogue();
