#include "brands/amcoza/CDV_VrimAmCoZaBrand.h"

#include "brands/amcoza/internal/CDV_VrimAmCoZaPrintCutWindows.h"
#include "brands/amcoza/internal/CDV_VrimDeviceAmCoZa.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterAmCoZaBrand()
{
  RegisterAmCoZaPrintCutWindows();
  RegisterDeviceClassOf<CDV_VrimDeviceAmCoZa>(EDV_VrimDeviceClass::AmCoZa);
  return RegisterMatBrandLabel(kVrimAmCoZaMatLogo, "AM.CO.ZA");
}
