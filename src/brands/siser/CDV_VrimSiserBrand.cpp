#include "brands/siser/CDV_VrimSiserBrand.h"

#include "brands/siser/internal/CDV_VrimDeviceSiser.h"
#include "brands/siser/internal/CDV_VrimSiserPreviewFrame.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterSiserBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceSiser>(EDV_VrimDeviceClass::Siser);
  RegisterSiserPreviewFrame();
  return true;
}
