#include "brands/vzk/CDV_VrimVzkBrand.h"

#include <memory>

#include "brands/vzk/CDV_VrimDeviceVzk.h"
#include "brands/vzk/CDV_VrimDeviceVzkIDrell.h"
#include "brands/vzk/CDV_VrimRegMarks_AutoScanVzk.h"
#include "brands/vzk/CDV_VrimVzkCutterSettingsDialog.h"
#include "brands/vzk/CDV_VrimVzkAutoPrint2CutDialog.h"
#include "brands/vzk/CDV_VrimVzkIScanDialog.h"
#include "brands/vzk/CDV_VrimVzkPorts.h"
#include "brands/vzk/CDV_VrimVzkPreviewFrames.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimEditions.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "devices/core/CDV_VrimDeviceRegistration.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/CDV_VrimCustomMatSizeDialog.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace {

CDV_Dialog* MakeSheetScanWindow(const CDV_VrimCutDialogRequest& request)
{
  return new CDV_VrimVzkIScanDialog(request.m_pWorkspace, request.m_pDocument);
}

CDV_VrimHpglAutoPrint2CutDialog* MakeAutoWizard(CDV_VrimCutWorkspace* owner, CDV_VrimDocument* document,
                                                CDV_VrimCutJobList* jobs, CDV_VrimDevice* device,
                                                CDV_VrimPrint2CutMarks* marks)
{
  return new CDV_VrimVzkAutoPrint2CutDialog(owner, document, jobs, device, marks);
}

// The i-Drell's mat: light blue with black marks, an inch arrow and the right corner triangle.
const SDV_BrandMat kIDrellMat{
    "VZK i-Drell", 0x7AC1F8, 0x000000, 0xE6E6E6, 0xB4B4B4, 0x000000, 0x000000, 0x000000, kMarksInchArrowRightCorner,
    0x000000};

// Of the protocol devices only the Vzk dialect reads the loaded media's size (its plot limits),
// whichever family's cutter makes the device.
bool MakesVzkDevice(CDV_VrimCutter* cutter)
{
  std::unique_ptr<CDV_VrimDevice> device(cutter != nullptr ? cutter->CreateDevice() : nullptr);
  return dynamic_cast<CDV_VrimDeviceVzk*>(device.get()) != nullptr;
}

}  // namespace

bool RegisterVzkBrand()
{
  // The devices the Vzk rows ask for by class, and the kin's rows that speak the dialect.
  RegisterDeviceClassOf<CDV_VrimDeviceVzk>(EDV_VrimDeviceClass::Vzk);
  RegisterDeviceClassOf<CDV_VrimDeviceVzkIDrell>(EDV_VrimDeviceClass::VzkIDrell);
  // The custom mat size window reads the loaded media from a cutter with such a device.
  SetMediaMeasuringCheck(MakesVzkDevice);
  // The auto-scan mark sets the Vzk records ask for, and the kin's records that reuse them.
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanVzk>(EDV_VrimRegMarksClass::AutoScanVzk);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanVzk2>(EDV_VrimRegMarksClass::AutoScanVzk2);
  RegisterRegMarksClassOf<CDV_VrimRegMarks_AutoScanVzkIDrell>(EDV_VrimRegMarksClass::AutoScanVzkIDrell);
  // The automatic print-and-cut wizard of every family whose traits name it (the Vzk cutters and
  // the kin that speak their dialect).
  RegisterAutoPrint2CutWindow(EDV_VrimAutoPrintCutWindow::Vzk, "CDV_VrimVzkAutoPrint2CutDialog", MakeAutoWizard);
  // The machines the cut preview draws for the Vzk key.
  RegisterVzkPreviewFrames();
  // The sheet scan of the i-Drell, the model with a sheet scanner, which the Cut menu offers.
  RegisterFamilyCutWindow(
      kVrimFamilyVzk, CDV_VrimCutDialogKind::SheetScan,
      {MakeSheetScanWindow, kVrimVzkIScanWindowClass, kVrimVzkIScanDialogId, "VZK Quenta", kVrimVzkIDrellSubModel});
  // The labelled mats of the Vzk rows and the i-Drell's own.
  bool mats = RegisterMatBrandColours(kVrimVzkIDrellMatLogo, kIDrellMat);
  for (const SDV_VzkMatLabel& mat : kVrimVzkMatLabels)
    mats = RegisterMatBrandLabel(mat.matLogo, mat.label) && mats;
  // The older settings window of the families whose traits name the Vzk's.
  const bool settings = RegisterVzkCutterSettingsWindow();
  // The edition made for the brand (install descriptor "vzk", brand number 1): the four Vzk
  // families; its lists keep the Vzk code alone.
  const bool edition = RegisterEdition({"vzk", 1, std::vector<int32_t>{kVrimFamilyVzk},
                                        std::vector<std::string>{"vzk", "vzkidrell", "vzkrxii", "vzkrxiicr"}});
  return DeclareNativeControllerClass(kVrimVzkIScanWindowClass, CDV_ControllerKind::Window) && mats && settings &&
         edition;
}
