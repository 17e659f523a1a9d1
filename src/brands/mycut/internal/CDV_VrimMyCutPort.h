// The MyCut cutters' port object: the order in which it looks for the machine (the FTDI adapter
// and its own serial id as serial ports, its three ids through the system's USB driver and the
// printer class, then the local network).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_MyCut : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_MyCut();
};
