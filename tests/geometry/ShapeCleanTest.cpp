// Sweep-line clean-up of raw shapes under a fill rule.
#include "ShapeTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace shape_clean_test {

using namespace shapetest;

namespace {

// Winding of (x, y) in a set of rings, counted so that the inside of Rect() is +1.
int RingWinding(const std::vector<Ring>& rings, double x, double y)
{
    int w = 0;
    for (const Ring& r : rings)
        for (size_t k = 0; k < r.size(); k++)
        {
            auto a = r[k];
            auto b = r[(k + 1) % r.size()];
            if ((a.second > y) != (b.second > y))
            {
                double cx = a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second);
                if (cx > x)
                    w += b.second > a.second ? -1 : 1;
            }
        }
    return w;
}

double DistanceToRings(const std::vector<Ring>& rings, double x, double y)
{
    double best = 1e300;
    for (const Ring& r : rings)
        for (size_t k = 0; k < r.size(); k++)
        {
            auto a = r[k];
            auto b = r[(k + 1) % r.size()];
            double dx = b.first - a.first, dy = b.second - a.second;
            double len = dx * dx + dy * dy;
            double t = len > 0 ? ((x - a.first) * dx + (y - a.second) * dy) / len : 0.0;
            t = std::max(0.0, std::min(1.0, t));
            best = std::min(best, std::hypot(a.first + t * dx - x, a.second + t * dy - y));
        }
    return best;
}

bool Selected(int rule, int w)
{
    if (rule == kFillParity)
        return w % 2 != 0;
    if (rule == kFillWinding)
        return w != 0;
    return w > 0;
}

} // namespace

TEST(ShapeClean, SnapToGridTable)
{
    struct Case
    {
        double in, out;
    } cases[] = {{1.0 / 64, 1.0 / 32}, {-1.0 / 64, -1.0 / 32}, {0.001, 0.0},  {0.011, 0.0},
                 {3.0 / 64, 2.0 / 32}, {0.3, 10.0 / 32},      {-2.5, -2.5}, {100.0, 100.0}};
    for (const Case& c : cases)
        EXPECT_EQ(SnapToGrid(c.in), c.out) << c.in;
}

TEST(ShapeClean, SquareComesOutWithInsideOnTheLeft)
{
    for (bool reversed : {false, true})
    {
        Shape raw;
        AddRing(raw, reversed ? RectReversed(0, 0, 10, 10) : Rect(0, 0, 10, 10));
        Shape clean;
        ASSERT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
        EXPECT_EQ(clean.m_kind, kShapeClean);
        EXPECT_EQ(clean.EdgeCount(), 4);
        EXPECT_DOUBLE_EQ(Area(clean), 100.0);
        EXPECT_TRUE(clean.IsBalanced(true));
        EXPECT_TRUE(ListsConsistent(clean));
        // Work arrays are gone from both shapes; the source kept its geometry.
        EXPECT_EQ(clean.m_flags & (kHasPointWork | kHasEdgeWork | kHasSweepInput | kHasSweepOutput), 0u);
        EXPECT_FALSE(clean.HasFlags(kHasSweepStructures));
        EXPECT_FALSE(raw.HasFlags(kHasPointWork));
        EXPECT_EQ(raw.EdgeCount(), 4);
    }
}

TEST(ShapeClean, SquareDrawnTwice)
{
    struct Case
    {
        int rule;
        int edges;
        double area;
    } cases[] = {{kFillParity, 0, 0.0}, {kFillWinding, 4, 100.0}, {kFillSigned, 4, 100.0}};
    for (const Case& c : cases)
    {
        Shape raw;
        AddRing(raw, Rect(0, 0, 10, 10));
        AddRing(raw, Rect(0, 0, 10, 10));
        Shape clean;
        EXPECT_EQ(clean.BuildClean(&raw, c.rule, false), kShapeOk);
        EXPECT_EQ(clean.EdgeCount(), c.edges) << c.rule;
        EXPECT_DOUBLE_EQ(Area(clean), c.area) << c.rule;
    }
}

