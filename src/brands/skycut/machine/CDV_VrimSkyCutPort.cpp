/*
 * Keeps the port's search order in a function-local static, built on first use, and passes it to
 * the base of each port object.
 */
#include "brands/skycut/machine/CDV_VrimSkyCutPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& SkyCutSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search = Search(
      {Try(Ftdi, {kFtdi}), Try(IOKit, {{0x0483, 0x5750}}), Try(Printer, {{0x0483, 0x5750}})}, kQuiet, kNoS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_SkyCut::CDV_VrimUsb_SkyCut() : CDV_VrimUsb_Brand(SkyCutSearch()) {}
