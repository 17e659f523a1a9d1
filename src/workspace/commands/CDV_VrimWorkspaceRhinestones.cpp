// The rhinestone commands: "mOrh" the rhinestone window, "mOrR" the scatter window, each over the
// current page's selection.
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimRhinestoneDialog.h"
#include "effects/CDV_VrimRhinestoneScatterDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

// Both commands take the same path: they find the current page's selection, leave quietly when
// there is no page, no selected object or no document, and otherwise run a modal window built on
// this workspace and that selection. The window is created anew for a run and goes back through
// CDV_Dialog once DoModal returns. How it ended is not looked at, so nothing is refreshed here
// afterwards.
void CDV_VrimWorkspaceUI::OnRhinestone()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection || selection->GetObjects().empty() || !GetDocument())
    return;
  CDV_VrimRhinestoneDialog* dialog = new CDV_VrimRhinestoneDialog(this, selection);
  dialog->DoModal(GetAppInstance(), kVrimRhinestoneWindowController, GetOwner(), kVrimRhinestoneDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}

void CDV_VrimWorkspaceUI::OnRhinestoneScatter()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection || selection->GetObjects().empty() || !GetDocument())
    return;
  CDV_VrimRhinestoneScatterDialog* dialog = new CDV_VrimRhinestoneScatterDialog(this, selection);
  dialog->DoModal(GetAppInstance(), kVrimRhinestoneScatterWindowController, GetOwner(),
                  kVrimRhinestoneScatterDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
