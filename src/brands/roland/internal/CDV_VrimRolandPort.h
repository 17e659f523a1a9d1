// The Roland cutters' port object: the order in which it looks for the machine (the local network
// for a network connection, then the Roland USB ids through the system's USB driver for a USB
// connection and of the printer class for any).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Roland : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Roland();
};
