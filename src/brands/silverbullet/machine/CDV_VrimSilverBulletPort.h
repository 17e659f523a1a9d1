// The Silver Bullet cutters' port object: the order in which it looks for the machine (the local
// network, a Bluetooth machine named "CUTTER", the Platinum Pro's printer-class and serial ids over
// USB, the FTDI adapter as a serial port and through its own driver, then the serial adapters of
// a USB connection), logging each attempt.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_SilverBullet : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_SilverBullet();
};
