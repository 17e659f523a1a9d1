/*
 * Holds the search order of each Pazzles machine in a table of its own and hands it to the shared
 * port base class through the constructors.
 */
#include "brands/pazzles/internal/CDV_VrimPazzlesPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& PazzlesSearch()
{
  using namespace dv_brand_search;
  // Static, so the table is built on the first call only and the returned reference stays valid.
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(ComIO, {kFtdi}, kUsb), Try(Ftdi, {kFtdi}, kUsb)}, kQuiet, kS, kNoF);
  return search;
}

const TDV_BrandSearch& PazzlesMightySearch()
{
  using namespace dv_brand_search;
  // The FTDI adapter is tried as a serial connection before USB, and the general serial adapters
  // come last.
  static const TDV_BrandSearch search = Search(
      {LocalNetwork(), Try(Ftdi, {kFtdi}, kSerial), Try(Ftdi, {kFtdi}, kUsb), SerialAdapters(kUsb)}, kQuiet, kS, kNoF);
  return search;
}

const TDV_BrandSearch& PazzlesVueSearch()
{
  using namespace dv_brand_search;
  // The pair is the Vue's USB vendor id and product id.
  static const TDV_BrandSearch search = Search({LocalNetwork(), Try(Usb, {{0x04D8, 0xF59A}}, kUsb)}, kQuiet, kS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_Pazzles::CDV_VrimUsb_Pazzles() : CDV_VrimUsb_Brand(PazzlesSearch()) {}
CDV_VrimUsb_PazzlesMighty::CDV_VrimUsb_PazzlesMighty() : CDV_VrimUsb_Brand(PazzlesMightySearch()) {}
CDV_VrimUsb_PazzlesVue::CDV_VrimUsb_PazzlesVue() : CDV_VrimUsb_Brand(PazzlesVueSearch()) {}
