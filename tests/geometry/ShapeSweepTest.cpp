// The active-edge tree and the crossing event heap.
#include "ShapeTestHelpers.h"

#include "geometry/internal/ShapeSweep.h"

#include <gtest/gtest.h>

namespace shape_sweep_test {

using namespace shapetest;

namespace {

// Makes the shape ready for a sweep: its own points and edges as the rounded ones.
void PrepareForSweep(Shape& shape)
{
    // This has to come first, because the loops below write into the point and edge work by index.
    // Using the exact coordinates as grid values means no rounding moves an edge, so the tests can
    // reason with the numbers they typed in.
    shape.PrepareSweepSource();
    for (int i = 0; i < shape.PointCount(); i++)
    {
        shape.m_pointWork[static_cast<size_t>(i)].gridX = shape.Point(i).x;
        shape.m_pointWork[static_cast<size_t>(i)].gridY = shape.Point(i).y;
    }
    for (int i = 0; i < shape.EdgeCount(); i++)
    {
        shape.m_edgeWork[static_cast<size_t>(i)].gridDx = shape.Edge(i).dx;
        shape.m_edgeWork[static_cast<size_t>(i)].gridDy = shape.Edge(i).dy;
    }
}

// A shape of separate vertical edges at x = 0, 1, 2... from y 0 to 10, ready for a sweep.
void VerticalEdges(Shape& shape, int count)
{
    // Edge i runs from point 2 * i at the top to point 2 * i + 1 at the bottom. The tests rely on
    // this numbering when they look up pending counts or pass a point to the tree.
    for (int i = 0; i < count; i++)
    {
        int a = shape.NewPoint(i, 0);
        int b = shape.NewPoint(i, 10);
        shape.NewEdge(a, b);
    }
    PrepareForSweep(shape);
}

} // namespace

TEST(ShapeSweepHeap, EventsPopByYThenX)
{
    Shape shape;
    VerticalEdges(shape, 4);
    ActiveEdgeTree tree(4);
    CrossingEventHeap heap(4);
    ActiveEdgeNode* n[4];
    // The nodes come from the pool but are not inserted into the tree; the heap needs just the
    // nodes and their edges.
    for (int i = 0; i < 4; i++)
        n[i] = tree.NewNode(&shape, i, -1);
    ASSERT_NE(heap.Push(n[0], n[1], 5.0, 3.0, 0.1, 0.2), nullptr);
    ASSERT_NE(heap.Push(n[1], n[2], 2.0, 3.0, 0.3, 0.4), nullptr);
    ASSERT_NE(heap.Push(n[2], n[3], 9.0, 1.0, 0.5, 0.6), nullptr);
    // Both edges' later ends count the queued events.
    EXPECT_EQ(shape.m_pointWork[3].pending, 2);
    EXPECT_EQ(shape.m_pointWork[1].pending, 1);

    // The smallest y comes first. The two events at y = 3 are ordered by x, so 2 precedes 5
    // although it was pushed later.
    double expected[3][2] = {{9, 1}, {2, 3}, {5, 3}};
    for (auto& e : expected)
    {
        ActiveEdgeNode* left = nullptr;
        ActiveEdgeNode* right = nullptr;
        double x, y, tl, tr;
        ASSERT_TRUE(heap.Pop(left, right, x, y, tl, tr));
        EXPECT_EQ(x, e[0]);
        EXPECT_EQ(y, e[1]);
        // Popping also unhooks the event from both nodes and lowers the pending counts, which are
        // all back at 0 after the loop.
        EXPECT_EQ(left->rightEvent, nullptr);
        EXPECT_EQ(right->leftEvent, nullptr);
    }
    EXPECT_TRUE(heap.IsEmpty());
    for (int i = 0; i < shape.PointCount(); i++)
        EXPECT_EQ(shape.m_pointWork[static_cast<size_t>(i)].pending, 0) << i;
}

TEST(ShapeSweepHeap, AFullHeapRefusesAPush)
{
    Shape shape;
    VerticalEdges(shape, 3);
    ActiveEdgeTree tree(3);
    CrossingEventHeap heap(1);
    ActiveEdgeNode* a = tree.NewNode(&shape, 0, -1);
    ActiveEdgeNode* b = tree.NewNode(&shape, 1, -1);
    ActiveEdgeNode* c = tree.NewNode(&shape, 2, -1);
    ASSERT_NE(heap.Push(a, b, 1, 1, 0, 0), nullptr);
    // The heap has room for one event. A refused push must leave no trace: neither node points to
    // an event, and the pending count of point 5, the lower end of edge 2, stays 0.
    EXPECT_EQ(heap.Push(b, c, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(heap.eventCount, 1);
    EXPECT_EQ(b->rightEvent, nullptr);
    EXPECT_EQ(c->leftEvent, nullptr);
    EXPECT_EQ(shape.m_pointWork[5].pending, 0);
}

TEST(ShapeSweepHeap, RemovingFromTheMiddleKeepsOrder)
{
    Shape shape;
    VerticalEdges(shape, 8);
    ActiveEdgeTree tree(8);
    CrossingEventHeap heap(8);
    ActiveEdgeNode* n[8];
    for (int i = 0; i < 8; i++)
        n[i] = tree.NewNode(&shape, i, -1);
    // Event i joins nodes i and i + 1, so the y values also tell which node leads to which event:
    // y 6 is the right event of node 4.
    double ys[7] = {7, 3, 5, 1, 6, 2, 4};
    CrossingEvent* events[7];
    for (int i = 0; i < 7; i++)
        events[i] = heap.Push(n[i], n[i + 1], 0, ys[i], 0, 0);
    // This takes out the smallest event. From here on the pointers in events may refer to other
    // records, so they are not used again.
    heap.Remove(events[3]); // y 1
    // Records move when others are removed: reach the event through its node.
    heap.Remove(n[4]->rightEvent); // y 6
    EXPECT_EQ(n[4]->rightEvent, nullptr);
    EXPECT_EQ(n[5]->leftEvent, nullptr);
    double expected[5] = {2, 3, 4, 5, 7};
    for (double y : expected)
    {
        ActiveEdgeNode* left;
        ActiveEdgeNode* right;
        double x, py, tl, tr;
        ASSERT_TRUE(heap.Pop(left, right, x, py, tl, tr));
        EXPECT_EQ(py, y);
    }
    EXPECT_TRUE(heap.IsEmpty());
}

TEST(ShapeSweepTree, RemovingTheOnlyNodeEmptiesTheTree)
{
    Shape shape;
    VerticalEdges(shape, 1);
    // Room for a single node, so a second NewNode has to return null until the first is removed.
    ActiveEdgeTree tree(1);
    CrossingEventHeap heap(1);
    ActiveEdgeNode* node = tree.NewNode(&shape, 0, -1);
    ASSERT_EQ(tree.InsertFromRoot(node, &heap, &shape, 0, true, true), kTreeOk);
    EXPECT_EQ(tree.Root(), node);
    EXPECT_EQ(tree.NewNode(&shape, 0, -1), nullptr); // the pool is full
    EXPECT_EQ(tree.RemoveNode(node, &heap, true), kTreeOk);
    EXPECT_EQ(tree.nodeCount, 0);
    EXPECT_EQ(tree.root, nullptr);
}

TEST(ShapeSweepTree, RemovalKeepsThePoolDense)
{
    Shape shape;
    VerticalEdges(shape, 3);
    ActiveEdgeTree tree(3);
    CrossingEventHeap heap(3);
    ActiveEdgeNode* nodes[3];
    for (int i = 0; i < 3; i++)
    {
        nodes[i] = tree.NewNode(&shape, i, -1);
        // The back link from edge to node is set by hand. The tree has to correct it when it moves
        // a node, which is checked for edge 2 below.
        shape.m_sweepInput[static_cast<size_t>(i)].node = nodes[i];
        // 2 * i is the upper point of edge i, where the edge enters the sweep. With x rising, each
        // new node goes to the right of those before it.
        ASSERT_EQ(tree.InsertFromRoot(nodes[i], &heap, &shape, 2 * i, true, true), kTreeOk);
    }
    EXPECT_EQ(nodes[0]->RightNode(), nodes[1]);
    EXPECT_EQ(nodes[1]->RightNode(), nodes[2]);
    // The event hangs on the node that is about to move, so its link to that node has to be
    // updated as well.
    ASSERT_NE(heap.Push(nodes[1], nodes[2], 0, 5, 0, 0), nullptr);
    shape.m_sweepInput[0].node = nullptr;
    // The last node of the pool fills the gap. Afterwards nodes[0] points at the node of edge 2
    // and nodes[2] at a slot no longer in use, so the checks go through tree.Node().
    tree.RemoveNode(nodes[0], &heap, true);
    EXPECT_EQ(tree.nodeCount, 2);
    // Edge 2's node moved into slot 0, with its event and its tree links.
    ActiveEdgeNode* slot0 = tree.Node(0);
    EXPECT_EQ(slot0->edge, 2);
    EXPECT_EQ(shape.m_sweepInput[2].node, slot0);
    EXPECT_EQ(slot0->leftEvent->leftNode, tree.Node(1));
    EXPECT_EQ(tree.Node(1)->RightNode(), slot0);
    EXPECT_EQ(tree.Node(1)->LeftNode(), nullptr);
}

TEST(ShapeSweepTree, LocateOrdersByPositionAndDirection)
{
    Shape shape;
    VerticalEdges(shape, 1);
    // Edges from the middle of the vertical edge going down-right, down-left, straight down
    // along it, and one of zero length.
    int mid = shape.NewPoint(0, 5);
    int r = shape.NewPoint(3, 8);
    int l = shape.NewPoint(-3, 8);
    int d = shape.NewPoint(0, 9);
    int same = shape.NewPoint(0, 5);
    // VerticalEdges has already prepared the shape. The work data is switched off before the edges
    // are added and built anew by PrepareForSweep, so that it covers the added points and edges
    // too.
    shape.EnablePointWork(false);
    shape.EnableEdgeWork(false);
    shape.EnableSweepInput(false);
    shape.NewEdge(mid, r);
    shape.NewEdge(mid, l);
    shape.NewEdge(mid, d);
    shape.NewEdge(mid, same);
    PrepareForSweep(shape);
    ActiveEdgeTree tree(5);
    ActiveEdgeNode* vertical = tree.NewNode(&shape, 0, -1);
    CrossingEventHeap heap(4);
    tree.InsertFromRoot(vertical, &heap, &shape, 0, true, true);

    struct Case
    {
        int edge;
        int position;
        bool leftIsVertical;
    } cases[] = {{1, kRightEnd, true}, {2, kLeftEnd, false}, {3, kRightEnd, true}, {4, kAtNode, true}};
    for (const Case& c : cases)
    {
        ActiveEdgeNode* node = tree.NewNode(&shape, c.edge, -1);
        ActiveEdgeNode* left = nullptr;
        ActiveEdgeNode* right = nullptr;
        EXPECT_EQ(vertical->Locate(0, 5, node, true, left, right), c.position) << c.edge;
        EXPECT_EQ(left == vertical, c.leftIsVertical) << c.edge;
        // The node was never inserted, so lowering the count is enough to give its slot back for
        // the next case.
        tree.nodeCount--;
    }
    ActiveEdgeNode* left = nullptr;
    ActiveEdgeNode* right = nullptr;
    EXPECT_EQ(vertical->LocatePoint(1, 5, left, right), kRightEnd);
    EXPECT_EQ(vertical->LocatePoint(-1, 5, left, right), kLeftEnd);
    // A bare point has no direction to break the tie, so one lying on the edge is at the node.
    EXPECT_EQ(vertical->LocatePoint(0, 2, left, right), kAtNode);
}

}  // namespace shape_sweep_test
