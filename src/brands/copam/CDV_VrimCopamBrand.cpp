#include "brands/copam/CDV_VrimCopamBrand.h"

#include "brands/copam/internal/CDV_VrimCutter_Copam.h"
#include "brands/copam/internal/CDV_VrimDeviceCopam.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterCopamBrand()
{
  // The catalogue: the Copam family with its traits record.
  const bool catalogue = RegisterCopamCatalogue();
  // The machine: the device the family's row asks for, and the mat's label.
  RegisterDeviceClassOf<CDV_VrimDeviceCopam>(EDV_VrimDeviceClass::Copam);
  const bool mat = RegisterMatBrandLabel(kVrimCopamMatLogo, "Copam");
  return catalogue && mat;
}
