// The ProCut Creation cutter's port object: the order in which it looks for the machine (its CDC
// serial id, for a printer queue the printer class by its own and the common ids, the FTDI
// adapter as a serial port, the CH340 adapter and its own id through the system's USB driver, the
// FTDI adapter through libftdi, then the local network).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_ProCutCreation : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_ProCutCreation();
};
