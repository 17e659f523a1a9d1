/*
 * The common base of the Silhouette dialogs with a jog pad. It attaches the pad, passes the pad's
 * reports to the virtual OnPadReport and ends the dialog on OK or Cancel.
 */
#include "brands/silhouette/internal/CDV_VrimSilhouetteControllerDialog.h"

CDV_VrimSilhouetteControllerDialogBase::CDV_VrimSilhouetteControllerDialogBase(CDV_VrimCutWorkspace* workspace,
                                                                               CDV_VrimDevice* device)
    : m_pWorkspace(workspace), m_pDevice(device), m_controlBladeMover(this, device, 160)
{
}

bool CDV_VrimSilhouetteControllerDialogBase::OnInitDialog()
{
  AttachControl(kVrimTagJogPad, &m_controlBladeMover);
  // The callback captures nothing and gets the dialog back through the user pointer, so the dialog
  // must live as long as the pad can report.
  m_controlBladeMover.SetPositionCallback(
      [](int64_t* x, int64_t* y, uint64_t code, void* user) {
        static_cast<CDV_VrimSilhouetteControllerDialogBase*>(user)->OnPadReport(x, y, code);
      },
      this);
  EnablePadConfirm();
  return true;
}

int64_t CDV_VrimSilhouetteControllerDialogBase::OnCommand(int64_t id, int64_t*)
{
  if (id == kDV_EndOK)
    return Confirm() ? 1 : 0;
  if (id == kDV_EndCancel)
    return EndCancelled() ? 1 : 0;
  return 0;
}

// Reports are ignored here; a derived dialog that needs them overrides this.
void CDV_VrimSilhouetteControllerDialogBase::OnPadReport(int64_t*, int64_t*, uint64_t) {}

bool CDV_VrimSilhouetteControllerDialogBase::Confirm()
{
  EndDialog(kDV_EndOK);
  return true;
}

bool CDV_VrimSilhouetteControllerDialogBase::EndCancelled()
{
  EndDialog(kDV_EndCancel);
  return true;
}
