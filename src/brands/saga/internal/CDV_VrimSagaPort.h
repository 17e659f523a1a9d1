// The Saga machines' port object: the order in which it looks for the machine (the local network,
// the mark server's local record, the two USB ids through the system's USB driver, the serial id,
// then the printer class with the machine's id and the CH340 adapter's), with the transport's
// frames named in the log.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Saga : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Saga();
};
