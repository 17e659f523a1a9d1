// Offsets of clean shapes, cleaned with the signed rule as the system's callers do.
#include "ShapeTestHelpers.h"

#include <gtest/gtest.h>

namespace shape_offset_test {

using namespace shapetest;

namespace {

void CleanSquare(Shape& clean, double x0, double y0, double x1, double y1)
{
    Shape raw;
    AddRing(raw, Rect(x0, y0, x1, y1));
    ASSERT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
}

// Bounds of the points that carry edges.
void UsedBounds(const Shape& shape, double& left, double& top, double& right, double& bottom)
{
    left = top = 1e300;
    right = bottom = -1e300;
    for (int i = 0; i < shape.PointCount(); i++)
    {
        if (shape.Point(i).TotalDegree() == 0)
            continue;
        left = std::min(left, shape.Point(i).x);
        right = std::max(right, shape.Point(i).x);
        top = std::min(top, shape.Point(i).y);
        bottom = std::max(bottom, shape.Point(i).y);
    }
}

} // namespace

TEST(ShapeOffset, SquareGrowsAndShrinksByTheDistance)
{
    struct Case
    {
        int join;
        double distance;
        double area;
        double left, right;
    } cases[] = {
        {kJoinMiter, 1.0, 144.0, -1, 11}, // sharp corners
        {kJoinBevel, 1.0, 142.0, -1, 11}, // corners cut at 45 degrees
        {kJoinMiter, -1.0, 64.0, 1, 9},
        {kJoinBevel, -2.0, 36.0, 2, 8},
        {kJoinMiter, 2.5, 225.0, -2.5, 12.5},
    };
    for (const Case& c : cases)
    {
        Shape square;
        CleanSquare(square, 0, 0, 10, 10);
        Shape raw;
        ASSERT_EQ(raw.BuildOffset(&square, c.join, c.distance, 160.0), kShapeOk);
        EXPECT_EQ(raw.m_kind, kShapeRaw);
        Shape out;
        ASSERT_EQ(out.BuildClean(&raw, kFillSigned, false), kShapeOk);
        EXPECT_DOUBLE_EQ(Area(out), c.area) << c.join << " " << c.distance;
        double left, top, right, bottom;
        UsedBounds(out, left, top, right, bottom);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(bottom, c.right);
        // The source keeps its geometry and drops its scratch arrays.
        EXPECT_EQ(square.EdgeCount(), 4);
        EXPECT_EQ(square.m_flags & (kHasSweepInput | kHasSweepOutput), 0u);
    }
}

TEST(ShapeOffset, MiterOffsetHasItsCornersOnTheGrownSquare)
{
    Shape square;
    CleanSquare(square, 0, 0, 10, 10);
    Shape raw;
    ASSERT_EQ(raw.BuildOffset(&square, kJoinMiter, 1.0, 160.0), kShapeOk);
    Shape out;
    ASSERT_EQ(out.BuildClean(&raw, kFillSigned, false), kShapeOk);
    for (int i = 0; i < out.PointCount(); i++)
    {
        const ShapePoint& p = out.Point(i);
        if (p.TotalDegree() == 0)
            continue;
        EXPECT_TRUE(p.x == -1 || p.x == 11 || p.y == -1 || p.y == 11) << p.x << "," << p.y;
    }
    EXPECT_TRUE(Inside(out, -0.9, -0.9));
}

TEST(ShapeOffset, ZeroDistanceCopiesWithoutChecking)
{
    Shape raw;
    AddRing(raw, {{0, 0}, {3, 0}, {0, 3}});
    Shape out;
    ASSERT_EQ(out.BuildOffset(&raw, kJoinMiter, 0.0, 160.0), kShapeOk);
    EXPECT_EQ(EdgeList(out), EdgeList(raw));
    EXPECT_EQ(out.m_kind, kShapeRaw);
}

TEST(ShapeOffset, RefusedSources)
{
    Shape raw;
    AddRing(raw, Rect(0, 0, 10, 10));
    Shape out;
    EXPECT_EQ(out.BuildOffset(&raw, kJoinMiter, 1.0, 160.0), kShapeBadInput);
    Shape empty;
    EXPECT_EQ(out.BuildOffset(&empty, kJoinMiter, 1.0, 160.0), kShapeBadInput);
    EXPECT_EQ(out.BuildOffset(nullptr, kJoinMiter, 1.0, 160.0), kShapeBadInput);
    EXPECT_EQ(out.BuildOffset(&out, kJoinMiter, 1.0, 160.0), kShapeBadInput);
}

TEST(ShapeOffset, ASharpSpikeIsCutAtTheMiterLimit)
{
    // A thin triangle whose tip at (100, 5) turns almost back on itself.
    Shape raw;
    AddRing(raw, {{0, 0}, {0, 10}, {100, 5}});
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
    Shape offset;
    ASSERT_EQ(offset.BuildOffset(&clean, kJoinMiter, 1.0, 4.0), kShapeOk);
    Shape out;
    ASSERT_EQ(out.BuildClean(&offset, kFillSigned, false), kShapeOk);
    double left, top, right, bottom;
    UsedBounds(out, left, top, right, bottom);
    // The tip's miter would reach about 20 units beyond the vertex; the cut stays at 4.
    EXPECT_LE(right, 104.0 + 1.0 / 32);
    EXPECT_GT(right, 100.0);
}

TEST(ShapeOffset, SharpSpikeJoinsStayNearTheTip)
{
    // A spike 100 long and 0.4 wide at its base: the tip turns by all but 0.46 degrees. The
    // mitre is cut at the limit (160 beyond the tip), the round join passes one distance
    // beyond the tip, the bevel cuts across the tip; the whole clean-up and the union of the
    // pieces agree.
    Shape spike;
    CleanRings(spike, {{{0.0, -0.2}, {0.0, 0.2}, {100.0, 0.0}}});
    struct Case
    {
        int join;
        double right; // the outline's rightmost x
        double slack;
    } cases[] = {
        {kJoinMiter, 260.0, 0.5},
        {kJoinRound, 101.0, 1.0 / 32.0},
        {kJoinBevel, 100.0, 1.0 / 32.0}, // the chord across the tip
    };
    for (const Case& c : cases)
    {
        for (bool united : {false, true})
        {
            Shape out;
            if (united)
            {
                ASSERT_EQ(out.BuildOutsetUnion(&spike, c.join, 1.0, 160.0, 8, 8), kShapeOk);
            }
            else
            {
                Shape raw;
                ASSERT_EQ(raw.BuildOffset(&spike, c.join, 1.0, 160.0), kShapeOk);
                ASSERT_EQ(out.BuildClean(&raw, kFillSigned, false), kShapeOk);
            }
            double left, top, right, bottom;
            UsedBounds(out, left, top, right, bottom);
            EXPECT_NEAR(right, c.right, c.slack) << c.join << " " << united;
            EXPECT_NEAR(left, -1.0, 1.0 / 32.0) << c.join << " " << united;
            EXPECT_LT(bottom - top, 4.0) << c.join << " " << united;
        }
    }
}

}  // namespace shape_offset_test
