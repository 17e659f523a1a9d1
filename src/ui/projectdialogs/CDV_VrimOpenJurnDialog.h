// The open panel of the workspace's "open" command: the project-file family ".wvo6", ".wvo5" and
// ".wvo4" together and singly, then every file.
#pragma once

#include "ui/CDV_FileDialog.h"

class CDV_VrimWorkspaceUI;

class CDV_VrimOpenJurnDialog : public CDV_FileOpenDialog
{
public:
  explicit CDV_VrimOpenJurnDialog(CDV_VrimWorkspaceUI* workspace);
  ~CDV_VrimOpenJurnDialog() override;

  // Remembers the parameter record, then runs the panel as the base does.
  bool Show(CDV_FileDialogParams* params, void* parent, ResultHandler* handler) override;

  // Sets the type-list flag and appends the group "All Wovaro Projects (*.wvo)", the three
  // single entries and "All Files".
  static void FillParams(CDV_FileDialogParams& params);

  CDV_VrimWorkspaceUI* GetWorkspace() const { return m_pWorkspace; }
  // The record of the last run (owned by the dialog base).
  CDV_FileDialogParams* GetRunParams() const { return m_pRunParams; }

private:
  CDV_VrimWorkspaceUI* m_pWorkspace;  // not owned
  CDV_FileDialogParams* m_pRunParams = nullptr;
};
