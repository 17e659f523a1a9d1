// The line-fill command ("mOlf"): the line-fill window over the current page's selection.
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimLineFillDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OnLineFill()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection || selection->GetObjects().empty() || !GetDocument())
    return;
  CDV_VrimLineFillDialog* dialog = new CDV_VrimLineFillDialog(this, selection);
  dialog->DoModal(GetAppInstance(), kVrimLineFillWindowController, GetOwner(), kVrimLineFillDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
