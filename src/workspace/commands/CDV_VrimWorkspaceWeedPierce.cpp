// The pierce and weeding commands of the workspace: each runs its window over the current page's
// selection, with the workspace's undo history and mat redraw behind it.
#include "cutcommands/pierce/CDV_VrimPierceDialog.h"
#include "cutcommands/weeding/CDV_VrimWeedDialog.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimPage.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

class WorkspacePierceHost : public CDV_VrimPierceHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit WorkspacePierceHost(CDV_VrimWorkspaceUI& workspace) : CDV_VrimWorkspaceEditing(workspace) {}
};

// The weeding window runs over the main window.
class WorkspaceWeedHost : public CDV_VrimWeedCommandHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit WorkspaceWeedHost(CDV_VrimWorkspaceUI& workspace)
      : CDV_VrimWorkspaceEditing(workspace), m_workspace(workspace)
  {
  }
  int64_t RunWeedDialog(CDV_Dialog& dialog) override
  {
    return dialog.DoModal(GetAppInstance(), kVrimWeedControllerClass, m_workspace.GetOwner(), kVrimWeedDialogId,
                          nullptr);
  }

private:
  CDV_VrimWorkspaceUI& m_workspace;
};

}  // namespace

void CDV_VrimWorkspaceUI::ShowPierceDialog()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!GetDocument() || !page)
    return;
  // The host lives as long as the window: the window hands it the undo step when it ends.
  WorkspacePierceHost host(*this);
  RunPierceDialog(new CDV_VrimPierceDialog(&host, page->GetSelection()));
}

void CDV_VrimWorkspaceUI::RunPierceDialog(CDV_Dialog* dialog)
{
  if (!dialog)
    return;
  dialog->DoModal(GetAppInstance(), kVrimPierceControllerClass, GetOwner(), kVrimPierceDialogId, nullptr);
  delete dialog;
}

void CDV_VrimWorkspaceUI::ShowWeeding()
{
  if (!GetDocument() || !GetCurrentPage())
    return;
  WorkspaceWeedHost host(*this);
  RunWeedingCommand(host);
}
