// The Ecraft cutters' port object: the local network for a network connection, then the CP210x
// adapter 10C4:EA60 for a usb one; a saved usb port always opens through the CP210x transport.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Ecraft : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Ecraft();
  bool ConnectUsbPort(const CDV_VrimDevicePort& record) override;
};
