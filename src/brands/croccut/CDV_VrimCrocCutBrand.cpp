#include "brands/croccut/CDV_VrimCrocCutBrand.h"

#include "brands/croccut/internal/CDV_VrimCutter_CrocCut.h"
#include "brands/croccut/internal/CDV_VrimDeviceCrocCut.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterCrocCutBrand()
{
  // The catalogue: the Croc-Cut family with its traits record.
  const bool catalogue = RegisterCrocCutCatalogue();
  // The machine: the device the family's row asks for, and the mat's label.
  RegisterDeviceClassOf<CDV_VrimDeviceCrocCut>(EDV_VrimDeviceClass::CrocCut);
  const bool mat = RegisterMatBrandLabel(kVrimCrocCutMatLogo, "Croc-Cut");
  return catalogue && mat;
}
