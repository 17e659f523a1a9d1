#include "brands/pelliton/CDV_VrimPellitonBrand.h"

#include "brands/pelliton/CDV_VrimDevicePelliton.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "workspace/mat/CDV_VrimMatBrands.h"

bool RegisterPellitonBrand()
{
  RegisterDeviceClassOf<CDV_VrimDevicePelliton>(EDV_VrimDeviceClass::Pelliton);
  return RegisterMatBrandLabel(kVrimPellitonMatLogo, "Pelliton");
}
