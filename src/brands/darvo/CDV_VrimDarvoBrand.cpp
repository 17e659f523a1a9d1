#include "brands/darvo/CDV_VrimDarvoBrand.h"

#include "brands/darvo/CDV_VrimDeviceDarvo.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "workspace/mat/CDV_VrimMatBrands.h"

bool RegisterDarvoBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceDarvo>(EDV_VrimDeviceClass::Darvo);
  return RegisterMatBrandLabel(kVrimDarvoMatLogo, "Darvo");
}
