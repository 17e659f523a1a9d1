// QR code generator ("mOQR"): the window over the current document; OK places the code on the
// current page.
#include "effects/CDV_VrimQRCodeGeneratorDialog.h"
#include "workspace/internal/commands/CDV_VrimWorkspaceGeneratorHost.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OpenQRCodeDialog()
{
  if (!GetDocument() || !GetCurrentPage())
    return;
  CDV_VrimWorkspaceGeneratorHost host(*this);
  CDV_VrimQRCodeGeneratorDialog* dialog = new CDV_VrimQRCodeGeneratorDialog(&host);
  dialog->DoModal(GetAppInstance(), kVrimQRCodeWindowName, GetOwner(), kVrimQRCodeDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
