#include "brands/mycut/CDV_VrimMyCutBrand.h"

#include "brands/mycut/machine/CDV_VrimDeviceMyCut.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterMyCutBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceMyCut>(EDV_VrimDeviceClass::MyCut);
  return RegisterMatBrandLabel(kVrimMyCutMatLogo, "MyCut");
}
