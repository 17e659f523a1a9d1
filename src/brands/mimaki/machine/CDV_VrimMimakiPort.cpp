#include "brands/mimaki/internal/CDV_VrimMimakiPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& MimakiSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search = Search(
      {Try(IOKit, {{0x0A50, 0x0101}, {0x0A50, 0x0001}}), Try(Usb, {{0x0A50, 0x0101}}), Try(Usb, {{0x0A50, 0x0001}}),
       Try(Printer, {{0x0A50, 0x0101}, {0x0A50, 0x0001}}), Try(ComIO, {{0x0A50, 0x0101}}), LocalNetwork()},
      kQuiet, kS, kF);
  return search;
}

}  // namespace

CDV_VrimUsb_Mimaki::CDV_VrimUsb_Mimaki() : CDV_VrimUsb_Brand(MimakiSearch()) {}
