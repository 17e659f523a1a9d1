// The rational B-spline curve and its sampler: evaluation against the Bernstein form, weights,
// the walk through knot spans in equal steps, the end point yielded once, refused knot vectors
// and the point cap.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/CDV_ArcFromBulge.h"
#include "geometry/CDV_BSplineSampler.h"

namespace b_spline_sampler_test {

namespace {

// Four control points of degree 3 need 4 + 3 + 1 = 8 knots; tests pass other knot vectors to see
// them refused. Without weights the curve is a plain B-spline.
CDV_BSplineCurve Cubic(std::vector<double> knots, std::vector<double> weights = {})
{
  return CDV_BSplineCurve(3, std::move(knots), {{0, 0}, {1, 2}, {3, 2}, {4, 0}}, std::move(weights));
}

// A refused Init gives an empty list, which is what the refusal test looks for.
std::vector<CDV_Point> SampleAll(const CDV_BSplineCurve& curve, int steps)
{
  CDV_BSplineSampler sampler;
  std::vector<CDV_Point> out;
  if (!sampler.Init(&curve, steps))
    return out;
  while (sampler.HasNext())
    out.push_back(sampler.Next());
  return out;
}

}  // namespace

TEST(BSplineCurve, EvaluatesTheBezierOfAClampedCubic)
{
  const CDV_BSplineCurve curve = Cubic({0, 0, 0, 0, 1, 1, 1, 1});
  ASSERT_TRUE(curve.IsValid());
  // The span is the index of the knot it starts at: knots 3 and 4 bound the only range, 0 to 1. At
  // 0.5 the Bernstein weights are 1/8, 3/8, 3/8, 1/8, so x = (3 + 9 + 4) / 8 = 2 and y = (6 + 6) /
  // 8 = 1.5.
  const CDV_Point p = curve.Evaluate(3, 0.5);
  EXPECT_DOUBLE_EQ(p.x, 2.0);
  EXPECT_DOUBLE_EQ(p.y, 1.5);
  const CDV_Point end = curve.Evaluate(3, 1.0);
  EXPECT_DOUBLE_EQ(end.x, 4.0);
  EXPECT_DOUBLE_EQ(end.y, 0.0);
}

TEST(BSplineCurve, WeightsPullTowardsTheirPoint)
{
  // Weights 1, 3, 1, 1 at t = 0.5: Bernstein 1/8, 3/8, 3/8, 1/8; weighted sum / (1/8 + 9/8 + 3/8 + 1/8).
  const CDV_BSplineCurve curve = Cubic({0, 0, 0, 0, 1, 1, 1, 1}, {1, 3, 0, 1});  // 0 counts as 1
  const CDV_Point p = curve.Evaluate(3, 0.5);
  // The sum is 1.75, so the point is about (1.571, 1.714) instead of the unweighted (2, 1.5),
  // drawn towards (1, 2).
  const double sum = 0.125 + 1.125 + 0.375 + 0.125;
  EXPECT_NEAR(p.x, (1.125 * 1 + 0.375 * 3 + 0.125 * 4) / sum, 1e-15);
  EXPECT_NEAR(p.y, (1.125 * 2 + 0.375 * 2) / sum, 1e-15);
}

TEST(BSplineSampler, StepsByOneThirtiethAndEndsAtTheLastControlPoint)
{
  const CDV_BSplineCurve curve = Cubic({0, 0, 0, 0, 1, 1, 1, 1});
  const std::vector<CDV_Point> points = SampleAll(curve, 30);
  // Thirty steps give thirty points, and the end point follows once.
  ASSERT_EQ(points.size(), 31u);
  EXPECT_EQ(points.front().x, 0.0);
  EXPECT_EQ(points.front().y, 0.0);
  const CDV_Point second = curve.Evaluate(3, 1.0 / 30.0);
  EXPECT_DOUBLE_EQ(points[1].x, second.x);
  EXPECT_DOUBLE_EQ(points[1].y, second.y);
  EXPECT_DOUBLE_EQ(points.back().x, 4.0);
  EXPECT_DOUBLE_EQ(points.back().y, 0.0);
}

TEST(BSplineSampler, WalksEverySpanAndSkipsEmptyOnes)
{
  // Two spans of different lengths, with an inner repeated knot: 2 × 4 steps and the end point.
  const CDV_BSplineCurve curve(2, {0, 0, 0, 1, 1, 3, 3, 3}, {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
  ASSERT_TRUE(curve.IsValid());
  CDV_BSplineSampler sampler;
  ASSERT_TRUE(sampler.Init(&curve, 4));
  std::vector<double> parameters;
  while (sampler.HasNext())
  {
    // Read before Next, which moves on to the following parameter.
    parameters.push_back(sampler.GetParameter());
    sampler.Next();
  }
  // Steps divide each span, not the whole range: 0.25 from 0 to 1, then 0.5 from 1 to 3. The empty
  // span between the two knots at 1 adds no point.
  const std::vector<double> expected = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 2.5, 3};
  ASSERT_EQ(parameters.size(), expected.size());
  for (size_t i = 0; i + 1 < expected.size(); ++i)
    EXPECT_NEAR(parameters[i], expected[i], 1e-12) << i;
}

TEST(BSplineSampler, RefusesCurvesItCannotWalk)
{
  EXPECT_TRUE(SampleAll(Cubic({0, 0, 0, 0, 1, 0.5, 1, 1}), 30).empty());  // falling knots
  EXPECT_TRUE(SampleAll(Cubic({0, 0, 0, 1, 1, 1, 1}), 30).empty());       // too few knots
  EXPECT_TRUE(SampleAll(Cubic({0, 0, 0, 0, 0, 0, 0, 0}), 30).empty());    // no range
  // Every comparison with NaN is false, so a test for falling knots alone would let it through.
  EXPECT_TRUE(SampleAll(Cubic({0, 0, 0, 0, 1, 1, 1, NAN}), 30).empty());
  EXPECT_TRUE(SampleAll(Cubic({0, 0, 0, 0, 1, 1, 1, 1}), 0).empty());     // no steps
  CDV_BSplineSampler sampler;
  EXPECT_FALSE(sampler.Init(nullptr, 30));
  // Stays false after a refused Init, so a walking loop would not start.
  EXPECT_FALSE(sampler.HasNext());
}

TEST(BSplineSampler, PointCountIsCapped)
{
  const CDV_BSplineCurve curve = Cubic({0, 0, 0, 0, 1, 1, 1, 1});
  const std::vector<CDV_Point> points = SampleAll(curve, 1 << 30);
  // The end point comes on top of the cap, and a capped walk still ends at the last control point.
  EXPECT_EQ(points.size(), static_cast<size_t>(CDV_BSplineSampler::kMaxPoints) + 1);
  EXPECT_DOUBLE_EQ(points.back().x, 4.0);
}

TEST(ArcFromBulge, HalfCircleBetweenOppositePoints)
{
  CDV_BulgeArc arc;
  // A bulge is the tangent of a quarter of the arc's angle: 1 is tan 45°, hence a half circle. mx
  // and my are the middle of the arc.
  ASSERT_TRUE(ArcFromBulge(1.0, 1, 0, -1, 0, arc));
  EXPECT_NEAR(arc.radius, 1.0, 1e-15);
  EXPECT_NEAR(arc.cx, 0.0, 1e-15);
  EXPECT_NEAR(arc.cy, 0.0, 1e-15);
  EXPECT_NEAR(arc.mx, 0.0, 1e-15);
  EXPECT_NEAR(arc.my, 1.0, 1e-15);  // counter-clockwise from (1, 0) over the top
  EXPECT_FALSE(arc.negative);
}

TEST(ArcFromBulge, QuarterCirclesOfBothSigns)
{
  // A quarter of 90° is 22.5°, or π/8. On a chord of length 1 the radius is 0.5 / sin 45° =
  // 0.7071, and the arc's middle lies 0.2071 below the chord.
  const double b = std::tan(M_PI / 8);
  CDV_BulgeArc arc;
  ASSERT_TRUE(ArcFromBulge(b, 0, 0, 1, 0, arc));
  EXPECT_NEAR(arc.cx, 0.5, 1e-15);
  EXPECT_NEAR(arc.cy, 0.5, 1e-15);
  EXPECT_NEAR(arc.radius, std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(arc.my, 0.5 - std::sqrt(0.5), 1e-15);
  ASSERT_TRUE(ArcFromBulge(-b, 0, 0, 1, 0, arc));
  EXPECT_NEAR(arc.cx, 0.5, 1e-15);
  EXPECT_NEAR(arc.cy, -0.5, 1e-15);
  // A negative bulge mirrors the arc and also makes the radius negative, so a caller that needs a
  // length has to take its absolute value.
  EXPECT_NEAR(arc.radius, -std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(arc.my, std::sqrt(0.5) - 0.5, 1e-15);
  EXPECT_TRUE(arc.negative);
}

TEST(ArcFromBulge, AnglesFollowTheirConvention)
{
  // b = 1 from (1, 0) to (-1, 0): a1 = atan2(0, -1) = 180, a2 = atan2(0, 1) = 0 → A = -180,
  // B = -360; A ≥ B stays; radians.
  CDV_BulgeArc arc;
  ASSERT_TRUE(ArcFromBulge(1.0, 1, 0, -1, 0, arc));
  // The angles are not brought into 0 to 2π; their difference of -π is the sweep.
  EXPECT_NEAR(arc.startAngle, -M_PI, 1e-15);
  EXPECT_NEAR(arc.endAngle, -2 * M_PI, 1e-15);
}

TEST(ArcFromBulge, NoArcForAZeroBulgeOrCoincidentPoints)
{
  CDV_BulgeArc arc;
  // A zero bulge means a straight segment, which has no finite radius; coincident points have no
  // chord to build on.
  EXPECT_FALSE(ArcFromBulge(0.0, 0, 0, 1, 0, arc));
  EXPECT_FALSE(ArcFromBulge(0.5, 1, 1, 1, 1, arc));
  EXPECT_DOUBLE_EQ(PointDistanceXY(0, 0, 3, 4), 5.0);
}

}  // namespace b_spline_sampler_test
