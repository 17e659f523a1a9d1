#include "brands/knk/CDV_VrimKnkMachine.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/ports/CDV_VrimBrandSearchTable.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"
#include "workspace/mat/CDV_VrimMatBrands.h"

const TDV_BrandSearch& KnkForceUsbSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search = Search({LocalNetwork(), Try(Ftdi, {kFtdi})}, kQuiet, kNoS, kNoF);
  return search;
}

bool RegisterKnkMachineParts()
{
  const bool search = RegisterFamilyUsbSearch(kVrimFamilyKnkForce, KnkForceUsbSearch());
  const bool mat = RegisterMatBrandLabel(kVrimKnkMatLogo, "KNK");
  return search && mat;
}
