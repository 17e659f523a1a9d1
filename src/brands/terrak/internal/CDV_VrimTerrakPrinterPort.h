// The Terrak printer-cutters' port object: the Terrak machines' search (their network module,
// then the serial ids), and a saved usb port that answers without a transport.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_TerrakPrinter : public CDV_VrimUsb_Terrak
{
public:
  // A saved usb port answers true without a transport.
  bool ConnectUsbPort(const CDV_VrimDevicePort& record) override;
};
