// The Mutoh cutters' port object and its search: the FTDI adapter as a serial port, the three
// printer ids, the CDC line and the FTDI adapter's own driver, and for a network connection the
// local network last. Another brand's port looks for its machines the same way, so the search is
// public.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

const TDV_BrandSearch& MutohSearch();

class CDV_VrimUsb_Mutoh : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Mutoh();
};
