// The integer convex hull.
#include <gtest/gtest.h>

#include "document/CDV_ConvexHull.h"

namespace convex_hull_test {

namespace {

std::vector<CDV_Point> Hull(const std::vector<CDV_Point>& points)
{
  std::vector<CDV_Point> result;
  EXPECT_TRUE(ConvexHullOfPoints(points, result));
  return result;
}

TEST(ConvexHull, TwoPointsOrFewerGiveNothing)
{
  std::vector<CDV_Point> result{{7, 7}};
  EXPECT_FALSE(ConvexHullOfPoints({{0, 0}, {5, 5}}, result));
  EXPECT_FALSE(ConvexHullOfPoints({}, result));
  ASSERT_EQ(result.size(), 1u);
}

TEST(ConvexHull, SquareWithInnerAndEdgePointsIsClosedAtTheLeftmost)
{
  const std::vector<CDV_Point> expected{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  EXPECT_EQ(Hull({{10, 10}, {5, 5}, {0, 10}, {10, 0}, {0, 0}, {5, 0}, {3.9, 7.2}}), expected);
}

TEST(ConvexHull, CollinearPointsGiveLeftmostRightmostLeftmost)
{
  const std::vector<CDV_Point> expected{{-3, -3}, {9, 9}, {-3, -3}};
  EXPECT_EQ(Hull({{0, 0}, {9, 9}, {3, 3}, {-3, -3}, {6, 6}}), expected);
}

TEST(ConvexHull, CoordinatesTruncateAndLargeValuesDoNotOverflow)
{
  CDV_ConvexHull hull;
  hull.AddPoint(2.9, -1.9);
  EXPECT_EQ(hull.m_vInput[0].x, 2);
  EXPECT_EQ(hull.m_vInput[0].y, -1);
  const std::vector<CDV_Point> expected{
      {-2000000000, 0}, {0, -2000000000}, {2000000000, 0}, {0, 2000000000}, {-2000000000, 0}};
  EXPECT_EQ(Hull({{0, 2000000000}, {-2000000000, 0}, {0, 0}, {2000000000, 0}, {0, -2000000000}}), expected);
}

}  // namespace

}  // namespace convex_hull_test
