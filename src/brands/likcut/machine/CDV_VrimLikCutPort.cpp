#include "brands/likcut/internal/CDV_VrimLikCutPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& LikCutSearch()
{
  using namespace dv_brand_search;
  static const uint32_t other = ~kBluetooth;
  static const TDV_BrandSearch search = Search(
      {Bluetooth("S41", kBluetooth, Sub({0})), Try(ComIO, {{0x2E3C, 0x5730}}, kBluetooth, Sub({0})),
       Bluetooth("S501", kBluetooth, Sub({1})), Try(ComIO, {{0x2E3C, 0x5740}}, kBluetooth, Sub({1})), LocalNetwork(),
       Try(ComIO, {{0x2E3C, 0x5730}}, other, Sub({0})), Try(ComIO, {{0x2E3C, 0x5740}}, other, Sub({1})),
       Try(ComIO, {{0x04E7, 0x5818}}), Try(IOKit, {{0x1A86, 0x7523}})},
      kQuiet, kS, kF);
  return search;
}

}  // namespace

CDV_VrimUsb_LikCut::CDV_VrimUsb_LikCut() : CDV_VrimUsb_Brand(LikCutSearch()) {}
