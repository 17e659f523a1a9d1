#include "brands/cotek/CDV_VrimCotekBrand.h"

#include "brands/cotek/machine/CDV_VrimDeviceCotek.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterCotekBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceCotek>(EDV_VrimDeviceClass::Cotek);
  return RegisterMatBrandLabel(kVrimCotekMatLogo, kVrimCotekMatLabel);
}
