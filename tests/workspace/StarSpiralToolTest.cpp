// The star and spiral tools: outlines, the spiral's windings and its bounded point count, and
// the rebuild of the last shape from the footer options.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingToolTestSupport.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/tools/CDV_VrimToolSettings.h"
#include "workspace/tools/CDV_VrimToolUI_StarSpiral.h"

namespace star_spiral_tool_test {

using namespace mattest;

namespace {

// The spiral options live in one shared object that SpiralSettings() hands out by reference. The
// fixture copies it when built and the destructor writes the copy back, so a test may assign to
// the options directly without changing what the next test starts from.
struct StarSpiralFixture : drawtest::PointerFixture
{
  ScopedSettings settings{{"shape_star_pts", "shape_star_radius", "keep_proportions_by_default"}};
  SDV_SpiralSettings savedSpiral = SpiralSettings();
  ~StarSpiralFixture() { SpiralSettings() = savedSpiral; }
};

// The anchors of the object's first subpath, in inches (a closing anchor that repeats the
// first is left out).
std::vector<CDV_Point> Anchors(CDV_VrimObject* object)
{
  std::vector<CDV_Point> out;
  // A null subpath ends the loop below before its first round, so an object without a path gives
  // an empty vector instead of a crash.
  CDV_VrimSubpath* subpath = object->GetOwnPathList().GetSubpath(0);
  for (int i = 0; subpath && i < subpath->GetPointCount(); ++i)
    if (subpath->GetPoint(i)->IsAnchor())
      out.emplace_back(subpath->GetPoint(i)->m_dX / 96.0, subpath->GetPoint(i)->m_dY / 96.0);
  // The coordinates are compared exactly, since a closing anchor is a plain repeat of the first.
  // The size check keeps a path of one anchor from being compared with itself and emptied.
  if (out.size() > 1 && out.back().x == out.front().x && out.back().y == out.front().y)
    out.pop_back();
  // The path list's own node count must leave out the repeated closing anchor too. This is an
  // EXPECT because a function that returns a value cannot use ASSERT; on a mismatch the test fails
  // but the caller still gets the vector.
  EXPECT_EQ(static_cast<int64_t>(out.size()), object->GetOwnPathList().GetNodeCount());
  return out;
}

// Turns about the centre (positive clockwise on the screen) of a polyline, path units.
double Windings(const std::vector<CDV_Point>& points, const CDV_Point& c)
{
  double total = 0;
  // Starts with the step from point 1 to point 2. Point 0 of a spiral without an inner radius is
  // the centre itself, where atan2 gives no useful direction.
  for (size_t i = 2; i < points.size(); ++i) {
    double d = std::atan2(points[i].y - c.y, points[i].x - c.x) -
               std::atan2(points[i - 1].y - c.y, points[i - 1].x - c.x);
    // Brings the step back into half a turn either way when it crosses the cut of atan2: from 179
    // to -179 degrees the raw difference is -358, and adding 360 gives the true step of 2. This
    // holds as long as neighbouring points are less than half a turn apart.
    if (d > M_PI)
      d -= 2 * M_PI;
    if (d < -M_PI)
      d += 2 * M_PI;
    total += d;
  }
  return total / (2 * M_PI);
}

}  // namespace

TEST(StarTool, FivePointsAtHalfRadiusGiveTenAnchorsAlternatingAroundThePress)
{
  StarSpiralFixture f;
  ApplicationSettings().SetInt("shape_star_pts", 5);
  ApplicationSettings().SetDouble("shape_star_radius", 0.5);
  auto* star = f.Use(std::make_unique<CDV_VrimToolUI_ShapeStar>(f.view.get()));
  // The press is the centre and the drag length the outer radius: from (3, 3) to (4, 3) is 1 inch,
  // so the inner anchors lie at 0.5 x 1 inch.
  f.Drag(3, 3, 4, 3);
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(f.owner.m_placedFlags, std::vector<uint32_t>{0});
  const std::vector<CDV_Point> anchors = Anchors(f.Object(0));
  // Five points give an outer and an inner anchor each, 10 together. The ASSERT also guards the
  // reads of anchors[0] below.
  ASSERT_EQ(anchors.size(), 10u);
  for (size_t k = 0; k < anchors.size(); ++k)
    EXPECT_NEAR(std::hypot(anchors[k].x - 3, anchors[k].y - 3), k % 2 == 0 ? 1.0 : 0.5, 1e-9) << k;
  // The first point lies toward the pointer.
  EXPECT_NEAR(anchors[0].x, 4.0, 1e-9);
  EXPECT_NEAR(anchors[0].y, 3.0, 1e-9);
  EXPECT_TRUE(f.Object(0)->GetOwnPathList().GetSubpath(0)->IsClosedOrEndsMeet());
  // The tool still holds the placed object after the release, which is what lets a later footer
  // change rebuild it.
  EXPECT_EQ(star->GetShapeObject(), f.Object(0));
}

TEST(StarTool, AFooterChangeRebuildsTheLastStarInPlaceAsOneStepWithinTheFieldRange)
{
  StarSpiralFixture f;
  ApplicationSettings().SetInt("shape_star_pts", 5);
  ApplicationSettings().SetDouble("shape_star_radius", 0.5);
  auto* star = f.Use(std::make_unique<CDV_VrimToolUI_ShapeStar>(f.view.get()));
  f.Drag(3, 3, 3, 4);  // radius 1, first point straight down
  // The pointer is kept so that the loop can tell a rebuild in place from a new object put where
  // the old one was.
  CDV_VrimObject* object = f.Object(0);
  const size_t steps = f.owner.m_vAdded.size();
  // The typed count is brought into 1 to 50 before the star is built: 6 gives 12 anchors, 200
  // becomes 50 points and 100 anchors, and 0 becomes one point with 2 anchors.
  const struct
  {
    int64_t typed;
    size_t anchors;
  } kCases[] = {{6, 12}, {200, 100}, {0, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    ApplicationSettings().SetInt("shape_star_pts", c.typed);
    star->OnOptionsChanged();
    ASSERT_EQ(f.Count(), 1);
    EXPECT_EQ(f.Object(0), object);
    const std::vector<CDV_Point> anchors = Anchors(object);
    EXPECT_EQ(anchors.size(), c.anchors);
    // The first anchor stays where the pointer was released, (3, 4), so the rebuild works from the
    // press and pointer positions of the drag and not from the outline it replaces.
    EXPECT_NEAR(anchors[0].x, 3.0, 1e-9);
    EXPECT_NEAR(anchors[0].y, 4.0, 1e-9);
  }
  // One step per footer change, including the two whose typed value was out of range.
  EXPECT_EQ(f.owner.m_vAdded.size(), steps + 3);
  // A click adds nothing.
  f.Press(8, 8);
  f.Release(8, 8);
  EXPECT_EQ(f.Count(), 1);
}

TEST(SpiralPoints, ThreeEvenTurnsWindThreeTimesOneDegreeApart)
{
  SDV_SpiralSettings spiral;
  spiral.turns = 3.0;
  spiral.divergence = 1.0;
  spiral.innerRadius = 0.0;
  for (bool clockwise : {true, false}) {
    SCOPED_TRACE(clockwise);
    spiral.clockwise = clockwise;
    std::vector<CDV_Point> points;
    // One point per degree: 3 turns x 360 = 1080. The centre and pointer go in as inches and the
    // points come out in path units, 96 to the inch, so the centre (2, 2) becomes (192, 192).
    EXPECT_EQ(BuildSpiralPoints(spiral, CDV_Point(2, 2), CDV_Point(3, 2), points), 1080);
    ASSERT_EQ(points.size(), 1080u);
    // Windings leaves out the first step, so it measures 1078 steps of one degree, 1078 / 360 =
    // 2.994 turns. The tolerance of 0.01 covers that gap.
    EXPECT_NEAR(Windings(points, CDV_Point(192, 192)), clockwise ? 3.0 : -3.0, 0.01);
    // The spiral starts at the centre and ends one step short of the radius, toward the pointer.
    EXPECT_NEAR(points.front().x, 192.0, 1e-9);
    // With even growth, point k of 1080 lies at k / 1080 of the radius, and the last k is 1079.
    EXPECT_NEAR(std::hypot(points.back().x - 192, points.back().y - 192), 96.0 * 1079 / 1080, 1e-6);
    CDV_VrimPathList fitted;
    AddFittedSpiral(fitted, points);
    ASSERT_EQ(fitted.GetSubpathCount(), 1);
    // Fitting curves must bring the 1080 points down to less than a tenth as many nodes.
    EXPECT_LT(fitted.GetNodeCount(), 108);
    EXPECT_GT(fitted.GetNodeCount(), 3);
  }
  // An inner radius beyond the drag leaves no point.
  spiral.innerRadius = 0.5;
  std::vector<CDV_Point> none;
  // The drag is 0.4 inch long and the inner radius 0.5, so the part of the spiral that would be
  // kept is empty.
  BuildSpiralPoints(spiral, CDV_Point(2, 2), CDV_Point(2.4, 2), none);
  EXPECT_TRUE(none.empty());
  CDV_VrimPathList empty;
  // Fitting an empty point list must add no subpath at all, not an empty one.
  AddFittedSpiral(empty, none);
  EXPECT_EQ(empty.GetSubpathCount(), 0);
}

TEST(SpiralPoints, AGrowingSpiralIsBoundedInPointsAndReachesTheRadius)
{
  // Divergences far from 1 make the radius grow very unevenly, and the last case adds a tiny
  // radius of 0.001 inch.
  const struct
  {
    double turns, divergence, radius;  // inches
  } kCases[] = {{20, 0.1, 10}, {3, 2.0, 1}, {50, 0.01, 0.001}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.divergence);
    SDV_SpiralSettings spiral;
    spiral.turns = c.turns;
    spiral.divergence = c.divergence;
    std::vector<CDV_Point> points;
    const int64_t computed = BuildSpiralPoints(spiral, CDV_Point(1, 1), CDV_Point(1 + c.radius, 1), points);
    // The bound is four points per degree plus one: for 20 turns 4 x 360 x 20 + 1 = 28801,
    // whatever the divergence.
    EXPECT_LE(computed, static_cast<int64_t>(4 * 360 * c.turns) + 1);
    EXPECT_EQ(points.size(), static_cast<size_t>(computed));
    // Unlike the even spiral, which stops one step short, these must reach the radius; the factor
    // only allows for rounding.
    EXPECT_GE(std::hypot(points.back().x - 96, points.back().y - 96), 96 * c.radius * (1 - 1e-9));
  }
}

TEST(SpiralTool, ADragAddsAnOpenFittedSpiralWithoutFillAndTheFooterRebuildsIt)
{
  StarSpiralFixture f;
  // Starts from the default options, so the node counts below don't depend on what ran earlier.
  SpiralSettings() = SDV_SpiralSettings();
  auto* tool = f.Use(std::make_unique<CDV_VrimToolUI_ShapeSpiral>(f.view.get()));
  f.Drag(3, 3, 4, 3);
  ASSERT_EQ(f.Count(), 1);
  CDV_VrimObject* spiral = f.Object(0);
  EXPECT_EQ(spiral->m_nFillType, 0);
  ASSERT_EQ(spiral->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_FALSE(spiral->GetOwnPathList().GetSubpath(0)->IsClosedOrEndsMeet());
  const int64_t nodes = spiral->GetOwnPathList().GetNodeCount();
  EXPECT_LT(nodes, 108);
  EXPECT_EQ(tool->GetShapeObject(), spiral);
  const size_t steps = f.owner.m_vAdded.size();
  // More turns rebuild the spiral in place as one step; after EndEdit the options touch nothing.
  SpiralSettings().turns = 6.0;
  tool->OnOptionsChanged();
  EXPECT_EQ(f.Object(0), spiral);
  // A higher node count shows that the path itself was fitted again and that the step recorded
  // below is not an empty one.
  EXPECT_GT(spiral->GetOwnPathList().GetNodeCount(), nodes);
  EXPECT_EQ(f.owner.m_vAdded.size(), steps + 1);
  tool->EndEdit();
  tool->OnOptionsChanged();
  EXPECT_EQ(f.owner.m_vAdded.size(), steps + 1);
}

TEST(SpiralTool, OptionsOutsideTheFieldRangesAreBroughtIntoThem)
{
  StarSpiralFixture f;
  // The first case is above the ranges and gets the upper limits. In the second, turns of 0 and a
  // divergence of -2 become 3 and 1, which are not lower limits: the third case keeps 2.5 and 0.5
  // unchanged. A negative inner radius becomes 0.
  const struct
  {
    double turns, divergence, inner;
    double expectTurns, expectDivergence, expectInner;
  } kCases[] = {{1e9, 1e9, 1e9, 50, 100, 100}, {0, -2, -1, 3, 1, 0}, {2.5, 0.5, 0.25, 2.5, 0.5, 0.25}};
  for (const auto& c : kCases) {
    SpiralSettings().turns = c.turns;
    SpiralSettings().divergence = c.divergence;
    SpiralSettings().innerRadius = c.inner;
    const SDV_SpiralSettings read = ReadSpiralSettings();
    EXPECT_EQ(read.turns, c.expectTurns);
    EXPECT_EQ(read.divergence, c.expectDivergence);
    EXPECT_EQ(read.innerRadius, c.expectInner);
  }
  // The star's inner radius is a share of the outer one and is held between 0.01 and 1.
  ApplicationSettings().SetDouble("shape_star_radius", 7.0);
  EXPECT_EQ(ReadStarInnerRadius(), 1.0);
  ApplicationSettings().SetDouble("shape_star_radius", -1.0);
  EXPECT_EQ(ReadStarInnerRadius(), 0.01);
}

}  // namespace star_spiral_tool_test
