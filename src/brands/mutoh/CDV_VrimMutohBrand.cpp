#include "brands/mutoh/CDV_VrimMutohBrand.h"

#include "brands/mutoh/internal/CDV_VrimDeviceMutoh.h"
#include "brands/mutoh/internal/CDV_VrimRegMarksMutoh.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterMutohBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceMutoh>(EDV_VrimDeviceClass::Mutoh);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanMutoh>(EDV_VrimRegMarksClass::AutoScanMutoh);
  return RegisterMatBrandLabel(kVrimMutohMatLogo, "Mutoh");
}
