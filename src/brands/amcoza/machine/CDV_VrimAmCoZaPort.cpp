/*
 * Lists, in order, the ways to look for an AM.CO.ZA machine and gives that list to the shared
 * brand port class.
 */
#include "brands/amcoza/internal/CDV_VrimAmCoZaPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& AmCoZaSearch()
{
  using namespace dv_brand_search;
  // The complement covers the connection types that are neither serial nor queue, so a single type
  // matches just one of the three groups of tries.
  static const uint32_t other = ~(kSerial | kQueue);
  // The order is the priority: serial connections try the FTDI adapter first, while the other two
  // groups leave it until last.
  static const TDV_BrandSearch search =
      Search({Try(ComIO, {kFtdi}, kSerial), Try(IOKit, {{0x0483, 0x5448}, {0x0483, 0x5750}}, kSerial),
              Try(IOKit, {{0x0483, 0x5448}}, kSerial), Try(PrinterRaw, {{0x0483, 0x5448}}, kSerial),
              Try(IOKit, {{0x0483, 0x5448}}, kQueue), Try(PrinterRaw, {{0x0483, 0x5448}}, kQueue),
              Try(IOKit, {{0x0483, 0x5448}, {0x0483, 0x5750}}, kQueue), Try(ComIO, {kFtdi}, kQueue),
              Try(IOKit, {{0x0483, 0x5448}, {0x0483, 0x5750}}, other), Try(IOKit, {{0x0483, 0x5448}}, other),
              Try(PrinterRaw, {{0x0483, 0x5448}}, other), Try(ComIO, {kFtdi}, other), Try(Cdc, {kCdc}),
              Try(Ftdi, {kFtdi}), LocalNetwork()},
             kQuiet, kS, kF);
  return search;
}

}  // namespace

CDV_VrimUsb_AmCoZa::CDV_VrimUsb_AmCoZa() : CDV_VrimUsb_Brand(AmCoZaSearch()) {}
