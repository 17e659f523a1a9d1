#include "brands/procutcreation/CDV_VrimProCutCreationBrand.h"

#include "brands/procutcreation/internal/CDV_VrimDeviceProCutCreation.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterProCutCreationBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceProCutCreation>(EDV_VrimDeviceClass::ProCutCreation);
  return RegisterMatBrandLabel(kVrimProCutCreationMatLogo, "ProCut Creation");
}
