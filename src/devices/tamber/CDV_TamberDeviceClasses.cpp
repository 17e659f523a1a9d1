#include "devices/tamber/CDV_TamberDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/tamber/CDV_VrimDeviceTamberVantor.h"
#include "devices/tamber/CDV_VrimDeviceTamberVantor2.h"
#include "devices/tamber/internal/CDV_VrimDeviceTamberVantor2Brix.h"
#include "devices/tamber/CDV_VrimDeviceJanome.h"
#include "devices/tamber/internal/CDV_VrimDeviceTessun.h"

void InstallTamberDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor>("CDV_VrimDeviceTamberVantor");
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor2>("CDV_VrimDeviceTamberVantor2");
  RegisterDeviceClassOf<CDV_VrimDeviceTessun>("CDV_VrimDeviceTessun");
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor2Brix>("CDV_VrimDeviceTamberVantor2Brix");
  RegisterDeviceClassOf<CDV_VrimDeviceBrix>("CDV_VrimDeviceBrix");
  // Janome (the Tessun dialect with its own jogs)
  RegisterDeviceClassOf<CDV_VrimDeviceJanome>("CDV_VrimDeviceJanome");
}
