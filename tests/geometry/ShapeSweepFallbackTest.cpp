// The clean-up's second sweep with exact point squares, and the removal of unused points.
#include "ShapeTestHelpers.h"

#include <gtest/gtest.h>

using namespace shapetest;

namespace {

// Five thin triangles whose first edges meet in one grid cell the way an offset's pieces met
// there: two edges at 45 degrees through grid points (grazing the corners of their row
// neighbours' squares), two along rows and one along a column.
void AddCellTriangles(Shape& raw)
{
    AddRing(raw, {{-71.03125, 19.9375}, {-70.3125, 19.21875}, {-50.0, 40.0}});
    AddRing(raw, {{-70.3125, 19.25}, {-71.03125, 18.53125}, {-90.0, 0.0}});
    AddRing(raw, {{-70.3125, 19.21875}, {-71.3125, 19.21875}, {-71.0, 0.0}});
    AddRing(raw, {{-71.3125, 19.25}, {-70.3125, 19.25}, {-70.0, 45.0}});
    AddRing(raw, {{-70.375, 20.15625}, {-70.375, 19.15625}, {-100.0, 19.5}});
}

}  // namespace

TEST(ShapeSweepFallback, EdgesGrazingSquaresInOneCellStillGiveAClosedResult)
{
    struct Case
    {
        int rule;
        int points;
        int edges;
    };
    for (const Case& c : {Case{kFillParity, 25, 30}, Case{kFillWinding, 25, 26}, Case{kFillSigned, 25, 7}})
    {
        Shape raw;
        AddCellTriangles(raw);
        Shape clean;
        ASSERT_EQ(clean.BuildClean(&raw, c.rule, false), kShapeOk) << "rule " << c.rule;
        EXPECT_EQ(clean.PointCount(), c.points) << "rule " << c.rule;
        EXPECT_EQ(clean.EdgeCount(), c.edges) << "rule " << c.rule;
        EXPECT_TRUE(clean.IsBalanced(true));
        // No two pieces of the result cross.
        int crossings = 0;
        for (int i = 0; i < clean.EdgeCount(); i++)
            for (int j = i + 1; j < clean.EdgeCount(); j++)
            {
                double x, y, ti, tj;
                if (clean.SegmentsIntersect(i, &clean, j, x, y, ti, tj))
                    crossings++;
            }
        EXPECT_EQ(crossings, 0) << "rule " << c.rule;
    }
}

TEST(ShapeSweepFallback, DropUnusedPointsRenumbersTheEdgesAndFreesTheRoom)
{
    Shape shape;
    for (int i = 0; i < 6; i++)
        shape.NewPoint(i, 10.0 * i);
    shape.NewEdge(1, 3);
    shape.NewEdge(3, 4);
    shape.NewEdge(4, 1);
    ASSERT_GT(shape.PointCapacity(), 6);
    EXPECT_EQ(shape.DropUnusedPoints(), 3);
    ASSERT_EQ(shape.PointCount(), 3);
    EXPECT_EQ(shape.PointCapacity(), 3);
    EXPECT_EQ(shape.EdgeCapacity(), 3);
    const double xs[3] = {1.0, 3.0, 4.0};
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(shape.Point(i).x, xs[i]);
        EXPECT_EQ(shape.Point(i).y, 10.0 * xs[i]);
        EXPECT_EQ(shape.Point(i).TotalDegree(), 2);
    }
    EXPECT_EQ(shape.Edge(0).start, 0);
    EXPECT_EQ(shape.Edge(0).end, 1);
    EXPECT_EQ(shape.Edge(1).start, 1);
    EXPECT_EQ(shape.Edge(1).end, 2);
    EXPECT_EQ(shape.Edge(2).start, 2);
    EXPECT_EQ(shape.Edge(2).end, 0);
    EXPECT_TRUE(shape.IsBalanced(true));
    // Nothing left to drop.
    EXPECT_EQ(shape.DropUnusedPoints(), 0);
    EXPECT_EQ(shape.PointCount(), 3);
}
