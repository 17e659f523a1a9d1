// The Pelliton cutters' port object: the order in which it looks for the machine (the TC's serial
// id as a USB serial port first, the FTDI adapter and the serial id over USB, then both as serial
// ports, any Bluetooth machine, then the local network), logging each attempt.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Pelliton : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Pelliton();
};
