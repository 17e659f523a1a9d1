// The shape graph: edits, orderings, balance, reversal, bounds and the text dump.
#include "DumpTestHelpers.h"
#include "ShapeTestHelpers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace shape_test {

using namespace shapetest;

namespace {

using dumptest::DumpText;

// The incidence list of a point, as the direction of each edge seen from the point.
std::vector<std::pair<double, double>> Around(const Shape& shape, int point)
{
    // Walks the links kept in the edges themselves: starts at the point's first edge and goes on
    // until a link is negative, so a point without edges gives an empty result. The output has the
    // order of the list, which is what the ordering test compares.
    std::vector<std::pair<double, double>> out;
    for (int edge = shape.Point(point).firstEdge; edge >= 0;)
    {
        const ShapeEdge& e = shape.Edge(edge);
        // An edge sits in two lists, one at each of its ends. The end that touches this point
        // decides which link to follow; the other link would lead into the neighbour's list.
        if (e.start == point)
        {
            out.emplace_back(e.dx, e.dy);
            edge = e.nextAtStart;
        }
        else
        {
            // The sign is turned so that an arriving edge also points away from the point: (-1, 0)
            // -> (0, 0) has dx = 1 and is reported as (-1, 0) at its end.
            out.emplace_back(-e.dx, -e.dy);
            edge = e.nextAtEnd;
        }
    }
    return out;
}

} // namespace

TEST(ShapeGraph, NewShapeIsEmptyAndClean)
{
    Shape shape;
    EXPECT_EQ(shape.PointCount(), 0);
    EXPECT_EQ(shape.EdgeCount(), 0);
    EXPECT_EQ(shape.m_kind, kShapeClean);
    EXPECT_EQ(shape.m_flags, 0u);
}

