#include "brands/knk/CDV_VrimKnkBrand.h"

#include "brands/knk/internal/CDV_VrimCutSettings2Pane_General4_KnkForce.h"
#include "brands/knk/internal/CDV_VrimCutter_Knk.h"
#include "brands/knk/internal/CDV_VrimCutSettings2Pane_General4_KnkOrbit.h"
#include "brands/knk/internal/CDV_VrimKnkCutDialogs.h"
#include "brands/knk/internal/CDV_VrimKnkForcePrint2CutDialog.h"
#include "brands/knk/internal/CDV_VrimKnkMachine.h"
#include "brands/knk/internal/CDV_VrimKnkOrbitAutoPrint2CutDialog.h"
#include "brands/knk/internal/CDV_VrimKnkOrbitCalibrateDialog.h"
#include "brands/knk/internal/CDV_VrimKnkOrbitCalibrateEditDialog.h"
#include "brands/knk/internal/CDV_VrimKnkPreviewFrames.h"
#include "brands/knk/internal/CDV_VrimKnkPrint2CutSpDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace {

CDV_Dialog* MakeManualWizard(const CDV_VrimCutDialogRequest& request)
{
  auto* wizard = new CDV_VrimKnkPrint2CutSpDialog(request.m_pWorkspace, request.m_pDocument, request.m_pJobList,
                                                  request.m_pDevice, request.m_pPrintState);
  wizard->m_pCutUI = request.m_pRunner;
  return wizard;
}

CDV_Dialog* MakeOrbitAutoWizard(const CDV_VrimCutDialogRequest& request)
{
  auto* wizard = new CDV_VrimKnkOrbitAutoPrint2CutDialog(request.m_pWorkspace, request.m_pDocument, request.m_pJobList,
                                                         request.m_pDevice, request.m_pPrintState);
  wizard->m_pCutUI = request.m_pRunner;
  return wizard;
}

CDV_Dialog* MakeOrbitCalibration(const CDV_VrimCutDialogRequest& request)
{
  auto* dialog = new CDV_VrimKnkOrbitCalibrateDialog(request.m_pWorkspace, request.m_pDevice);
  dialog->m_pCutUI = request.m_pRunner;
  return dialog;
}

CDV_Dialog* MakeOrbitCalibrationEditor(const CDV_VrimCutDialogRequest& request)
{
  auto* dialog = new CDV_VrimKnkOrbitCalibrateEditDialog(request.m_pWorkspace, request.m_pCutter, request.m_pDevice,
                                                         request.m_pDocument);
  dialog->m_pCutUI = request.m_pRunner;
  return dialog;
}

}  // namespace

bool RegisterKnkBrand()
{
  // The catalogue: the KNK, Force and Zing Orbit families with their traits records.
  const bool catalogue = RegisterKnkCatalogue();
  // The machines: the devices, mark sets, the Force's port search and the cut preview's frames.
  const bool machine = RegisterKnkMachineParts();
  RegisterKnkPreviewFrames();
  // The windows.
  RegisterDriverModel({5, "KNK", "InstallFtdiDriver.app", "ftdi_sio"});
  RegisterFamilyCutWindow(kVrimFamilyKnk, CDV_VrimCutDialogKind::PrintAndCut,
                          {MakeManualWizard, kVrimPrint2CutWindowClass, kVrimPrint2CutDialogId});
  RegisterFamilyCutWindow(kVrimFamilyKnkForce, CDV_VrimCutDialogKind::Cut,
                          {MakeFamilyCutDialog<CDV_VrimCutKnkForce2Dialog>});
  // The Force shows the common colour-job window in a layout of its own.
  RegisterFamilyCutWindow(kVrimFamilyKnkForce, CDV_VrimCutDialogKind::ColourJob,
                          {{}, kVrimColourJobWindowClassKnkForce});
  // And the common material preset editor too.
  RegisterFamilyMaterialPresetLayout(kVrimFamilyKnkForce, kVrimEditMaterialPresetClassKnkForce);
  RegisterFamilyCutWindow(kVrimFamilyKnkZingOrbit, CDV_VrimCutDialogKind::Cut,
                          {MakeFamilyCutDialog<CDV_VrimCutKnkOrbit2Dialog>});
  RegisterFamilyCutWindow(kVrimFamilyKnkZingOrbit, CDV_VrimCutDialogKind::AutoPrintAndCut,
                          {MakeOrbitAutoWizard, kVrimPrint2CutWindowClass, kVrimPrint2CutDialogId});
  RegisterFamilyCutWindow(kVrimFamilyKnkZingOrbit, CDV_VrimCutDialogKind::Calibrate,
                          {MakeOrbitCalibration, kVrimHpglCalibrateControllerClass, kVrimHpglCalibrateDialogId});
  // The Zing Orbit's editor has a layout of its own.
  RegisterFamilyCutWindow(kVrimFamilyKnkZingOrbit, CDV_VrimCutDialogKind::CalibrateEdit,
                          {MakeOrbitCalibrationEditor, kVrimKnkOrbitCalibrateEditControllerClass});
  bool declared = true;
  for (const char* name : {kVrimKnkOrbitCalibrateEditControllerClass, kVrimColourJobWindowClassKnkForce,
                           kVrimEditMaterialPresetClassKnkForce})
    declared = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && declared;
  for (const char* name : {kVrimCutPaneGeneralKnkForceClass, kVrimCutPaneGeneralKnkOrbitClass})
    declared = DeclareNativeControllerClass(name, CDV_ControllerKind::Pane) && declared;
  const bool wizards = InstallKnkForcePrint2CutWizards();
  // The mat the KNK families show.
  const bool mat = RegisterMatBrandLabel(kVrimKnkMatLogo, "KNK");
  return catalogue && machine && wizards && declared && mat;
}
