#include "brands/mycut/CDV_VrimMyCutBrand.h"

#include "brands/mycut/internal/CDV_VrimCutter_MyCut.h"
#include "brands/mycut/machine/CDV_VrimDeviceMyCut.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterMyCutBrand()
{
  // The catalogue: the MyCut family with its traits record.
  const bool catalogue = RegisterMyCutCatalogue();
  // The machine: the device the family's rows ask for, and the mat's label.
  RegisterDeviceClassOf<CDV_VrimDeviceMyCut>(EDV_VrimDeviceClass::MyCut);
  const bool mat = RegisterMatBrandLabel(kVrimMyCutMatLogo, "MyCut");
  return catalogue && mat;
}
