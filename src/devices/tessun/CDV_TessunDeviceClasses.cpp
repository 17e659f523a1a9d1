#include "devices/tessun/CDV_TessunDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/tessun/CDV_VrimDeviceJanome.h"
#include "devices/tessun/CDV_VrimDeviceTessun.h"

void InstallTessunDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceTessun>(EDV_VrimDeviceClass::Tessun);
  RegisterDeviceClassOf<CDV_VrimDeviceBrix>(EDV_VrimDeviceClass::Brix);
  // Janome (the Tessun dialect with its own jogs)
  RegisterDeviceClassOf<CDV_VrimDeviceJanome>(EDV_VrimDeviceClass::Janome);
}
