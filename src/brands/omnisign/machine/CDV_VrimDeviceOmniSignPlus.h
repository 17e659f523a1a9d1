// The OmniSign Plus cutter's device: the Terrak device under its own class name (the same
// dialect, speed at 500 mm/s, travel-wait cross and four-mark exchange).
#pragma once

#include "brands/terrak/machine/CDV_VrimDeviceTerrak.h"

class CDV_VrimDeviceOmniSignPlus : public CDV_VrimDeviceTerrak
{
public:
  CDV_VrimDeviceOmniSignPlus();
};
