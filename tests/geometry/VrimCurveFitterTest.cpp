#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/CDV_VrimCurveFitter.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace vrim_curve_fitter_test {

namespace {

// Anchors of the fitted subpath in order, with the number of cubics among the segments.
struct FitShape
{
  std::vector<CDV_Point> anchors;
  int curves = 0;
  int lines = 0;
};

FitShape Describe(const CDV_VrimSubpath& s)
{
  FitShape r;
  for (int i = 0; i < s.GetPointCount(); ++i)
  {
    const CDV_VrimPathPoint* p = s.GetPoint(i);
    if (!p->IsAnchor())
      continue;
    if (i > 0)
    {
      if (s.GetPoint(i - 1)->IsControlPoint())
        ++r.curves;
      else
        ++r.lines;
    }
    r.anchors.emplace_back(p->m_dX, p->m_dY);
  }
  return r;
}

std::unique_ptr<CDV_VrimSubpath> FitPoints(const std::vector<CDV_Point>& points, double tolerance)
{
  CDV_VrimCurveFitter fitter;
  return std::unique_ptr<CDV_VrimSubpath>(fitter.Fit(points, tolerance));
}

}  // namespace

TEST(VrimCurveFitter, FewerThanTwoPointsGiveNothing)
{
  CDV_VrimCurveFitter fitter;
  EXPECT_EQ(fitter.Fit(std::vector<CDV_Point>{}, 0.2), nullptr);
  EXPECT_EQ(fitter.Fit(std::vector<CDV_Point>{CDV_Point(3, 4)}, 0.2), nullptr);
  EXPECT_EQ(fitter.Fit(std::vector<CDV_VrimPathPoint*>{}, 0.2), nullptr);
  EXPECT_EQ(fitter.GetCapacity(), 2000);
}

TEST(VrimCurveFitter, TwoPointsGiveOneLine)
{
  auto s = FitPoints({CDV_Point(1, 2), CDV_Point(31, 42)}, 0.2);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->GetPointCount(), 2);
  EXPECT_TRUE(s->GetPoint(1)->IsAnchor());
  EXPECT_DOUBLE_EQ(s->GetPoint(0)->m_dX, 1.0);
  EXPECT_DOUBLE_EQ(s->GetPoint(0)->m_dY, 2.0);
  EXPECT_DOUBLE_EQ(s->GetPoint(1)->m_dX, 31.0);
  EXPECT_DOUBLE_EQ(s->GetPoint(1)->m_dY, 42.0);
}

TEST(VrimCurveFitter, ThreePointsGiveOneCubicWithControlsAtThirds)
{
  auto s = FitPoints({CDV_Point(0, 0), CDV_Point(30, 60), CDV_Point(90, 60)}, 0.2);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->GetPointCount(), 4);
  const double expected[4][2] = {{0, 0}, {10, 20}, {70, 60}, {90, 60}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(s->GetPoint(i)->m_dX, expected[i][0], 1e-12) << i;
    EXPECT_NEAR(s->GetPoint(i)->m_dY, expected[i][1], 1e-12) << i;
  }
  EXPECT_TRUE(s->GetPoint(1)->IsControlPoint());
  EXPECT_TRUE(s->GetPoint(2)->IsControlPoint());
}

TEST(VrimCurveFitter, CollinearPointsGiveLinesOnly)
{
  std::vector<CDV_Point> points;
  for (int i = 0; i <= 200; ++i)
    points.emplace_back(i * 1.5, i * 0.5 + 7);
  // A coincident run in the middle is passed over as well.
  points.insert(points.begin() + 100, 5, points[100]);
  auto s = FitPoints(points, 0.2);
  ASSERT_NE(s, nullptr);
  const FitShape f = Describe(*s);
  EXPECT_EQ(f.curves, 0);
  EXPECT_GE(f.lines, 1);
  EXPECT_DOUBLE_EQ(f.anchors.back().x, 300.0);
  EXPECT_DOUBLE_EQ(f.anchors.back().y, 107.0);
}

