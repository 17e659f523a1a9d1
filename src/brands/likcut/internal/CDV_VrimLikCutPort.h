// The LikCut cutters' port object: the order in which it looks for the machine (the Bluetooth name
// and serial id of each sub-model for a Bluetooth connection, the local network, then the
// sub-model's serial id, the common serial ids and the CH340 adapter).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_LikCut : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_LikCut();
};
