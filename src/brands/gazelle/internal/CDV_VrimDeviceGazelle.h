// The Gazelle machines' device (made by the Boss Kut family): HP-GL point lists at 1000 units
// per inch after a header that selects the line type and the pen; it looks for the machine as the
// CutOk machines do (the local network, then the printer class id), with their port object.
#pragma once

#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceGazelle : public TDV_FamilyDevice<CDV_VrimUsb_CutOk>
{
public:
  CDV_VrimDeviceGazelle();
  void Finish(uint64_t flags) override;
};
