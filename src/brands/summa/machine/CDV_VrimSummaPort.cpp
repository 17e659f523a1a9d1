/*
 * Builds one device search on first use and hands that same object to the base of each port
 * constructed here; 0x099F/0x0100 is listed under both Printer and Usb.
 */
#include "brands/summa/internal/CDV_VrimSummaPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& SummaSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(Printer, {{0x03F0, 0x3817}}, kUsb), Try(Printer, {{0x03F0, 0xC511}}, kUsb),
              Try(Printer, {{0x099F, 0x0100}}, kUsb), Try(Usb, {{0x099F, 0x0100}}, kUsb)},
             kQuiet, kS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_Summa::CDV_VrimUsb_Summa() : CDV_VrimUsb_Brand(SummaSearch()) {}
