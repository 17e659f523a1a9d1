// The grid of the projects collection: a press selects (SelectAt), a release opens or ends the
// selection gesture (ReleaseAt); double clicks do nothing of their own. Presses and releases
// are ignored while a folder is being set.
#pragma once

#include "library/CDV_VrimControlMyLibraryThumbnails.h"

class CDV_VrimControlMyLibraryThumbnails_Projects : public CDV_VrimControlMyLibraryThumbnails
{
public:
  explicit CDV_VrimControlMyLibraryThumbnails_Projects(CDV_VrimMyLibraryThumbView* ownerPane = nullptr);

  int64_t OnMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  bool OnDoubleClick(int64_t x, int64_t y, uint64_t flags) override;
  int64_t OnMouseUp(int64_t x, int64_t y, uint64_t flags) override;
};
