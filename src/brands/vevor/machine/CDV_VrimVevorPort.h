// The Vevor Smart cutters' port object: the order in which it looks for the machine (its two USB
// ids through the system's USB driver and the printer class, the CH340 adapter through the serial
// driver and the system's USB driver, then the local network).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_VevorSmart : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_VevorSmart();
};
