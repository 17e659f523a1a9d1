// The Vzk cutters' port objects: the order in which they look for the machine (the local network,
// then each sub-model's own USB ids through IOKit and the printer class, then the ids the rest
// share; the i-Drell by the network, AirPrint and its printer ids).
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Vzk : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Vzk();
};

class CDV_VrimUsb_VzkIDrell : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_VzkIDrell();
};

// The mat logo numbers of the Vzk rows that carry a labelled mat, with their labels.
struct SDV_VzkMatLabel
{
  int32_t matLogo;
  const char* label;
};
inline constexpr SDV_VzkMatLabel kVrimVzkMatLabels[] = {
    {35, "VZK"}, {36, "VZK Laser"}, {38, "VZK RXII"}, {39, "VZK RXII-CR"}};
// The mat logo number of the i-Drell row, whose mat is light blue with black marks and its brand text.
inline constexpr int32_t kVrimVzkIDrellMatLogo = 37;
