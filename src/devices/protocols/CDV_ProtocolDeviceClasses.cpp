#include "devices/protocols/CDV_ProtocolDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/protocols/CDV_VrimDeviceCotek.h"

void InstallProtocolDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceCotek>("CDV_VrimDeviceCotek");
}
