#include <cmath>

#include <gtest/gtest.h>

#include "geometry/CDV_VrimBezier.h"

namespace vrim_bezier_test {

namespace {

CDV_VrimBezier Make(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
  CDV_VrimBezier b;
  b.Set(x0, y0, x1, y1, x2, y2, x3, y3);
  return b;
}

}  // namespace

TEST(VrimBezier, SplitAtHalf)
{
  const CDV_VrimBezier b = Make(0, 0, 0, 10, 10, 10, 10, 0);
  CDV_VrimBezier left, right;
  b.SplitAt(left, right, 0.5);
  EXPECT_EQ(left.p3, CDV_Point(5, 7.5));
  EXPECT_EQ(right.p0, CDV_Point(5, 7.5));
  EXPECT_EQ(left.p0, CDV_Point(0, 0));
  EXPECT_EQ(left.p1, CDV_Point(0, 5));
  EXPECT_EQ(left.p2, CDV_Point(2.5, 7.5));
  EXPECT_EQ(right.p1, CDV_Point(7.5, 7.5));
  EXPECT_EQ(right.p2, CDV_Point(10, 5));
  EXPECT_EQ(right.p3, CDV_Point(10, 0));
  CDV_Point p;
  b.PointAt(p, false, 0.5);
  EXPECT_EQ(p, CDV_Point(5, 7.5));
  b.PointAt(p, true, 0.25);  // reversed: a quarter from the end
  CDV_Point q;
  b.PointAt(q, false, 0.75);
  EXPECT_DOUBLE_EQ(p.x, q.x);
  EXPECT_DOUBLE_EQ(p.y, q.y);

  CDV_VrimBezier l, m, r;
  b.SplitInThree(l, m, r, 0.25, 0.75);
  b.PointAt(p, false, 0.25);
  EXPECT_NEAR(m.p0.x, p.x, 1e-12);
  EXPECT_NEAR(m.p0.y, p.y, 1e-12);
  EXPECT_NEAR(m.p3.x, q.x, 1e-12);
  EXPECT_NEAR(r.p0.x, q.x, 1e-12);
}

TEST(VrimBezier, StraightCubicLengthAndBounds)
{
  CDV_VrimBezier b = Make(0, 0, 0, 0, 10, 0, 10, 0);
  EXPECT_TRUE(b.IsStraight());
  EXPECT_NEAR(b.GetLengthApprox(), 10.0, 1e-5);
  EXPECT_EQ(b.length, b.GetLengthApprox());
  CDV_Box2d box;
  b.GetTightBounds(box);
  EXPECT_EQ(box.minX, 0.0);
  EXPECT_EQ(box.minY, 0.0);
  EXPECT_EQ(box.maxX, 10.0);
  EXPECT_EQ(box.maxY, 0.0);

  // The tight box of a bulging curve holds its extremum, not its control points.
  const CDV_VrimBezier arch = Make(0, 0, 0, 10, 10, 10, 10, 0);
  arch.GetTightBounds(box);
  EXPECT_DOUBLE_EQ(box.maxY, 7.5);
  EXPECT_EQ(box.maxX, 10.0);
}

// The tight box along each axis: the ends where both control points lie between them, the
// turning point where one of them lies beyond (x(t) = 15t + 30t^2 - 35t^3 turns at
// t = (2 + sqrt(11)) / 7).
TEST(VrimBezier, TightBoundsTakeATurningPointOnlyWhereAControlPointLiesBeyondTheEnds)
{
  const double t = (2.0 + std::sqrt(11.0)) / 7.0;
  const double turn = 15.0 * t + 30.0 * t * t - 35.0 * t * t * t;  // about 13.364
  // Points of a page to mat units, as the PDF import places them.
  const double k = 96.0 / 72.0;
  const auto mat = [k](double v, double left) { return v * k - left * k; };
  const auto page = [k](double v) { return -v * k + 400 * k; };
  struct Case
  {
    const char* what;
    CDV_VrimBezier curve;
    CDV_Box2d box;
  } const cases[] = {
      {"a quarter arc", Make(10, 0, 10, 5.5228, 5.5228, 10, 0, 10), CDV_Box2d{0, 0, 10, 10}},
      {"a rounded corner", Make(2, 0, 0.9, 0, 0, 0.9, 0, 2), CDV_Box2d{0, 0, 2, 2}},
      {"the second control point beyond in x", Make(0, 0, 5, 2, 20, 8, 10, 10), CDV_Box2d{0, 0, turn, 10}},
      {"the first control point beyond in x", Make(10, 10, 20, 8, 5, 2, 0, 0), CDV_Box2d{0, 0, turn, 10}},
      {"the second control point beyond in y", Make(0, 0, 2, 5, 8, 20, 10, 10), CDV_Box2d{0, 0, 10, turn}},
      {"both beyond in y", Make(0, 0, 2, 20, 8, 20, 10, 0), CDV_Box2d{0, 0, 10, 15}},
      // A PDF arch (150 350 c 150 500 300 500 300 350, in points) put on the mat as the import
      // puts it, 96 units an inch, y turned down from the page's top at 400 and x from its left
      // at 100: its places are no binary fractions, its derivative's square term is all but 0
      // (-1.1e-13), and the turning point half-way must not be lost to cancellation.
      {"a PDF arch put on the mat, bulging up",
       Make(mat(150, 100), page(350), mat(150, 100), page(500), mat(300, 100), page(500), mat(300, 100), page(350)),
       CDV_Box2d{200.0 / 3, -250.0 / 3, 800.0 / 3, 200.0 / 3}},
      {"the same arch bulging down",
       Make(mat(150, 100), -page(350), mat(150, 100), -page(500), mat(300, 100), -page(500), mat(300, 100), -page(350)),
       CDV_Box2d{200.0 / 3, -200.0 / 3, 800.0 / 3, 250.0 / 3}},
      {"the same arch on its side",
       Make(page(350), mat(150, 100), page(500), mat(150, 100), page(500), mat(300, 100), page(350), mat(300, 100)),
       CDV_Box2d{-250.0 / 3, 200.0 / 3, 200.0 / 3, 800.0 / 3}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    CDV_Box2d box;
    c.curve.GetTightBounds(box);
    EXPECT_NEAR(box.minX, c.box.minX, 1e-9);
    EXPECT_NEAR(box.minY, c.box.minY, 1e-9);
    EXPECT_NEAR(box.maxX, c.box.maxX, 1e-9);
    EXPECT_NEAR(box.maxY, c.box.maxY, 1e-9);
  }
}

TEST(VrimBezier, DegenerateCurve)
{
  CDV_VrimBezier b = Make(3, 3, 3, 3, 3, 3, 3, 3);
  EXPECT_EQ(b.GetLengthApprox(), 0.0);
  EXPECT_TRUE(b.IsStraight());
  EXPECT_TRUE(b.IsFlat(0.001));
  std::vector<CDV_Point> out = {CDV_Point(1, 1)};
  b.FlattenByStep(out, 1.0);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(b.GetLengthByStep(1.0), 0.0);
}

TEST(VrimBezier, LengthByStepAndFlattening)
{
  CDV_VrimBezier b = Make(0, 0, 0, 0, 10, 0, 10, 0);
  EXPECT_EQ(b.GetLengthByStep(20.0), 0.0);  // step longer than the curve
  // The chords are measured in single precision: the length falls just short of 10, so a
  // step of 2.5 makes 3 chords and a step of 2.4 makes 4.
  EXPECT_LT(b.GetLengthApprox(), 10.0);
  EXPECT_NEAR(b.GetLengthByStep(2.4), 10.0, 1e-5);
  std::vector<CDV_Point> out;
  b.FlattenByStep(out, 2.5);
  EXPECT_EQ(out.size(), 3u);
  b.FlattenByStep(out, 2.4);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out.back(), CDV_Point(10, 0));
  // A step that is not a positive number adds nothing.
  b.FlattenByStep(out, 0.0);
  EXPECT_TRUE(out.empty());
}

TEST(VrimBezier, Flatness)
{
  struct Case
  {
    CDV_VrimBezier b;
    double tol;
    bool flat;
  } cases[] = {
      {Make(0, 0, 5, 0.01, 10, -0.01, 20, 0), 1.0, true},   // cross product 0.2 < 1
      {Make(0, 0, 5, 1, 10, -1, 20, 0), 1.0, false},        // cross product 20
      {Make(0, 0, 0.5, 0.5, 0.2, 0.2, 0.5, 0), 1.0, true},  // short chord, small handles
      {Make(0, 0, 3, 0, 0.2, 0.2, 0.5, 0), 1.0, false},     // short chord, long handle
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.b.IsFlat(c.tol), c.flat);
}

TEST(VrimBezier, SetFromQuadratic)
{
  CDV_VrimBezier b;
  b.SetFromQuadratic(0, 0, 3, 3, 6, 0);
  EXPECT_EQ(b.p0, CDV_Point(0, 0));
  EXPECT_DOUBLE_EQ(b.p1.x, 2.0);
  EXPECT_DOUBLE_EQ(b.p1.y, 2.0);
  EXPECT_DOUBLE_EQ(b.p2.x, 4.0);
  EXPECT_DOUBLE_EQ(b.p2.y, 2.0);
  EXPECT_EQ(b.p3, CDV_Point(6, 0));
}

TEST(VrimBezier, ArcToBeziersPieceCounts)
{
  struct Case
  {
    CDV_Point start, end;
    bool ccw;
    size_t pieces;
  } cases[] = {
      {{10, 0}, {-10, 0}, true, 2},  // half circle
      {{10, 0}, {0, 10}, true, 1},   // exactly 90 degrees
      {{10, 0}, {20, 0}, true, 0},   // same direction
      {{10, 0}, {0, 10}, false, 3},  // clockwise the long way: 270 degrees
  };
  for (const Case& c : cases)
  {
    std::vector<CDV_VrimBezier> out;
    CDV_VrimBezier::ArcToBeziers(CDV_Point(0, 0), c.start, c.end, c.ccw, out, 10.0);
    ASSERT_EQ(out.size(), c.pieces) << c.end.x << " " << c.ccw;
    if (!out.empty())
    {
      EXPECT_NEAR(out.front().p0.x, 10.0, 1e-9);
      EXPECT_NEAR(out.front().p0.y, 0.0, 1e-9);
    }
  }
  std::vector<CDV_VrimBezier> half;
  CDV_VrimBezier::ArcToBeziers(CDV_Point(0, 0), CDV_Point(10, 0), CDV_Point(-10, 0), true, half, 10.0);
  EXPECT_NEAR(half[0].p3.x, 0.0, 1e-9);
  EXPECT_NEAR(half[0].p3.y, 10.0, 1e-9);  // counterclockwise through the top
  EXPECT_NEAR(half[1].p3.x, -10.0, 1e-9);
  // The usual circle handle: 4/3·tan(22.5°)·r.
  EXPECT_NEAR(half[0].p1.y, 5.522847498, 1e-6);
}

TEST(VrimBezier, ParamAtLength)
{
  const CDV_VrimBezier line = Make(0, 0, 10.0 / 3, 0, 20.0 / 3, 0, 10, 0);  // uniform speed
  double t = -1;
  EXPECT_TRUE(line.ParamAtLength(t, false, 2.5));
  EXPECT_NEAR(t, 0.25, 1e-6);
  // A symmetric curve gives the same parameter from either end.
  const CDV_VrimBezier arch = Make(0, 0, 0, 10, 10, 10, 10, 0);
  double fromStart = -1, fromEnd = -1;
  arch.ParamAtLength(fromStart, false, 4.0);
  arch.ParamAtLength(fromEnd, true, 4.0);
  EXPECT_NEAR(fromStart, fromEnd, 1e-9);
  EXPECT_GT(fromStart, 0.0);
  // At or beyond the measured length the far end is answered (the output is always set).
  t = -1;
  EXPECT_TRUE(line.ParamAtLength(t, false, 50.0));
  EXPECT_EQ(t, 1.0);
  t = -1;
  EXPECT_TRUE(line.ParamAtLength(t, true, 50.0));
  EXPECT_EQ(t, 1.0);
}

TEST(VrimBezier, UnitQuadraticRoots)
{
  std::vector<double> roots;
  AppendUnitQuadraticRoots(1, -1, 0.25, roots);  // double root 0.5, once
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0], 0.5);
  AppendUnitQuadraticRoots(0, 2, -1, roots);  // linear: 0.5 again, collapsed
  EXPECT_EQ(roots.size(), 1u);
  AppendUnitQuadraticRoots(1, 0, 1, roots);   // no real root
  AppendUnitQuadraticRoots(1, -3, 2, roots);  // roots 2 and 1: only 1 lies in [0, 1]
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[1], 1.0);
}

}  // namespace vrim_bezier_test
