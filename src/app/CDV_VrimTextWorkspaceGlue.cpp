#include "app/internal/CDV_VrimTextWorkspaceGlue.h"

#include "text/CDV_VrimFontSizeDialog.h"
#include "text/CDV_VrimTextJustificationDialog.h"
#include "text/CDV_VrimTextWorkspace.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The text windows' host: the editing services of the current main window (none while there is
// no main window) and its text operations.
class WorkspaceTextAdapter : public CDV_VrimTextWorkspace, public CDV_VrimWorkspaceEditing
{
public:
  void CommitTextEditing() override
  {
    if (CDV_VrimWorkspaceUI* workspace = GetWorkspace())
      workspace->CommitPendingEdit();
  }
  void ApplyTextSize(double size) override
  {
    if (CDV_VrimWorkspaceUI* workspace = GetWorkspace())
      workspace->SetTextSize(size);
  }

protected:
  CDV_VrimEditingHost* Editing() const override { return GetWorkspace(); }
};

}  // namespace

void InstallTextWorkspaceGlue()
{
  static WorkspaceTextAdapter s_adapter;
  SetVrimTextWorkspace(&s_adapter);
  DeclareTextJustificationWindowController();
  DeclareFontSizeWindowController();
}
