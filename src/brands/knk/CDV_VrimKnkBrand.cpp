#include "brands/knk/CDV_VrimKnkBrand.h"

#include "brands/knk/CDV_VrimKnkCutDialogs.h"
#include "brands/knk/CDV_VrimKnkForcePrint2CutDialog.h"
#include "brands/knk/CDV_VrimKnkMachine.h"
#include "brands/knk/CDV_VrimKnkOrbitCalibrateEditDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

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
  RegisterFamilyCutWindow(kVrimFamilyKnkForce, CDV_VrimCutDialogKind::Cut,
                          {MakeFamilyCutDialog<CDV_VrimCutKnkForce2Dialog>});
  RegisterFamilyCutWindow(kVrimFamilyKnkZingOrbit, CDV_VrimCutDialogKind::Cut,
                          {MakeFamilyCutDialog<CDV_VrimCutKnkOrbit2Dialog>});
  // The Zing Orbit's editor has a layout of its own.
  RegisterFamilyCutWindow(kVrimFamilyKnkZingOrbit, CDV_VrimCutDialogKind::CalibrateEdit,
                          {MakeOrbitCalibrationEditor, kVrimKnkOrbitCalibrateEditControllerClass});
  const bool declared =
      DeclareNativeControllerClass(kVrimKnkOrbitCalibrateEditControllerClass, CDV_ControllerKind::Window);
  const bool machine = RegisterKnkMachineParts();
  return InstallKnkForcePrint2CutWizards() && machine && declared;
}
