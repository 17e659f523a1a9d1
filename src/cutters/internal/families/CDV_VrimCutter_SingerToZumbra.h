// The Singer and ZUMBrA families: machines on the same USB bridges, each with its own origin at
// another corner of the mat. ZUMBrA shows the force in tenths and places a point with the cut
// correction in its own order.
#pragma once

#include <cstdint>

#include "cutters/families/CDV_VrimOwnUsbIdsFamily.h"

class CDV_VrimCutter_Singer : public CDV_VrimOwnUsbIdsFamily
{
public:
  CDV_VrimCutter_Singer();

  // Mat not rotated: (x, H x uiy - y); rotated: (y, x).
  void FlipOrigin(double& x, double& y) override;
};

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
