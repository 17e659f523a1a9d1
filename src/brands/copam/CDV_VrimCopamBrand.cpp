#include "brands/copam/CDV_VrimCopamBrand.h"

#include "brands/copam/internal/CDV_VrimDeviceCopam.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterCopamBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceCopam>(EDV_VrimDeviceClass::Copam);
  return RegisterMatBrandLabel(kVrimCopamMatLogo, "Copam");
}
