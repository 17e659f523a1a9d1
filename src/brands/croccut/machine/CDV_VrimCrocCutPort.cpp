#include "brands/croccut/internal/CDV_VrimCrocCutPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& CrocCutSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(IOKit, {{0x0483, 0x5537}}), Try(IOKit, {{0x0483, 0x5750}}),
              Try(ComIO, {{0x4348, 0x5537}}), Try(Printer, {{0x0483, 0x5750}})},
             kLogs, kNoS, kNoF, kDV_FrameNamed);
  return search;
}

}  // namespace

CDV_VrimUsb_CrocCut::CDV_VrimUsb_CrocCut() : CDV_VrimUsb_Brand(CrocCutSearch()) {}
