// The Mimaki cutters' port object: the order in which it looks for the machine (the Mimaki USB
// ids through the system's USB driver, libusb, the printer class and the serial ports, then the
// local network).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Mimaki : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Mimaki();
};
