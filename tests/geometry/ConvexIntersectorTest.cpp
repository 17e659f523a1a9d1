/*
 * Checks ConvexIntersector, which intersects two convex polygons, numbered 1 and 2, in stages that
 * must run in order. Vertices are added first, Begin prepares the calipers, and Step is repeated
 * while it returns 2 to find the bridges between the polygons. BeginPockets and repeated
 * SearchPocket calls then find the crossings, and BuildResult joins them into the intersection and
 * prints it. A status of 1 means a stage is complete, and a negative one that it found no bridge
 * or no crossing. The last test compares the results with a separate clipping routine.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "geometry/internal/CDV_ConvexIntersector.h"

namespace convex_intersector_test {

namespace {

void AddSquare(ConvexIntersector& ci, int polygon, double x0, double y0, double size)
{
    // For a positive size the corners run counterclockwise.
    ci.AddVertex(polygon, x0, y0);
    ci.AddVertex(polygon, x0 + size, y0);
    ci.AddVertex(polygon, x0 + size, y0 + size);
    ci.AddVertex(polygon, x0, y0 + size);
}

// Runs the calipers; the last Step result.
int RunCalipers(ConvexIntersector& ci)
{
    int status = 2;
    // The limit of 1000 steps turns a walk that never ends into a returned 2, which fails the
    // caller's comparison instead of hanging the test run.
    for (int guard = 0; guard < 1000 && status == 2; ++guard)
        status = ci.Step();
    return status;
}

int RunPockets(ConvexIntersector& ci)
{
    // Starting from 2 makes the loop call SearchPocket at least once; BeginPockets must have
    // succeeded before.
    int status = 2;
    for (int guard = 0; guard < 1000 && status == 2; ++guard)
        status = ci.SearchPocket();
    return status;
}

// Runs the calipers and the pocket search to the end and builds the result (its printout is
// dropped); every step must succeed.
void RunToResult(ConvexIntersector& ci)
{
    ASSERT_TRUE(ci.Begin());
    ASSERT_EQ(RunCalipers(ci), 1);
    ASSERT_TRUE(ci.BeginPockets());
    ASSERT_EQ(RunPockets(ci), 1);
    // The capture encloses BuildResult alone, and fetching the text ends it, so later tests can
    // capture again.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ci.BuildResult());
    testing::internal::GetCapturedStdout();
}

} // namespace

TEST(ConvexIntersector, OverlappingSquaresPrintTheirIntersection)
{
    ConvexIntersector ci;
    AddSquare(ci, 1, 0, 0, 10);
    AddSquare(ci, 2, 5, 5, 10);
    ASSERT_TRUE(ci.Begin());
    ASSERT_EQ(RunCalipers(ci), 1);
    EXPECT_EQ(ci.GetCurrentP(), nullptr);
    // The squares cover 0 to 10 and 5 to 15 on both axes, and their common hull has two edges that
    // join a corner of one to a corner of the other.
    ASSERT_EQ(ci.GetBridges().size(), 2u);
    EXPECT_EQ(ci.GetBridges()[0].kind, kConvexBridge);
    EXPECT_FALSE(ci.BuildResult());  // not before the pockets are searched
    ASSERT_TRUE(ci.BeginPockets());
    // The first step is made by hand so that the pocket can be inspected in mid-search; RunPockets
    // below carries on from that state.
    ASSERT_EQ(ci.SearchPocket(), 2);
    CDV_Point centre;
    ASSERT_TRUE(ci.PocketCentre(centre));
    EXPECT_EQ(centre, CDV_Point(10, 5));  // P's edge x = 10 and Q's edge y = 5
    EXPECT_EQ(ci.PocketExtent(), 10.0);
    ASSERT_EQ(RunPockets(ci), 1);

    testing::internal::CaptureStdout();
    EXPECT_TRUE(ci.BuildResult());
    const std::string out = testing::internal::GetCapturedStdout();
    // Each vertex is printed with the one segment that leaves it, counterclockwise, and the last
    // segment returns to (10, 5). The coordinates are exact in binary, so the text can be compared
    // as a whole.
    EXPECT_EQ(out,
              "POLYI: 10.000000, 5.000000\n"
              "nsegs: 1\n"
              "SEG: 10.000000, 5.000000 -> 10.000000, 10.000000\n"
              "POLYI: 10.000000, 10.000000\n"
              "nsegs: 1\n"
              "SEG: 10.000000, 10.000000 -> 5.000000, 10.000000\n"
              "POLYI: 5.000000, 10.000000\n"
              "nsegs: 1\n"
              "SEG: 5.000000, 10.000000 -> 5.000000, 5.000000\n"
              "POLYI: 5.000000, 5.000000\n"
              "nsegs: 1\n"
              "SEG: 5.000000, 5.000000 -> 10.000000, 5.000000\n");
    ASSERT_EQ(ci.GetResult().size(), 4u);
    EXPECT_EQ(ci.GetResult()[0]->kind, kConvexResult);
    // Building the result empties both input polygons, so they have to be read before this stage.
    EXPECT_TRUE(ci.GetPolygon(1).empty());
    EXPECT_TRUE(ci.GetPolygon(2).empty());
}

TEST(ConvexIntersector, TrianglesAndClockwiseInput)
{
    // A square given clockwise and a triangle poking through its right side.
    ConvexIntersector ci;
    ci.AddVertex(1, 0, 0);
    ci.AddVertex(1, 0, 10);
    ci.AddVertex(1, 10, 10);
    ci.AddVertex(1, 10, 0);
    ci.AddVertex(2, 6, 5);
    ci.AddVertex(2, 14, 1);
    ci.AddVertex(2, 14, 9);
    // A failed ASSERT inside the helper leaves only the helper; this wrapper makes it stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(RunToResult(ci));
    // The part of the triangle left of x = 10: (6, 5), (10, 3), (10, 7) in some rotation.
    ASSERT_EQ(ci.GetResult().size(), 3u);
    double area = 0.0;
    const auto& r = ci.GetResult();
    // The triangle's sides rise or fall by 4 over 8 units of x, so at x = 10 they have moved 2
    // away from y = 5, to 3 and 7. The area sum does not depend on which vertex comes first.
    for (size_t i = 0; i < r.size(); ++i) {
        const auto& a = *r[i];
        const auto& b = *r[(i + 1) % r.size()];
        area += a.x * b.y - b.x * a.y;
        EXPECT_LE(a.x, 10.0 + 1e-9);
        EXPECT_GE(a.x, 6.0 - 1e-9);
    }
    // The signed area must be positive, so the result runs counterclockwise although the square
    // was given clockwise.
    EXPECT_NEAR(area / 2.0, 8.0, 1e-9);  // base 4 on x = 10, height 4
}

TEST(ConvexIntersector, ContainedDisjointAndTooSmall)
{
    {
        // One square inside the other: the calipers never swap, no bridge.
        ConvexIntersector ci;
        AddSquare(ci, 1, 0, 0, 10);
        AddSquare(ci, 2, 2, 2, 3);
        ASSERT_TRUE(ci.Begin());
        EXPECT_EQ(RunCalipers(ci), -1);
        // Without a bridge there is no pocket to search, so the next stage refuses to start.
        EXPECT_FALSE(ci.BeginPockets());
    }
    {
        // Disjoint squares: two bridges but no crossing in the pockets.
        ConvexIntersector ci;
        AddSquare(ci, 1, 0, 0, 10);
        AddSquare(ci, 2, 20, 0, 10);
        ASSERT_TRUE(ci.Begin());
        EXPECT_EQ(RunCalipers(ci), 1);
        ASSERT_TRUE(ci.BeginPockets());
        // The bridges run along y = 0 and y = 10, but the squares are 10 units apart, so the
        // search ends with -2 and no result can be built.
        EXPECT_EQ(RunPockets(ci), -2);
        EXPECT_FALSE(ci.BuildResult());
    }
    {
        ConvexIntersector ci;
        ci.AddVertex(1, 0, 0);
        ci.AddVertex(1, 1, 0);
        AddSquare(ci, 2, 0, 0, 1);
        // Two vertices do not make a polygon. With no pocket under way, PocketCentre then reports
        // failure and PocketExtent answers 1.
        EXPECT_FALSE(ci.Begin());
        CDV_Point centre;
        EXPECT_FALSE(ci.PocketCentre(centre));
        EXPECT_EQ(ci.PocketExtent(), 1.0);
    }
}

TEST(ConvexIntersector, SegmentsAndOrientation)
{
    ConvexIntersector ci;
    AddSquare(ci, 1, 0, 0, 1);
    // Segments can be built without running Begin. Each vertex gets the segment to its successor,
    // and vertex 3 at (0, 1) leads back to (0, 0).
    ci.BuildSegments(1);
    const auto& p = ci.GetPolygon(1);
    ASSERT_EQ(p.size(), 4u);
    for (const auto& v : p)
        ASSERT_EQ(v->segments.size(), 1u);
    EXPECT_EQ(p[3]->segments[0].end.x, 0.0);  // the closing segment
    EXPECT_EQ(p[3]->segments[0].end.y, 0.0);
    EXPECT_EQ(ConvexIntersector::Orientation(CDV_Point(0, 0), CDV_Point(1, 0), CDV_Point(0, 1)), 1);
    EXPECT_EQ(ConvexIntersector::Orientation(CDV_Point(0, 0), CDV_Point(0, 1), CDV_Point(1, 0)), -1);
    EXPECT_EQ(ConvexIntersector::Orientation(CDV_Point(0, 0), CDV_Point(1, 1), CDV_Point(2, 2)), 0);
}

namespace {

using Poly = std::vector<CDV_Point>;

double PolyArea(const Poly& p)
{
    double a = 0.0;
    // The index wraps around to close the polygon. The area is positive for counterclockwise
    // order, and an empty polygon gives 0.
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a / 2.0;
}

// Sutherland–Hodgman clipping of a by the convex counterclockwise polygon b.
Poly Clip(const Poly& a, const Poly& b)
{
    Poly out = a;
    // Each edge of b cuts away what lies to its right, and the next edge works on what is left.
    // The loop stops early once nothing remains.
    for (size_t i = 0; i < b.size() && !out.empty(); ++i) {
        const CDV_Point e0 = b[i], e1 = b[(i + 1) % b.size()];
        auto inside = [&](const CDV_Point& p) {
            // Points on the edge itself count as inside, so touching vertices are kept.
            return (e1.x - e0.x) * (p.y - e0.y) - (e1.y - e0.y) * (p.x - e0.x) >= 0;
        };
        auto cut = [&](const CDV_Point& p, const CDV_Point& q) {
            const double d1 = (e1.x - e0.x) * (p.y - e0.y) - (e1.y - e0.y) * (p.x - e0.x);
            const double d2 = (e1.x - e0.x) * (q.y - e0.y) - (e1.y - e0.y) * (q.x - e0.x);
            // Called only when p and q lie on different sides, so d1 - d2 is not zero. For the
            // edge (0, 0) to (1, 0) with p = (0, 2) and q = (0, -2), d1 = 2, d2 = -2 and t = 0.5,
            // which gives (0, 0).
            const double t = d1 / (d1 - d2);
            return CDV_Point(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y));
        };
        Poly in = out;
        out.clear();
        for (size_t k = 0; k < in.size(); ++k) {
            const CDV_Point p = in[k], q = in[(k + 1) % in.size()];
            // On entering, the crossing is added before q so that the vertices stay in order; on
            // leaving, only the crossing is added. When both ends are outside, nothing is added.
            if (inside(q)) {
                if (!inside(p))
                    out.push_back(cut(p, q));
                out.push_back(q);
            } else if (inside(p)) {
                out.push_back(cut(p, q));
            }
        }
    }
    return out;
}

Poly Regular(int n, double cx, double cy, double r, double phase)
{
    Poly p;
    for (int i = 0; i < n; ++i) {
        // The angle grows with i, so the vertices run counterclockwise, as Clip needs for its
        // second polygon; phase turns the first vertex, in radians.
        const double a = phase + 2 * 3.141592653589793 * i / n;
        p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p;
}

} // namespace

TEST(ConvexIntersector, AreasAgreeWithPolygonClipping)
{
    struct Case
    {
        Poly a, b;
    } cases[] = {
        {Regular(6, 0, 0, 10, 0.1), Regular(4, 6, 3, 8, 0.4)},
        {Regular(7, 0, 0, 10, 0.0), Regular(5, 3, -4, 9, 1.0)},
        {Regular(8, 0, 0, 10, 0.2), Regular(3, 0, 0, 12, 0.3)},  // star of David-like: 6 crossings
        {Regular(5, 0, 0, 10, 0.3), Regular(9, 8, 8, 7, 0.05)},
    };
    for (const Case& c : cases) {
        ConvexIntersector ci;
        for (const CDV_Point& p : c.a)
            ci.AddVertex(1, p.x, p.y);
        for (const CDV_Point& p : c.b)
            ci.AddVertex(2, p.x, p.y);
        ASSERT_NO_FATAL_FAILURE(RunToResult(ci));
        Poly result;
        for (const auto& v : ci.GetResult())
            result.emplace_back(v->x, v->y);
        const Poly expected = Clip(c.a, c.b);
        // The two methods may start at different vertices, so the vertex count and the area are
        // compared rather than the points one by one.
        EXPECT_EQ(result.size(), expected.size());
        EXPECT_NEAR(PolyArea(result), PolyArea(expected), 1e-6);
    }
}

}  // namespace convex_intersector_test
