#include "brands/mycut/internal/CDV_VrimMyCutPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& MyCutSearch()
{
  using namespace dv_brand_search;
  static const Ids ids = {{0x0483, 0x5448}, {0x0483, 0x5740}, {0x0483, 0x5750}};
  static const TDV_BrandSearch search =
      Search({Try(ComIO, {kFtdi}), Try(ComIO, {{0x0403, 0x5740}}), Try(IOKit, ids), Try(Printer, ids), LocalNetwork()},
             kQuiet, kS, kF);
  return search;
}

}  // namespace

CDV_VrimUsb_MyCut::CDV_VrimUsb_MyCut() : CDV_VrimUsb_Brand(MyCutSearch()) {}
