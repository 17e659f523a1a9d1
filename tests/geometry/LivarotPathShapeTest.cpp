// LivarotPath into a Shape: AddToShape, joins and caps.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"

namespace livarot_path_shape_test {

namespace {

// Writes straight into the path's point buffer, with no commands and no flattening. Only the first
// point can carry the start flag, so passing false for newSubpath would continue the subpath
// already in the buffer.
void AddPolyline(LivarotPath& path, const std::vector<std::pair<double, double>>& points,
                 bool newSubpath = true)
{
    bool first = newSubpath;
    for (const auto& p : points) {
        path.AddPoint(p.first, p.second, first);
        first = false;
    }
}

// Drops the degree counts of a shape point so that it can be compared with a LivarotPoint by
// coordinates alone.
LivarotPoint PointOf(const Shape& shape, int i) { return {shape.Point(i).x, shape.Point(i).y}; }

} // namespace

// ---- AddToShape ----

TEST(LivarotPathAddToShape, SquareWithRepeatedStartClosesOnItsFirstPoint)
{
    // Five buffer points become five shape points but four edges. The fifth point repeats the
    // first, so the last edge is redirected to point 0 and point 4 stays behind unused.
    LivarotPath path;
    AddPolyline(path, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    Shape shape;
    shape.NewPoint(7, 7); // replaced: append is off
    // After the shape come the path number, append, close and prepare-only. The tests of this
    // group vary them.
    path.AddToShape(&shape, 0, false, true, false);
    ASSERT_EQ(shape.PointCount(), 5);
    ASSERT_EQ(shape.EdgeCount(), 4);
    const int ends[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (int e = 0; e < 4; e++) {
        EXPECT_EQ(shape.Edge(e).start, ends[e][0]) << e;
        EXPECT_EQ(shape.Edge(e).end, ends[e][1]) << e;
    }
    // The degrees are counts, so a zero sum means that no edge enters or leaves the repeated
    // point.
    EXPECT_EQ(shape.Point(4).inDegree + shape.Point(4).outDegree, 0);
    EXPECT_EQ(shape.Point(0).inDegree, 1);
    EXPECT_TRUE(shape.IsBalanced(true));
}

TEST(LivarotPathAddToShape, AppendedSquareUsesTheBase)
{
    // With append on, the two points already present are kept and path point i becomes shape point
    // 2 + i. The redirected last edge must therefore end at 2, not at 0.
    LivarotPath path;
    AddPolyline(path, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    Shape shape;
    shape.NewPoint(7, 7);
    shape.NewPoint(8, 8);
    path.AddToShape(&shape, 0, true, true, false);
    ASSERT_EQ(shape.PointCount(), 7);
    ASSERT_EQ(shape.EdgeCount(), 4);
    EXPECT_EQ(shape.Edge(3).start, 2 + 3);
    EXPECT_EQ(shape.Edge(3).end, 2 + 0);
}

TEST(LivarotPathAddToShape, SquareWithoutRepeatedPointGetsAClosingEdge)
{
    LivarotPath path;
    AddPolyline(path, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Shape shape;
    path.AddToShape(&shape, 0, false, true, false);
    // No point is repeated here, so the three steps give three edges and closing adds the fourth,
    // from point 3 back to point 0.
    ASSERT_EQ(shape.PointCount(), 4);
    ASSERT_EQ(shape.EdgeCount(), 4);
    EXPECT_EQ(PointOf(shape, shape.Edge(3).start), LivarotPoint(0, 1));
    EXPECT_EQ(PointOf(shape, shape.Edge(3).end), LivarotPoint(0, 0));
}

TEST(LivarotPathAddToShape, SubpathsRingsChainsAndTinySteps)
{
    struct Case
    {
        // With close on, the triangle gives 3 edges and the segment 2, out and back. With it off
        // they give 2 and 1. The single point adds none in either case.
        bool close;
        int edges;
    };
    // Subpaths: a triangle, a single point, a two-point segment with a step below 0.00001.
    for (const Case& c : {Case{true, 3 + 2}, Case{false, 2 + 1}}) {
        LivarotPath path;
        AddPolyline(path, {{0, 0}, {4, 0}, {4, 3}});
        AddPolyline(path, {{9, 9}});
        // The buffer keeps the second point because it is not an exact repeat, but it gets no
        // edge: the segment runs from shape point 4 directly to point 6.
        AddPolyline(path, {{20, 0}, {20.000001, 0}, {25, 0}});
        Shape shape;
        path.AddToShape(&shape, 0, false, c.close, false);
        // Closing adds edges, not points, so 3 + 1 + 3 = 7 holds for both cases.
        EXPECT_EQ(shape.PointCount(), 7);
        EXPECT_EQ(shape.EdgeCount(), c.edges) << c.close;
        EXPECT_EQ(shape.Point(3).inDegree + shape.Point(3).outDegree, 0); // the lone point
        EXPECT_EQ(shape.Point(5).inDegree + shape.Point(5).outDegree, 0); // the tiny step
    }
}

TEST(LivarotPathAddToShape, EdgeOrigins)
{
    LivarotPath path;
    path.MoveTo(0, 0);
    path.CurveTo(10, 0, 0, 20, 0, -20);
    path.LineTo(10, 10);
    path.CloseSubpath();
    // The origins must be recorded while flattening, because the edge records below are built from
    // the piece and parameter stored with each point.
    path.FlattenWithOrigins(0.5);
    Shape shape;
    path.AddToShape(&shape, 3, false, true, false);
    ASSERT_TRUE(shape.HasFlags(kHasOrigins));
    const int edges = shape.EdgeCount();
    // The checks below need two edges on the cubic, one for the line and one for the close.
    ASSERT_GE(edges, 4);
    // The first edge starts the cubic; the line's edge starts on the cubic's end (another command).
    EXPECT_EQ(shape.Origin(0).pathNumber, 3);
    EXPECT_EQ(shape.Origin(0).pieceNumber, 1);
    EXPECT_EQ(shape.Origin(0).startParameter, 0.0);
    EXPECT_GT(shape.Origin(0).endParameter, 0.0);
    // Within one command the records join up: an edge starts at the parameter where the one before
    // it ended.
    EXPECT_EQ(shape.Origin(1).startParameter, shape.Origin(0).endParameter);
    const EdgeOrigin& line = shape.Origin(edges - 2);
    EXPECT_EQ(line.pieceNumber, 2);
    // The point this edge starts from belongs to the cubic, where its parameter is 1. Since the
    // command changes there, the record starts at 0 instead.
    EXPECT_EQ(line.startParameter, 0.0);
    EXPECT_EQ(line.endParameter, 1.0);
    // The close returns to the start: the last edge is redirected and keeps its own record.
    const EdgeOrigin& close = shape.Origin(edges - 1);
    EXPECT_EQ(close.pieceNumber, 3);
    EXPECT_EQ(shape.Edge(edges - 1).end, 0);
}

TEST(LivarotPathAddToShape, NothingToAdd)
{
    LivarotPath path;
    path.AddPoint(1, 1, true);
    Shape shape;
    shape.NewPoint(3, 3);
    path.AddToShape(&shape, 0, false, true, false);
    // A lone point makes no edge, yet with append off the shape is still emptied of the point it
    // held before.
    EXPECT_EQ(shape.PointCount(), 0);
    path.AddToShape(nullptr, 0, false, true, false); // no shape: nothing happens
    // The path now has two points, enough for an edge, so only the prepare-only flag keeps the
    // shape empty in the next call.
    path.AddPoint(2, 2, false);
    path.AddToShape(&shape, 0, false, true, true); // prepare only
    EXPECT_EQ(shape.PointCount(), 0);
}

// ---- joins ----

namespace {

// Holds what a join call hands back: the indices it writes to start and end, and its return value
// in last. The initial -1 is no valid index, so a join that leaves one unset can be noticed.
struct JoinResult
{
    int start = -1;
    int end = -1;
    int last = -1;
};

// Puts the vertex at the origin, so point coordinates read directly as offsets. A direction (dx,
// dy) gives (-dy, dx) times the width on the positive side and (dy, -dx) on the negative: (1, 0)
// gives (0, 1) and (0, -1).
JoinResult Join(Shape& shape, bool positive, int kind, LivarotPoint a, LivarotPoint b,
                double miterLimit, double width = 1.0)
{
    JoinResult r;
    if (positive)
        r.last = LivarotPath::AddJoinPositiveSide(&shape, kind, r.start, r.end, width, {0, 0}, a, b,
                                                  miterLimit);
    else
        r.last = LivarotPath::AddJoinNegativeSide(&shape, kind, r.start, r.end, width, {0, 0}, a, b,
                                                  miterLimit);
    return r;
}

// The points visited along the edges from `from` to `to` (each point with one outgoing edge).
std::vector<LivarotPoint> Walk(const Shape& shape, int from, int to)
{
    std::vector<LivarotPoint> out{PointOf(shape, from)};
    int at = from;
    // The guard ends the walk after 100 steps if the edges run in a ring that misses the target.
    for (int guard = 0; at != to && guard < 100; guard++) {
        int next = -1;
        for (int e = 0; e < shape.EdgeCount(); e++)
            if (shape.Edge(e).start == at)
                next = shape.Edge(e).end;
        // A dead end returns the points found so far, so the callers' checks on the size or the
        // last point fail instead of the loop hanging.
        if (next < 0)
            break;
        at = next;
        out.push_back(PointOf(shape, at));
    }
    return out;
}

} // namespace

TEST(LivarotJoins, StraightOnAddsOnePoint)
{
    for (bool positive : {true, false}) {
        Shape shape;
        // Equal directions have the same offset point, so one point serves as both start and end
        // and no edge is needed, whatever the side.
        const JoinResult r = Join(shape, positive, LivarotPath::kJoinMiter, {1, 0}, {1, 0}, 4);
        EXPECT_EQ(shape.PointCount(), 1);
        EXPECT_EQ(shape.EdgeCount(), 0);
        EXPECT_EQ(r.start, 0);
        EXPECT_EQ(r.end, 0);
        EXPECT_EQ(PointOf(shape, 0), LivarotPoint(0, positive ? 1 : -1));
    }
}

TEST(LivarotJoins, MiterTipAndCut)
{
    // The cut is perpendicular to the bisector at 1.2 widths from the vertex, on the line x + y =
    // 1.2 * sqrt(2) = 1.697. It meets the offset line y = 1 at x = 0.697, and x = 1 at y = 0.697.
    const double cut = 1.2 * std::sqrt(2.0) - 1.0; // 0.697...
    {
        Shape shape;
        // The full tip is sqrt(2) = 1.414 widths away, far inside a limit of 1000, so it is kept
        // as a single point.
        const JoinResult r = Join(shape, true, LivarotPath::kJoinMiter, {1, 0}, {0, -1}, 1000);
        ASSERT_EQ(shape.PointCount(), 3);
        EXPECT_EQ(shape.EdgeCount(), 2);
        const std::vector<LivarotPoint> walk = Walk(shape, r.start, r.end);
        ASSERT_EQ(walk.size(), 3u);
        EXPECT_EQ(walk[0], LivarotPoint(0, 1));
        EXPECT_NEAR(walk[1].x, 1, 1e-12);
        EXPECT_NEAR(walk[1].y, 1, 1e-12);
        EXPECT_NEAR(Length(walk[1]), std::sqrt(2.0), 1e-12);
        EXPECT_EQ(walk[2], LivarotPoint(1, 0));
    }
    {
        Shape shape;
        // A limit of 1.2 is below 1.414, so two cut points replace the tip and the chain grows
        // from two edges to three.
        const JoinResult r = Join(shape, true, LivarotPath::kJoinMiter, {1, 0}, {0, -1}, 1.2);
        ASSERT_EQ(shape.PointCount(), 4);
        EXPECT_EQ(shape.EdgeCount(), 3);
        const std::vector<LivarotPoint> walk = Walk(shape, r.start, r.end);
        ASSERT_EQ(walk.size(), 4u);
        EXPECT_NEAR(walk[1].x, cut, 1e-12);
        EXPECT_NEAR(walk[1].y, 1.0, 1e-12);
        EXPECT_NEAR(walk[2].x, 1.0, 1e-12);
        EXPECT_NEAR(walk[2].y, cut, 1e-12);
        EXPECT_EQ(r.last, 2);
    }
    {
        // The mirror image on the negative side runs from end to start.
        Shape shape;
        const JoinResult r = Join(shape, false, LivarotPath::kJoinMiter, {1, 0}, {0, 1}, 1.2);
        ASSERT_EQ(shape.PointCount(), 4);
        const std::vector<LivarotPoint> walk = Walk(shape, r.end, r.start);
        ASSERT_EQ(walk.size(), 4u);
        EXPECT_EQ(walk[0], LivarotPoint(1, 0));
        EXPECT_NEAR(walk[1].x, 1.0, 1e-12);
        EXPECT_NEAR(walk[1].y, -cut, 1e-12);
        EXPECT_NEAR(walk[2].x, cut, 1e-12);
        EXPECT_NEAR(walk[2].y, -1.0, 1e-12);
        EXPECT_EQ(walk[3], LivarotPoint(0, -1));
    }
}

TEST(LivarotJoins, BevelRoundInnerAndReversal)
{
    struct Case
    {
        bool positive;
        int kind;
        LivarotPoint a, b;
        double width;
        // The counts include the start and end points. A bevel is one edge between them; an inner
        // corner adds the vertex as a third point, and with it a second edge.
        int points;
        int edges;
    };
    const Case cases[] = {
        {true, LivarotPath::kJoinBevel, {1, 0}, {0, -1}, 1, 2, 1},
        {true, 7, {1, 0}, {0, -1}, 1, 2, 1},                      // unknown kinds bevel
        {true, LivarotPath::kJoinRound, {1, 0}, {0, -1}, 1, 2, 1}, // flat below 5.0
        {true, LivarotPath::kJoinMiter, {1, 0}, {0, 1}, 1, 3, 2},  // inner: through the vertex
        {false, LivarotPath::kJoinMiter, {1, 0}, {0, -1}, 1, 3, 2},
        {true, LivarotPath::kJoinRound, {1, 0}, {-1, 0}, 1, 2, 1}, // reversal
    };
    for (const Case& c : cases) {
        Shape shape;
        const JoinResult r = Join(shape, c.positive, c.kind, c.a, c.b, 4, c.width);
        EXPECT_EQ(shape.PointCount(), c.points) << c.kind;
        EXPECT_EQ(shape.EdgeCount(), c.edges) << c.kind;
        EXPECT_GE(r.start, 0);
        EXPECT_GE(r.end, 0);
    }
    // Inner corners route through the vertex on either side.
    Shape shape;
    // This turn is an outer corner on the positive side and an inner one on the negative, where
    // the round kind makes no difference.
    const JoinResult r = Join(shape, false, LivarotPath::kJoinRound, {1, 0}, {0, -1}, 4);
    const std::vector<LivarotPoint> walk = Walk(shape, r.end, r.start);
    ASSERT_EQ(walk.size(), 3u);
    EXPECT_EQ(walk[1], LivarotPoint(0, 0));
}

TEST(LivarotJoins, WideRoundJoinFollowsTheArc)
{
    for (bool sharp : {false, true}) {
        Shape shape;
        // Both directions have unit length. (0, -1) turns by 90 degrees, while (-0.6, -0.8) turns
        // by about 127, a longer arc.
        const LivarotPoint b = sharp ? LivarotPoint(-0.6, -0.8) : LivarotPoint(0, -1);
        const JoinResult r = Join(shape, true, LivarotPath::kJoinRound, {1, 0}, b, 4, 20.0);
        // More than two edges rules out both the bevel, with one edge, and the uncut miter, with
        // two.
        EXPECT_GT(shape.EdgeCount(), 2) << sharp;
        const std::vector<LivarotPoint> walk = Walk(shape, r.start, r.end);
        // One point more than there are edges means a single chain from start to end, with no
        // stray edge beside it.
        EXPECT_EQ(static_cast<int>(walk.size()), shape.EdgeCount() + 1);
        for (const LivarotPoint& p : walk) {
            // Quadratic pieces bulge a little outside the circle.
            EXPECT_GE(Length(p), 20.0 - 1e-9);
            // A single quadratic over the 90 degree turn, with its control at the miter tip, would
            // peak at (14.14 + 28.28) / 2 = 21.21. Over 127 degrees it would reach about 26.8 and
            // fail here.
            EXPECT_LE(Length(p), 21.3);
        }
    }
}

TEST(LivarotJoins, StrokeCaps)
{
    struct Case
    {
        int kind;
        int points;
        int edges;
    };
    const Case cases[] = {
        {LivarotPath::kCapButt, 2, 1},
        {LivarotPath::kCapSquare, 4, 3},
        {LivarotPath::kCapRound, 3, 2},
        {LivarotPath::kCapPointed, 3, 2},
    };
    for (const Case& c : cases) {
        Shape shape;
        int left = -1;
        int right = -1;
        // The call sets left and right to the two side points at the end of the stroke, and the
        // outline of the cap runs from right to left. The kinds differ in how many points lie
        // between: none, two, one and one.
        LivarotPath::AddStrokeCap(&shape, c.kind, left, right, 1.0, {5, 0}, {1, 0});
        EXPECT_EQ(shape.PointCount(), c.points) << c.kind;
        EXPECT_EQ(shape.EdgeCount(), c.edges) << c.kind;
        EXPECT_EQ(PointOf(shape, left), LivarotPoint(5, -1));
        EXPECT_EQ(PointOf(shape, right), LivarotPoint(5, 1));
        EXPECT_EQ(Walk(shape, right, left).back(), LivarotPoint(5, -1)) << c.kind;
    }
}

TEST(LivarotJoins, StrokeJoinInnerSide)
{
    // Long segments: the inner offsets meet in one point.
    Shape shape;
    // The indices come in pairs, start and end, first for the positive side and then for the
    // negative. At this turn the negative side is the inner one.
    int ps = -1, pe = -1, ns = -1, ne = -1;
    LivarotPath::AddStrokeJoin(&shape, LivarotPath::kJoinMiter, ps, pe, ns, ne, 1.0, {0, 0}, {1, 0},
                               {0, -1}, 1000, 10, 10);
    EXPECT_EQ(ns, ne);
    // The inner offset lines are y = -1 for the first segment and x = -1 for the second, so they
    // meet at (-1, -1).
    EXPECT_NEAR(PointOf(shape, ns).x, -1.0, 1e-12);
    EXPECT_NEAR(PointOf(shape, ns).y, -1.0, 1e-12);
    EXPECT_NE(ps, pe);
    // Short segments: two points and an edge.
    Shape shortShape;
    // The meeting point would lie 1 back along each segment, and a length of 1 does not count as
    // long enough for it. The indices from the first call are overwritten.
    LivarotPath::AddStrokeJoin(&shortShape, LivarotPath::kJoinMiter, ps, pe, ns, ne, 1.0, {0, 0},
                               {1, 0}, {0, -1}, 1000, 1, 1);
    EXPECT_NE(ns, ne);
    // Two edges belong to the outer miter and its tip, one to the inner side.
    EXPECT_EQ(shortShape.EdgeCount(), 2 + 1);
}

}  // namespace livarot_path_shape_test
