#include "brands/pazzles/CDV_VrimPazzlesBrand.h"

#include "brands/pazzles/internal/CDV_VrimCutter_Pazzles.h"
#include "brands/pazzles/internal/CDV_VrimDevicePazzlesMighty.h"
#include "brands/pazzles/internal/CDV_VrimDevicePazzlesVue.h"
#include "brands/pazzles/internal/CDV_VrimPazzlesAutoPrint2CutDialog.h"
#include "brands/pazzles/internal/CDV_VrimPazzlesMats.h"
#include "brands/pazzles/internal/CDV_VrimPazzlesPreviewFrame.h"
#include "brands/pazzles/internal/CDV_VrimRegMarksPazzles.h"
#include "brands/pazzles/machine/CDV_VrimDevicePazzles.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"

bool RegisterPazzlesBrand()
{
  // The catalogue: the Inspiration, Vue and Mighty Cutter families with their traits records.
  const bool catalogue = RegisterPazzlesCatalogue();
  // The machines: the devices, the Vue's mark set and the cut preview's frame.
  RegisterDeviceClassOf<CDV_VrimDevicePazzles>(EDV_VrimDeviceClass::Pazzles);
  RegisterDeviceClassOf<CDV_VrimDevicePazzlesVue>(EDV_VrimDeviceClass::PazzlesVue);
  RegisterDeviceClassOf<CDV_VrimDevicePazzlesMighty>(EDV_VrimDeviceClass::PazzlesMighty);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanPazzles>(EDV_VrimRegMarksClass::AutoScanPazzles);
  RegisterPazzlesPreviewFrame();
  // The windows: the driver's installer and the Vue's one-page automatic print-and-cut wizard.
  RegisterDriverModel({6, "Pazzles Inspiration", "InstallFtdiDriver.app", "ftdi_sio"});
  const bool wizard = RegisterPazzlesAutoPrint2CutWindow();
  // The mats.
  const bool mats = RegisterPazzlesMats();
  return catalogue && wizard && mats;
}
