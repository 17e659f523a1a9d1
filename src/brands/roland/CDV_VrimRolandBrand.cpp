#include "brands/roland/CDV_VrimRolandBrand.h"

#include "brands/roland/CDV_VrimDeviceRoland.h"
#include "brands/roland/CDV_VrimRolandMats.h"
#include "brands/roland/CDV_VrimRolandPreviewFrame.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterRolandBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceRoland>(EDV_VrimDeviceClass::Roland);
  RegisterRolandPreviewFrame();
  return RegisterRolandMats();
}
