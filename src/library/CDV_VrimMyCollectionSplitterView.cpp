/*
 * Divides a pane's width between a folder tree and its thumbnails, and connects the split bar to
 * the pane that lays both out. A drag goes from the bar through OnSplitBarDragged to the pane's
 * MoveSplitter; the bar is placed by CreateSplitBar and afterwards by MoveBarTo.
 */
#include "library/internal/CDV_VrimMyCollectionSplitterView.h"

#include <algorithm>

CDV_VrimCollectionSplit ComputeCollectionSplit(int64_t treeWidth, int64_t shift, int64_t areaWidth, int64_t height)
{
  CDV_VrimCollectionSplit split;
  // The widest tree that still leaves the gap and a minimum thumbnail pane. If the gap were 5 and
  // the minimum 100, an area of 400 would give 295: a tree of 240 shifted by 80 stops at 295, and
  // the thumbnails start at 300 with width 100.
  const int64_t widest = areaWidth - kVrimCollectionSplitGap - kVrimCollectionPaneMinimum;
  const int64_t wanted = treeWidth + shift;
  // A pane too narrow for both minimums gives the tree its minimum and the rest to the thumbnails.
  split.treeWidth = std::max(kVrimCollectionPaneMinimum, std::min(wanted, widest));
  split.thumbLeft = split.treeWidth + kVrimCollectionSplitGap;
  // An area narrower than the tree's minimum plus the gap would give a negative width, so it
  // becomes 0.
  split.thumbWidth = std::max<int64_t>(0, areaWidth - split.thumbLeft);
  split.height = std::max<int64_t>(0, height);
  return split;
}

CDV_VrimMyCollectionSplitterView::CDV_VrimMyCollectionSplitterView(CDV_VrimMyCollectionSplitPane* pane,
                                                                   const CDV_VrimMyCollectionTraits& traits)
    : m_SplitBar(this), m_pPane(pane), m_Traits(traits)
{
}

CDV_VrimMyCollectionSplitterView::~CDV_VrimMyCollectionSplitterView() = default;

bool CDV_VrimMyCollectionSplitterView::OnInitDialog()
{
  GetWindowRect(m_WindowRect);
  return true;
}

int64_t CDV_VrimMyCollectionSplitterView::OnSize(int64_t width, int64_t height)
{
  (void)width;
  (void)height;
  return 0;
}

bool CDV_VrimMyCollectionSplitterView::CreateSplitBar(CDV_Dialog* paneDialog, int64_t x, int64_t y, int64_t unused,
                                                      int64_t height)
{
  (void)unused;
  // Cleared first, so that a failed attach leaves width 0 and not that of an earlier bar.
  m_nBarWidth = 0;
  if (paneDialog == nullptr)
    return false;
  // Attaching initialises the bar, which loads its images; without them it stays unattached.
  if (!paneDialog->AttachControl(kVrimCollectionSplitBarId, &m_SplitBar) || m_SplitBar.GetNativePeer() == nullptr)
    return false;
  m_nBarWidth = m_SplitBar.GetThickness();
  m_SplitBar.SetFrame(DV_RECT{x, y, x + m_nBarWidth, y + height});
  return true;
}

void CDV_VrimMyCollectionSplitterView::OnSplitBarDragged(int64_t horizontal, int64_t vertical)
{
  (void)vertical;
  if (m_pPane != nullptr)
    m_pPane->MoveSplitter(horizontal);
}

void CDV_VrimMyCollectionSplitterView::MoveBarTo(int64_t x)
{
  m_SplitBar.SetLeft(x);
}

int64_t CDV_VrimMyCollectionSplitterView::GetSplitAreaWidth()
{
  return m_pPane != nullptr ? m_pPane->GetSplitPaneWidth() : 0;
}
