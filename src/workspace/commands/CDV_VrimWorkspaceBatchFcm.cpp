// The batch FCM command: one batch window at a time, kept until it is closed.
#include "export/CDV_VrimBatchFcmDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

constexpr int64_t kVrimBatchFcmDialogId = 2470;

CDV_VrimBatchFcmDialog* g_pBatchWindow = nullptr;
bool g_bBatchWindowClosed = false;

void OnBatchWindowClosed(CDV_VrimBatchFcmDialog* dialog, void*)
{
  // The window is deleted the next time the command runs, not from inside its own close.
  if (dialog == g_pBatchWindow)
    g_bBatchWindowClosed = true;
}

}  // namespace

void CDV_VrimWorkspaceUI::OnBatchFcm()
{
  if (g_pBatchWindow != nullptr && !g_bBatchWindowClosed)
  {
    g_pBatchWindow->ShowWindow(true);
    g_pBatchWindow->Activate();
    return;
  }
  CDV_Dialog::DeleteDialog(g_pBatchWindow);
  g_pBatchWindow = new CDV_VrimBatchFcmDialog(&OnBatchWindowClosed, this);
  g_bBatchWindowClosed = false;
  if (!g_pBatchWindow->CreateFromNib(GetAppInstance(), kVrimBatchFcmControllerClass, GetOwner(),
                                     kVrimBatchFcmDialogId))
  {
    CDV_Dialog::DeleteDialog(g_pBatchWindow);
    g_pBatchWindow = nullptr;
    return;
  }
  g_pBatchWindow->ShowWindow(true);
}