TEST(ShapeClean, NearbyPointsMergeOnTheGrid)
{
    Shape raw;
    AddRing(raw, {{0.001, 0}, {0.011, 0}, {0, 10}, {10, 10}, {10, 0}});
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
    // (0.001, 0) and (0.011, 0) became one point; the edge between them vanished.
    EXPECT_EQ(clean.EdgeCount(), 4);
    EXPECT_EQ(UsedPointCount(clean), 4);
    EXPECT_DOUBLE_EQ(Area(clean), 100.0);
    EXPECT_TRUE(OnGrid(clean));
}

TEST(ShapeClean, RefusedAndTooSmallInputs)
{
    Shape chain;
    AddChain(chain, {{0, 0}, {5, 0}, {5, 5}});
    Shape clean;
    clean.NewPoint(1, 1);
    EXPECT_EQ(clean.BuildClean(&chain, kFillParity, false), kShapeBadInput);
    EXPECT_EQ(clean.PointCount(), 0);
    EXPECT_EQ(clean.EdgeCount(), 0);

    Shape single;
    AddChain(single, {{0, 0}, {1, 0}});
    EXPECT_EQ(clean.BuildClean(&single, kFillParity, false), kShapeOk);
    EXPECT_EQ(clean.PointCount(), 0);
    EXPECT_EQ(clean.EdgeCount(), 0);

    EXPECT_EQ(clean.BuildClean(nullptr, kFillParity, false), kShapeBadInput);
    EXPECT_EQ(clean.BuildClean(&clean, kFillParity, false), kShapeBadInput);
}

TEST(ShapeClean, FigureEightUnderEachRule)
{
    // One contour crossing itself at (5, 5): the upper loop has its inside on the left of
    // its edges, the lower loop on the right.
    Shape raw;
    AddRing(raw, {{0, 0}, {10, 10}, {0, 10}, {10, 0}});
    struct Case
    {
        int rule;
        double area;
        int edges;
    } cases[] = {{kFillParity, 50.0, 6}, {kFillWinding, 50.0, 6}, {kFillSigned, 25.0, 3}};
    for (const Case& c : cases)
    {
        Shape copy;
        copy.CopyFrom(&raw);
        Shape clean;
        ASSERT_EQ(clean.BuildClean(&copy, c.rule, false), kShapeOk);
        EXPECT_EQ(clean.EdgeCount(), c.edges) << c.rule;
        EXPECT_DOUBLE_EQ(Area(clean), c.area) << c.rule;
        EXPECT_TRUE(clean.IsBalanced(true));
    }
    // The crossing became one point shared by both loops.
    Shape clean;
    clean.BuildClean(&raw, kFillWinding, false);
    int crossing = -1;
    for (int i = 0; i < clean.PointCount(); i++)
        if (clean.Point(i).x == 5 && clean.Point(i).y == 5)
            crossing = i;
    ASSERT_GE(crossing, 0);
    EXPECT_EQ(clean.Point(crossing).TotalDegree(), 4);
}

TEST(ShapeClean, NegativeSignedRuleKeepsTheOtherLoop)
{
    Shape raw;
    AddRing(raw, {{0, 0}, {10, 10}, {0, 10}, {10, 0}});
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&raw, kFillSigned, true), kShapeOk);
    EXPECT_EQ(clean.EdgeCount(), 3);
    EXPECT_DOUBLE_EQ(Area(clean), 25.0);
    EXPECT_TRUE(Inside(clean, 5, 8));
    EXPECT_FALSE(Inside(clean, 5, 2));
}

TEST(ShapeClean, ContoursTouchingAtAVertexShareOnePoint)
{
    Shape raw;
    AddRing(raw, Rect(0, 0, 10, 10));
    AddRing(raw, Rect(10, 10, 20, 20));
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
    EXPECT_EQ(clean.EdgeCount(), 8);
    EXPECT_DOUBLE_EQ(Area(clean), 200.0);
    int shared = 0;
    for (int i = 0; i < clean.PointCount(); i++)
        if (clean.Point(i).x == 10 && clean.Point(i).y == 10)
        {
            shared++;
            EXPECT_EQ(clean.Point(i).TotalDegree(), 4);
        }
    EXPECT_EQ(shared, 1);
}

