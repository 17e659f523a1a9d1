#include "brands/mutoh/machine/CDV_VrimMutohPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

const TDV_BrandSearch& MutohSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search =
      Search({Try(ComIO, {kFtdi}), Try(Printer, {{0x0483, 0x5448}, {0x7447, 0x5419}, {0x043D, 0x01A4}}),
              Try(Cdc, {kCdc}), Try(Ftdi, {kFtdi}), LocalNetwork()},
             kQuiet, kS, kF);
  return search;
}

CDV_VrimUsb_Mutoh::CDV_VrimUsb_Mutoh() : CDV_VrimUsb_Brand(MutohSearch()) {}
