/*
 * Pins down the conventions of the planar geometry helpers: result codes, the sign of sides and
 * angles, and what happens to output arguments. Many tests preload an output with a marker value,
 * so that a helper that leaves it alone can be told from one that writes, replaces or appends.
 * Degenerate input, such as two equal points or collinear triples, is checked beside the ordinary
 * case, because the helpers differ in how they answer it.
 */
#include "geometry/CDV_GeomHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geom_helpers_test {

TEST(GeomHelpers, IntersectSegmentsCodes)
{
    struct Case
    {
        const char* name;
        // Ends of the two segments as x, y pairs: the first segment in s[0] to s[3], the second in
        // s[4] to s[7].
        double s[8];
        bool infinite;
        // -1 is parallel, 2 is on one line whether or not the segments overlap, 0 is a meeting
        // point outside the segments, and 1 is a point found. Treating the segments as infinite
        // turns the 0 case into 1.
        int code;
        double x, y;
    };
    const Case cases[] = {
        {"parallel", {0, 0, 1, 0, 0, 1, 1, 1}, false, -1, 0, 0},
        {"parallel, infinite", {0, 0, 1, 0, 0, 1, 1, 1}, true, -1, 0, 0},
        {"collinear overlap", {0, 0, 2, 0, 1, 0, 3, 0}, false, 2, 0, 0},
        {"collinear apart", {0, 0, 1, 0, 5, 0, 6, 0}, false, 2, 0, 0},
        {"meet only extended", {0, 0, 1, 0, 2, -1, 2, 1}, false, 0, 0, 0},
        {"meet extended, infinite", {0, 0, 1, 0, 2, -1, 2, 1}, true, 1, 2, 0},
        {"crossing", {0, 0, 2, 2, 0, 2, 2, 0}, false, 1, 1, 1},
        {"touching at an end", {0, 0, 1, 0, 1, 0, 1, 5}, false, 1, 1, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so any write to the outputs shows up.
        double x = -99, y = -99;
        const double* s = c.s;
        EXPECT_EQ(IntersectSegments(x, y, c.infinite, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), c.code)
            << c.name;
        if (c.code == 1) {
            EXPECT_DOUBLE_EQ(x, c.x) << c.name;
            EXPECT_DOUBLE_EQ(y, c.y) << c.name;
        } else {
            EXPECT_EQ(x, -99) << c.name << ": nothing written";
        }
        CDV_Point out(-99, -99);
        // The form that takes points must return the same code; its infinite flag comes last,
        // after the output.
        EXPECT_EQ(IntersectSegmentsOfPoints({s[0], s[1]}, {s[2], s[3]}, {s[4], s[5]}, {s[6], s[7]}, out, c.infinite),
                  c.code)
            << c.name;
    }
}

TEST(GeomHelpers, OffsetPointPerpendicularSides)
{
    CDV_Point out;
    // Heading along +x, true offsets towards -y and false towards +y. Equal points give no
    // direction, so the first point comes back unchanged.
    OffsetPointPerpendicular({0, 0}, {1, 0}, out, true, 2);
    EXPECT_DOUBLE_EQ(out.x, 0);
    EXPECT_DOUBLE_EQ(out.y, -2);
    OffsetPointPerpendicular({0, 0}, {1, 0}, out, false, 2);
    EXPECT_DOUBLE_EQ(out.x, 0);
    EXPECT_DOUBLE_EQ(out.y, 2);
    OffsetPointPerpendicular({3, 4}, {3, 4}, out, true, 2);
    EXPECT_EQ(out, CDV_Point(3, 4));
}

TEST(GeomHelpers, OffsetAlongDirection)
{
    CDV_Point out;
    // The first two points give only the direction, (0, 1) here; 3 times that is added to (5, 5).
    CDV_Point& r = OffsetPointAlongDirection({0, 0}, {0, 10}, {5, 5}, out, 3);
    EXPECT_EQ(&r, &out);
    EXPECT_EQ(out, CDV_Point(5, 8));
    OffsetPointAlongDirection({1, 1}, {1, 1}, {5, 5}, out, 3);
    EXPECT_EQ(out, CDV_Point(5, 5));
}

TEST(GeomHelpers, DistancesAndNearestPoints)
{
    EXPECT_DOUBLE_EQ(PointDistance({0, 0}, {3, 4}), 5);
    CDV_Point m;
    Midpoint({0, 0}, {4, 2}, m);
    EXPECT_EQ(m, CDV_Point(2, 1));

    CDV_Point n;
    double d2 = -1;
    // The last argument receives the squared distance: 3 * 3 = 9.
    EXPECT_TRUE(NearestPointOnSegment({5, 3}, {0, 0}, {10, 0}, n, d2));
    EXPECT_EQ(n, CDV_Point(5, 0));
    EXPECT_DOUBLE_EQ(d2, 9);
    EXPECT_TRUE(NearestPointOnSegment({-5, 0}, {0, 0}, {10, 0}, n, d2));
    EXPECT_EQ(n, CDV_Point(0, 0));
    // A segment of no length returns false with its end as the nearest point and 0 as the
    // distance, although (5, 3) is not on it, so the result must be checked before d2 is used.
    EXPECT_FALSE(NearestPointOnSegment({5, 3}, {1, 1}, {1, 1}, n, d2));
    EXPECT_EQ(n, CDV_Point(1, 1));
    EXPECT_EQ(d2, 0);

    CDV_Point w(-7, -7);
    EXPECT_DOUBLE_EQ(PointSegmentDistance({12, 0}, {0, 0}, {10, 0}, &w), 2);
    EXPECT_EQ(w, CDV_Point(10, 0));
    w = CDV_Point(-7, -7);
    // Here a segment of no length still gives the real distance, sqrt(3² + 4²) = 5, but the
    // nearest point is not written.
    EXPECT_DOUBLE_EQ(PointSegmentDistance({4, 4}, {1, 0}, {1, 0}, &w), 5);
    EXPECT_EQ(w, CDV_Point(-7, -7));
}

TEST(GeomHelpers, Angles)
{
    EXPECT_DOUBLE_EQ(LineAngleDegrees(0, 0, -1, 0), 180);
    EXPECT_DOUBLE_EQ(DirectionDegrees({0, 0}, {0, 1}), 90);
    // The angle is signed: turning from +x to -y is -90.
    EXPECT_DOUBLE_EQ(AngleBetweenSegments({0, 0}, {1, 0}, {0, 0}, {0, -1}), -90);
    EXPECT_DOUBLE_EQ(AngleBetweenLinesDegrees(0, 0, 0, 1, 0, 0, -1, 0), 90);
    EXPECT_DOUBLE_EQ(AngleAtVertex360({1, 0}, {0, 0}, {0, 1}), 90);
    // Swapping the arms gives the rest of the full turn, 360 - 90 = 270.
    EXPECT_DOUBLE_EQ(AngleAtVertex360({0, 1}, {0, 0}, {1, 0}), 270);
    CDV_Point p;
    PolarPoint({1, 1}, p, 90, 2);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 3, 1e-12);
}

