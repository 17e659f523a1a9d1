// The Black Cat cutters' port object: the order in which it looks for the machine (the local
// network, a Bluetooth name with "CUTTER", the FTDI chip as a serial port and through its own
// driver, then the serial adapters), quiet in the log; a saved USB port opens through the serial
// line. The Black Cat device holds it, and so does the device of another brand's machines that
// search the same way.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_BlackCat : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_BlackCat();
};
