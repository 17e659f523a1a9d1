// The workspace as the generator windows (the puzzle generator) see it: the current document's
// mat and units and the error box; the page for the result and the message box for refused
// values are the workspace's editing services.
#pragma once

#include "effects/CDV_VrimPuzzleGeneratorDialog.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"

class CDV_VrimWorkspaceUI;

class CDV_VrimWorkspaceGeneratorHost : public CDV_VrimGeneratorHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit CDV_VrimWorkspaceGeneratorHost(CDV_VrimWorkspaceUI& workspace);

  bool GetOrientedMatSize(double& width, double& height) override;
  int GetDocumentUnits() override;
  void ShowErrorText(const char* text) override;

private:
  CDV_VrimWorkspaceUI& m_Workspace;
};