TEST(ShapeGraph, NewEdgeRefusesEqualNegativeAndMissingEnds)
{
    Shape shape;
    // Valid indices are 0 to 3, so the ends 4 and 7 in the table lie past the last point.
    for (int i = 0; i < 4; i++)
        shape.NewPoint(i, 0);
    // Taken after the points were added, so that the comparison in the loop shows just what a
    // refused edge would change.
    unsigned flags = shape.m_flags;
    struct Case
    {
        int from, to;
    } cases[] = {{3, 3}, {-1, 2}, {2, -1}, {0, 4}, {7, 1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(shape.NewEdge(c.from, c.to), -1) << c.from << "," << c.to;
        EXPECT_EQ(shape.EdgeCount(), 0);
        EXPECT_EQ(shape.m_kind, kShapeClean);
        EXPECT_EQ(shape.m_flags, flags);
    }
    // Index 0 shows that the five refused edges used up no slot. The first accepted edge also
    // turns the kind from clean to raw and marks the edge order as unsorted.
    EXPECT_EQ(shape.NewEdge(0, 1), 0);
    EXPECT_EQ(shape.m_kind, kShapeRaw);
    EXPECT_TRUE(shape.HasFlags(kEdgesUnsorted));
    EXPECT_DOUBLE_EQ(shape.Edge(0).dx, 1.0);
    EXPECT_EQ(shape.Point(0).outDegree, 1);
    EXPECT_EQ(shape.Point(1).inDegree, 1);
}

TEST(ShapeGraph, NewEdgeOnceRefusesAnExistingPairEitherWay)
{
    Shape shape;
    shape.NewPoint(0, 0);
    shape.NewPoint(1, 0);
    shape.NewPoint(1, 1);
    ASSERT_EQ(shape.NewEdgeOnce(1, 0, 5, 6), 0);
    EXPECT_EQ(shape.NewEdgeOnce(0, 1, 5, 6), -1);
    EXPECT_EQ(shape.NewEdgeOnce(1, 0, 5, 6), -1);
    // Point 1 already has an edge, but the pair 1 and 2 is new, so the edge is accepted and gets
    // the next index.
    EXPECT_EQ(shape.NewEdgeOnce(1, 2, 5, 6), 1);
    EXPECT_EQ(shape.EdgeCount(), 2);
}

TEST(ShapeGraph, ArraysGrowToTwiceTheCountPlusOne)
{
    Shape shape;
    // An array grows when a new item finds it full, to 2 * count + 1. The fourth point finds 3 of
    // 3 slots taken and raises the capacity to 7; the eighth finds 7 taken and raises it to 15.
    int expected[] = {1, 3, 3, 7, 7, 7, 7, 15};
    for (int i = 0; i < 8; i++)
    {
        shape.NewPoint(i, i);
        EXPECT_EQ(shape.PointCapacity(), expected[i]) << i;
    }
    // The work array is switched on with 8 points present and a capacity of 15. Eight more points
    // make 16, and the last of them forces the growth to 2 * 15 + 1 = 31, which the work array has
    // to follow.
    shape.EnablePointWork(true);
    shape.NewPoint(0, 0);
    shape.NewPoint(0, 0);
    shape.NewPoint(0, 0);
    shape.NewPoint(0, 0);
    shape.NewPoint(0, 0);
    shape.NewPoint(0, 0);
    shape.NewPoint(0, 0);
    shape.NewPoint(0, 0);
    EXPECT_EQ(shape.PointCapacity(), 31);
    EXPECT_EQ(static_cast<int>(shape.m_pointWork.size()), 31);
    // Slot 15 belongs to the sixteenth point, the one that caused the growth. Its links must read
    // -1, since 0 would name a real point or edge.
    EXPECT_EQ(shape.m_pointWork[15].nextWaiting, -1);
    EXPECT_EQ(shape.m_pointWork[15].leftEdge, -1);
}

TEST(ShapeGraph, ClearKeepsCapacityAndGrowsOnRequest)
{
    Shape shape;
    AddRing(shape, Rect(0, 0, 1, 1));
    shape.EnableOrigins(true);
    // Four points were added, so by the growth rule of the previous test this is 7, more than the
    // count in use.
    int capacity = shape.PointCapacity();
    shape.Clear(0);
    EXPECT_EQ(shape.PointCount(), 0);
    EXPECT_EQ(shape.EdgeCount(), 0);
    EXPECT_EQ(shape.m_kind, kShapeClean);
    EXPECT_FALSE(shape.HasFlags(kPointsUnsorted));
    EXPECT_FALSE(shape.HasFlags(kEdgesUnsorted));
    EXPECT_EQ(shape.PointCapacity(), capacity);
    // A request above the present capacity is met exactly, 40 and not a value of the form 2 *
    // count + 1. The origins array runs parallel to the edges, so it has to reach the same size.
    shape.Clear(40);
    EXPECT_EQ(shape.PointCapacity(), 40);
    EXPECT_EQ(shape.EdgeCapacity(), 40);
    EXPECT_EQ(static_cast<int>(shape.m_origins.size()), 40);
}

TEST(ShapeGraph, DeletingAnEdgeMovesTheLastIntoItsSlot)
{
    Shape shape;
    shape.NewPoint(0, 0);
    shape.NewPoint(1, 0);
    shape.NewPoint(1, 1);
    shape.EnableEdgeWork(true);
    shape.EnableOrigins(true);
    shape.NewEdge(0, 1);
    shape.NewEdge(1, 2);
    shape.NewEdge(2, 0);
    // Marks the last edge in both side arrays, so that the checks below can tell whether its data
    // moved along with it.
    shape.m_edgeWork[2].weight = 7;
    shape.m_origins[2].pathNumber = 3;
    // Edge 2 (2 -> 0) is the last one and takes over number 0. Any index of an edge held across a
    // deletion may therefore name another edge afterwards.
    shape.DeleteEdge(0);
    ASSERT_EQ(shape.EdgeCount(), 2);
    EXPECT_EQ(shape.m_kind, kShapeRaw);
    EXPECT_EQ(shape.Edge(0).start, 2);
    EXPECT_EQ(shape.Edge(0).end, 0);
    EXPECT_EQ(shape.m_edgeWork[0].weight, 7);
    EXPECT_EQ(shape.m_origins[0].pathNumber, 3);
    // Point 0 had the deleted edge and the moved one. What is left in its list is the moved edge,
    // under its new number 0.
    EXPECT_EQ(shape.Point(0).TotalDegree(), 1);
    EXPECT_EQ(shape.Point(0).firstEdge, 0);
    // The list of point 2 was edge 1, then edge 2. After the move it must read 1, then 0, so the
    // point's last edge and the links of both neighbours have to be renumbered: edge 1 meets the
    // point with its end and edge 0 with its start, hence nextAtEnd and prevAtStart.
    EXPECT_EQ(shape.Point(2).firstEdge, 1);
    EXPECT_EQ(shape.Point(2).lastEdge, 0);
    EXPECT_EQ(shape.Edge(1).nextAtEnd, 0);
    EXPECT_EQ(shape.Edge(0).prevAtStart, 1);
    // An index past the last edge is ignored.
    shape.DeleteEdge(5);
    EXPECT_EQ(shape.EdgeCount(), 2);
}

TEST(ShapeGraph, DeletingAPointLeavesItsEdgesWithoutThatEnd)
{
    Shape shape;
    shape.NewPoint(0, 0);
    shape.NewPoint(1, 0);
    shape.NewPoint(2, 0);
    shape.NewEdge(0, 1);
    shape.NewEdge(1, 2);
    // Two things happen at once: the edges at point 0 lose that end, and the last point, index 2,
    // moves into the free slot.
    shape.DeletePoint(0);
    ASSERT_EQ(shape.PointCount(), 2);
    // -1 stands for a missing end. The edge itself stays and keeps its number, so code that walks
    // the edges after a deletion must expect such ends.
    EXPECT_EQ(shape.Edge(0).start, -1);
    EXPECT_EQ(shape.Edge(0).end, 1);
    // The former last point (2, 0) now sits at index 0.
    EXPECT_DOUBLE_EQ(shape.Point(0).x, 2.0);
    // Edge 1 ran 1 -> 2 and now runs 1 -> 0, because its end point was renumbered. The point in
    // slot 0 has that one arriving edge and inherits nothing from the deleted point.
    EXPECT_EQ(shape.Edge(1).end, 0);
    EXPECT_EQ(shape.Point(0).inDegree, 1);
}

TEST(ShapeGraph, PointsOrderByYThenX)
{
    Shape shape;
    shape.NewPoint(1, 0);
    shape.NewPoint(0, 0);
    shape.NewPoint(0, -1);
    shape.NewEdge(0, 1);
    shape.NewEdge(1, 2);
    shape.OrderPoints();
    EXPECT_FALSE(shape.HasFlags(kPointsUnsorted));
    // The smallest y comes first, then x decides between the two points with y = 0. The input
    // order is the exact reverse, so the outer two points have to change places.
    double expected[3][2] = {{0, -1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 3; i++)
    {
        EXPECT_DOUBLE_EQ(shape.Point(i).x, expected[i][0]);
        EXPECT_DOUBLE_EQ(shape.Point(i).y, expected[i][1]);
    }
    // The edges followed their points: (1,0) -> (0,0) -> (0,-1).
    EXPECT_EQ(shape.Edge(0).start, 2);
    EXPECT_EQ(shape.Edge(0).end, 1);
    EXPECT_EQ(shape.Edge(1).start, 1);
    EXPECT_EQ(shape.Edge(1).end, 0);
}

TEST(ShapeGraph, LargeSortKeepsEveryEdgeConnected)
{
    Shape shape;
    // A zig-zag ring of 200 points in scrambled order.
    Ring ring;
    // No two points coincide: a repeat would need i to agree modulo both 101 and 97, that is
    // modulo 9797, far above 200.
    for (int i = 0; i < 200; i++)
        ring.emplace_back((i * 37) % 101, (i * 53) % 97);
    AddRing(shape, ring);
    shape.OrderPoints();
    for (int i = 1; i < shape.PointCount(); i++)
    {
        const ShapePoint& a = shape.Point(i - 1);
        const ShapePoint& b = shape.Point(i);
        EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x <= b.x)) << i;
    }
    for (int i = 0; i < shape.EdgeCount(); i++)
    {
        // dx and dy were stored when the edge was made and do not depend on indices. If sorting
        // moved a point without updating the ends of its edges, the difference of the positions
        // would no longer match them.
        const ShapeEdge& e = shape.Edge(i);
        EXPECT_DOUBLE_EQ(shape.Point(e.end).x - shape.Point(e.start).x, e.dx) << i;
        EXPECT_DOUBLE_EQ(shape.Point(e.end).y - shape.Point(e.start).y, e.dy) << i;
    }
    // In a single ring one edge arrives at each point and one leaves it, and sorting must not
    // change that.
    EXPECT_TRUE(shape.IsBalanced(true));
}

