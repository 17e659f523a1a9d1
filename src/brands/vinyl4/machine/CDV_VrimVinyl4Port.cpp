#include "brands/vinyl4/internal/CDV_VrimVinyl4Port.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& Vinyl4Search()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search =
      Search({Try(ComIO, {kFtdi}), Try(IOKit, {{0x0483, 0x5448}}), Try(Printer, {{0x0483, 0x5750}}), Try(Cdc, {kCdc}),
              Try(Ftdi, {kFtdi}), LocalNetwork()},
             kQuiet, kS, kF);
  return search;
}

}  // namespace

CDV_VrimUsb_Vinyl4::CDV_VrimUsb_Vinyl4() : CDV_VrimUsb_Brand(Vinyl4Search()) {}
