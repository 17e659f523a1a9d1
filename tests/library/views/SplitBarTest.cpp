// The library split bar: no drag within 20 points of either edge of its area, none on a double
// click, and each step moves the split by the distance since the previous step.
#include "LibraryViewsTestSupport.h"
#include "library/internal/CDV_VrimControlMyLibrarySplitBar.h"

namespace libviews {
namespace {

class RecordingOwner : public CDV_VrimMyLibrarySplitOwner
{
public:
  void OnSplitBarDragged(int64_t delta) override { deltas.push_back(delta); }
  int64_t GetSplitAreaWidth() override { return 600; }
  std::vector<int64_t> deltas;
};

struct PressCase
{
  int64_t x;
  int64_t clicks;
  bool drags;
};

TEST(LibrarySplitBar, PressesNearTheEdgesOrDoubleClicksStartNoDrag)
{
  const PressCase cases[] = {{19, 1, false}, {20, 1, true}, {300, 1, true}, {300, 2, false},
                             {580, 1, true}, {581, 1, false}, {599, 1, false}};
  for (const PressCase& press : cases) {
    RecordingOwner owner;
    CDV_VrimControlMyLibrarySplitBar bar(&owner);
    EXPECT_EQ(bar.OnMouseDownAt(press.x, 5, 0, press.clicks), press.drags) << press.x << " " << press.clicks;
    bar.OnMouseDraggedTo(press.x + 10 < 580 ? press.x + 10 : 300, 5, 0);
    EXPECT_EQ(owner.deltas.empty(), !press.drags) << press.x;
  }
}

TEST(LibrarySplitBar, StepsMoveByTheDistanceSinceTheLastAndSkipTheMargins)
{
  RecordingOwner owner;
  CDV_VrimControlMyLibrarySplitBar bar(&owner);
  ASSERT_TRUE(bar.BeginDrag(300, 40));
  bar.Drag(275, 40, 0);
  bar.Drag(250, 40, 0);
  // Into the left margin: no step; back out, the step counts from the last point outside.
  bar.Drag(10, 40, 0);
  bar.Drag(30, 40, 0);
  bar.EndDrag(30, 40, 0);
  bar.Drag(100, 40, 0);
  EXPECT_EQ(owner.deltas, (std::vector<int64_t>{-25, -25, -220}));
  EXPECT_FALSE(bar.IsSplitDragging());
}

}  // namespace
}  // namespace libviews