TEST(GeomHelpers, Circles)
{
    // The stale point shows that the segment form replaces the contents of the vector, even when
    // it finds nothing.
    std::vector<CDV_Point> pts = {{9, 9}};
    EXPECT_EQ(SegmentCircleIntersections({-10, 0}, {0, 0}, {0, 0}, pts, 5), 1);  // ends inside
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_NEAR(pts[0].x, -5, 1e-12);
    // Hits are listed in order from the start of the segment.
    EXPECT_EQ(SegmentCircleIntersections({-10, 0}, {10, 0}, {0, 0}, pts, 5), 2);
    EXPECT_NEAR(pts[0].x, -5, 1e-12);
    EXPECT_NEAR(pts[1].x, 5, 1e-12);
    EXPECT_EQ(SegmentCircleIntersections({-10, 9}, {10, 9}, {0, 0}, pts, 5), 0);
    EXPECT_TRUE(pts.empty());
    EXPECT_EQ(SegmentCircleIntersections({1, 1}, {1, 1}, {0, 0}, pts, 5), 0);

    std::vector<CDV_Point> line = {{9, 9}};
    // The line form returns the number of new hits, 1, not the size of the vector, which is 2.
    EXPECT_EQ(LineCircleIntersections({-1, 5}, {1, 5}, {0, 0}, line, 5), 1);  // tangent
    ASSERT_EQ(line.size(), 2u);  // appended
    EXPECT_NEAR(line[1].x, 0, 1e-12);
    EXPECT_NEAR(line[1].y, 5, 1e-12);

    CDV_Point c(-1, -1);
    EXPECT_TRUE(CircleThroughThreePoints({0, 0}, {2, 0}, {0, 2}, c));
    EXPECT_DOUBLE_EQ(c.x, 1);
    EXPECT_DOUBLE_EQ(c.y, 1);
    c = CDV_Point(-1, -1);
    // Collinear points have no circle; the centre keeps its old value.
    EXPECT_FALSE(CircleThroughThreePoints({0, 0}, {1, 1}, {2, 2}, c));
    EXPECT_EQ(c, CDV_Point(-1, -1));
}

TEST(GeomHelpers, NearLineBisectorAndChord)
{
    // The cross product is not divided by the chord length.
    EXPECT_TRUE(IsPointNearLine({0, 0}, {5, 0.1}, {10, 0}, 1.01));
    // The cross product here is 10 * 0.1 = 1, between the two limits, although the point is only
    // 0.1 from the line. The limit therefore scales with chord length.
    EXPECT_FALSE(IsPointNearLine({0, 0}, {5, 0.1}, {10, 0}, 0.99));
    CDV_Point f;
    BisectorFoot({0, 4}, {0, 0}, {4, 0}, f);
    EXPECT_DOUBLE_EQ(f.x, 2);
    EXPECT_DOUBLE_EQ(f.y, 2);
    CDV_Point q;
    // The point lies square to the chord at its second end, at height 10 * tan(45°) = 10; the flag
    // picks the side.
    PointAtAngleFromChord({0, 0}, {10, 0}, false, q, 45);
    EXPECT_NEAR(q.x, 10, 1e-12);
    EXPECT_NEAR(q.y, 10, 1e-9);
    PointAtAngleFromChord({0, 0}, {10, 0}, true, q, 45);
    EXPECT_NEAR(q.y, -10, 1e-9);
}

TEST(GeomHelpers, FitLineLeastSquares)
{
    std::vector<double> out = {-1};
    FitLineLeastSquares({0, 1, 2, 3}, {1, 3.2, 4.8, 7}, out);
    ASSERT_EQ(out.size(), 5u);  // appended, not replaced
    EXPECT_EQ(out[0], -1);
    // The appended values are the fitted y for each x, so the rise from x = 0 to x = 3 gives the
    // slope: 9.8 / 5 = 1.96.
    const double slope = (out[4] - out[1]) / 3;
    EXPECT_NEAR(slope, 1.96, 1e-12);

    std::vector<double> copy = {42};
    // With equal x values there is no slope to fit; the y values are copied and, unlike above,
    // replace what the vector held.
    FitLineLeastSquares({2, 2, 2}, {1, 5, 9}, copy);
    EXPECT_EQ(copy, (std::vector<double>{1, 5, 9}));
}

}  // namespace geom_helpers_test
