// The grid of the projects collection.

#include "library/internal/CDV_VrimControlMyLibraryThumbnails_Projects.h"

CDV_VrimControlMyLibraryThumbnails_Projects::CDV_VrimControlMyLibraryThumbnails_Projects(
    CDV_VrimMyLibraryThumbView* ownerPane)
    : CDV_VrimControlMyLibraryThumbnails(ownerPane)
{
}

// The base grid handles the press before the selection is made. While a folder loads, the press is
// dropped whole, without even recording the mouse position.
int64_t CDV_VrimControlMyLibraryThumbnails_Projects::OnMouseDown(int64_t x, int64_t y, uint64_t flags)
{
  if (m_nMode == kDV_GridLoading)
    return 0;
  CDV_VrimControlMyLibraryThumbnails::OnMouseDown(x, y, flags);
  SelectAt(x, y, flags);
  return 0;
}

bool CDV_VrimControlMyLibraryThumbnails_Projects::OnDoubleClick(int64_t, int64_t, uint64_t) { return false; }

int64_t CDV_VrimControlMyLibraryThumbnails_Projects::OnMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  if (m_nMode == kDV_GridLoading)
    return 0;
  // Same order as for the press: the base grid first, then ReleaseAt, which acts on the release
  // point.
  CDV_VrimControlMyLibraryThumbnails::OnMouseUp(x, y, flags);
  ReleaseAt(x, y);
  return 0;
}
