// The weeding box: its rectangle around the objects, the four line rules, which lines it takes,
// and the red cut shape it turns into.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WeedBoxTestShapes.h"
#include "cutcommands/weeding/CDV_VrimObjectWeedBox.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace weed_box_test {

using weedtest::Ring;
using weedtest::Square;

namespace {

// Pieces in inches.
std::vector<double> Inches(const CDV_VrimWeedLine* line)
{
  // The pieces are a flat list of start and end pairs in path units, so two pieces give four
  // numbers. The other coordinate is the line's own position and is not in the list.
  std::vector<double> out;
  for (double p : line->m_vPieces)
    out.push_back(p / 96.0);
  return out;
}

// A fatal failure here leaves only this helper; the calling test goes on with its next check.
void ExpectPieces(const CDV_VrimWeedLine* line, const std::vector<double>& expected)
{
  const std::vector<double> got = Inches(line);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
}

// The box keeps its edges in inches, although the outlines use path units. The ring spans 1 to 3
// in, so margins of 0.2 across and 0.3 down give 0.8 to 3.2 and 0.7 to 3.3.
TEST(WeedBox, RectangleSurroundsTheObjectsAtTheMargin)
{
  auto ring = Ring();
  std::vector<CDV_VrimObject*> objects{ring.get()};
  CDV_VrimObjectWeedBox box;
  EXPECT_EQ(box.m_nKind, 2);
  EXPECT_TRUE(box.IsBorderShown());
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.3));
  EXPECT_NEAR(box.m_dLeft, 0.8, 1e-12);
  EXPECT_NEAR(box.m_dTop, 0.7, 1e-12);
  EXPECT_NEAR(box.m_dRight, 3.2, 1e-12);
  EXPECT_NEAR(box.m_dBottom, 3.3, 1e-12);
  EXPECT_EQ(box.m_nFillType, 0);
  ASSERT_EQ(box.m_pathList.GetSubpathCount(), 1);

  std::vector<CDV_VrimObject*> none;
  // With no objects there is nothing to surround: both calls fail and the edges stay at zero.
  CDV_VrimObjectWeedBox empty;
  EXPECT_FALSE(empty.SetObjects(&none, 0.2, 0.2));
  EXPECT_FALSE(empty.Recompute(0.2, 0.2));
  EXPECT_EQ(empty.m_dRight, 0.0);
}

// A line through the centre meets the ring at 1, 1.5, 2.5 and 3 in. Normal keeps what lies outside
// the outer outline, detail adds the hole, and invert keeps exactly what detail leaves out, so
// those two together cover the line from edge to edge.
TEST(WeedBox, RulesAcrossARing)
{
  auto ring = Ring();
  std::vector<CDV_VrimObject*> objects{ring.get()};
  CDV_VrimObjectWeedBox box;
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.2));
  struct Case { int rule; std::vector<double> pieces; };
  const Case cases[] = {
      {kVrimWeedRuleNormal, {0.8, 1.0, 3.0, 3.2}},              // two pieces outside the ring
      {kVrimWeedRuleDetail, {0.8, 1.0, 1.5, 2.5, 3.0, 3.2}},    // three: the middle in the hole
      {kVrimWeedRuleInvert, {1.0, 1.5, 2.5, 3.0}},              // two in the material
  };
  // The ring is the same across and down, so one list of pieces serves both directions.
  for (const Case& c : cases) {
    // The point is given as x, then y. A horizontal line takes its height from y, a vertical one
    // its place from x; the other value is the anchor that the short rule needs.
    ASSERT_TRUE(box.AddHorizontalLine(c.rule, 2.0, 2.0)) << c.rule;
    const CDV_VrimWeedLine* line = box.GetHorizontalLines().GetLines().back();
    // The rule sits in the low bits and the direction in a bit of its own: 0x1000 for horizontal,
    // 0x2000 for vertical.
    EXPECT_EQ(line->m_nFlags, uint64_t(c.rule) | 0x1000u);
    ExpectPieces(line, c.pieces);
    ASSERT_TRUE(box.AddVerticalLine(c.rule, 2.0, 2.0)) << c.rule;
    const CDV_VrimWeedLine* vertical = box.GetVerticalLines().GetLines().back();
    EXPECT_EQ(vertical->m_nFlags, uint64_t(c.rule) | 0x2000u);
    ExpectPieces(vertical, c.pieces);
  }
}

