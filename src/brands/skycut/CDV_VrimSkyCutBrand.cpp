#include "brands/skycut/CDV_VrimSkyCutBrand.h"

#include "brands/skycut/machine/CDV_VrimDeviceSkyCut.h"
#include "brands/skycut/internal/CDV_VrimCutter_SkyCut.h"
#include "brands/skycut/internal/CDV_VrimRegMarksSkyCut.h"
#include "brands/skycut/internal/CDV_VrimSkyCutMats.h"
#include "brands/skycut/internal/CDV_VrimSkyCutPreviewFrame.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"

bool RegisterSkyCutBrand()
{
  // The catalogue: the SkyCut and Zephmark families with their traits records.
  const bool catalogue = RegisterSkyCutCatalogue();
  // The machine: the device the rows ask for, the driver, the mark sets, the frame and the mat.
  RegisterDeviceClassOf<CDV_VrimDeviceSkyCut>(EDV_VrimDeviceClass::SkyCut);
  RegisterDriverModel({10, "SkyCut", "InstallFtdiDriver.app", "ftdi_sio"});
  RegisterRegMarksClassOf<CDV_VrimRegMarksSkyCut>(EDV_VrimRegMarksClass::SkyCut);
  RegisterRegMarksClassOf<CDV_VrimRegMarksSkyCutCircle>(EDV_VrimRegMarksClass::SkyCutCircle);
  RegisterRegMarksClassOf<CDV_VrimRegMarksSkyCutA3>(EDV_VrimRegMarksClass::SkyCutA3);
  RegisterRegMarksClassOf<CDV_VrimRegMarksSkyCutA3Circle>(EDV_VrimRegMarksClass::SkyCutA3Circle);
  RegisterSkyCutPreviewFrame();
  return RegisterSkyCutMats() && catalogue;
}
