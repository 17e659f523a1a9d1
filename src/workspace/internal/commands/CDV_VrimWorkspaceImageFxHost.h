// The workspace side of the image-effect dialogs: the current page's drawing cache and the
// live-preview setting ("fx_auto_update", shared with the shape-effect dialogs and kept with the
// preferences); the undo step, the mat view and the panels are the workspace's editing services.
#pragma once

#include "trace/CDV_VrimImageFxHost.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"

class CDV_VrimWorkspaceUI;

class CDV_VrimWorkspaceImageFxHost : public CDV_VrimImageFxHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit CDV_VrimWorkspaceImageFxHost(CDV_VrimWorkspaceUI& workspace);

  void DiscardPageDrawCache() override;
  bool GetLivePreview() override;
  void SetLivePreview(bool on) override;
};
