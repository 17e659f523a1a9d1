#include "brands/hefeikaxing/CDV_VrimHefeiKaxingBrand.h"

#include "brands/hefeikaxing/internal/CDV_VrimCutter_HefeiKaxing.h"
#include "brands/hefeikaxing/machine/CDV_VrimDeviceHefeiKaxing.h"
#include "brands/hefeikaxing/internal/CDV_VrimRegMarksHefeiKaxing.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterHefeiKaxingBrand()
{
  // The catalogue: the Hefei Kaxing family with its traits record.
  const bool catalogue = RegisterHefeiKaxingCatalogue();
  // The machine: the device and the mark set the family's row asks for.
  RegisterDeviceClassOf<CDV_VrimDeviceHefeiKaxing>(EDV_VrimDeviceClass::HefeiKaxing);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanHefeiKaxing>(EDV_VrimRegMarksClass::AutoScanHefeiKaxing);
  // The mat: its label.
  const bool mat = RegisterMatBrandLabel(kVrimHefeiKaxingMatLogo, "HefeiKaxing");
  return catalogue && mat;
}
