#include "brands/silhouette/internal/CDV_VrimSilhouetteTestCutDialog.h"

#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "devices/core/CDV_VrimDevice.h"

void CDV_VrimSilhouetteTestCutDialog::OnPadReport(int64_t*, int64_t*, uint64_t)
{
  Confirm();
}

bool CDV_VrimSilhouetteTestCutDialog::EnablePadConfirm()
{
  m_controlBladeMover.SetPadMode(1);
  return true;
}

bool CDV_VrimSilhouetteTestCutDialog::Confirm()
{
  if (m_pDevice != nullptr)
    m_pDevice->TestCut();
  EndDialog(kDV_EndOK);
  return true;
}

int64_t RunSilhouetteTestCut(CDV_VrimCutWorkspace* workspace, CDV_VrimDevice* device, void* parent)
{
  if (device == nullptr)
    return kDV_EndCancel;
  if (!device->m_bPortOpen && !device->OpenPortForRun(true))
  {
    CDV_VrimCutterNotFoundDialog notFound(107);
    notFound.DoModal(GetAppInstance(), kVrimCutterNotFoundSilhouetteController, parent, kVrimCutterNotFoundDialogId,
                     nullptr);
    return kDV_EndCancel;
  }
  int64_t code = kDV_EndCancel;
  {
    CDV_VrimSilhouetteTestCutDialog dialog(workspace, device);
    code = dialog.DoModal(GetAppInstance(), kVrimSilhouetteTestCutWindowClass, parent, kVrimSilhouetteTestCutDialogId,
                          nullptr);
  }
  device->ClosePort();
  return code;
}
