#include "brands/westvale/CDV_VrimWestvaleBrand.h"

#include <initializer_list>

#include "brands/westvale/internal/CDV_VrimCutter_Westvale.h"
#include "brands/westvale/internal/CDV_VrimDeviceWestvale.h"
#include "brands/westvale/internal/CDV_VrimDeviceWestvaleKWCutter.h"
#include "brands/westvale/internal/CDV_VrimRegMarksWestvale.h"
#include "brands/westvale/internal/CDV_VrimWestvaleMats.h"
#include "brands/westvale/internal/CDV_VrimWestvalePrint2CutDialog.h"
#include "cutters/CDV_VrimEditions.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"

bool RegisterWestvaleBrand()
{
  // The catalogue: the Westvale, KW Cutter and VexelCut families with their traits records.
  const bool catalogue = RegisterWestvaleCatalogue();
  // The machine: the devices the families' rows ask for and the sensor's mark sets their records
  // name.
  RegisterDeviceClassOf<CDV_VrimDeviceWestvale>(EDV_VrimDeviceClass::Westvale);
  RegisterDeviceClassOf<CDV_VrimDeviceWestvaleKWCutter>(EDV_VrimDeviceClass::WestvaleKWCutter);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanWestvaleKWCutter>(EDV_VrimRegMarksClass::AutoScanWestvaleKWCutter);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanOrvex3>(EDV_VrimRegMarksClass::AutoScanOrvex3);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanLumaTip3>(EDV_VrimRegMarksClass::AutoScanLumaTip3);
  // The windows: the driver window's models, the family's manual print-and-cut wizard and laser
  // calibration, in the common layouts.
  for (const TDV_DriverModel& model : std::initializer_list<TDV_DriverModel>{
           {11, "Westvale Copam", "InstallFtdiDriver.app", "ftdi_sio"},
           {12, "Westvale Lumatip", "InstallFtdiDriver.app", "ftdi_sio"},
           {13, "Westvale KW", "InstallFtdiDriver.app", "ftdi_sio"},
           {14, "Westvale KW MK2", "WestvaleKWMK2Driver_Install.app", "usb"},
           {15, "Westvale Pcut", "InstallFtdiDriver.app", "ftdi_sio"},
           {16, "Westvale ORVEX", "WestvaleOrvexDriver_Install.app", "usb"},
       })
    RegisterDriverModel(model);
  RegisterWestvalePrintCutWindows();
  // The edition made for the brand (install descriptor "westvale", brand number 6) offers every
  // family.
  const bool edition = RegisterEdition({"westvale", 6, std::nullopt, std::nullopt});
  // The mats: the Westvale mat.
  return RegisterWestvaleMats() && edition && catalogue;
}
