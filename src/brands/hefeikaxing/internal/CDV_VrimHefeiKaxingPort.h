// The Hefei Kaxing cutter's port object: the order in which it looks for the machine (the FTDI
// adapter through its own driver, the brand's serial id as a serial port, its USB id through the
// system's USB driver and the printer class).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_HefeiKaxing : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_HefeiKaxing();
};
