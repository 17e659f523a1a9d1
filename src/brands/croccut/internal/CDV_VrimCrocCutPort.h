// The Croc-Cut cutter's port object: the order in which it looks for the machine (the local
// network, its two USB ids through the system's USB driver, its serial id, then the printer
// class), with the transport's frames named in the log.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_CrocCut : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_CrocCut();
};
