#include "brands/hefeikaxing/CDV_VrimHefeiKaxingBrand.h"

#include "brands/hefeikaxing/machine/CDV_VrimDeviceHefeiKaxing.h"
#include "brands/hefeikaxing/internal/CDV_VrimRegMarksHefeiKaxing.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterHefeiKaxingBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceHefeiKaxing>(EDV_VrimDeviceClass::HefeiKaxing);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanHefeiKaxing>(EDV_VrimRegMarksClass::AutoScanHefeiKaxing);
  return RegisterMatBrandLabel(kVrimHefeiKaxingMatLogo, "HefeiKaxing");
}
