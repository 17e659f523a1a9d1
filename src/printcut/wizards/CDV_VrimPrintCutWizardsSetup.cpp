#include "printcut/wizards/CDV_VrimPrintCutWizardsSetup.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "printcut/scan/CDV_VrimPrintCutScanSetup.h"
#include "printcut/wizards/CDV_VrimHpglAutoPrint2CutDialog.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

CDV_Dialog* MakeAutoWizard(const CDV_VrimCutDialogRequest& request)
{
  CDV_Dialog* dialog = CreateAutoPrint2CutDialog(request.m_nFamily, request.m_pWorkspace, request.m_pDocument,
                                                 request.m_pJobList, request.m_pDevice, request.m_pPrintState);
  if (auto* wizard = dynamic_cast<CDV_VrimHpglAutoPrint2CutDialog*>(dialog))
    wizard->m_pCutUI = request.m_pRunner;
  return dialog;
}

}  // namespace

bool InstallPrintCutWizards()
{
  RegisterCutDialogFactory(CDV_VrimCutDialogKind::AutoPrintAndCut, MakeAutoWizard);
  RegisterCutDialogFactory(CDV_VrimCutDialogKind::PazzlesAutoPrintAndCut, MakeAutoWizard);
  bool all = InstallPrintCutScanWindows();
  for (const char* name : {kVrimPrint2CutWindowClass, kVrimPazzlesPrint2CutWindowClass})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && all;
  return all;
}
