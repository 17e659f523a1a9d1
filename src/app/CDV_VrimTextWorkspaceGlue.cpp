#include "app/CDV_VrimTextWorkspaceGlue.h"

#include "document/CDV_VrimPage.h"
#include "text/CDV_VrimFontSizeDialog.h"
#include "text/CDV_VrimTextJustificationDialog.h"
#include "text/CDV_VrimTextWorkspace.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

class WorkspaceTextAdapter : public CDV_VrimTextWorkspace
{
public:
  CDV_VrimDocument* GetDocument() override
  {
    CDV_VrimWorkspaceUI* workspace = GetWorkspace();
    return workspace ? workspace->GetDocument() : nullptr;
  }
  CDV_VrimSelection* GetSelection() override
  {
    CDV_VrimWorkspaceUI* workspace = GetWorkspace();
    CDV_VrimPage* page = workspace ? workspace->GetCurrentPage() : nullptr;
    return page ? page->GetSelection() : nullptr;
  }
  void CommitTextEditing() override
  {
    if (CDV_VrimWorkspaceUI* workspace = GetWorkspace())
      workspace->CommitPendingEdit();
  }
  CDV_UndoAction_Vrim* NewUndoAction(const char* description) override
  {
    CDV_VrimWorkspaceUI* workspace = GetWorkspace();
    return workspace ? workspace->NewUndoAction(description, 0) : nullptr;
  }
  bool AddUndoAction(CDV_UndoAction_Vrim* action) override
  {
    CDV_VrimWorkspaceUI* workspace = GetWorkspace();
    return workspace && workspace->AddUndoAction(action);
  }
  void Redraw() override
  {
    if (CDV_VrimWorkspaceUI* workspace = GetWorkspace())
      workspace->RedrawMat(0);
  }
  void RefreshPanels() override
  {
    if (CDV_VrimWorkspaceUI* workspace = GetWorkspace())
      workspace->UpdatePanels(0);
  }
  void ApplyTextSize(double size) override
  {
    if (CDV_VrimWorkspaceUI* workspace = GetWorkspace())
      workspace->SetTextSize(size);
  }
};

}  // namespace

void InstallTextWorkspaceGlue()
{
  static WorkspaceTextAdapter s_adapter;
  SetVrimTextWorkspace(&s_adapter);
  DeclareTextJustificationWindowController();
  DeclareFontSizeWindowController();
}
