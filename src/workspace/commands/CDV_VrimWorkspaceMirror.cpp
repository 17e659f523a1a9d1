// The symmetrical mirror command ("mOSy"): the mirror window over the current page's selection.
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimSymmetricalMirrorDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OnSymmetricalMirror()
{
  FinishTools();
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  CDV_VrimSymmetricalMirrorDialog* dialog = new CDV_VrimSymmetricalMirrorDialog(this, page->GetSelection());
  dialog->DoModal(GetAppInstance(), kVrimSymmetricalMirrorControllerName, GetOwner(), kVrimSymmetricalMirrorDialogId,
                  nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
