#include "brands/mimaki/CDV_VrimMimakiBrand.h"

#include "brands/mimaki/internal/CDV_VrimCutter_Mimaki.h"
#include "brands/mimaki/internal/CDV_VrimDeviceMimaki.h"
#include "brands/mimaki/internal/CDV_VrimRegMarksMimaki.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterMimakiBrand()
{
  // The catalogue: the Mimaki family with its traits record.
  const bool catalogue = RegisterMimakiCatalogue();
  // The machine: the device and the sensor's mark set.
  RegisterDeviceClassOf<CDV_VrimDeviceMimaki>(EDV_VrimDeviceClass::Mimaki);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanMimaki>(EDV_VrimRegMarksClass::AutoScanMimaki);
  return catalogue;
}
