// The AM.CO.ZA cutters' port object: the order in which it looks for the machine by the connection
// type (serial, printer queue or any other: the FTDI adapter as a serial port, the brand's ids
// through the system's USB driver and as a raw printer), then the CDC line, the FTDI adapter's own
// driver and, for a network connection, the local network.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_AmCoZa : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_AmCoZa();
};
