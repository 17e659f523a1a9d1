#include "brands/amcoza/CDV_VrimAmCoZaBrand.h"

#include "brands/amcoza/internal/CDV_VrimAmCoZaPrintCutWindows.h"
#include "brands/amcoza/internal/CDV_VrimCutter_AmCoZa.h"
#include "brands/amcoza/internal/CDV_VrimDeviceAmCoZa.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterAmCoZaBrand()
{
  // The catalogue: the AM.CO.ZA family with its traits record.
  const bool catalogue = RegisterAmCoZaCatalogue();
  // The machine: the AM.CO.ZA device.
  RegisterDeviceClassOf<CDV_VrimDeviceAmCoZa>(EDV_VrimDeviceClass::AmCoZa);
  // The windows: the print-and-cut wizard and calibration.
  RegisterAmCoZaPrintCutWindows();
  const bool mat = RegisterMatBrandLabel(kVrimAmCoZaMatLogo, "AM.CO.ZA");
  return catalogue && mat;
}
