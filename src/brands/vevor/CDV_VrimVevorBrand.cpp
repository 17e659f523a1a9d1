#include "brands/vevor/CDV_VrimVevorBrand.h"

#include "brands/vevor/CDV_VrimDeviceVevor.h"
#include "brands/vevor/CDV_VrimDeviceVevorSmart.h"
#include "brands/vevor/CDV_VrimRegMarksVevor.h"
#include "brands/vevor/CDV_VrimVevorMats.h"
#include "brands/vevor/CDV_VrimVevorPreviewFrame.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterVevorBrand()
{
  RegisterDeviceClassOf<CDV_VrimDeviceVevor>(EDV_VrimDeviceClass::Vevor);
  RegisterDeviceClassOf<CDV_VrimDeviceVevorSmart>(EDV_VrimDeviceClass::VevorSmart);
  RegisterRegMarksClassOf<CDV_VrimRegMarksVevorCircle>(EDV_VrimRegMarksClass::VevorCircle);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanVevorSmart>(EDV_VrimRegMarksClass::AutoScanVevorSmart);
  RegisterVevorPreviewFrame();
  return RegisterVevorMats();
}
