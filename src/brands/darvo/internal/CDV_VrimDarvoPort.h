// The Darvo cutters' port object: it looks for the machine the way the Mutoh port does (the FTDI
// adapter as a serial port, the three printer ids, the CDC line, the FTDI driver, then the local
// network), with that brand's search.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Darvo : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Darvo();
};
