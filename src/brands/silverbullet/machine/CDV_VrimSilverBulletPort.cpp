#include "brands/silverbullet/machine/CDV_VrimSilverBulletPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& SilverBulletSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Bluetooth("CUTTER"), Try(Printer, {{0x0483, 0x5750}}, kUsb, Sub({1})),
              Try(ComIO, {{0x0483, 0x5740}}, kUsb, Sub({1})), Try(ComIO, {kFtdi}, kUsb), Try(Ftdi, {kFtdi}, kUsb),
              SerialAdapters(kUsb)},
             kLogs, kS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_SilverBullet::CDV_VrimUsb_SilverBullet() : CDV_VrimUsb_Brand(SilverBulletSearch()) {}
