#include "brands/pelliton/internal/CDV_VrimPellitonPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& PellitonSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search = Search(
      {Try(ComIO, {{0x0483, 0x5740}}, kUsb, Sub({3})), Try(Ftdi, {kFtdi}, kUsb), Try(ComIO, {{0x0483, 0x5740}}, kUsb),
       Try(ComIO, {kFtdi}, kSerial), Try(ComIO, {{0x0483, 0x5740}}, kSerial), Bluetooth(""), LocalNetwork()},
      kLogs, kS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_Pelliton::CDV_VrimUsb_Pelliton() : CDV_VrimUsb_Brand(PellitonSearch()) {}
