#include "brands/helo/CDV_VrimHeloBrand.h"

#include "brands/helo/machine/CDV_VrimDeviceHelo.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterHeloBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceHelo>(EDV_VrimDeviceClass::Helo);
  return RegisterMatBrandLabel(kVrimHeloMatLogo, "Helo");
}
