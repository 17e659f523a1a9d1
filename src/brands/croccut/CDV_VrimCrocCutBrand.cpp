#include "brands/croccut/CDV_VrimCrocCutBrand.h"

#include "brands/croccut/internal/CDV_VrimDeviceCrocCut.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterCrocCutBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceCrocCut>(EDV_VrimDeviceClass::CrocCut);
  return RegisterMatBrandLabel(kVrimCrocCutMatLogo, "Croc-Cut");
}
