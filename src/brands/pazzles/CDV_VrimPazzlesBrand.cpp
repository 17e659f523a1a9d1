#include "brands/pazzles/CDV_VrimPazzlesBrand.h"

#include "brands/pazzles/CDV_VrimDevicePazzles.h"
#include "brands/pazzles/CDV_VrimDevicePazzlesMighty.h"
#include "brands/pazzles/CDV_VrimDevicePazzlesVue.h"
#include "brands/pazzles/CDV_VrimPazzlesAutoPrint2CutDialog.h"
#include "brands/pazzles/CDV_VrimPazzlesMats.h"
#include "brands/pazzles/CDV_VrimPazzlesPreviewFrame.h"
#include "brands/pazzles/CDV_VrimRegMarksPazzles.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"

bool RegisterPazzlesBrand()
{
  RegisterDriverModel({6, "Pazzles Inspiration", "InstallFtdiDriver.app", "ftdi_sio"});
  RegisterDeviceClassOf<CDV_VrimDevicePazzles>(EDV_VrimDeviceClass::Pazzles);
  RegisterDeviceClassOf<CDV_VrimDevicePazzlesVue>(EDV_VrimDeviceClass::PazzlesVue);
  RegisterDeviceClassOf<CDV_VrimDevicePazzlesMighty>(EDV_VrimDeviceClass::PazzlesMighty);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanPazzles>(EDV_VrimRegMarksClass::AutoScanPazzles);
  RegisterPazzlesPreviewFrame();
  // The Vue's one-page automatic print-and-cut wizard.
  const bool wizard = RegisterPazzlesAutoPrint2CutWindow();
  return RegisterPazzlesMats() && wizard;
}
