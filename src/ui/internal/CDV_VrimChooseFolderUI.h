// The folder chooser object of the workspace: the workspace asks for a folder with it and hears
// about the answer the way it hears about a file dialog. Listeners receive a file-dialog result
// record whose first path is the chosen folder.
//
// The workspace creates it through one of its own factories. Main thread only.
#pragma once

#include "foundation/TDV_Event.h"
#include "ui/CDV_FileDialog.h"

class CDV_Path;
class CDV_VrimWorkspaceUI;

class CDV_VrimChooseFolderUI
{
public:
  using Listener = TDV_EventHandler<CDV_FileDialogResult*>;

  // Empty listeners, an empty parameter record and the workspace that owns the object.
  explicit CDV_VrimChooseFolderUI(CDV_VrimWorkspaceUI* workspace);
  // Destroys the parameter record and the listeners (deleting the handlers).
  virtual ~CDV_VrimChooseFolderUI();
  CDV_VrimChooseFolderUI(const CDV_VrimChooseFolderUI&) = delete;
  CDV_VrimChooseFolderUI& operator=(const CDV_VrimChooseFolderUI&) = delete;

  // Tells the listeners about a chosen folder: a new result record, accepted, whose first path
  // is the folder and whose path count is 1. The record lives for the duration of the call;
  // listeners copy what they keep. A listener may delete this object.
  void ReportFolder(const CDV_Path& folder);

  TDV_Event<CDV_FileDialogResult*>& GetListeners() { return m_Listeners; }
  CDV_FileDialogParams& GetParams() { return m_Params; }
  CDV_VrimWorkspaceUI* GetWorkspace() const { return m_pWorkspace; }

private:
  TDV_Event<CDV_FileDialogResult*> m_Listeners;
  CDV_FileDialogParams m_Params;
  CDV_VrimWorkspaceUI* m_pWorkspace;  // not owned
};
