// The Gazelle machines' device (made by the Boss Kut family): HP-GL point lists at 1000 units
// per inch after a header that selects the line type and the pen.
#pragma once

#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceGazelle : public TDV_FamilyDevice<CDV_VrimUsb_Gazelle>
{
public:
  CDV_VrimDeviceGazelle();
  void Finish(uint64_t flags) override;
};
