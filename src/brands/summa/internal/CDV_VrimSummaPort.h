// The Summa cutters' port object: the order in which it looks for the machine (the local network,
// then the HP-compatible and Summa USB ids of the printer class and of libusb).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Summa : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Summa();
};

// The mat logo number of the Summa rows, and the label their mat carries.
inline constexpr int32_t kVrimSummaMatLogo = 99;
inline constexpr const char* kVrimSummaMatLabel = "Summa";
