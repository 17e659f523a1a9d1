// The scroll view of a library thumbnail grid: its document is the grid's laid-out size, and a
// scroll moves the grid's rendered rows (through the pane when the grid has one).
#pragma once

#include "ui/CDV_ControlScrollView.h"

class CDV_VrimControlMyLibraryThumbnails;

class CDV_VrimControlMyLibraryThumbScrollView : public CDV_ControlScrollView
{
public:
  explicit CDV_VrimControlMyLibraryThumbScrollView(CDV_VrimControlMyLibraryThumbnails* grid);

  // The grid's content size.
  void GetContentSize(int64_t& width, int64_t& height) override;
  // The native scroll position changed: the pane's OnClipChanged, or the grid's own scroll step.
  void OnScroll(int64_t x, int64_t y) override;

private:
  CDV_VrimControlMyLibraryThumbnails* m_pGrid;
};
