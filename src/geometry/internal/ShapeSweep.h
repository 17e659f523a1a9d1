// The structures that carry a sweep through a Shape: the active-edge tree, holding the edges
// that the sweep line crosses ordered left to right, and the crossing event heap, holding
// the crossings predicted between neighbouring active edges, earliest first. Both are
// fixed-size pools sized once from the number of edges that can be active.
#pragma once

#include "geometry/internal/BalancedNode.h"

#include <memory>

class Shape;
class CrossingEventHeap;
struct CrossingEvent;

// Where a node goes in the active-edge tree: the balanced tree's insertion places.
enum InsertPosition : int
{
    kAtNode = 1,   // right after `left`
    kLeftEnd = 2,  // as the new leftmost node, before `right`
    kRightEnd = 3, // as the new rightmost node, after `left`
    kBetween = 4,  // between `left` and `right`
};

class ActiveEdgeNode : public BalancedNode
{
public:
    // Sets the fields for `edge` of `shape`, no events, direction from the edge's end indices.
    void Init(Shape* shape, int edge, int startPoint);
    // A reset node: no shape, edge -1, start point -1, no events, direction true.
    void Reset();

    ActiveEdgeNode* LeftNode() const { return static_cast<ActiveEdgeNode*>(m_pLeftNeighbour); }
    ActiveEdgeNode* RightNode() const { return static_cast<ActiveEdgeNode*>(m_pRightNeighbour); }

    // The edge's grid vector oriented from its earlier to its later point.
    void SweepDirection(double& gx, double& gy) const;
    // The edge's exact vector oriented from its earlier to its later point.
    void ExactDirection(double& dx, double& dy) const;
    // Grid position of the edge's start point.
    void BasePoint(double& x, double& y) const;

    // Insertion position for a node whose piece starts at (x, y), walking down from here.
    int Locate(double x, double y, const ActiveEdgeNode* newNode, bool sweepFlag,
               ActiveEdgeNode*& left, ActiveEdgeNode*& right);
    // The same for a bare point.
    int LocatePoint(double x, double y, ActiveEdgeNode*& left, ActiveEdgeNode*& right);

    // Moves the node into `target` and repoints every reference to it.
    void MoveTo(ActiveEdgeNode* target);
    // Exchanges shape, edge, start point and direction with the right neighbour.
    void SwapWithRight();
    // Removes the queued events: both (which 0), the left one (1) or the right one (2).
    void DropEvents(CrossingEventHeap* heap, int which = 0);

    // Crossing of the edges of `left` and `right` (left before right on the sweep line).
    static bool FindCrossing(const ActiveEdgeNode* left, const ActiveEdgeNode* right, double& x,
                             double& y, double& tLeft, double& tRight);

    CrossingEvent* leftEvent = nullptr;  // the crossing with the left neighbour
    CrossingEvent* rightEvent = nullptr; // the crossing with the right neighbour
    Shape* shape = nullptr;              // the source shape that owns the edge
    int edge = -1;
    bool direction = true; // the edge's start index is smaller than its end index
    int startPoint = -1;   // the result point at which the node's current piece begins
};

class ActiveEdgeTree
{
public:
    explicit ActiveEdgeTree(int capacity);
    ~ActiveEdgeTree();
    ActiveEdgeTree(const ActiveEdgeTree&) = delete;
    ActiveEdgeTree& operator=(const ActiveEdgeTree&) = delete;

    // The next pool node, initialised; null when the pool is full.
    ActiveEdgeNode* NewNode(Shape* shape, int edge, int startPoint);
    // Removes both events and the node, then keeps the pool dense; answers the tree result.
    int RemoveNode(ActiveEdgeNode* node, CrossingEventHeap* heap, bool rebalance);
    // Locates the result point's position from the root and inserts the node there.
    int InsertFromRoot(ActiveEdgeNode* node, CrossingEventHeap* heap, Shape* result, int point,
                       bool rebalance, bool sweepFlag);
    // Inserts the node next to `reference`, whose edge shares the source point `point` of
    // `shape` with the node's edge.
    int InsertBeside(ActiveEdgeNode* node, CrossingEventHeap* heap, Shape* shape,
                     ActiveEdgeNode* reference, int point, bool rebalance, bool sweepFlag);

    ActiveEdgeNode* Root() const { return static_cast<ActiveEdgeNode*>(root); }
    ActiveEdgeNode* Node(int i) { return &nodes[static_cast<size_t>(i)]; }

    int nodeCount = 0;
    int nodeCapacity = 0;
    std::unique_ptr<ActiveEdgeNode[]> nodes;
    BalancedNode* root = nullptr;

private:
    int Insert(ActiveEdgeNode* node, CrossingEventHeap* heap, int position, ActiveEdgeNode* left,
               ActiveEdgeNode* right, bool rebalance);
};

struct CrossingEvent
{
    // Clears both node links and lowers the pending counts.
    void Detach();

    ActiveEdgeNode* leftNode = nullptr;
    ActiveEdgeNode* rightNode = nullptr;
    double x = 0.0; // the crossing point
    double y = 0.0;
    double tLeft = 0.0; // parameter along the left and the right node's edge
    double tRight = 0.0;
    int heapPosition = -1; // -1 when not queued
};

class CrossingEventHeap
{
public:
    explicit CrossingEventHeap(int capacity);
    ~CrossingEventHeap();
    CrossingEventHeap(const CrossingEventHeap&) = delete;
    CrossingEventHeap& operator=(const CrossingEventHeap&) = delete;

    // Queues a crossing; null when the heap is full (nothing changes then).
    CrossingEvent* Push(ActiveEdgeNode* left, ActiveEdgeNode* right, double x, double y,
                        double tLeft, double tRight);
    void Remove(CrossingEvent* event);
    bool Peek(ActiveEdgeNode*& left, ActiveEdgeNode*& right, double& x, double& y, double& tLeft,
              double& tRight) const;
    bool Pop(ActiveEdgeNode*& left, ActiveEdgeNode*& right, double& x, double& y, double& tLeft,
             double& tRight);
    bool IsEmpty() const { return eventCount <= 0; }

    int eventCount = 0;
    int eventCapacity = 0;
    std::unique_ptr<int[]> order;            // heap position -> event record index
    std::unique_ptr<CrossingEvent[]> events; // dense records

private:
    // Event a comes strictly before event b.
    bool Before(int a, int b) const;
    void SiftUp(int position);
    void SiftDown(int position);
    void Place(int position, int record);
};
