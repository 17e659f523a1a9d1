#include "brands/vevor/CDV_VrimVevorBrand.h"

#include "brands/vevor/internal/CDV_VrimCutter_Vevor.h"
#include "brands/vevor/internal/CDV_VrimDeviceVevor.h"
#include "brands/vevor/internal/CDV_VrimRegMarksVevor.h"
#include "brands/vevor/internal/CDV_VrimVevorMats.h"
#include "brands/vevor/internal/CDV_VrimVevorPreviewFrame.h"
#include "brands/vevor/machine/CDV_VrimDeviceVevorSmart.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"

bool RegisterVevorBrand()
{
  // The catalogue: the Vevor and Vevor Smart families with their traits records.
  const bool catalogue = RegisterVevorCatalogue();
  // The machine: the devices the families' rows ask for, the mark sets their records name, the
  // cut preview's Vevor Smart frame and the Vevor mats.
  RegisterDeviceClassOf<CDV_VrimDeviceVevor>(EDV_VrimDeviceClass::Vevor);
  RegisterDeviceClassOf<CDV_VrimDeviceVevorSmart>(EDV_VrimDeviceClass::VevorSmart);
  RegisterRegMarksClassOf<CDV_VrimRegMarksVevorCircle>(EDV_VrimRegMarksClass::VevorCircle);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanVevorSmart>(EDV_VrimRegMarksClass::AutoScanVevorSmart);
  RegisterVevorPreviewFrame();
  return RegisterVevorMats() && catalogue;
}
