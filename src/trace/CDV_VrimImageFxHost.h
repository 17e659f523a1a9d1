// What the image-effect dialogs need of the workspace that opens them beyond the editing
// services (the undo step of the change, the mat view's redraw, the panels): the current page's
// drawing cache and the shared live-preview setting. The workspace implements it; tests use
// fakes.
#pragma once

#include "document/CDV_VrimEditingHost.h"

class CDV_VrimImageFxHost : public virtual CDV_VrimEditingHost
{
public:
  ~CDV_VrimImageFxHost() override = default;

  // Discards the current page's cached drawing data and repaints the mat view.
  virtual void DiscardPageDrawCache() = 0;
  // The live-preview setting shared with the shape-effect dialogs.
  virtual bool GetLivePreview() = 0;
  virtual void SetLivePreview(bool on) = 0;
};
