#include "brands/vinyl4/CDV_VrimVinyl4Brand.h"

#include "brands/vinyl4/CDV_VrimDeviceVinyl4.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterVinyl4Brand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceVinyl4>(EDV_VrimDeviceClass::Vinyl4);
  return true;
}
