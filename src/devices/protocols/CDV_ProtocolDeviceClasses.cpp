#include "devices/protocols/CDV_ProtocolDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/protocols/internal/CDV_VrimDeviceDuvuvi2.h"
#include "devices/protocols/internal/CDV_VrimDeviceLibCutter.h"

void InstallProtocolDeviceClasses()
{
  // Duvuvi2: jobs saved as files through the export hook.
  RegisterDeviceClassOf<CDV_VrimDeviceDuvuvi2>(EDV_VrimDeviceClass::Duvuvi2);
  // Binary-frame protocols: LibCutter enciphered points.
  RegisterDeviceClassOf<CDV_VrimDeviceLibCutter>(EDV_VrimDeviceClass::LibCutter);
}
