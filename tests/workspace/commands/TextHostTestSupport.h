// The text windows' host over a test's main window: the window's own editing services, its text
// size operation, and no text being typed to commit.
#pragma once

#include "text/CDV_VrimTextWorkspace.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace cmdtest {

class TextWorkspace : public CDV_VrimTextWorkspace, public CDV_VrimWorkspaceEditing
{
public:
  explicit TextWorkspace(CDV_VrimWorkspaceUI& workspace) : CDV_VrimWorkspaceEditing(workspace), m_workspace(workspace)
  {
  }
  void CommitTextEditing() override {}
  void ApplyTextSize(double size) override { m_workspace.SetTextSize(size); }

private:
  CDV_VrimWorkspaceUI& m_workspace;
};

}  // namespace cmdtest
