#include "brands/primera/internal/CDV_VrimPrimeraPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& PrimeraSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search = Search({Try(Printer, {{0x0F25, 0x0040}})}, kLogs, kNoS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_Primera::CDV_VrimUsb_Primera() : CDV_VrimUsb_Brand(PrimeraSearch()) {}
