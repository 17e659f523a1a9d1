#include "brands/singer/CDV_VrimSingerBrand.h"

#include "brands/singer/internal/CDV_VrimCutter_Singer.h"
#include "brands/singer/machine/CDV_VrimDeviceSinger.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterSingerBrand()
{
  // The catalogue: the Singer family with its traits record.
  const bool catalogue = RegisterSingerCatalogue();
  // The machine: the device.
  RegisterDeviceClassOf<CDV_VrimDeviceSinger>(EDV_VrimDeviceClass::Singer);
  return catalogue;
}
