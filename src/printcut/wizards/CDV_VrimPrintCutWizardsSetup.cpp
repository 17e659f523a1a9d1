/*
 * Registers the makers of the automatic print-and-cut and mark calibration windows by dialog kind,
 * and installs the camera aid and the scan windows. A later request for a calibration window runs
 * MakeAutoMarkCalibration, which builds the dialog from the request.
 */
#include "printcut/wizards/CDV_VrimPrintCutWizardsSetup.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "printcut/scan/CDV_VrimPrintCutScanSetup.h"
#include "printcut/wizards/CDV_VrimAutoMarkCalibrateEditDialog.h"
#include "printcut/wizards/internal/CDV_VrimControlHpglPrint2CutCamera.h"
#include "printcut/wizards/CDV_VrimHpglAutoPrint2CutDialog.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

CDV_Dialog* MakeAutoMarkCalibration(const CDV_VrimCutDialogRequest& request)
{
  CDV_VrimAutoMarkCalibrateEditDialog* dialog =
      CreateAutoMarkCalibrateDialog(request.m_nFamily, request.m_pCutter, request.m_pDevice);
  // The dialog is created from family, cutter and device alone, so runner and workspace are handed
  // over here. A null dialog is passed on to the requester.
  if (dialog != nullptr)
  {
    dialog->m_pCutUI = request.m_pRunner;
    dialog->SetWorkspace(request.m_pWorkspace);
  }
  return dialog;
}

}  // namespace

bool InstallPrintCutWizards()
{
  // The machine-kept laser offset; the protocols' editors register from their brands.
  AutoMarkCalibrations().RegisterOf<CDV_VrimAutoMarkCalibrateEditDialogGaldro>(EDV_VrimAutoMarkCalibration::Galdro);
  RegisterCutWindow(CDV_VrimCutDialogKind::AutoMarkCalibrate,
                    {MakeAutoMarkCalibration, kVrimAutoMarkCalibrateWindowClass, kVrimAutoMarkCalibrateDialogId});
  RegisterCutWindow(CDV_VrimCutDialogKind::AutoPrintAndCut,
                    {MakeAutoPrint2CutWindow, kVrimPrint2CutWindowClass, kVrimPrint2CutDialogId});
  // The manual wizard's camera aid over the V4L2 camera.
  InstallPrint2CutCamera();
  bool all = InstallPrintCutScanWindows();
  // The call stands left of && so that both names are declared even after a failure, while one
  // false, also from the scan windows, stays in the result.
  for (const char* name : {kVrimPrint2CutWindowClass, kVrimAutoMarkCalibrateWindowClass})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && all;
  return all;
}
