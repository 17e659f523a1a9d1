#include "brands/mutoh/CDV_VrimMutohBrand.h"

#include "brands/mutoh/internal/CDV_VrimCutter_Mutoh.h"
#include "brands/mutoh/internal/CDV_VrimDeviceMutoh.h"
#include "brands/mutoh/internal/CDV_VrimRegMarksMutoh.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "cutters/CDV_VrimMatBrands.h"

bool RegisterMutohBrand()
{
  // The catalogue: the Mutoh family with its traits record.
  const bool catalogue = RegisterMutohCatalogue();
  // The machine: the device, the sensor's mark set and the mat's label.
  RegisterDeviceClassOf<CDV_VrimDeviceMutoh>(EDV_VrimDeviceClass::Mutoh);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanMutoh>(EDV_VrimRegMarksClass::AutoScanMutoh);
  const bool mat = RegisterMatBrandLabel(kVrimMutohMatLogo, "Mutoh");
  return catalogue && mat;
}