// Points with distinct positions end in their one sorted order, whatever order they come in:
// scrambled, reversed, as several sorted runs (the parts of a union laid one after another) or
// on one row. Every edge keeps the positions of its two ends.
TEST(ShapeGraph, DistinctPointsSortIntoTheirOneOrderFromAnyStart)
{
    const int n = 300;
    struct Case
    {
        const char* name;
        std::function<std::pair<double, double>(int)> at;
    } cases[] = {
        {"scrambled", [](int i) { return std::make_pair(double((i * 71) % n), double((i * 113) % n)); }},
        {"reversed", [](int i) { return std::make_pair(double(i % 7), double(n - i)); }},
        {"runs", [](int i) { return std::make_pair(double(i / 50), double(i % 50) * 0.5 + (i / 50) * 0.125); }},
        {"one row", [](int i) { return std::make_pair(double((i * 37) % n) - 100.0, 3.0); }},
        {"organ pipe", [](int i) { return std::make_pair(0.25 * i, double(i < n / 2 ? i : n - i) + (i < n / 2 ? 0.0 : 0.5)); }},
    };
    // The starts differ in shape. In "runs" y climbs from 0 to 24.5 for i = 0 to 49, then falls
    // back to 0.125 at i = 50, which gives six rising stretches. In "organ pipe" y climbs to 149
    // and then comes down from 150.5 to 1.5; the added half keeps the falling side from sharing a
    // y with the rising one.
    for (const Case& c : cases)
    {
        Shape shape;
        std::vector<std::pair<double, double>> positions;
        for (int i = 0; i < n; i++)
        {
            positions.push_back(c.at(i));
            shape.NewPoint(positions.back().first, positions.back().second);
        }
        // Ends are remembered as positions, because the sort gives the points new indices.
        std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> ends;
        for (int i = 0; i < n; i++)
        {
            // i and j never meet: they would need 6 * i + 3 to be a multiple of 300, and it is
            // odd. For example, 0 is joined to 3 and 50 to 53.
            const int j = (i * 7 + 3) % n;
            if (shape.NewEdge(i, j) >= 0)
                ends.push_back({positions[static_cast<size_t>(i)], positions[static_cast<size_t>(j)]});
        }
        shape.OrderPoints();
        std::vector<std::pair<double, double>> expected = positions;
        std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            return a.second < b.second || (a.second == b.second && a.first < b.first);
        });
        // Two equal positions would leave their mutual order open, so the table must contain none
        // for the comparison below to be decisive.
        ASSERT_EQ(std::adjacent_find(expected.begin(), expected.end()), expected.end()) << c.name;
        ASSERT_EQ(shape.PointCount(), n) << c.name;
        for (int i = 0; i < n; i++)
        {
            // Exact equality is right here, since sorting moves coordinates and does no arithmetic
            // on them.
            EXPECT_EQ(shape.Point(i).x, expected[static_cast<size_t>(i)].first) << c.name << " " << i;
            EXPECT_EQ(shape.Point(i).y, expected[static_cast<size_t>(i)].second) << c.name << " " << i;
        }
        ASSERT_EQ(shape.EdgeCount(), static_cast<int>(ends.size())) << c.name;
        for (int i = 0; i < shape.EdgeCount(); i++)
        {
            const ShapeEdge& e = shape.Edge(i);
            // The edges are matched by number: ordering the points renumbers the ends of an edge
            // but leaves the edge in its slot.
            EXPECT_EQ(std::make_pair(shape.Point(e.start).x, shape.Point(e.start).y), ends[static_cast<size_t>(i)].first) << c.name << " " << i;
            EXPECT_EQ(std::make_pair(shape.Point(e.end).x, shape.Point(e.end).y), ends[static_cast<size_t>(i)].second) << c.name << " " << i;
        }
    }
}

