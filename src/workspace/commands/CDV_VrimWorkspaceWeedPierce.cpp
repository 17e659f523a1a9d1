// The pierce and weeding commands of the workspace: each runs its window over the current page's
// selection, with the workspace's undo history and mat redraw behind it.
#include "cutjob/pierce/CDV_VrimPierceDialog.h"
#include "cutjob/weeding/CDV_VrimWeedDialog.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimPage.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

class WorkspacePierceHost : public CDV_VrimPierceHost
{
public:
  explicit WorkspacePierceHost(CDV_VrimWorkspaceUI& workspace) : m_workspace(workspace) {}

  CDV_VrimDocument* GetDocument() override { return m_workspace.GetDocument(); }
  CDV_UndoAction_Vrim* CreateUndoAction(const char* description) override
  {
    return m_workspace.NewUndoAction(description, 0);
  }
  bool AddUndoAction(CDV_UndoAction_Vrim* action) override { return m_workspace.AddUndoAction(action); }
  bool RedrawMatView() override
  {
    m_workspace.RedrawMat(0);
    return true;
  }
  void UpdatePropertiesPanel() override { m_workspace.RefreshPropertiesPanel(); }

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
  CDV_VrimWeedCommandHost host;
  host.document = GetDocument();
  host.page = GetCurrentPage();
  if (!host.document || !host.page)
    return;
  host.createUndoAction = [this](const char* description) { return NewUndoAction(description, 0); };
  host.addUndoAction = [this](CDV_UndoAction_Vrim* action) { return AddUndoAction(action); };
  host.runDialog = [this](CDV_Dialog& dialog) {
    return dialog.DoModal(GetAppInstance(), kVrimWeedControllerClass, GetOwner(), kVrimWeedDialogId, nullptr);
  };
  host.redraw = [this] {
    RedrawMat(0);
    RefreshLayers(0);
  };
  RunWeedingCommand(host);
}
