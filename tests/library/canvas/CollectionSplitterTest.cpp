// The pattern and canvas panes' split: the tree keeps its width across resizes, the thumbnail
// pane starts 4 points right of it, drags move the split through the host and never leave a
// pane narrower than 10 points.
#include <gtest/gtest.h>

#include "library/internal/CDV_VrimMyCollectionViewUI.h"

namespace collection_splitter_test {
namespace {

// A pane whose tree and thumbnail panes record the sizes they are given.
class SizedPane : public CDV_Dialog
{
public:
  int64_t OnSize(int64_t width, int64_t height) override
  {
    m_nWidth = width;
    m_nHeight = height;
    return 0;
  }
  int64_t m_nWidth = -1;
  int64_t m_nHeight = -1;
};

class TestPane : public CDV_VrimMyCollectionViewUI
{
public:
  explicit TestPane(const CDV_VrimMyCollectionTraits& traits) : CDV_VrimMyCollectionViewUI(traits) {}
  CDV_Dialog* GetTreePaneDialog() override { return &m_tree; }
  CDV_Dialog* GetThumbPaneDialog() override { return &m_thumbs; }
  SizedPane m_tree;
  SizedPane m_thumbs;
};

struct SplitCase
{
  int64_t tree, shift, width, expectTree, expectThumbLeft, expectThumbWidth;
};

TEST(CollectionSplit, TheTreeFollowsTheShiftWithinTheMinimums)
{
  const SplitCase cases[] = {
      {240, 0, 800, 240, 244, 556},    // a resize keeps the tree and the gap
      {240, 60, 800, 300, 304, 496},   // a drag to the right
      {240, -235, 800, 10, 14, 786},   // the tree keeps 10 points
      {240, 900, 800, 786, 790, 10},   // the thumbnails keep 10 points
      {167, 0, 20, 10, 14, 6},         // too narrow for both: nothing negative
      {167, -500, 0, 10, 14, 0},
  };
  for (const SplitCase& c : cases) {
    const CDV_VrimCollectionSplit split = ComputeCollectionSplit(c.tree, c.shift, c.width, 300);
    EXPECT_EQ(split.treeWidth, c.expectTree) << c.tree << " " << c.shift << " " << c.width;
    EXPECT_EQ(split.thumbLeft, c.expectThumbLeft) << c.shift;
    EXPECT_EQ(split.thumbWidth, c.expectThumbWidth) << c.shift;
    EXPECT_EQ(split.height, 300);
  }
}

TEST(CollectionSplit, EachLibraryStartsWithItsTreeWidthAndKeepsItWhenResized)
{
  for (const CDV_VrimMyCollectionTraits* traits : {&kVrimPatternsTraits, &kVrimCanvasTraits}) {
    TestPane pane(*traits);
    pane.OnSize(900, 500);
    EXPECT_EQ(pane.m_tree.m_nWidth, traits->treeStartWidth) << traits->name;
    EXPECT_EQ(pane.m_tree.m_nHeight, 500);
    EXPECT_EQ(pane.m_thumbs.m_nWidth, 900 - traits->treeStartWidth - 4);
    pane.OnSize(700, 420);
    EXPECT_EQ(pane.m_tree.m_nWidth, traits->treeStartWidth);
    EXPECT_EQ(pane.m_thumbs.m_nWidth, 700 - traits->treeStartWidth - 4);
    EXPECT_EQ(pane.m_thumbs.m_nHeight, 420);
  }
  EXPECT_EQ(kVrimPatternsTraits.treeStartWidth, 240);
  EXPECT_EQ(kVrimCanvasTraits.treeStartWidth, 167);
}

TEST(CollectionSplit, BarDragsMoveTheSplitHorizontallyOnly)
{
  TestPane pane(kVrimPatternsTraits);
  pane.OnSize(800, 400);
  CDV_VrimControlMyLibrarySplitBar& bar = pane.GetSplitter().GetSplitBar();
  // Within 20 points of an edge of the pane no drag starts; a double click starts none either.
  EXPECT_FALSE(bar.OnMouseDownAt(19, 10, 0, 1));
  EXPECT_FALSE(bar.OnMouseDownAt(781, 10, 0, 1));
  EXPECT_FALSE(bar.OnMouseDownAt(242, 10, 0, 2));
  ASSERT_TRUE(bar.OnMouseDownAt(242, 10, 0, 3));
  bar.OnMouseDraggedTo(242, 200, 0);  // vertical only: nothing moves
  EXPECT_EQ(pane.GetSplit().treeWidth, 240);
  bar.OnMouseDraggedTo(300, 200, 0);
  EXPECT_EQ(pane.GetSplit().treeWidth, 298);
  EXPECT_EQ(pane.m_thumbs.m_nWidth, 800 - 298 - 4);
  // Far to the left: the pointer stops at the margin and the tree at its minimum.
  bar.OnMouseDraggedTo(20, 200, 0);
  EXPECT_EQ(pane.GetSplit().treeWidth, 18);
  bar.EndDrag(20, 200, 0);
  bar.OnMouseDraggedTo(400, 200, 0);
  EXPECT_EQ(pane.GetSplit().treeWidth, 18);
  EXPECT_GE(pane.m_thumbs.m_nWidth, 0);
}

TEST(CollectionSplit, ABarWithoutItsViewIsNotAttached)
{
  TestPane pane(kVrimCanvasTraits);
  EXPECT_FALSE(pane.GetSplitter().CreateSplitBar(nullptr, 167, 0, 167, 400));
  EXPECT_FALSE(pane.GetSplitter().CreateSplitBar(&pane, 167, 0, 167, 400));
  EXPECT_EQ(pane.GetSplitter().GetBarWidth(), 0);
}

}  // namespace
}  // namespace collection_splitter_test
