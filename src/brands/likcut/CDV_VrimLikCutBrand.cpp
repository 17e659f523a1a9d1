#include "brands/likcut/CDV_VrimLikCutBrand.h"

#include "brands/likcut/internal/CDV_VrimCutter_LikCut.h"
#include "brands/likcut/machine/CDV_VrimDeviceLikCut.h"
#include "brands/likcut/internal/CDV_VrimRegMarksLikCut.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterLikCutBrand()
{
  // The catalogue: the Likcut family with its traits record.
  const bool catalogue = RegisterLikCutCatalogue();
  // The machine: the device and the sensor's mark set.
  RegisterDeviceClassOf<CDV_VrimDeviceLikCut>(EDV_VrimDeviceClass::LikCut);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanLikCut>(EDV_VrimRegMarksClass::AutoScanLikCut);
  return catalogue;
}