TEST(ShapeClean, TJunctionSplitsTheEdge)
{
    // A triangle whose top vertex lies on the square's left edge.
    Shape raw;
    AddRing(raw, Rect(0, 0, 10, 10));
    AddRing(raw, {{0, 5}, {5, 8}, {6, 6}});
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
    std::vector<std::string> expected = {"0,0>0,5", "0,10>10,10", "0,5>0,10", "0,5>6,6",
                                         "10,0>0,0", "10,10>10,0", "5,8>0,5", "6,6>5,8"};
    EXPECT_EQ(EdgeList(clean), expected);
    EXPECT_DOUBLE_EQ(Area(clean), 93.5);
}

TEST(ShapeClean, PentagramUnderParityAndWinding)
{
    Ring star;
    for (int k = 0; k < 5; k++)
    {
        double a = -M_PI / 2 + k * 4 * M_PI / 5;
        star.emplace_back(100 * std::cos(a), 100 * std::sin(a));
    }
    Shape raw;
    AddRing(raw, star);
    Shape parity;
    Shape copy;
    copy.CopyFrom(&raw);
    ASSERT_EQ(parity.BuildClean(&copy, kFillParity, false), kShapeOk);
    EXPECT_EQ(parity.EdgeCount(), 15); // five tip triangles; the pentagon in the middle is even
    Shape winding;
    ASSERT_EQ(winding.BuildClean(&raw, kFillWinding, false), kShapeOk);
    EXPECT_EQ(winding.EdgeCount(), 10); // the outline around everything
    EXPECT_GT(Area(winding), Area(parity));
    EXPECT_TRUE(Inside(winding, 0, 0));
    EXPECT_FALSE(Inside(parity, 0, 0));
}

TEST(ShapeClean, OriginsFollowTheSourceEdges)
{
    Shape raw;
    AddRing(raw, Rect(0, 0, 10, 10));
    raw.EnableOrigins(true);
    for (int i = 0; i < raw.EdgeCount(); i++)
        raw.m_origins[static_cast<size_t>(i)] = EdgeOrigin{4, 10 + i, 0.0, 1.0};
    // A second square crossing the first one's right side at (10, 5).
    AddRing(raw, Rect(5, 5, 15, 15));
    for (int i = 4; i < raw.EdgeCount(); i++)
        raw.m_origins[static_cast<size_t>(i)] = EdgeOrigin{5, 20 + i, 0.0, 1.0};
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&raw, kFillWinding, false), kShapeOk);
    ASSERT_TRUE(clean.HasFlags(kHasOrigins));
    bool found = false;
    for (int i = 0; i < clean.EdgeCount(); i++)
    {
        const ShapeEdge& e = clean.Edge(i);
        const EdgeOrigin& o = clean.m_origins[static_cast<size_t>(i)];
        // The right side of the first square runs (10,10) -> (10,0): its upper half.
        if (clean.Point(e.start).x == 10 && clean.Point(e.start).y == 5 &&
            clean.Point(e.end).x == 10 && clean.Point(e.end).y == 0)
        {
            found = true;
            EXPECT_EQ(o.pathNumber, 4);
            EXPECT_EQ(o.pieceNumber, 12);
            EXPECT_DOUBLE_EQ(o.startParameter, 0.5);
            EXPECT_DOUBLE_EQ(o.endParameter, 1.0);
        }
    }
    EXPECT_TRUE(found);
}

