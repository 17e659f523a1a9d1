// The Primera cutter's port object: it looks for the machine only through the printer class, by
// the Primera's USB id.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Primera : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Primera();
};