// Only the piece that contains the anchor is kept. The anchor at 2.0 lies in the gap from 1.5 to
// 2.5; the one at 0.9 lies between the box edge at 0.8 and the first square at 1.0.
TEST(WeedBox, ShortLineKeepsThePieceAroundItsAnchor)
{
  auto left = Square(1.0, 1.0, 1.5, 3.0);
  auto right = Square(2.5, 1.0, 3.0, 3.0);
  std::vector<CDV_VrimObject*> objects{left.get(), right.get()};
  CDV_VrimObjectWeedBox box;
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.2));
  ASSERT_TRUE(box.AddHorizontalLine(kVrimWeedRuleShort, 2.0, 2.0));  // between the two
  ExpectPieces(box.GetHorizontalLines().GetLines().back(), {1.5, 2.5});
  ASSERT_TRUE(box.AddHorizontalLine(kVrimWeedRuleShort, 0.9, 2.5));  // left of the first
  ExpectPieces(box.GetHorizontalLines().GetLines().back(), {0.8, 1.0});
}

// The box is given only the group, so it has to look inside it to find the outlines that break a
// line.
TEST(WeedBox, ObjectsInsideGroupsBreakTheLines)
{
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  // The pointer is released because the group takes the ring over.
  group->AddChild(Ring().release());
  std::vector<CDV_VrimObject*> objects{group.get()};
  CDV_VrimObjectWeedBox box;
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.2));
  // The y of 0 lies outside the box, but only x is tested for a vertical line, and the normal rule
  // does not use the anchor.
  ASSERT_TRUE(box.AddVerticalLine(kVrimWeedRuleNormal, 2.0, 0.0));
  ExpectPieces(box.GetVerticalLines().GetLines().back(), {0.8, 1.0, 3.0, 3.2});
}

// Counting the corner as a crossing would split the line at 2 in, although it never enters the
// shape.
TEST(WeedBox, ATouchDoesNotBreakALine)
{
  // A diamond whose top corner lies on the line: both sides meet the line in that one point.
  auto diamond = std::make_unique<CDV_VrimObjectShape>();
  diamond->m_pathList.MoveTo(0, 2.0 * 96.0, 1.0 * 96.0);
  diamond->m_pathList.LineTo(3.0 * 96.0, 2.0 * 96.0);
  diamond->m_pathList.LineTo(2.0 * 96.0, 3.0 * 96.0);
  diamond->m_pathList.LineTo(1.0 * 96.0, 2.0 * 96.0);
  // The 1 closes the subpath, which adds the fourth side from (1, 2) back to the top corner at (2,
  // 1).
  diamond->m_pathList.EndSubpath(1);
  diamond->RecomputeBoundsFromPaths();
  std::vector<CDV_VrimObject*> objects{diamond.get()};
  CDV_VrimObjectWeedBox box;
  ASSERT_TRUE(box.SetObjects(&objects, 0.5, 0.5));
  ASSERT_TRUE(box.AddHorizontalLine(kVrimWeedRuleNormal, 0.0, 1.0));
  ExpectPieces(box.GetHorizontalLines().GetLines().back(), {0.5, 3.5});
  // Across the middle it is broken.
  ASSERT_TRUE(box.AddHorizontalLine(kVrimWeedRuleNormal, 0.0, 2.5));
  // At y = 2.5 the diamond is half as wide as at its middle: 0.5 in to each side of x = 2, hence
  // 1.5 and 2.5.
  ExpectPieces(box.GetHorizontalLines().GetLines().back(), {0.5, 1.5, 2.5, 3.5});
}

