#include "devices/tamber/CDV_TamberDeviceClasses.h"

#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/tamber/CDV_VrimDeviceTamberVantor.h"
#include "devices/tamber/CDV_VrimDeviceTamberVantor2.h"
#include "devices/tamber/internal/CDV_VrimDeviceTamberVantor2Brix.h"
#include "devices/tamber/CDV_VrimDeviceJanome.h"
#include "devices/tamber/internal/CDV_VrimDeviceTessun.h"

void InstallTamberDeviceClasses()
{
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor>(EDV_VrimDeviceClass::TamberVantor);
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor2>(EDV_VrimDeviceClass::TamberVantor2);
  RegisterDeviceClassOf<CDV_VrimDeviceTessun>(EDV_VrimDeviceClass::Tessun);
  RegisterDeviceClassOf<CDV_VrimDeviceTamberVantor2Brix>(EDV_VrimDeviceClass::TamberVantor2Brix);
  RegisterDeviceClassOf<CDV_VrimDeviceBrix>(EDV_VrimDeviceClass::Brix);
  // Janome (the Tessun dialect with its own jogs)
  RegisterDeviceClassOf<CDV_VrimDeviceJanome>(EDV_VrimDeviceClass::Janome);
}
