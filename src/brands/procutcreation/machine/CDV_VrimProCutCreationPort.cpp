#include "brands/procutcreation/internal/CDV_VrimProCutCreationPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& ProCutCreationSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search = Search(
      {Try(Cdc, {{0x03EB, 0x6124}}, kDV_AnyType, kDV_AnySubModel, "No cdc devices found"),
       Try(Printer, {{0x03EB, 0x6124}, {0x7447, 0x5419}, {0x0483, 0x5750}, {0x043D, 0x01A4}, {0x1A86, 0x7523}}, kQueue),
       Try(ComIO, {kFtdi}), Try(IOKit, {{0x1A86, 0x7523}}), Try(IOKit, {{0x03EB, 0x6124}}), Try(Ftdi, {kFtdi}),
       LocalNetwork()},
      kQuiet, kS, kF);
  return search;
}

}  // namespace

CDV_VrimUsb_ProCutCreation::CDV_VrimUsb_ProCutCreation() : CDV_VrimUsb_Brand(ProCutCreationSearch()) {}