// Curves have to be cut at the curve itself. Using the straight chords between the path points, or
// the bounds of the shape, would give other crossings away from the centre.
TEST(WeedBox, CurvedOutlinesBreakTheLineWhereTheyCrossIt)
{
  // A circle of radius 1 in around (2 in, 2 in), drawn with cubic segments.
  auto circle = std::make_unique<CDV_VrimObjectShape>();
  // The box is in path units and spans 1 to 3 in both ways.
  circle->m_pathList.AddCircle(CDV_Box2d{96.0, 96.0, 288.0, 288.0});
  circle->RecomputeBoundsFromPaths();
  std::vector<CDV_VrimObject*> objects{circle.get()};
  CDV_VrimObjectWeedBox box;
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.2));
  ASSERT_TRUE(box.AddHorizontalLine(kVrimWeedRuleNormal, 0.0, 2.0));
  const std::vector<double> through = Inches(box.GetHorizontalLines().GetLines().back());
  ASSERT_EQ(through.size(), 4u);
  EXPECT_NEAR(through[1], 1.0, 1e-6);
  EXPECT_NEAR(through[2], 3.0, 1e-6);
  // Off the centre the crossings follow the curve: x = 2 -+ sqrt(1 - 0.6^2) = 1.2 and 2.8.
  ASSERT_TRUE(box.AddHorizontalLine(kVrimWeedRuleInvert, 0.0, 2.6));
  const std::vector<double> off = Inches(box.GetHorizontalLines().GetLines().back());
  ASSERT_EQ(off.size(), 2u);
  // Cubic segments only approximate a circle, so the tolerance is wider here than for the line
  // through the centre.
  EXPECT_NEAR(off[0], 1.2, 2e-3);
  EXPECT_NEAR(off[1], 2.8, 2e-3);
}

// The limits are inclusive. The edges are taken from the box itself, so the comparison is with the
// very same numbers and not with rounded ones.
TEST(WeedBox, LinesOnTheEdgeAreTakenOutsideRefused)
{
  auto ring = Ring();
  std::vector<CDV_VrimObject*> objects{ring.get()};
  CDV_VrimObjectWeedBox box;
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.2));
  EXPECT_TRUE(box.AddHorizontalLine(0, 2.0, box.m_dTop));
  EXPECT_TRUE(box.AddHorizontalLine(0, 2.0, box.m_dBottom));
  EXPECT_FALSE(box.AddHorizontalLine(0, 2.0, box.m_dTop - 0.001));
  EXPECT_FALSE(box.AddHorizontalLine(0, 2.0, box.m_dBottom + 0.001));
  EXPECT_TRUE(box.AddVerticalLine(0, box.m_dLeft, 2.0));
  EXPECT_FALSE(box.AddVerticalLine(0, box.m_dRight + 0.001, 2.0));
  // Refused lines leave no entry behind: two horizontal lines and one vertical line were taken.
  EXPECT_EQ(box.GetHorizontalLines().GetCount(), 2u);
  EXPECT_EQ(box.GetVerticalLines().GetCount(), 1u);
}

// The point is given in inches but the tolerance in path units.
TEST(WeedBox, FindRemoveAndClearLines)
{
  auto ring = Ring();
  std::vector<CDV_VrimObject*> objects{ring.get()};
  CDV_VrimObjectWeedBox box;
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.2));
  ASSERT_TRUE(box.AddVerticalLine(0, 2.0, 2.0));
  ASSERT_TRUE(box.AddHorizontalLine(0, 1.2, 2.0));
  // 5 units away is within a tolerance of 6, 6 units is not.
  CDV_VrimWeedLine* found = box.FindLine(0.0, 2.0 + 5.0 / 96.0, 6.0);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(CDV_VrimObjectWeedBox::IsHorizontal(found));
  // The point is exactly 6 units from both lines, since 6 / 96 = 0.0625 has no rounding in binary.
  // The distance must therefore be strictly below the tolerance.
  EXPECT_EQ(box.FindLine(2.0 + 6.0 / 96.0, 2.0 + 6.0 / 96.0, 6.0), nullptr);
  CDV_VrimWeedLine* vertical = box.FindLine(2.0 + 1.0 / 96.0, 0.0, 6.0);
  ASSERT_NE(vertical, nullptr);
  EXPECT_FALSE(CDV_VrimObjectWeedBox::IsHorizontal(vertical));
  // The pointer alone is enough to take the line out of the right list. It must not be used
  // afterwards.
  box.RemoveLine(vertical);
  EXPECT_EQ(box.GetVerticalLines().GetCount(), 0u);
  EXPECT_EQ(box.GetHorizontalLines().GetCount(), 1u);
  box.ClearLines();
  EXPECT_EQ(box.GetHorizontalLines().GetCount(), 0u);
}

// Lines are kept when the box changes, and their pieces are worked out again. The ends move from
// 0.8 and 3.2 to 0.5 and 3.5, while the crossings at 1 and 3 stay with the ring.
TEST(WeedBox, MarginChangeMovesTheEdgePieces)
{
  auto ring = Ring();
  std::vector<CDV_VrimObject*> objects{ring.get()};
  CDV_VrimObjectWeedBox box;
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.2));
  ASSERT_TRUE(box.AddHorizontalLine(0, 2.0, 2.0));
  ASSERT_TRUE(box.Recompute(0.5, 0.5));
  ExpectPieces(box.GetHorizontalLines().GetLines().back(), {0.5, 1.0, 3.0, 3.5});
}

