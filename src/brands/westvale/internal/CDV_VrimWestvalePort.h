// The Westvale KW Cutter's port object: the order in which it looks for the machine (the local
// network, the FTDI serial adapter for a serial connection, and for a USB connection the first
// model's ids through the system's USB driver and the printer class, the later models' id the
// same two ways).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_WestvaleKWCutter : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_WestvaleKWCutter();
};
