/*
 * Builds one shared search table on first use and passes it to the base class.
 */
#include "brands/saga/internal/CDV_VrimSagaPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& SagaSearch()
{
  using namespace dv_brand_search;
  // Each attempt has its own ids, so 0x0483, 0x5750 stands here twice, for the USB driver and for
  // the printer class.
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Kind(kDV_AttemptLocalServer, kLocalServer), Try(IOKit, {{0x0483, 0x5537}}),
              Try(IOKit, {{0x0483, 0x5750}}), Try(ComIO, {{0x4348, 0x5537}}), Try(Printer, {{0x0483, 0x5750}}),
              Try(Printer, {{0x1A86, 0x7523}})},
             kLogs, kNoS, kNoF, kDV_FrameNamed);
  return search;
}

}  // namespace

CDV_VrimUsb_Saga::CDV_VrimUsb_Saga() : CDV_VrimUsb_Brand(SagaSearch()) {}
