// The Vinyl4 cutters' port object: the order in which it looks for the machine (the FTDI adapter
// as a serial port, the shop's id through the system's USB driver, its printer id, the CDC line
// and the FTDI adapter's own driver, then the local network).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Vinyl4 : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Vinyl4();
};
