// The Katana cutter's device: DMPL with running point lists, a fixed speed and a cross that waits
// for the head's travel and then puts the start state back (the running-polyline form of the
// family devices); it searches with the Black Cat cutters' port object.
#pragma once

#include "brands/blackcat/machine/CDV_VrimBlackCatPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceKatana : public TDV_FamilyDevice<CDV_VrimUsb_BlackCat>
{
public:
  CDV_VrimDeviceKatana();
};
