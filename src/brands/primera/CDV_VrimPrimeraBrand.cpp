#include "brands/primera/CDV_VrimPrimeraBrand.h"

#include "brands/primera/internal/CDV_VrimDevicePrimera.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterPrimeraBrand()
{
  RegisterDeviceClassOf<CDV_VrimDevicePrimera>(EDV_VrimDeviceClass::Primera);
  return true;
}
