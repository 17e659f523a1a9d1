#include "brands/cotek/CDV_VrimCotekBrand.h"

#include "brands/cotek/internal/CDV_VrimCutter_Cotek.h"
#include "brands/cotek/machine/CDV_VrimDeviceCotek.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterCotekBrand()
{
  // The catalogue: the Cotek family with its traits record.
  const bool catalogue = RegisterCotekCatalogue();
  // The machine: the device the family's row asks for, and the mat's label.
  RegisterDeviceClassOf<CDV_VrimDeviceCotek>(EDV_VrimDeviceClass::Cotek);
  const bool mat = RegisterMatBrandLabel(kVrimCotekMatLogo, kVrimCotekMatLabel);
  return catalogue && mat;
}
