#include "devices/handshake/CDV_HandshakeDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/handshake/CDV_VrimDeviceSkyCut.h"

void InstallHandshakeDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceSkyCut>(EDV_VrimDeviceClass::SkyCut);
}