// The border and every piece become subpaths of a single shape, in a fixed order: 1 + 3 + 2 = 6.
TEST(WeedBox, CutShapeIsRedWithTheBorderAndThePieces)
{
  auto ring = Ring();
  std::vector<CDV_VrimObject*> objects{ring.get()};
  CDV_VrimObjectWeedBox box;
  box.SetName("<Weeding>");
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.2));
  ASSERT_TRUE(box.AddHorizontalLine(0, 2.0, 2.0));
  ASSERT_TRUE(box.AddVerticalLine(3, 2.0, 2.0));
  // The caller owns the new shape; the box keeps its lines.
  std::unique_ptr<CDV_VrimObjectShape> shape(box.ToCutShape());
  ASSERT_NE(shape, nullptr);
  EXPECT_STREQ(shape->m_strName.GetBuffer(), "<Weeding>");
  EXPECT_EQ(shape->m_nFillType, 0);
  EXPECT_EQ(shape->m_nStrokeType, 1);
  EXPECT_EQ(shape->m_dStrokeWidth, 2.0);
  CDV_Color red;
  // The red part is in the lowest byte of this value.
  red.SetFromRgbValue(0x0000FF);
  CDV_Color stroke;
  shape->GetStrokeColor(stroke);
  EXPECT_EQ(stroke.ToARGB(), red.ToARGB());
  // The border, three vertical pieces (detail), then two horizontal ones.
  ASSERT_EQ(shape->m_pathList.GetSubpathCount(), 6);
  EXPECT_TRUE(shape->m_pathList.GetSubpath(0)->m_bClosed);
  // The first vertical piece runs at x = 192 from the box edge at 0.8 in to the ring at 1 in, and
  // it stays open because it is a single cut.
  const CDV_VrimSubpath* firstVertical = shape->m_pathList.GetSubpath(1);
  EXPECT_FALSE(firstVertical->m_bClosed);
  ASSERT_EQ(firstVertical->m_vecPoints.size(), 2u);
  EXPECT_NEAR(firstVertical->m_vecPoints[0]->m_dX, 192.0, 1e-9);
  EXPECT_NEAR(firstVertical->m_vecPoints[0]->m_dY, 0.8 * 96.0, 1e-9);
  EXPECT_NEAR(firstVertical->m_vecPoints[1]->m_dY, 96.0, 1e-9);
  // Index 5 is the second horizontal piece, from the ring at 3 in to the box edge at 3.2 in.
  const CDV_VrimSubpath* lastHorizontal = shape->m_pathList.GetSubpath(5);
  EXPECT_NEAR(lastHorizontal->m_vecPoints[0]->m_dX, 3.0 * 96.0, 1e-9);
  EXPECT_NEAR(lastHorizontal->m_vecPoints[1]->m_dX, 3.2 * 96.0, 1e-9);
  EXPECT_NEAR(lastHorizontal->m_vecPoints[1]->m_dY, 192.0, 1e-9);
}

// Callers have to expect null: it means that there is nothing to cut, not even an empty shape.
TEST(WeedBox, NoBorderAndNoLinesMakeNoShape)
{
  auto ring = Ring();
  std::vector<CDV_VrimObject*> objects{ring.get()};
  CDV_VrimObjectWeedBox box;
  ASSERT_TRUE(box.SetObjects(&objects, 0.2, 0.2));
  box.SetShowBorder(false);
  EXPECT_EQ(box.ToCutShape(), nullptr);
  // The invert rule on a line that meets nothing has no pieces either.
  ASSERT_TRUE(box.AddHorizontalLine(kVrimWeedRuleInvert, 2.0, 0.9));
  EXPECT_TRUE(box.GetHorizontalLines().GetLines().back()->m_vPieces.empty());
  // The line list is not empty here, so the result depends on the pieces and not on the number of
  // lines.
  EXPECT_EQ(box.ToCutShape(), nullptr);
  box.SetShowBorder(true);
  std::unique_ptr<CDV_VrimObjectShape> shape(box.ToCutShape());
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->m_pathList.GetSubpathCount(), 1);
}

}  // namespace

}  // namespace weed_box_test
