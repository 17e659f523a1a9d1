#include "brands/omnisign/CDV_VrimOmniSignBrand.h"

#include "brands/omnisign/internal/CDV_VrimCutter_OmniSignPlus.h"
#include "brands/omnisign/machine/CDV_VrimDeviceOmniSignPlus.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterOmniSignBrand()
{
  // The catalogue: the OmniSign Plus family with its traits record.
  const bool catalogue = RegisterOmniSignCatalogue();
  // The machine: the device the family's row asks for, and the mat's label.
  RegisterDeviceClassOf<CDV_VrimDeviceOmniSignPlus>(EDV_VrimDeviceClass::OmniSignPlus);
  const bool mat = RegisterMatBrandLabel(kVrimOmniSignMatLogo, "OmniSign Plus");
  return catalogue && mat;
}
