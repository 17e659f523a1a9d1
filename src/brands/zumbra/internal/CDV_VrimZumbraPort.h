// The Zumbra cutters' port object: the order in which it looks for the machine (the CH340
// adapter through the serial ports, then through the system's USB driver, then the local
// network).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Zumbra : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Zumbra();
};
