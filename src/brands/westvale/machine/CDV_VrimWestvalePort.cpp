/*
 * Gives the shared brand device class a fixed list of search steps for this cutter, covering local
 * network, serial and USB.
 */
#include "brands/westvale/internal/CDV_VrimWestvalePort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& WestvaleKWCutterSearch()
{
  using namespace dv_brand_search;
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const TDV_BrandSearch search = Search(
      {LocalNetwork(), Try(ComIO, {kFtdi}, kSerial), Try(IOKit, {{0x5419, 0x7447}}, kUsb, Sub({0})),
       Try(Printer, {{0x5419, 0x7447}, {0x7447, 0x5419}}, kUsb, Sub({0})),
       Try(IOKit, {{0x0483, 0x5710}}, kUsb, Sub({1, 2, 3})), Try(Printer, {{0x0483, 0x5710}}, kUsb, Sub({1, 2, 3}))},
      kLogs, kS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_WestvaleKWCutter::CDV_VrimUsb_WestvaleKWCutter() : CDV_VrimUsb_Brand(WestvaleKWCutterSearch()) {}
