/*
 * Gives a USB port class its device search, built once on first use: one id pair under ComIO and
 * IOKit, plus the local network.
 */
#include "brands/zumbra/internal/CDV_VrimZumbraPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& ZumbraSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search =
      Search({Try(ComIO, {{0x1A86, 0x7523}}), Try(IOKit, {{0x1A86, 0x7523}}), LocalNetwork()}, kQuiet, kS, kF);
  return search;
}

}  // namespace

CDV_VrimUsb_Zumbra::CDV_VrimUsb_Zumbra() : CDV_VrimUsb_Brand(ZumbraSearch()) {}
