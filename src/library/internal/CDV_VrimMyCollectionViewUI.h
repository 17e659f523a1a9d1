// The base of the pattern and canvas library panes: a folder tree on the left, the split bar,
// and the thumbnail pane 4 points right of the tree.
//
// The pane lays its parts out with `MoveSplitter`: the window calls it with a shift of 0 after
// every resize, the split bar with every drag step. The tree keeps its width across resizes; the
// thumbnail pane takes what is left (see CDV_VrimMyCollectionSplitterView.h for the clamp).
#pragma once

#include <cstdint>

#include "library/internal/CDV_VrimMyCollectionSplitterView.h"
#include "library/internal/CDV_VrimMyCollectionTraits.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimMyCollectionViewUI;
// The pane base under the libraries' own names (one class serves both).
using CDV_VrimMyPatternsViewUI = CDV_VrimMyCollectionViewUI;
using CDV_VrimMyCanvasViewUI = CDV_VrimMyCollectionViewUI;

class CDV_VrimMyCollectionViewUI : public CDV_Dialog, public CDV_VrimMyCollectionSplitPane
{
public:
  explicit CDV_VrimMyCollectionViewUI(const CDV_VrimMyCollectionTraits& traits);
  ~CDV_VrimMyCollectionViewUI() override;

  // Keeps the size and lays the parts out again (MoveSplitter with no shift); 0.
  int64_t OnSize(int64_t width, int64_t height) override;

  // The tree pane and the thumbnail pane (null while the pane has none).
  virtual CDV_Dialog* GetTreePaneDialog() { return nullptr; }
  virtual CDV_Dialog* GetThumbPaneDialog() { return nullptr; }
  // The width the split divides: the pane's own (the canvas window gives its tab bar's).
  virtual int64_t GetSplitWidth();

  // ---- the split
  void MoveSplitter(int64_t shift) override;
  int64_t GetSplitPaneWidth() override;

  const CDV_VrimCollectionSplit& GetSplit() const { return m_Split; }
  CDV_VrimMyCollectionSplitterView& GetSplitter() { return m_Splitter; }
  const CDV_VrimMyCollectionTraits& GetTraits() const { return m_Traits; }
  int64_t GetPaneWidth() const { return m_nWidth; }
  int64_t GetPaneHeight() const { return m_nHeight; }

protected:
  const CDV_VrimMyCollectionTraits& m_Traits;
  CDV_VrimMyCollectionSplitterView m_Splitter;
  CDV_VrimCollectionSplit m_Split;
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
};
