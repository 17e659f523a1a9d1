// Bar code generator ("mOBc"): the window over the current document; OK places the code on the
// current page.
#include "effects/CDV_VrimBarCodeGeneratorDialog.h"
#include "workspace/internal/commands/CDV_VrimWorkspaceGeneratorHost.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OpenBarCodeDialog()
{
  if (!GetDocument() || !GetCurrentPage())
    return;
  CDV_VrimWorkspaceGeneratorHost host(*this);
  CDV_VrimBarCodeGeneratorDialog* dialog = new CDV_VrimBarCodeGeneratorDialog(&host);
  dialog->DoModal(GetAppInstance(), kVrimBarCodeWindowName, GetOwner(), kVrimBarCodeDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