TEST(ShapeClean, ParityFromCleanKeepsASquare)
{
    Shape raw;
    AddRing(raw, RectReversed(0.01, 0, 10, 10));
    Shape clean;
    ASSERT_EQ(clean.BuildParityFromClean(&raw), kShapeOk);
    EXPECT_EQ(clean.EdgeCount(), 4);
    EXPECT_DOUBLE_EQ(Area(clean), 100.0);
    EXPECT_TRUE(OnGrid(clean));
    Shape chain;
    AddChain(chain, {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(clean.BuildParityFromClean(&chain), kShapeBadInput);
}

TEST(ShapeClean, WindingAtCountsEdgesAbove)
{
    Shape square;
    AddRing(square, Rect(0, 0, 10, 10));
    EXPECT_EQ(square.WindingAt(5, 5), 1);
    EXPECT_EQ(square.WindingAt(5, 15), 0);
    EXPECT_EQ(square.WindingAt(15, 5), 0);
    EXPECT_EQ(square.WindingAt(5, -1), 0);
}

TEST(ShapeClean, SegmentsIntersectProperCrossingsOnly)
{
    Shape shape;
    shape.NewPoint(0, 0);
    shape.NewPoint(10, 10);
    shape.NewPoint(0, 10);
    shape.NewPoint(10, 0);
    shape.NewPoint(20, 20);
    shape.NewEdge(0, 1);
    shape.NewEdge(2, 3);
    shape.NewEdge(1, 4);
    double x, y, ta, tb;
    ASSERT_TRUE(shape.SegmentsIntersect(0, &shape, 1, x, y, ta, tb));
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 5.0);
    EXPECT_DOUBLE_EQ(ta, 0.5);
    EXPECT_DOUBLE_EQ(tb, 0.5);
    EXPECT_FALSE(shape.SegmentsIntersect(0, &shape, 2, x, y, ta, tb)); // shared end point
}

TEST(ShapeClean, EdgeCrossingsRefuseParametersOutsideTheEdge)
{
    Shape shape;
    AddRing(shape, Rect(0, 0, 10, 10));
    int p = shape.NewPoint(0, 5);
    EXPECT_EQ(shape.AddEdgeCrossing(0, p, -0.1), -1);
    EXPECT_EQ(shape.AddEdgeCrossing(0, p, 1.5), -1);
    EXPECT_EQ(shape.AddEdgeCrossing(0, p, 0.5), 0);
    EXPECT_EQ(shape.AddEdgeCrossingAt(0, p), 1);
    EXPECT_DOUBLE_EQ(shape.m_crossings[1].parameter, 0.5);
    EXPECT_EQ(shape.m_crossings[1].next, 0);
}

// Random rings, among them many sharing vertices: the clean result must be closed, on the
// grid, and select exactly the regions the rule selects.
TEST(ShapeClean, RandomRingsMatchTheirWindings)
{
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> coordinate(0, 100);
    std::uniform_int_distribution<int> pick(0, 5);
    int failures = 0;
    for (int iter = 0; iter < 240; iter++)
    {
        int rule = iter % 3;
        bool shared = (iter / 3) % 2 == 0;
        std::vector<std::pair<double, double>> pool;
        for (int k = 0; k < 6; k++)
            pool.emplace_back(std::round(coordinate(rng) / 10) * 10, std::round(coordinate(rng) / 10) * 10);
        std::vector<Ring> rings;
        for (int r = 0; r < 1 + iter % 3; r++)
        {
            Ring ring;
            for (int k = 0; k < 3 + (iter + r) % 6; k++)
                ring.push_back(shared ? pool[static_cast<size_t>(pick(rng))]
                                      : std::make_pair(coordinate(rng), coordinate(rng)));
            rings.push_back(ring);
        }
        Shape raw;
        for (const Ring& r : rings)
            AddRing(raw, r);
        Shape clean;
        bool ok = clean.BuildClean(&raw, rule, false) == kShapeOk && clean.IsBalanced(true) &&
                  OnGrid(clean) && ListsConsistent(clean);
        for (int s = 0; ok && s < 150; s++)
        {
            double x = coordinate(rng), y = coordinate(rng);
            if (DistanceToRings(rings, x, y) < 0.2)
                continue;
            ok = Inside(clean, x, y) == Selected(rule, RingWinding(rings, x, y));
        }
        if (!ok)
            failures++;
    }
    EXPECT_EQ(failures, 0);
}

// A digest of the records in their order: the points' coordinates (their exact bits), then
// each edge's ends.
std::uint32_t RecordDigest(const Shape& shape)
{
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](const void* data, size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 16777619u;
    };
    for (int i = 0; i < shape.PointCount(); ++i)
    {
        mix(&shape.Point(i).x, sizeof(double));
        mix(&shape.Point(i).y, sizeof(double));
    }
    for (int i = 0; i < shape.EdgeCount(); ++i)
    {
        mix(&shape.Edge(i).start, sizeof(int));
        mix(&shape.Edge(i).end, sizeof(int));
    }
    return hash;
}

