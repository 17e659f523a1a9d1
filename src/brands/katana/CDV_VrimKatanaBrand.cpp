#include "brands/katana/CDV_VrimKatanaBrand.h"

#include "brands/katana/internal/CDV_VrimCutter_Katana.h"
#include "brands/katana/internal/CDV_VrimDeviceKatana.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterKatanaBrand()
{
  // The catalogue: the Katana family with its traits record.
  const bool catalogue = RegisterKatanaCatalogue();
  // The machine: the device.
  RegisterDeviceClassOf<CDV_VrimDeviceKatana>(EDV_VrimDeviceClass::Katana);
  // The mat: its label.
  const bool mat = RegisterMatBrandLabel(kVrimKatanaMatLogo, "Katana");
  return catalogue && mat;
}
