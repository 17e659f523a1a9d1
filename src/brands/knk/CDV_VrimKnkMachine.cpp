#include "brands/knk/CDV_VrimKnkMachine.h"

#include "brands/knk/CDV_VrimDeviceKnk.h"
#include "brands/knk/CDV_VrimDeviceKnkForce.h"
#include "brands/knk/CDV_VrimDeviceKnkOrbit.h"
#include "brands/knk/CDV_VrimRegMarksKnk.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/ports/CDV_VrimBrandSearchTable.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"
#include "cutters/CDV_VrimMatBrands.h"

const TDV_BrandSearch& KnkForceUsbSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search = Search({LocalNetwork(), Try(Ftdi, {kFtdi})}, kQuiet, kNoS, kNoF);
  return search;
}

bool RegisterKnkMachineParts()
{
  // The devices the KNK rows ask for by class: the KNK over the Terrak dialect and its four-mark
  // exchange, the Zing Orbit and the Force.
  RegisterDeviceClassOf<CDV_VrimDeviceKnk>(EDV_VrimDeviceClass::Knk);
  RegisterDeviceClassOf<CDV_VrimDeviceKnkOrbit>(EDV_VrimDeviceClass::KnkOrbit);
  RegisterDeviceClassOf<CDV_VrimDeviceKnkForce>(EDV_VrimDeviceClass::KnkForce);
  // The mark sets the Force's and the Orbit's records ask for.
  RegisterKnkMarkSets();
  const bool search = RegisterFamilyUsbSearch(kVrimFamilyKnkForce, KnkForceUsbSearch());
  const bool mat = RegisterMatBrandLabel(kVrimKnkMatLogo, "KNK");
  return search && mat;
}