// Rings of spikes finer than the grid: their nearly radial edges pass through the grid points
// of their neighbours, and many of the pieces the sweep cuts retrace a piece of another edge
// (about two in five for the small ring; in the large one, a sweep of more than 20,000 edges,
// they are given to the edge they retrace as they are cut). Each pair of points keeps one edge
// with the summed weight, and the records come out in the order the outsets built on them have
// always seen (the digests), not merely the same set.
TEST(ShapeClean, DenseRingsKeepOneEdgePerPairInTheirRecordOrder)
{
    struct Case
    {
        int vertices;
        double innerRadius;
        int rule;
        int points;
        int edges;
        std::uint32_t digest;
    } cases[] = {
        {1500, 2.0, kFillParity, 1611, 1200, 1979281563u},
        {1500, 2.0, kFillSigned, 1611, 18, 1129113039u},
        {21000, 20.0, kFillParity, 25319, 17590, 4152318628u},
        {21000, 20.0, kFillSigned, 25319, 1032, 2169648464u},
    };
    for (const Case& c : cases)
    {
        std::mt19937 rng(1217);
        std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI);
        std::uniform_real_distribution<double> radius(c.innerRadius, 2.0 * c.innerRadius);
        std::vector<double> angles(static_cast<size_t>(c.vertices));
        for (double& a : angles)
            a = angle(rng);
        std::sort(angles.begin(), angles.end());
        Ring ring;
        for (double a : angles)
        {
            const double r = radius(rng);
            ring.emplace_back(r * std::cos(a), r * std::sin(a));
        }
        Shape raw;
        AddRing(raw, ring);
        Shape clean;
        ASSERT_EQ(clean.BuildClean(&raw, c.rule, false), kShapeOk) << c.vertices << " " << c.rule;
        EXPECT_TRUE(clean.IsBalanced(true));
        EXPECT_TRUE(ListsConsistent(clean));
        EXPECT_TRUE(OnGrid(clean));
        std::set<std::pair<int, int>> pairs;
        int repeated = 0;
        for (int i = 0; i < clean.EdgeCount(); i++)
        {
            const ShapeEdge& e = clean.Edge(i);
            if (!pairs.insert({std::min(e.start, e.end), std::max(e.start, e.end)}).second)
                repeated++;
        }
        EXPECT_EQ(repeated, 0);
        EXPECT_EQ(clean.PointCount(), c.points) << c.vertices << " " << c.rule;
        EXPECT_EQ(clean.EdgeCount(), c.edges) << c.vertices << " " << c.rule;
        EXPECT_EQ(RecordDigest(clean), c.digest) << c.vertices << " " << c.rule;
    }
}

// Cleans the rings (at least `minimumEdges` edges) under each fill rule: a balanced clean shape
// on the grid, inside at every sample exactly where the rings' own winding is selected by the
// rule.
void ExpectCleanUnderEachRuleMatchesRings(const std::vector<Ring>& rings,
                                          const std::vector<std::pair<double, double>>& samples,
                                          int minimumEdges)
{
    for (int rule : {kFillParity, kFillWinding, kFillSigned})
    {
        Shape raw;
        for (const Ring& r : rings)
            AddRing(raw, r);
        ASSERT_GE(raw.EdgeCount(), minimumEdges);
        Shape clean;
        ASSERT_EQ(clean.BuildClean(&raw, rule, false), kShapeOk) << rule;
        EXPECT_TRUE(clean.IsBalanced(true)) << rule;
        EXPECT_TRUE(ListsConsistent(clean)) << rule;
        EXPECT_TRUE(OnGrid(clean)) << rule;
        int wrong = 0;
        for (const auto& [x, y] : samples)
            wrong += Inside(clean, x, y) != Selected(rule, RingWinding(rings, x, y)) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << rule;
    }
}

