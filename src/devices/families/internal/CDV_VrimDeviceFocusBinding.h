// The Focus Binding cutter's device: HP-GL or DMPL by the settings record's command language
// (any other language sends the DMPL start and no moves, lines or footer).
#pragma once

#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceFocusBinding : public TDV_FamilyDevice<CDV_VrimUsb_FocusBinding>
{
public:
  CDV_VrimDeviceFocusBinding();
};
