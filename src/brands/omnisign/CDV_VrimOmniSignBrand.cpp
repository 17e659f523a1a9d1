#include "brands/omnisign/CDV_VrimOmniSignBrand.h"

#include "brands/omnisign/machine/CDV_VrimDeviceOmniSignPlus.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterOmniSignBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceOmniSignPlus>(EDV_VrimDeviceClass::OmniSignPlus);
  return RegisterMatBrandLabel(kVrimOmniSignMatLogo, "OmniSign Plus");
}
