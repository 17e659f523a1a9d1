// The workspace as the generator windows (the puzzle generator) see it: the current document's
// mat and units, the current page for the result, and the message box for refused values.
#pragma once

#include "effects/CDV_VrimPuzzleGeneratorDialog.h"

class CDV_VrimWorkspaceUI;

class CDV_VrimWorkspaceGeneratorHost : public CDV_VrimGeneratorHost
{
public:
  explicit CDV_VrimWorkspaceGeneratorHost(CDV_VrimWorkspaceUI& workspace) : m_Workspace(workspace) {}

  bool GetOrientedMatSize(double& width, double& height) override;
  int GetDocumentUnits() override;
  bool AddObjectToPage(CDV_VrimObject* object, int64_t flags) override;
  void ShowMessage(int stringId) override;
  void ShowErrorText(const char* text) override;

private:
  CDV_VrimWorkspaceUI& m_Workspace;
};
