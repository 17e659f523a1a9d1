// The cubic B-spline through fit points: its control points and knots (the reference values are
// those a CAD library computes for the same fit points), that it passes through every fit
// point, and what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/CDV_BSplineInterpolation.h"

namespace bspline_interpolation_test {

namespace {

struct Case
{
  const char* name;
  std::vector<CDV_Point> fit;
  bool tangents;
  CDV_Point start, end;
  std::vector<CDV_Point> controls;
  std::vector<double> knots;
};

TEST(BSplineInterpolation, ControlPointsAndKnotsOfTheCurveThroughTheFitPoints)
{
  const Case cases[] = {
      {"estimated tangents",
       {{0, 0}, {10, 10}, {20, 0}, {30, 10}},
       false,
       {},
       {},
       {{0, 0}, {2.108185107, 4.216370214}, {10.735088936, 17.470177872}, {19.264911064, -7.470177872},
        {27.891814893, 5.783629786}, {30, 10}},
       {0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1}},
      {"given tangents",
       {{0, 0}, {10, 10}, {20, 0}, {30, 10}},
       true,
       {1, 0},
       {0, 1},
       {{0, 0}, {4.714045208, 0}, {9.800112236, 19.371460639}, {18.628539361, -7.800112236}, {30, 5.285954792},
        {30, 10}},
       {0, 0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1, 1}},
      {"a corner",
       {{0, 0}, {10, 0}, {10, 10}},
       false,
       {},
       {},
       {{0, 0}, {3.16227766, -1.054092553}, {12.891814893, -2.891814893}, {11.054092553, 6.83772234}, {10, 10}},
       {0, 0, 0, 0, 0.5, 1, 1, 1, 1}},
      // A repeated fit point is passed over.
      {"repeated point",
       {{0, 0}, {10, 0}, {10, 0}, {10, 10}},
       false,
       {},
       {},
       {{0, 0}, {3.16227766, -1.054092553}, {12.891814893, -2.891814893}, {11.054092553, 6.83772234}, {10, 10}},
       {0, 0, 0, 0, 0.5, 1, 1, 1, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDV_BSplineCurve curve;
    ASSERT_TRUE(InterpolateCubicBSpline(c.fit, c.tangents ? &c.start : nullptr, c.tangents ? &c.end : nullptr, curve));
    EXPECT_EQ(curve.m_nDegree, 3);
    ASSERT_EQ(curve.m_vControlPoints.size(), c.controls.size());
    for (size_t i = 0; i < c.controls.size(); ++i)
    {
      EXPECT_NEAR(curve.m_vControlPoints[i].x, c.controls[i].x, 1e-8) << i;
      EXPECT_NEAR(curve.m_vControlPoints[i].y, c.controls[i].y, 1e-8) << i;
    }
    ASSERT_EQ(curve.m_vKnots.size(), c.knots.size());
    for (size_t i = 0; i < c.knots.size(); ++i)
      EXPECT_NEAR(curve.m_vKnots[i], c.knots[i], 1e-12) << i;
  }
}

// Every fit point lies on the curve, at the knot its chord length gives.
TEST(BSplineInterpolation, TheCurvePassesThroughEveryFitPoint)
{
  std::vector<CDV_Point> fit;
  for (int i = 0; i <= 40; ++i)
    fit.emplace_back(i * 5.0 + std::sin(i) * 3.0, 20.0 * std::sin(i * 0.4));
  CDV_BSplineCurve curve;
  ASSERT_TRUE(InterpolateCubicBSpline(fit, nullptr, nullptr, curve));
  ASSERT_EQ(curve.m_vControlPoints.size(), fit.size() + 2);
  // The inner knots are the parameters of the inner fit points; the span that starts at a knot
  // begins at its fit point.
  for (size_t k = 1; k + 1 < fit.size(); ++k)
  {
    const int64_t span = static_cast<int64_t>(k) + 3;
    const CDV_Point p = curve.Evaluate(span, curve.m_vKnots[static_cast<size_t>(span)]);
    EXPECT_NEAR(p.x, fit[k].x, 1e-9) << k;
    EXPECT_NEAR(p.y, fit[k].y, 1e-9) << k;
  }
  const CDV_Point last = curve.Evaluate(static_cast<int64_t>(curve.m_vControlPoints.size()) - 1, 1.0);
  EXPECT_NEAR(last.x, fit.back().x, 1e-9);
  EXPECT_NEAR(last.y, fit.back().y, 1e-9);
}

TEST(BSplineInterpolation, TwoPointsGiveTheirChordAndTooFewOrBadPointsNothing)
{
  CDV_BSplineCurve line;
  ASSERT_TRUE(InterpolateCubicBSpline({{0, 0}, {9, 0}}, nullptr, nullptr, line));
  ASSERT_EQ(line.m_vControlPoints.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(line.m_vControlPoints[i].x, 3.0 * static_cast<double>(i), 1e-12) << i;
    EXPECT_NEAR(line.m_vControlPoints[i].y, 0.0, 1e-12) << i;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  CDV_BSplineCurve none;
  EXPECT_FALSE(InterpolateCubicBSpline({{1, 1}}, nullptr, nullptr, none));
  EXPECT_FALSE(InterpolateCubicBSpline({{1, 1}, {1, 1}, {1, 1}}, nullptr, nullptr, none));
  EXPECT_FALSE(InterpolateCubicBSpline({{0, 0}, {nan, 1}, {2, 2}}, nullptr, nullptr, none));
  EXPECT_TRUE(none.m_vControlPoints.empty());
}

TEST(BSplineInterpolation, EndTangentsWeighTheTurnsBesideThem)
{
  CDV_Point start, end;
  // On a straight row the tangents run along it.
  EstimateEndTangents({{0, 0}, {1, 0}, {3, 0}, {6, 0}}, start, end);
  EXPECT_NEAR(start.y, 0.0, 1e-12);
  EXPECT_GT(start.x, 0.0);
  EXPECT_NEAR(end.y, 0.0, 1e-12);
  EXPECT_GT(end.x, 0.0);
  // A square's corner: the chords beyond the ends continue its turn, which weighs as much as
  // the corner itself; the tangents are the means of the chord beyond and the chord beside.
  EstimateEndTangents({{0, 0}, {10, 0}, {10, 10}}, start, end);
  EXPECT_NEAR(start.x, 15.0, 1e-12);
  EXPECT_NEAR(start.y, -5.0, 1e-12);
  EXPECT_NEAR(end.x, -5.0, 1e-12);
  EXPECT_NEAR(end.y, 15.0, 1e-12);
}

}  // namespace

}  // namespace bspline_interpolation_test
