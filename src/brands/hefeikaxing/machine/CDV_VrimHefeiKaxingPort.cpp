/*
 * Gives the port object a static search table whose attempts are listed in order.
 */
#include "brands/hefeikaxing/internal/CDV_VrimHefeiKaxingPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& HefeiKaxingSearch()
{
  using namespace dv_brand_search;
  // The IOKit and printer attempts share one id pair, while the serial attempt uses another
  // product id, 0x5740.
  static const TDV_BrandSearch search = Search({Try(Ftdi, {kFtdi}), Try(ComIO, {{0x0483, 0x5740}}),
                                                Try(IOKit, {{0x0483, 0x5750}}), Try(Printer, {{0x0483, 0x5750}})},
                                               kQuiet, kNoS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_HefeiKaxing::CDV_VrimUsb_HefeiKaxing() : CDV_VrimUsb_Brand(HefeiKaxingSearch()) {}
