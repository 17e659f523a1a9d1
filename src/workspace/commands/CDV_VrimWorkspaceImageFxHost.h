// The workspace side of the image-effect dialogs: the undo step on the current document, the
// current page's drawing cache, the mat view, the properties panel and the live-preview setting
// ("fx_auto_update", shared with the shape-effect dialogs and kept with the preferences).
#pragma once

#include "trace/CDV_VrimImageFxHost.h"

class CDV_VrimWorkspaceUI;

class CDV_VrimWorkspaceImageFxHost : public CDV_VrimImageFxHost
{
public:
  explicit CDV_VrimWorkspaceImageFxHost(CDV_VrimWorkspaceUI& workspace) : m_Workspace(workspace) {}

  CDV_UndoAction_Vrim* NewImageFxUndoAction(const char* description) override;
  void AddImageFxUndoAction(CDV_UndoAction_Vrim* action) override;
  void DiscardPageDrawCache() override;
  void RepaintMat() override;
  void RefreshProperties() override;
  bool GetLivePreview() override;
  void SetLivePreview(bool on) override;

private:
  CDV_VrimWorkspaceUI& m_Workspace;
};