TEST(ShapeGraph, IncidenceListsRunClockwiseFromUp)
{
    Shape shape;
    // y grows downwards, so "up" is (0, -1). The edges are added as right, down, left, up, which
    // is not the expected order, and one of them arrives at the centre so that both kinds of link
    // are sorted.
    int centre = shape.NewPoint(0, 0);
    int right = shape.NewPoint(1, 0);
    int down = shape.NewPoint(0, 1);
    int left = shape.NewPoint(-1, 0);
    int up = shape.NewPoint(0, -1);
    shape.NewEdge(centre, right);
    shape.NewEdge(centre, down);
    shape.NewEdge(left, centre); // seen from the centre: (-1, 0)
    shape.NewEdge(centre, up);
    shape.OrderEdgesAtPoints();
    EXPECT_FALSE(shape.HasFlags(kEdgesUnsorted));
    std::vector<std::pair<double, double>> expected = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    EXPECT_EQ(Around(shape, centre), expected);
    // A zero-length edge comes first.
    int same = shape.NewPoint(0, 0);
    // Adding an edge marks the lists as unsorted again, so they have to be ordered a second time.
    // The new point lies on the centre, which gives the edge dx = dy = 0.
    shape.NewEdge(centre, same);
    shape.OrderEdgesAtPoints();
    expected.insert(expected.begin(), {0, 0});
    EXPECT_EQ(Around(shape, centre), expected);
}

