/*
 * Splits the view between a tree pane and a thumbnail pane with a bar between them. OnSize stores
 * the new size and then calls MoveSplitter, which recomputes m_Split and places both panes and the
 * bar from it.
 */
#include "library/internal/CDV_VrimMyCollectionViewUI.h"

CDV_VrimMyCollectionViewUI::CDV_VrimMyCollectionViewUI(const CDV_VrimMyCollectionTraits& traits)
    : m_Traits(traits), m_Splitter(this, traits)
{
  m_Split.treeWidth = traits.treeStartWidth;
  m_Split.thumbLeft = traits.treeStartWidth + kVrimCollectionSplitGap;
}

CDV_VrimMyCollectionViewUI::~CDV_VrimMyCollectionViewUI() = default;

int64_t CDV_VrimMyCollectionViewUI::OnSize(int64_t width, int64_t height)
{
  m_nWidth = width;
  m_nHeight = height;
  // A shift of 0 recomputes the split from the current tree width, so both sizes must be stored
  // first.
  MoveSplitter(0);
  return 0;
}

int64_t CDV_VrimMyCollectionViewUI::GetSplitWidth()
{
  return m_nWidth;
}

int64_t CDV_VrimMyCollectionViewUI::GetSplitPaneWidth()
{
  return m_nWidth;
}

void CDV_VrimMyCollectionViewUI::MoveSplitter(int64_t shift)
{
  m_Split = ComputeCollectionSplit(m_Split.treeWidth, shift, GetSplitWidth(), m_nHeight);
  const int64_t height = m_Split.height;
  if (CDV_Dialog* tree = GetTreePaneDialog()) {
    tree->SetSize(m_Split.treeWidth, height);
    tree->OnSize(m_Split.treeWidth, height);
  }
  CDV_VrimControlMyLibrarySplitBar& bar = m_Splitter.GetSplitBar();
  // Only a bar with a native peer is placed; its top stays and its bottom follows the height.
  if (bar.GetNativePeer() != nullptr) {
    DV_RECT frame{0, 0, 0, 0};
    bar.GetFrame(frame);
    frame.bottom = frame.top + height;
    bar.SetFrame(frame);
    m_Splitter.MoveBarTo(m_Split.treeWidth);
  }
  if (CDV_Dialog* thumbs = GetThumbPaneDialog()) {
    thumbs->SetLeft(m_Split.thumbLeft);
    thumbs->SetSize(m_Split.thumbWidth, height);
    thumbs->OnSize(m_Split.thumbWidth, height);
  }
}
