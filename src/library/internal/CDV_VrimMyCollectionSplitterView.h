// The split bar of the pattern and canvas library panes: a folder tree on the left, the bar, and
// 4 points right of the tree the thumbnail pane taking the rest of the width.
//
// The host hands every drag step of its bar to the pane's `MoveSplitter`; `MoveSplitter` lays
// the three out for the new tree width. The width is clamped so that neither the tree nor the
// thumbnail pane gets narrower than 10 points (or negative, in a pane too narrow for both), so no
// drag can lose a pane.
#pragma once

#include <cstdint>

#include "library/internal/CDV_VrimControlMyLibrarySplitBar.h"
#include "library/internal/CDV_VrimMyCollectionTraits.h"
#include "ui/CDV_Dialog.h"

// The gap between the tree pane's right edge and the thumbnail pane.
inline constexpr int64_t kVrimCollectionSplitGap = 4;
// The smallest width the split leaves either pane.
inline constexpr int64_t kVrimCollectionPaneMinimum = 10;
// The control id of the bar's view in a pane's layout.
inline constexpr int64_t kVrimCollectionSplitBarId = DV_FourCC("sbMl");

// Where the tree pane, the bar and the thumbnail pane go.
struct CDV_VrimCollectionSplit
{
  int64_t treeWidth = 0;
  int64_t thumbLeft = 0;
  int64_t thumbWidth = 0;
  int64_t height = 0;
};

// The layout of a pane `areaWidth` x `height` whose tree is `treeWidth` wide, moved by `shift`.
CDV_VrimCollectionSplit ComputeCollectionSplit(int64_t treeWidth, int64_t shift, int64_t areaWidth, int64_t height);

// What the host reaches of its pane.
class CDV_VrimMyCollectionSplitPane
{
public:
  virtual ~CDV_VrimMyCollectionSplitPane() = default;
  // Lays the tree, the bar and the thumbnail pane out with the tree `shift` points wider.
  virtual void MoveSplitter(int64_t shift) = 0;
  // The pane's width (the area the bar lies in).
  virtual int64_t GetSplitPaneWidth() = 0;
};

// The split bar host of a pattern or canvas pane.
class CDV_VrimMyCollectionSplitterView : public CDV_Dialog, public CDV_VrimMyLibrarySplitOwner
{
public:
  CDV_VrimMyCollectionSplitterView(CDV_VrimMyCollectionSplitPane* pane, const CDV_VrimMyCollectionTraits& traits);
  ~CDV_VrimMyCollectionSplitterView() override;

  bool OnInitDialog() override;
  int64_t OnSize(int64_t width, int64_t height) override;

  // Loads the bar's images and binds the bar to the pane's "sbMl" view at (x, y), `height`
  // tall and as wide as "VSplitter.png"; false (the bar stays unattached) when an image is
  // missing or the pane has no such view. `unused` is not read.
  bool CreateSplitBar(CDV_Dialog* paneDialog, int64_t x, int64_t y, int64_t unused, int64_t height);
  // The pane's MoveSplitter with the horizontal shift (the vertical one is not passed on).
  void OnSplitBarDragged(int64_t horizontal, int64_t vertical);
  // Moves the bar to x keeping its width.
  void MoveBarTo(int64_t x);

  // ---- the bar's owner
  void OnSplitBarDragged(int64_t delta) override { OnSplitBarDragged(delta, 0); }
  int64_t GetSplitAreaWidth() override;

  CDV_VrimControlMyLibrarySplitBar& GetSplitBar() { return m_SplitBar; }
  int64_t GetBarWidth() const { return m_nBarWidth; }
  const CDV_VrimMyCollectionTraits& GetTraits() const { return m_Traits; }

private:
  CDV_VrimControlMyLibrarySplitBar m_SplitBar;
  int64_t m_nBarWidth = 0;
  CDV_VrimMyCollectionSplitPane* m_pPane;  // not owned
  DV_RECT m_WindowRect{0, 0, 0, 0};
  const CDV_VrimMyCollectionTraits& m_Traits;
};

// The twins.
class CDV_VrimMyPatternsSplitterView : public CDV_VrimMyCollectionSplitterView
{
public:
  explicit CDV_VrimMyPatternsSplitterView(CDV_VrimMyCollectionSplitPane* pane)
      : CDV_VrimMyCollectionSplitterView(pane, kVrimPatternsTraits)
  {
  }
};

class CDV_VrimMyCanvasSplitterView : public CDV_VrimMyCollectionSplitterView
{
public:
  explicit CDV_VrimMyCanvasSplitterView(CDV_VrimMyCollectionSplitPane* pane)
      : CDV_VrimMyCollectionSplitterView(pane, kVrimCanvasTraits)
  {
  }
};

// The bar controls of the twins are the library's split bar.
using CDV_VrimControlMyPatternsSplitBar = CDV_VrimControlMyLibrarySplitBar;
using CDV_VrimControlMyCanvasSplitBar = CDV_VrimControlMyLibrarySplitBar;
