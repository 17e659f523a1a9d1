// The lattice command ("mOLt"): the lattice window over the current page's selection.
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimLatticeDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OnLattice()
{
  if (CDV_Dialog* dialog = OpenLatticeDialog())
    RunLatticeDialog(dialog);
}

CDV_Dialog* CDV_VrimWorkspaceUI::OpenLatticeDialog()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !GetDocument())
    return nullptr;
  return new CDV_VrimLatticeDialog(this, page->GetSelection());
}

void CDV_VrimWorkspaceUI::RunLatticeDialog(CDV_Dialog* dialog)
{
  if (!dialog)
    return;
  dialog->DoModal(GetAppInstance(), kLatticeWindowController, GetOwner(), kLatticeDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
