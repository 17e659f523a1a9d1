#include "brands/singer/CDV_VrimSingerBrand.h"

#include "brands/singer/machine/CDV_VrimDeviceSinger.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterSingerBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceSinger>(EDV_VrimDeviceClass::Singer);
  return true;
}
