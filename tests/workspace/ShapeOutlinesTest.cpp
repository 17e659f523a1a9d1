#include <vector>

#include <gtest/gtest.h>

#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/tools/CDV_VrimShapeOutlines.h"

namespace shape_outlines_test {

namespace {

std::vector<CDV_Point> PointsOf(const CDV_VrimPathList& paths)
{
  std::vector<CDV_Point> out;
  if (paths.GetSubpathCount() != 1)
    return out;
  const CDV_VrimSubpath* s = paths.GetSubpath(0);
  for (int i = 0; i < s->GetPointCount(); ++i)
    out.emplace_back(s->GetPoint(i)->m_dX, s->GetPoint(i)->m_dY);
  return out;
}

void ExpectClosedOutline(const CDV_VrimPathList& paths, const std::vector<CDV_Point>& expected)
{
  ASSERT_EQ(paths.GetSubpathCount(), 1);
  EXPECT_TRUE(paths.GetSubpath(0)->m_bClosed);
  const std::vector<CDV_Point> got = PointsOf(paths);
  // The closing line repeats the start point.
  ASSERT_EQ(got.size(), expected.size() + 1);
  for (size_t i = 0; i < got.size(); ++i) {
    const CDV_Point& want = expected[i % expected.size()];
    EXPECT_NEAR(got[i].x, want.x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want.y, 1e-9) << i;
  }
}

CDV_Box2d Box(double l, double t, double r, double b)
{
  CDV_Box2d box;
  box.minX = l, box.minY = t, box.maxX = r, box.maxY = b;
  return box;
}

}  // namespace

TEST(ShapeOutlines, ArrowInPercentMode)
{
  CDV_VrimPathList paths;
  BuildArrowOutline(paths, Box(1, 1, 2, 3), SDV_ArrowShapeSettings());
  ExpectClosedOutline(paths,
                      {{144, 96}, {192, 153.6}, {168, 153.6}, {168, 288}, {120, 288}, {120, 153.6}, {96, 153.6}});
}

TEST(ShapeOutlines, ArrowVariants)
{
  struct Case
  {
    const char* name;
    SDV_ArrowShapeSettings settings;
    std::vector<CDV_Point> expected;
  };
  SDV_ArrowShapeSettings fullHead;
  fullHead.headLengthPercent = 100.0;
  SDV_ArrowShapeSettings fixed;
  fixed.fixedHeadWidth = true;
  fixed.headWidth = 2.0;  // tail: 50 % of the fixed width
  SDV_ArrowShapeSettings absolute;
  absolute.headLengthMode = 0;
  absolute.headLength = 0.5;
  absolute.tailWidthMode = 0;
  absolute.tailWidth = 0.25;
  const std::vector<Case> cases = {
      {"no shaft", fullHead, {{144, 96}, {192, 288}, {96, 288}}},
      {"fixed head, percent tail",
       fixed,
       {{144, 96}, {240, 153.6}, {192, 153.6}, {192, 288}, {96, 288}, {96, 153.6}, {48, 153.6}}},
      {"absolute", absolute, {{144, 96}, {192, 144}, {156, 144}, {156, 288}, {132, 288}, {132, 144}, {96, 144}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDV_VrimPathList paths;
    BuildArrowOutline(paths, Box(1, 1, 2, 3), c.settings);
    ExpectClosedOutline(paths, c.expected);
  }
}

TEST(ShapeOutlines, PolygonAndTriangle)
{
  CDV_VrimPathList square;
  BuildPolygonOutline(square, 4);
  ExpectClosedOutline(square, {{96, 48}, {48, 96}, {0, 48}, {48, 0}});

  CDV_VrimPathList none;
  BuildPolygonOutline(none, 0);
  EXPECT_EQ(none.GetSubpathCount(), 0);

  CDV_VrimPathList triangle;
  BuildTriangleOutline(triangle);
  ExpectClosedOutline(triangle, {{48, 0}, {96, 96}, {0, 96}});
}

TEST(ShapeOutlines, DragRectangles)
{
  struct Case
  {
    CDV_Point s, c;
    bool constrain;
    CDV_Box2d shape;  // rectangle, ellipse, triangle, rounded rectangle
    CDV_Box2d arrow;
  };
  const std::vector<Case> cases = {
      {{1, 1}, {3, 2}, false, Box(1, 1, 3, 2), Box(1, 1, 3, 2)},
      // Up and to the left with Shift: a square whose top-left corner is the pointer.
      {{4, 4}, {1, 3}, true, Box(1, 3, 4, 6), Box(4, 4, 3, 3)},
      {{1, 1}, {2, 4}, true, Box(1, 1, 4, 4), Box(1, 1, 4, 4)},
      {{1, 1}, {4, 2}, true, Box(1, 1, 4, 4), Box(1, 1, 4, 4)},
  };
  for (const Case& c : cases) {
    const CDV_Box2d r = ShapeDragRect(c.s, c.c, c.constrain);
    EXPECT_EQ(r.minX, c.shape.minX);
    EXPECT_EQ(r.minY, c.shape.minY);
    EXPECT_EQ(r.maxX, c.shape.maxX);
    EXPECT_EQ(r.maxY, c.shape.maxY);
    const CDV_Box2d a = ArrowDragRect(c.s, c.c, c.constrain);
    EXPECT_EQ(a.minX, c.arrow.minX);
    EXPECT_EQ(a.minY, c.arrow.minY);
    EXPECT_EQ(a.maxX, c.arrow.maxX);
    EXPECT_EQ(a.maxY, c.arrow.maxY);
  }
  EXPECT_TRUE(IsClickSizedDrag({1, 1}, {1 + 3.9 / 96, 1 - 3.9 / 96}));
  EXPECT_FALSE(IsClickSizedDrag({1, 1}, {1 + 4.1 / 96, 1}));
  EXPECT_FALSE(IsClickSizedDrag({1, 1}, {1, 1 - 4.1 / 96}));
}

}  // namespace shape_outlines_test
