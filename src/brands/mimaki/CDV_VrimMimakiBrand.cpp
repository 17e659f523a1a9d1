#include "brands/mimaki/CDV_VrimMimakiBrand.h"

#include "brands/mimaki/internal/CDV_VrimDeviceMimaki.h"
#include "brands/mimaki/internal/CDV_VrimRegMarksMimaki.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterMimakiBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceMimaki>(EDV_VrimDeviceClass::Mimaki);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanMimaki>(EDV_VrimRegMarksClass::AutoScanMimaki);
  return true;
}