TEST(ShapeGraph, CompareDirectionsTable)
{
    struct Case
    {
        double ax, ay, bx, by;
        int result;
    } cases[] = {
        {0, 0, 0, -1, -1},  {0, -1, 1, -1, -1}, {1, -1, 1, 0, -1}, {1, 0, 1, 1, -1},
        {1, 1, 0, 1, -1},   {0, 1, -1, 1, -1},  {-1, 1, -1, 0, -1}, {-1, 0, -1, -1, -1},
        {1, -2, 2, -1, -1}, {2, -1, 1, -2, 1},  {2, 2, 1, 1, 0},    {-1, -1, 0, -1, 1},
    };
    // -1 means that the first direction comes earlier in the clockwise turn from up, 1 that it
    // comes later. (1, -2) is steeper than (2, -1) and so precedes it, while (-1, -1) is near the
    // end of the turn and follows (0, -1). Length does not count: (2, 2) and (1, 1) compare as 0.
    // The zero vector precedes even up.
    for (const Case& c : cases)
        EXPECT_EQ(CompareDirections(c.ax, c.ay, c.bx, c.by), c.result)
            << c.ax << "," << c.ay << " vs " << c.bx << "," << c.by;
}

TEST(ShapeGraph, BalanceDirectedAndUndirected)
{
    Shape triangle;
    AddRing(triangle, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_TRUE(triangle.IsBalanced(true));
    EXPECT_TRUE(triangle.IsBalanced(false));

    // One end has just a leaving edge and the other just an arriving one, so the shape is
    // unbalanced with and without regard to direction.
    Shape single;
    single.NewPoint(0, 0);
    single.NewPoint(1, 0);
    single.NewEdge(0, 1);
    EXPECT_FALSE(single.IsBalanced(true));
    EXPECT_FALSE(single.IsBalanced(false));

    // Two triangles share the centre. Two edges leave it and two arrive, so a point may have more
    // than one pair and still be balanced.
    Shape eight;
    int c = eight.NewPoint(0, 0);
    int a1 = eight.NewPoint(-1, -1), a2 = eight.NewPoint(-1, 1);
    int b1 = eight.NewPoint(1, -1), b2 = eight.NewPoint(1, 1);
    eight.NewEdge(c, a1);
    eight.NewEdge(a1, a2);
    eight.NewEdge(a2, c);
    eight.NewEdge(c, b1);
    eight.NewEdge(b1, b2);
    eight.NewEdge(b2, c);
    EXPECT_TRUE(eight.IsBalanced(true));
    EXPECT_EQ(eight.Point(c).TotalDegree(), 4);

    Shape empty;
    // With no points there is nothing that could be out of balance.
    EXPECT_TRUE(empty.IsBalanced(true));
}

TEST(ShapeGraph, ReversingTwiceRestoresEveryField)
{
    Shape shape;
    AddRing(shape, {{0, 0}, {2, 0}, {0, 3}});
    shape.EnableEdgeWork(true);
    shape.EnableSweepOutput(true);
    shape.EnableOrigins(true);
    shape.EnableFaceData(true);
    // The values on edge 1 differ between its two sides and ends, so that a swap left out in any
    // of the four side arrays would show.
    shape.m_edgeWork[1].weight = 3;
    shape.m_sweepOutput[1].leftWinding = 4;
    shape.m_sweepOutput[1].rightWinding = 1;
    shape.m_origins[1] = EdgeOrigin{2, 5, 0.25, 0.75};
    shape.m_edgeFaces[1].leftFace = 8;
    // A copy, not a reference, because the edge is changed in place below.
    ShapeEdge before = shape.Edge(1);

    // Reversal has to touch everything that depends on direction: the ends trade places, dx
    // changes sign, the weight goes from 3 to -3, the windings 4 and 1 swap, the origin now starts
    // at 0.75, and the left face becomes the right one.
    shape.ReverseEdge(1);
    EXPECT_EQ(shape.Edge(1).start, before.end);
    EXPECT_EQ(shape.Edge(1).end, before.start);
    EXPECT_DOUBLE_EQ(shape.Edge(1).dx, -before.dx);
    EXPECT_EQ(shape.m_edgeWork[1].weight, -3);
    EXPECT_EQ(shape.m_sweepOutput[1].leftWinding, 1);
    EXPECT_DOUBLE_EQ(shape.m_origins[1].startParameter, 0.75);
    EXPECT_EQ(shape.m_edgeFaces[1].rightFace, 8);
    // Edge 1 ran 1 -> 2. Once reversed it leaves point 2, as edge 2 already does, so that point
    // has two leaving edges and none arriving, and the ring is no longer balanced.
    EXPECT_EQ(shape.Point(before.end).outDegree, 2);
    EXPECT_FALSE(shape.IsBalanced(true));

    shape.ReverseEdge(1);
    EXPECT_EQ(shape.Edge(1).start, before.start);
    // The links come back too, so the edge has kept its place in the lists of both points.
    EXPECT_EQ(shape.Edge(1).nextAtStart, before.nextAtStart);
    EXPECT_EQ(shape.Edge(1).prevAtEnd, before.prevAtEnd);
    EXPECT_DOUBLE_EQ(shape.Edge(1).dy, before.dy);
    EXPECT_EQ(shape.m_edgeWork[1].weight, 3);
    EXPECT_EQ(shape.m_sweepOutput[1].leftWinding, 4);
    EXPECT_EQ(shape.m_sweepOutput[1].rightWinding, 1);
    EXPECT_DOUBLE_EQ(shape.m_origins[1].startParameter, 0.25);
    EXPECT_EQ(shape.m_edgeFaces[1].leftFace, 8);
    EXPECT_TRUE(shape.IsBalanced(true));
}

TEST(ShapeGraph, BoundsOfPointsAndOfNothing)
{
    Shape shape;
    // A stale value, to show that computing the bounds of no points writes zeros and does not just
    // return early.
    shape.m_left = 5;
    shape.ComputeBounds();
    EXPECT_EQ(shape.m_left, 0.0);
    EXPECT_EQ(shape.m_top, 0.0);
    EXPECT_EQ(shape.m_right, 0.0);
    EXPECT_EQ(shape.m_bottom, 0.0);
    // Each point supplies one x limit and one y limit, so the box has to combine both. The top is
    // the smaller y.
    shape.NewPoint(3, -2);
    shape.NewPoint(-1, 4);
    shape.ComputeBounds();
    EXPECT_EQ(shape.m_left, -1.0);
    EXPECT_EQ(shape.m_top, -2.0);
    EXPECT_EQ(shape.m_right, 3.0);
    EXPECT_EQ(shape.m_bottom, 4.0);
}

TEST(ShapeGraph, DumpOfAnEmptyShape)
{
    Shape shape;
    EXPECT_EQ(DumpText(shape), "-- DUMP SHAPE --\nnbPt: 0\nnbAr: 0\n");
}

TEST(ShapeGraph, DumpListsPointsAndConnectedEdges)
{
    Shape shape;
    shape.NewPoint(0, 0);
    shape.NewPoint(1.5, -2);
    shape.NewPoint(3, 3);
    shape.NewEdge(0, 1);
    shape.NewEdge(1, 2);
    // Edge 1 loses its end but is not deleted. The dump still counts it in nbAr, while its own
    // line is left out because it has no second position to print.
    shape.DetachEnd(1);
    const char* expected = "-- DUMP SHAPE --\n"
                           "nbPt: 3\n"
                           "pts 0 -> 0.000000, 0.000000\n"
                           "pts 1 -> 1.500000, -2.000000\n"
                           "pts 2 -> 3.000000, 3.000000\n"
                           "nbAr: 2\n"
                           "pts: 0 -> 0.000000, 0.000000; 1.500000, -2.000000\n";
    EXPECT_EQ(DumpText(shape), expected);
    // The text must keep its decimal points in a locale that writes commas. Such a locale may not
    // be installed, in which case this part is skipped.
    vrimtest::ScopedCommaLocale comma;
    if (comma.Available())
    {
        EXPECT_EQ(DumpText(shape), expected);
    }
}

TEST(ShapeGraph, CopyFromTakesGeometryAndDropsWorkArrays)
{
    Shape source;
    AddRing(source, Rect(0, 0, 2, 2));
    Shape copy;
    // The arrays are switched on in the target and not in the source, so the flags checked below
    // must have been cleared by the copy.
    copy.EnablePointWork(true);
    copy.EnableOrigins(true);
    copy.CopyFrom(&source);
    EXPECT_EQ(copy.PointCount(), 4);
    EXPECT_EQ(copy.EdgeCount(), 4);
    EXPECT_EQ(copy.m_kind, kShapeRaw);
    EXPECT_FALSE(copy.HasFlags(kHasPointWork));
    EXPECT_FALSE(copy.HasFlags(kHasOrigins));
    EXPECT_EQ(EdgeList(copy), EdgeList(source));
    // A null source empties the target: the points of the first copy go and the kind returns to
    // clean.
    copy.CopyFrom(nullptr);
    EXPECT_EQ(copy.PointCount(), 0);
    EXPECT_EQ(copy.m_kind, kShapeClean);
}

TEST(ShapeGraph, ExchangesKeepIncidenceListsConsistent)
{
    Shape shape;
    AddRing(shape, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The second ring starts at (0, 0) as well, as point 4, a separate point on top of point 0.
    // Together the rings have points 0 to 6 and edges 0 to 6.
    AddRing(shape, {{0, 0}, {-1, 0}, {-1, -1}});
    // The list holds sorted positions and no indices, so renumbering points or edges must leave it
    // unchanged.
    std::vector<std::string> before = EdgeList(shape);
    struct Case
    {
        bool points;
        int a, b;
    } cases[] = {{false, 0, 1}, {false, 3, 1}, {false, 6, 0}, {false, 4, 5},
                 {true, 0, 4},  {true, 1, 2},  {true, 6, 0},  {true, 3, 5}};
    // The same shape goes through all cases, so the changes add up. The first case swaps edges 0
    // and 1, which are neighbours in the list of point 1; there each edge's link names the other,
    // and a plain swap of fields would leave an edge linked to itself. Points 1 and 2 are the
    // matching case for points, joined by one edge.
    for (const Case& c : cases)
    {
        if (c.points)
            shape.ExchangePoints(c.a, c.b);
        else
            shape.ExchangeEdges(c.a, c.b);
        EXPECT_TRUE(ListsConsistent(shape)) << c.points << " " << c.a << " " << c.b;
        EXPECT_EQ(EdgeList(shape), before);
    }
    // The same must hold when three slots trade contents in one step.
    shape.RotateEdges(0, 1, 2);
    shape.RotatePoints(0, 1, 2);
    EXPECT_TRUE(ListsConsistent(shape));
    EXPECT_EQ(EdgeList(shape), before);
}

}  // namespace shape_test
