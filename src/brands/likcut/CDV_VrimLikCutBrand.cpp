#include "brands/likcut/CDV_VrimLikCutBrand.h"

#include "brands/likcut/CDV_VrimDeviceLikCut.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterLikCutBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceLikCut>(EDV_VrimDeviceClass::LikCut);
  return true;
}
