#include "brands/helo/CDV_VrimHeloBrand.h"

#include "brands/helo/internal/CDV_VrimCutter_Helo.h"
#include "brands/helo/machine/CDV_VrimDeviceHelo.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterHeloBrand()
{
  // The catalogue: the Helo family with its traits record.
  const bool catalogue = RegisterHeloCatalogue();
  // The machine: the device the family's row asks for.
  RegisterDeviceClassOf<CDV_VrimDeviceHelo>(EDV_VrimDeviceClass::Helo);
  // The mat: its label.
  const bool mat = RegisterMatBrandLabel(kVrimHeloMatLogo, "Helo");
  return catalogue && mat;
}
