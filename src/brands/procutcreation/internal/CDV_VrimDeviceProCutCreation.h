// The ProCut Creation cutter's device ("CR"): plain HP-GL in buffered packets.
#pragma once

#include "brands/procutcreation/internal/CDV_VrimProCutCreationPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceProCutCreation : public TDV_FamilyDevice<CDV_VrimUsb_ProCutCreation>
{
public:
  CDV_VrimDeviceProCutCreation();
};
