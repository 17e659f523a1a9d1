/*
 * Builds one search table on first use and gives it to the port's base class, so all ports of this
 * class share it.
 */
#include "brands/roland/internal/CDV_VrimRolandPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& RolandSearch()
{
  using namespace dv_brand_search;
  // The USB driver attempt and the printer attempt both take this list, so an added id is looked
  // for in both.
  static const Ids ids = {{0x0B75, 0x017D}, {0x0B75, 0x015E}, {0x0B75, 0x015F}, {0x0B75, 0x0160}, {0x0B75, 0x0172},
                          {0x0B75, 0x0173}, {0x0B75, 0x0174}, {0x0B75, 0x0302}, {0x0B75, 0x0319}, {0x0B75, 0x0405},
                          {0x0B75, 0x08A7}, {0x0B75, 0x02BF}, {0x0B75, 0x0000}, {0x1A86, 0x7584}, {0x067B, 0x2305}};
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(IOKit, ids, kUsb),
              Try(Printer, ids, kDV_AnyType, kDV_AnySubModel, "no printer devices found")},
             kQuiet, kS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_Roland::CDV_VrimUsb_Roland() : CDV_VrimUsb_Brand(RolandSearch()) {}
