// The scroll view of a library thumbnail grid.

#include "library/internal/CDV_VrimControlMyLibraryThumbScrollView.h"

#include "library/CDV_VrimControlMyLibraryThumbnails.h"
#include "library/internal/CDV_VrimMyLibraryThumbView.h"

// Feeds the scroll view from the grid it wraps: the grid supplies the content size, and a scroll
// goes to the owning pane or, without one, straight to the grid.
CDV_VrimControlMyLibraryThumbScrollView::CDV_VrimControlMyLibraryThumbScrollView(
    CDV_VrimControlMyLibraryThumbnails* grid)
    : m_pGrid(grid)
{
}

void CDV_VrimControlMyLibraryThumbScrollView::GetContentSize(int64_t& width, int64_t& height)
{
  // A null grid leaves both sizes at 0, so the caller's variables are set either way.
  width = height = 0;
  if (m_pGrid)
    m_pGrid->GetContentSize(width, height);
}

void CDV_VrimControlMyLibraryThumbScrollView::OnScroll(int64_t x, int64_t y)
{
  (void)x;
  if (!m_pGrid)
    return;
  if (CDV_VrimMyLibraryThumbView* pane = m_pGrid->GetOwnerPane())
  {
    pane->OnClipChanged(y);
    return;
  }
  m_pGrid->SetScrollPos(y);
  m_pGrid->RunLayout(false, false);
  m_pGrid->Redraw();
}
