#include "brands/katana/CDV_VrimKatanaBrand.h"

#include "brands/katana/internal/CDV_VrimDeviceKatana.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterKatanaBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceKatana>(EDV_VrimDeviceClass::Katana);
  return RegisterMatBrandLabel(kVrimKatanaMatLogo, "Katana");
}
