// The Darvo family: one machine, the "DARVO-SL", with its origin at the far corner and the wide
// ranges (speed 0 to 200, force 1 to 255).
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Darvo : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Darvo();
};

// Registers the Darvo family's constructor and its code's traits record (code 48: the sensor
// offset edited by the auto-mark calibration its traits name, print and cut through the HP-GL
// wizard). True once the traits record is registered.
bool RegisterDarvoCatalogue();
