// The Helo cutter's device ("HSP"): DMPL with running point lists, a fixed speed and a cross
// that waits for the head's travel home; it searches with the Westvale family's port object.
#pragma once

#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceHelo : public TDV_FamilyDevice<CDV_VrimUsb_Westvale>
{
public:
  CDV_VrimDeviceHelo();
};
