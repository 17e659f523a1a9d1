/*
 * Builds the Black Cat search list once and hands it to the shared port class; the port object
 * adds no behaviour of its own.
 */
#include "brands/blackcat/machine/CDV_VrimBlackCatPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& BlackCatSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search = Search(
      {LocalNetwork(), Bluetooth("CUTTER"), Try(ComIO, {kFtdi}, kUsb), Try(Ftdi, {kFtdi}, kUsb), SerialAdapters(kUsb)},
      kQuiet, kS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_BlackCat::CDV_VrimUsb_BlackCat() : CDV_VrimUsb_Brand(BlackCatSearch()) {}