// A board of 70 x 70 unit cells, each its own ring, under 30 x 30 cells twice as large set half a
// cell off, every other one drawn the other way round: a sweep of more than 20,000 edges in
// which every inner side of the board is cut twice, once each way, and the large cells cross
// the small ones. The weights the retraced pieces add decide every face's winding (0, 1 or 2)
// under each rule.
TEST(ShapeClean, BoardOfCellsUnderCrossingCellsKeepsItsWindings)
{
    std::vector<Ring> rings;
    for (int i = 0; i < 70; i++)
        for (int j = 0; j < 70; j++)
            rings.push_back(Rect(i, j, i + 1, j + 1));
    for (int i = 0; i < 30; i++)
        for (int j = 0; j < 30; j++)
        {
            const double x = 0.5 + 2 * i, y = 0.5 + 2 * j;
            rings.push_back((i + j) % 2 == 0 ? Rect(x, y, x + 2, y + 2)
                                             : RectReversed(x, y, x + 2, y + 2));
        }
    std::mt19937 rng(20261218);
    std::uniform_real_distribution<double> coordinate(-1, 71);
    std::vector<std::pair<double, double>> samples;
    while (samples.size() < 300)
    {
        const double x = coordinate(rng), y = coordinate(rng);
        // Away from every side: the cells' sides lie on multiples of 0.5.
        if (std::fabs(x * 2 - std::round(x * 2)) > 0.2 && std::fabs(y * 2 - std::round(y * 2)) > 0.2)
            samples.emplace_back(x, y);
    }
    ExpectCleanUnderEachRuleMatchesRings(rings, samples, 20000);
}

// Many separate contours, so that most traces take their first winding from a ray through the
// strips of edges: nested diamonds whose rays pass exactly through the corners of the diamonds
// round them (each of the two edges there counts half), nested squares whose rays meet the
// squares' straight tops, hundreds of small overlapping triangles and one frame round all of them
// wider than the strips.
TEST(ShapeClean, ManySeparateContoursTakeTheirWindingsFromRays)
{
    std::vector<Ring> rings;
    rings.push_back(Rect(-50, -50, 150, 150));
    for (int r = 1; r <= 24; r++)
    {
        Ring diamond = {{25, 25 - r}, {25 + r, 25}, {25, 25 + r}, {25 - r, 25}};
        if (r % 3 == 0)
            std::reverse(diamond.begin(), diamond.end());
        rings.push_back(diamond);
    }
    for (int r = 1; r <= 20; r++)
        rings.push_back(r % 2 == 0 ? Rect(75 - r, 25 - r, 75 + r, 25 + r)
                                   : RectReversed(75 - r, 25 - r, 75 + r, 25 + r));
    std::mt19937 rng(20261219);
    std::uniform_real_distribution<double> corner(0, 97);
    std::uniform_real_distribution<double> side(1, 3);
    for (int k = 0; k < 320; k++)
    {
        const double x = corner(rng), y = 55 + corner(rng) * 0.4;
        Ring triangle = {{x, y}, {x + side(rng), y + side(rng) * 0.5}, {x + side(rng) * 0.3, y + side(rng)}};
        if (k % 2 == 0)
            std::reverse(triangle.begin(), triangle.end());
        rings.push_back(triangle);
    }
    std::uniform_real_distribution<double> coordinate(-49, 149);
    std::vector<std::pair<double, double>> samples;
    while (samples.size() < 600)
    {
        const double x = coordinate(rng) * 0.6 + 5, y = coordinate(rng) * 0.6 + 5;
        if (DistanceToRings(rings, x, y) > 0.2)
            samples.emplace_back(x, y);
    }
    ExpectCleanUnderEachRuleMatchesRings(rings, samples, 1100);
}

TEST(ShapeClean, EdgesWithAMissingEndAreSkipped)
{
    // A square plus a spare edge whose start point was deleted.
    Shape raw;
    AddRing(raw, Rect(0, 0, 10, 10));
    int a = raw.NewPoint(20, 20);
    int b = raw.NewPoint(30, 30);
    raw.NewEdge(a, b);
    raw.NewEdge(b, a);
    raw.DetachStart(4);
    raw.DetachEnd(5);
    Shape clean;
    EXPECT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
    EXPECT_DOUBLE_EQ(Area(clean), 100.0);
    EXPECT_EQ(clean.EdgeCount(), 4);
}

}  // namespace shape_clean_test
