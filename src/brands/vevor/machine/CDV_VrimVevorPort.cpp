#include "brands/vevor/machine/CDV_VrimVevorPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& VevorSmartSearch()
{
  using namespace dv_brand_search;
  static const Ids ids = {{0x045B, 0x5310}, {0x0483, 0x5750}};
  static const TDV_BrandSearch search = Search({Try(IOKit, ids), Try(Printer, ids), Try(ComIO, {{0x1A86, 0x7523}}),
                                                Try(IOKit, {{0x1A86, 0x7523}}), LocalNetwork()},
                                               kQuiet, kS, kF);
  return search;
}

}  // namespace

CDV_VrimUsb_VevorSmart::CDV_VrimUsb_VevorSmart() : CDV_VrimUsb_Brand(VevorSmartSearch()) {}
