#include "devices/handshake/CDV_HandshakeDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/handshake/CDV_VrimDeviceSinger.h"
#include "devices/handshake/internal/CDV_VrimDeviceSiser.h"
#include "devices/handshake/CDV_VrimDeviceSkyCut.h"

void InstallHandshakeDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceSkyCut>(EDV_VrimDeviceClass::SkyCut);
  RegisterDeviceClassOf<CDV_VrimDeviceSinger>(EDV_VrimDeviceClass::Singer);
  RegisterDeviceClassOf<CDV_VrimDeviceSiser>(EDV_VrimDeviceClass::Siser);
}
