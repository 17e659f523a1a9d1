// The snap index: object lines, the grid and guide captures, the exact flag, centres, groups
// and the dragged objects that never attract themselves.
#include <gtest/gtest.h>

#include <vector>

#include "document/CDV_VrimGuideline.h"
#include "document/CDV_VrimSnapIndex.h"
#include "SelectionTestSupport.h"

namespace snap_index_test {

namespace {

using namespace vrimseltest;

// Keeps the snap switches for one test.
class SnapIndexTest : public PageSelectionTest
{
protected:
  // The switches are global and outlive a test, so they are put in a known state here and again in
  // the destructor, which runs even when an assertion ended the test early.
  SnapIndexTest() { Switches(false, false, false, false); }
  ~SnapIndexTest() override
  {
    Switches(false, false, false, false);
    SetSnapGridSpacing(1.0);
  }
  static void Switches(bool grid, bool guides, bool centres, bool groups)
  {
    SetSnapToGrid(grid);
    SetSnapToGuides(guides);
    SetSnapToCentres(centres);
    SetSnapIntoGroups(groups);
  }
  // Keeps the order of the lines, so comparisons also check sorting and duplicates.
  static std::vector<int64_t> Positions(const std::vector<CDV_VrimSnapLine>& lines)
  {
    std::vector<int64_t> out;
    for (const CDV_VrimSnapLine& line : lines)
      out.push_back(line.m_nPosition);
    return out;
  }
  static int64_t At(const CDV_VrimSnapResult& result, CDV_VrimSnapResult::Slot slot)
  {
    return result.Get(slot) ? result.Get(slot)->m_nPosition : -1;
  }
};

TEST_F(SnapIndexTest, AnEmptyPageSnapsNothing)
{
  CDV_VrimSnapIndex& index = *m_page.GetSnapIndex();
  index.AddPageObjects(&m_page, false);
  CDV_VrimSnapResult result;
  EXPECT_EQ(index.SnapPoint(100, 100, kVrimSnapLeft | kVrimSnapTop, result), 0);
  EXPECT_EQ(index.SnapRect(1, 2, 30, 40, 0xF, result), 0);
  EXPECT_FALSE(result.HasMatch());
}

TEST_F(SnapIndexTest, GridCapturesTheNearestGridLine)
{
  SetSnapToGrid(true);
  CDV_VrimSnapIndex index;
  struct Row
  {
    double x;
    int64_t snapped;  // -1: no capture
  };
  // Grid lines lie 96 units apart and capture within 10: 100 is 4 from 96, while 150 is 54 from 96
  // and 42 from 192 and stays free.
  for (const Row& row : {Row{100, 96}, Row{95, 96}, Row{190, 192}, Row{150, -1}, Row{-100, -96}, Row{5, 0}}) {
    CDV_VrimSnapResult result;
    // -96 is a capture although it is negative, so the expected count cannot rest on snapped >= 0
    // alone; the test on x lets that row through.
    EXPECT_EQ(index.SnapPoint(row.x, 0, kVrimSnapLeft, result), row.snapped >= 0 || row.x < 0 ? 1 : 0) << row.x;
    EXPECT_EQ(At(result, CDV_VrimSnapResult::kLeft), row.snapped) << row.x;
  }
  SetSnapGridSpacing(0.25);  // 24 document pixels
  CDV_VrimSnapResult result;
  EXPECT_EQ(index.SnapPoint(0, 30, kVrimSnapTop, result), 1);
  EXPECT_EQ(At(result, CDV_VrimSnapResult::kTop), 24);
}

TEST_F(SnapIndexTest, AGuideWinsOverObjectLines)
{
  Add(NewRect(1, 1, 1, 1));  // vertical lines at 96 and 192
  CDV_VrimSnapIndex& index = *m_page.GetSnapIndex();
  index.AddPageObjects(&m_page, false);
  EXPECT_EQ(Positions(index.GetVerticalLines()), (std::vector<int64_t>{96, 192}));
  auto* guide = new CDV_VrimGuideline();
  guide->m_nOrientation = kVrimGuideVertical;
  guide->m_dX = 1.05;  // 100.8 document pixels
  // The guide is added after the lines were collected and is still found below, so guides are
  // looked up when snapping and need no new AddPageObjects.
  ASSERT_TRUE(m_page.GetGuidelines()->GetGuidelineSet().Add(guide));
  CDV_VrimSnapResult result;
  EXPECT_EQ(index.SnapRect(98, 300, 148, 350, kVrimSnapLeft | kVrimSnapRight, result), 1);
  EXPECT_EQ(At(result, CDV_VrimSnapResult::kLeft), 96);  // guides off: the object's edge
  SetSnapToGuides(true);
  // The guide at 100.8 is 2.8 away and the object's edge at 96 is nearer at 2, yet the guide wins.
  // Its position is cut to 100, not rounded to 101.
  EXPECT_EQ(index.SnapRect(98, 300, 148, 350, kVrimSnapLeft | kVrimSnapRight, result), 1);
  EXPECT_EQ(At(result, CDV_VrimSnapResult::kLeft), 100);
  EXPECT_EQ(result.Get(CDV_VrimSnapResult::kRight), nullptr);
}

TEST_F(SnapIndexTest, NearestLineExactFlagAndEqualDistances)
{
  Add(NewRect(1, 1, 1, 1));
  CDV_VrimSnapIndex index;
  index.AddPageObjects(&m_page, false);
  CDV_VrimSnapResult result;
  EXPECT_EQ(index.SnapPoint(186, 0, kVrimSnapLeft, result), 1);
  EXPECT_EQ(At(result, CDV_VrimSnapResult::kLeft), 192);
  EXPECT_EQ(index.SnapPoint(181, 0, kVrimSnapLeft, result), 0);  // 11 away
  // The exact flag narrows the reach: 0.7 away still captures, a full unit does not.
  EXPECT_EQ(index.SnapPoint(192.7, 0, kVrimSnapLeft | kVrimSnapExact, result), 1);
  EXPECT_EQ(index.SnapPoint(193, 0, kVrimSnapLeft | kVrimSnapExact, result), 0);
  EXPECT_EQ(index.SnapPoint(144, 0, kVrimSnapLeft, result), 0);  // 48 from both
  SetSnapTolerance(48);
  // Both lines are exactly 48 away, so the tolerance includes its limit.
  EXPECT_EQ(index.SnapPoint(144, 0, kVrimSnapLeft, result), 1);
  EXPECT_EQ(At(result, CDV_VrimSnapResult::kLeft), 96);  // the first visited of equal distances
  SetSnapTolerance(0);  // refused
  EXPECT_EQ(GetSnapTolerance(), 48);
  // Put back by hand, as the fixture resets the switches and the grid spacing but not the
  // tolerance.
  SetSnapTolerance(10);
}

TEST_F(SnapIndexTest, CentresOnlyWhenSwitchedOn)
{
  Add(NewRect(1, 1, 1, 2));
  CDV_VrimSnapIndex index;
  index.AddPageObjects(&m_page, false);
  EXPECT_EQ(Positions(index.GetHorizontalLines()), (std::vector<int64_t>{96, 288}));
  CDV_VrimSnapResult result;
  // The rectangle's centre (150, 190) is within reach of 144 and 192, so the empty centre slots
  // are due to the switch alone.
  index.SnapRect(130, 180, 170, 200, 0xF, result);
  EXPECT_EQ(result.Get(CDV_VrimSnapResult::kCentreX), nullptr);
  EXPECT_EQ(result.Get(CDV_VrimSnapResult::kCentreY), nullptr);
  SetSnapToCentres(true);
  // Centre lines are made while collecting, so a changed switch needs a new collection. The old
  // lines must go first, as AddPageObjects adds to what is there.
  index.ClearLines();
  index.AddPageObjects(&m_page, false);
  EXPECT_EQ(Positions(index.GetVerticalLines()), (std::vector<int64_t>{96, 144, 192}));
  EXPECT_EQ(Positions(index.GetHorizontalLines()), (std::vector<int64_t>{96, 192, 288}));
  // With an empty mask both centres are still captured: the switch governs them, not the mask.
  EXPECT_EQ(index.SnapRect(130, 180, 170, 200, 0, result), 2);
  EXPECT_EQ(At(result, CDV_VrimSnapResult::kCentreX), 144);
  EXPECT_EQ(At(result, CDV_VrimSnapResult::kCentreY), 192);
}

TEST_F(SnapIndexTest, GroupsGiveTheirMembersLinesOnlyWhenSnappingIntoGroups)
{
  Add(NewGroup({NewRect(1, 1, 1, 1), NewRect(3, 1, 1, 1)}));
  CDV_VrimSnapIndex index;
  index.AddPageObjects(&m_page, false);
  EXPECT_EQ(Positions(index.GetVerticalLines()), (std::vector<int64_t>{96, 384}));
  SetSnapIntoGroups(true);
  index.ClearLines();
  index.AddPageObjects(&m_page, false);
  // The members' edges replace the group's own; otherwise 96 and 384 would appear twice.
  EXPECT_EQ(Positions(index.GetVerticalLines()), (std::vector<int64_t>{96, 192, 288, 384}));
}

TEST_F(SnapIndexTest, DraggedObjectsNeverAttractThemselves)
{
  Rect(1, 1, 1, 1);  // selected
  Add(NewRect(5, 5, 1, 1));
  Add(NewGroup({NewRect(8, 1, 1, 1)}));
  Sel().AddObject(m_page.GetRoot()->m_vecChildren.back(), false, false);  // the group too
  SetSnapIntoGroups(true);
  CDV_VrimSnapIndex index;
  // With true, selected objects are left out, and so are the members of a selected group even
  // while snapping into groups.
  index.AddPageObjects(&m_page, true);
  EXPECT_EQ(Positions(index.GetVerticalLines()), (std::vector<int64_t>{480, 576}));
  index.AddPageObjects(&m_page, false);  // a second batch merges in order
  // Nothing was skipped in the second batch and equal positions are not merged into one, so 480
  // and 576 appear twice.
  EXPECT_EQ(Positions(index.GetVerticalLines()), (std::vector<int64_t>{96, 192, 480, 480, 576, 576, 768, 864}));
}

}  // namespace

}  // namespace snap_index_test
