/*
 * Checks the pen's point arithmetic on plain coordinates, without a view: truncation to a grid
 * step, and the turn to the nearest multiple of 45 degrees.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "workspace/tools/CDV_VrimToolUI_Draw.h"

namespace draw_tool_points_test {

namespace {

constexpr double kDegToRad = 0.017453292519943295;

}  // namespace

// The step count loses its fraction: 0.74 / 0.25 is 2.96, so 2 steps or 0.5 remain. A step of 0
// returns the point unchanged.
TEST(DrawToolPoints, GridTruncatesTowardZero)
{
  struct Case
  {
    CDV_Point in;
    double step;
    CDV_Point out;
  };
  const std::vector<Case> cases = {
      {{-0.3, 0.3}, 0.25, {-0.25, 0.25}},
      {{0.74, -0.74}, 0.25, {0.5, -0.5}},
      {{1.3, 2.9}, 1.0, {1.0, 2.0}},
      {{-0.3, 0.3}, 0.0, {-0.3, 0.3}},
  };
  for (const Case& c : cases) {
    const CDV_Point p = PenGridPoint(c.in, c.step);
    EXPECT_DOUBLE_EQ(p.x, c.out.x) << c.in.x << " step " << c.step;
    EXPECT_DOUBLE_EQ(p.y, c.out.y) << c.in.y << " step " << c.step;
  }
}

TEST(DrawToolPoints, ConstraintRoundsToMultiplesOf45Degrees)
{
  const CDV_Point current(1.0, 2.0);
  struct Case
  {
    double angle;  // of the raw point, degrees
    double expected;  // of the result
  };
  // Halves round away from zero: 22.5 / 45 is 0.5 and gives 45, while -22.5 gives -45.
  const std::vector<Case> cases = {
      {22.5, 45.0}, {22.4, 0.0}, {10.0, 0.0}, {-10.0, 0.0}, {-22.5, -45.0}, {67.5, 90.0},
      {100.0, 90.0}, {170.0, 180.0}, {-100.0, -90.0}, {-157.5, -180.0},
  };
  for (const Case& c : cases) {
    const CDV_Point raw(current.x + 2.0 * std::cos(c.angle * kDegToRad), current.y + 2.0 * std::sin(c.angle * kDegToRad));
    const CDV_Point p = ConstrainPenPoint(current, raw, raw);
    EXPECT_NEAR(p.x, current.x + 2.0 * std::cos(c.expected * kDegToRad), 1e-12) << c.angle;
    EXPECT_NEAR(p.y, current.y + 2.0 * std::sin(c.expected * kDegToRad), 1e-12) << c.angle;
  }
  // The direction comes from the raw point, the distance from the prepared one.
  const CDV_Point p = ConstrainPenPoint(CDV_Point(0, 0), CDV_Point(3.0, 0.1), CDV_Point(0.0, 4.0));
  // (3, 0.1) lies about 2 degrees from the x axis, so the direction becomes 0. (0, 4) is 4 away,
  // which gives (4, 0).
  EXPECT_DOUBLE_EQ(p.x, 4.0);
  EXPECT_DOUBLE_EQ(p.y, 0.0);
}

}  // namespace draw_tool_points_test
