// The Pazzles cutters' port objects: the order in which each looks for its machine (the local
// network first, then for the Inspiration its FTDI adapter through the serial driver and the FTDI
// library, for the Mighty the FTDI adapter for either connection and the serial adapters, for the
// Vue its own USB id through libusb).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Pazzles : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Pazzles();
};

class CDV_VrimUsb_PazzlesMighty : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_PazzlesMighty();
};

class CDV_VrimUsb_PazzlesVue : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_PazzlesVue();
};
