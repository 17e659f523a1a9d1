// The SkyCut dialect's port object: the order in which it looks for the machine (the FTDI serial
// chip, then its USB id through the system's USB driver, then the printer class), quiet in the
// log. The SkyCut device holds it, and so the other brands' devices built on that device.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_SkyCut : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_SkyCut();
};