TEST(VrimCurveFitter, CircleGivesFewCubicsEndingOnInputPoints)
{
  std::vector<CDV_Point> points;
  for (int i = 0; i < 360; ++i)
  {
    const double a = i * 3.141592653589793 / 180.0;
    points.emplace_back(100.0 * std::cos(a), 100.0 * std::sin(a));
  }
  auto s = FitPoints(points, 0.2);
  ASSERT_NE(s, nullptr);
  const FitShape f = Describe(*s);
  EXPECT_EQ(f.lines, 0);
  EXPECT_GE(f.curves, 2);
  EXPECT_LE(f.curves, 36);  // far fewer segments than the 359 chords
  size_t next = 0;
  for (const CDV_Point& a : f.anchors)
  {
    while (next < points.size() && points[next] != a)
      ++next;
    ASSERT_LT(next, points.size()) << "anchor (" << a.x << ", " << a.y << ") is not an input point";
  }
  EXPECT_EQ(f.anchors.back(), points.back());
  // The curve keeps to the circle between the anchors.
  for (int i = 0; i + 3 < s->GetPointCount(); i += 3)
  {
    CDV_Point mid;
    CDV_VrimSubpath::EvaluateCubic(mid, CDV_Point(s->GetPoint(i)->m_dX, s->GetPoint(i)->m_dY),
                                   CDV_Point(s->GetPoint(i + 1)->m_dX, s->GetPoint(i + 1)->m_dY),
                                   CDV_Point(s->GetPoint(i + 2)->m_dX, s->GetPoint(i + 2)->m_dY),
                                   CDV_Point(s->GetPoint(i + 3)->m_dX, s->GetPoint(i + 3)->m_dY), 0.5);
    EXPECT_NEAR(std::hypot(mid.x, mid.y), 100.0, 0.2) << i;
  }
}

TEST(VrimCurveFitter, PathPointsAreReadAtTheirCurrentPositions)
{
  std::vector<std::unique_ptr<CDV_VrimPathPoint>> owned;
  std::vector<CDV_VrimPathPoint*> points;
  for (const CDV_Point& p : {CDV_Point(0, 0), CDV_Point(30, 60), CDV_Point(90, 60)})
  {
    owned.push_back(std::make_unique<CDV_VrimPathPoint>(-1.0, -1.0));
    owned.back()->m_dX = p.x;
    owned.back()->m_dY = p.y;
    points.push_back(owned.back().get());
  }
  CDV_VrimCurveFitter fitter;
  std::unique_ptr<CDV_VrimSubpath> s(fitter.Fit(points, 0.2));
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->GetPointCount(), 4);
  EXPECT_NEAR(s->GetPoint(2)->m_dX, 70.0, 1e-12);
  EXPECT_NEAR(s->GetPoint(3)->m_dY, 60.0, 1e-12);
}

TEST(VrimCurveFitter, LongWindowsGrowTheWorkArrays)
{
  // A gentle arc of 3,000 points fits in one window, longer than the initial arrays.
  std::vector<CDV_Point> points;
  for (int i = 0; i < 3000; ++i)
  {
    const double a = i * 1e-4;
    points.emplace_back(1000.0 * std::sin(a), 1000.0 * (1.0 - std::cos(a)));
  }
  CDV_VrimCurveFitter fitter;
  std::unique_ptr<CDV_VrimSubpath> s(fitter.Fit(points, 0.2));
  ASSERT_NE(s, nullptr);
  const FitShape f = Describe(*s);
  EXPECT_EQ(f.anchors.back(), points.back());
  EXPECT_EQ(f.curves, 1);
  EXPECT_EQ(f.lines, 0);
  // The first window past the arrays holds 2 + 32 x 64 points; they grow to that plus 1000.
  EXPECT_EQ(fitter.GetCapacity(), 2050 + 1000);
}

TEST(VrimCurveFitter, CoincidentPointsGiveOneStraightSegment)
{
  auto s = FitPoints(std::vector<CDV_Point>(40, CDV_Point(5, 6)), 0.2);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->GetPointCount(), 2);
  EXPECT_TRUE(s->GetPoint(1)->IsAnchor());
  EXPECT_EQ(s->GetPoint(1)->m_dX, 5.0);
  EXPECT_EQ(s->GetPoint(1)->m_dY, 6.0);
}

}  // namespace vrim_curve_fitter_test
