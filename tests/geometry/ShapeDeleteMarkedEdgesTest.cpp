// Deleting many edges at once leaves a shape exactly as deleting them one at a time does: the same
// records in the same slots, the same incidence lists and degrees.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geometry/Shape.h"

namespace shape_delete_marked_edges_test {

namespace {

// A seeded graph of `points` points and `edges` edges between random distinct points.
void RandomGraph(Shape& s, int points, int edges, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(0, 200);
    std::uniform_int_distribution<int> pick(0, points - 1);
    for (int i = 0; i < points; i++)
        s.NewPoint(coordinate(random), coordinate(random));
    while (s.EdgeCount() < edges) {
        const int a = pick(random);
        const int b = pick(random);
        if (a != b)
            s.NewEdge(a, b);
    }
}

// The one-at-a-time deletion: from the first slot up, a slot looked at again after a deletion.
void DeleteOneByOne(Shape& s, const std::vector<char>& marked)
{
    std::vector<int> original(static_cast<size_t>(s.EdgeCount()));
    for (int i = 0; i < s.EdgeCount(); i++)
        original[static_cast<size_t>(i)] = i;
    for (int i = 0; i < s.EdgeCount();) {
        if (!marked[static_cast<size_t>(original[static_cast<size_t>(i)])]) {
            i++;
            continue;
        }
        original[static_cast<size_t>(i)] = original[static_cast<size_t>(s.EdgeCount() - 1)];
        s.DeleteEdge(i);
    }
}

void ExpectSameGraph(const Shape& a, const Shape& b)
{
    ASSERT_EQ(a.EdgeCount(), b.EdgeCount());
    ASSERT_EQ(a.PointCount(), b.PointCount());
    for (int i = 0; i < a.EdgeCount(); i++) {
        const ShapeEdge& x = a.Edge(i);
        const ShapeEdge& y = b.Edge(i);
        EXPECT_EQ(x.start, y.start) << i;
        EXPECT_EQ(x.end, y.end) << i;
        EXPECT_EQ(x.dx, y.dx) << i;
        EXPECT_EQ(x.dy, y.dy) << i;
        EXPECT_EQ(x.nextAtStart, y.nextAtStart) << i;
        EXPECT_EQ(x.prevAtStart, y.prevAtStart) << i;
        EXPECT_EQ(x.nextAtEnd, y.nextAtEnd) << i;
        EXPECT_EQ(x.prevAtEnd, y.prevAtEnd) << i;
    }
    for (int i = 0; i < a.PointCount(); i++) {
        EXPECT_EQ(a.Point(i).inDegree, b.Point(i).inDegree) << i;
        EXPECT_EQ(a.Point(i).outDegree, b.Point(i).outDegree) << i;
        EXPECT_EQ(a.Point(i).firstEdge, b.Point(i).firstEdge) << i;
        EXPECT_EQ(a.Point(i).lastEdge, b.Point(i).lastEdge) << i;
    }
    EXPECT_EQ(a.IsClean(), b.IsClean());
}

}  // namespace

TEST(ShapeDeleteMarkedEdges, MatchesDeletingOneAtATime)
{
    // Seeds with none, some, most and all of the edges marked.
    const double shares[] = {0.0, 0.1, 0.5, 0.95, 1.0};
    for (uint32_t seed = 1; seed <= 20; seed++) {
        for (double share : shares) {
            Shape one, all;
            RandomGraph(one, 60, 300, seed);
            RandomGraph(all, 60, 300, seed);
            std::mt19937 random(seed * 7u + 3u);
            std::bernoulli_distribution drop(share);
            std::vector<char> marked(300);
            int count = 0;
            for (char& m : marked) {
                m = drop(random) ? 1 : 0;
                count += m;
            }
            DeleteOneByOne(one, marked);
            all.DeleteMarkedEdges(marked);
            EXPECT_EQ(all.EdgeCount(), 300 - count);
            ExpectSameGraph(one, all);
        }
    }
}

TEST(ShapeDeleteMarkedEdges, KeepsTheLastEdgesOrderAfterDeletingTheFirst)
{
    // Five edges round a pentagon; deleting edges 0 and 1 moves edge 4 into slot 0 and edge 3
    // into slot 1.
    Shape s;
    for (int i = 0; i < 5; i++)
        s.NewPoint(i, i * i);
    for (int i = 0; i < 5; i++)
        s.NewEdge(i, (i + 1) % 5);
    s.DeleteMarkedEdges({1, 1, 0, 0, 0});
    ASSERT_EQ(s.EdgeCount(), 3);
    EXPECT_EQ(s.Edge(0).start, 4);
    EXPECT_EQ(s.Edge(0).end, 0);
    EXPECT_EQ(s.Edge(1).start, 3);
    EXPECT_EQ(s.Edge(1).end, 4);
    EXPECT_EQ(s.Edge(2).start, 2);
    EXPECT_EQ(s.Edge(2).end, 3);
    EXPECT_EQ(s.Point(0).TotalDegree(), 1);
    EXPECT_EQ(s.Point(1).TotalDegree(), 0);
    EXPECT_EQ(s.Point(4).firstEdge, 1);
    EXPECT_EQ(s.Point(4).lastEdge, 0);
}

}  // namespace shape_delete_marked_edges_test
