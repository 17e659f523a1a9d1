// The active-edge tree and the crossing event heap of the sweeps.
#include "geometry/internal/ShapeSweep.h"

#include "geometry/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Bound on the raw cross product in Locate, below which a point counts as lying on an edge's line.
// The product is not divided by the length of the direction vector, so the distance this stands
// for shrinks as that vector gets longer.
constexpr double kLocateEpsilon = 1e-6;

// Neither the index nor the kHasPointWork flag is checked here, so a caller must know that the
// shape's point work data exists and that the point is in range.
PointWork& WorkOf(Shape* shape, int point)
{
    return shape->m_pointWork[static_cast<size_t>(point)];
}

// The later end (the larger index) of an edge, whose pending count an event raises.
int LaterEnd(const Shape* shape, int edge)
{
    // An edge stored against the sweep gives the same answer as one stored along it: start 7, end
    // 3 and start 3, end 7 both yield 7. Push and Detach both go through this, which keeps their
    // counts on the same point.
    const ShapeEdge& e = shape->Edge(edge);
    return std::max(e.start, e.end);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Nodes

void ActiveEdgeNode::Init(Shape* aShape, int anEdge, int aStartPoint)
{
    shape = aShape;
    edge = anEdge;
    startPoint = aStartPoint;
    leftEvent = nullptr;
    rightEvent = nullptr;
    direction = true;
    // A node without an edge keeps direction true. With an edge, direction says whether the stored
    // start is the earlier end. The tree links are not touched here, which is why NewNode and
    // RemoveNode call Clear as well.
    if (shape != nullptr && edge >= 0)
    {
        const ShapeEdge& e = shape->Edge(edge);
        direction = e.start < e.end;
    }
}

void ActiveEdgeNode::Reset()
{
    Init(nullptr, -1, -1);
}

// Yields the edge's grid direction turned to run from the smaller point index to the larger,
// whichever way the edge is stored. The side tests in Locate and FindCrossing depend on this
// common orientation: without it the sign for "left" would flip from edge to edge.
void ActiveEdgeNode::SweepDirection(double& gx, double& gy) const
{
    const EdgeWork& w = shape->m_edgeWork[static_cast<size_t>(edge)];
    const ShapeEdge& e = shape->Edge(edge);
    gx = w.gridDx;
    gy = w.gridDy;
    if (e.start > e.end)
    {
        gx = -gx;
        gy = -gy;
    }
}

// Same orientation rule as SweepDirection, but taken from the edge's own dx and dy instead of the
// grid values. InsertBeside orders edges around a point with it.
void ActiveEdgeNode::ExactDirection(double& dx, double& dy) const
{
    const ShapeEdge& e = shape->Edge(edge);
    dx = e.dx;
    dy = e.dy;
    if (e.start > e.end)
    {
        dx = -dx;
        dy = -dy;
    }
}

// Returns the stored start, which may be the later end. That is enough for the side test, since
// any point on the edge's line gives the same cross product.
void ActiveEdgeNode::BasePoint(double& x, double& y) const
{
    const PointWork& w = WorkOf(shape, shape->Edge(edge).start);
    x = w.gridX;
    y = w.gridY;
}

// Walks down from this node to the gap where the point belongs and reports the neighbours on both
// sides. The search covers only the subtree below the starting node, so callers start at the root.
// The result is kLeftEnd when left is null, kRightEnd when right is null, kBetween for an inner
// gap and kAtNode when the point cannot be told apart from an edge.
int ActiveEdgeNode::Locate(double x, double y, const ActiveEdgeNode* newNode, bool sweepFlag,
                           ActiveEdgeNode*& left, ActiveEdgeNode*& right)
{
    ActiveEdgeNode* node = this;
    for (;;)
    {
        double gx, gy, bx, by;
        node->SweepDirection(gx, gy);
        node->BasePoint(bx, by);
        // Positive means the point is to the right of the edge, negative to the left, with y
        // growing along the sweep. For an edge through (0,0) with direction (0,1), the point (3,5)
        // gives 3*1 - 5*0 = 3, so the walk goes right.
        double m = (x - bx) * gy - (y - by) * gx;
        if (std::fabs(m) < kLocateEpsilon)
        {
            if (newNode == nullptr)
            {
                left = node;
                right = node->RightNode();
                return kAtNode;
            }
            // On the edge's line: the new edge's direction decides, the way a point a little
            // way along it (down for a downward sweep, up for an upward one) would.
            double g2x, g2y;
            newNode->SweepDirection(g2x, g2y);
            // The two sweep flags give opposite signs because the new edge leaves the point on
            // opposite sides. With this edge at (0,1) and the new one at (1,1), a downward sweep
            // gets 1*1 - 0*1 = 1 and goes right, while an upward one gets -1 and goes left. If the
            // edges are parallel, the dot product breaks the tie, and a positive one sends the new
            // edge right.
            m = sweepFlag ? gy * g2x - gx * g2y : gx * g2y - gy * g2x;
            if (m == 0.0)
                m = gx * g2x + gy * g2y;
            if (m == 0.0)
            {
                left = node;
                right = node->RightNode();
                return kAtNode;
            }
        }
        if (m < 0.0)
        {
            if (node->m_pLeftChild != nullptr)
            {
                node = static_cast<ActiveEdgeNode*>(node->m_pLeftChild);
                continue;
            }
            // With no left child, the gap lies directly between this node and its predecessor, so
            // the neighbour comes from the ordered links rather than from the path walked.
            left = node->LeftNode();
            right = node;
            return left != nullptr ? kBetween : kLeftEnd;
        }
        if (node->m_pRightChild != nullptr)
        {
            node = static_cast<ActiveEdgeNode*>(node->m_pRightChild);
            continue;
        }
        left = node;
        right = node->RightNode();
        return right != nullptr ? kBetween : kRightEnd;
    }
}

int ActiveEdgeNode::LocatePoint(double x, double y, ActiveEdgeNode*& left, ActiveEdgeNode*& right)
{
    return Locate(x, y, nullptr, true, left, right);
}

// Transfers this node's place, edge and events to another record, then redirects what pointed
// here. Any other pointer a caller holds to this node must be fetched again afterwards.
void ActiveEdgeNode::MoveTo(ActiveEdgeNode* target)
{
    if (target == nullptr || target == this)
        return;
    Relocate(target);
    target->leftEvent = leftEvent;
    target->rightEvent = rightEvent;
    target->shape = shape;
    target->edge = edge;
    target->direction = direction;
    target->startPoint = startPoint;
    if (shape != nullptr && edge >= 0)
    {
        size_t i = static_cast<size_t>(edge);
        // The shape's entry is changed only if it still names this node, so an entry already
        // pointing to another node is left alone.
        if (shape->HasFlags(kHasSweepInput) && shape->m_sweepInput[i].node == this)
            shape->m_sweepInput[i].node = target;
        if (shape->HasFlags(kHasRasterWork) && shape->m_rasterWork[i].node == this)
            shape->m_rasterWork[i].node = target;
    }
    // Events hold raw node pointers, so both must follow the move; otherwise a later Detach would
    // work on the old record. This node is the right partner of its left event and the left
    // partner of its right event.
    if (leftEvent != nullptr)
        leftEvent->rightNode = target;
    if (rightEvent != nullptr)
        rightEvent->leftNode = target;
}

// Exchanges the edges held by two neighbours and leaves tree links and event pointers with the
// nodes, so no rebalancing is needed. Events on the outer sides should be dropped first: Detach
// lowers the pending count of whichever edge the node holds at that moment, which after the swap
// is a different one from the edge Push counted.
void ActiveEdgeNode::SwapWithRight()
{
    ActiveEdgeNode* right = RightNode();
    if (right == nullptr)
        return;
    std::swap(shape, right->shape);
    std::swap(edge, right->edge);
    std::swap(startPoint, right->startPoint);
    std::swap(direction, right->direction);
    for (ActiveEdgeNode* node : {this, right})
    {
        if (node->shape == nullptr || node->edge < 0)
            continue;
        size_t i = static_cast<size_t>(node->edge);
        if (node->shape->HasFlags(kHasSweepInput))
            node->shape->m_sweepInput[i].node = node;
        if (node->shape->HasFlags(kHasRasterWork))
            node->shape->m_rasterWork[i].node = node;
    }
}

// which selects the side: 0 drops both events, 1 the left one, 2 the right one. rightEvent must be
// read after the first removal, because Remove may shift the other event's record and rewrite this
// pointer.
void ActiveEdgeNode::DropEvents(CrossingEventHeap* heap, int which)
{
    if (heap == nullptr)
        return;
    if ((which == 0 || which == 1) && leftEvent != nullptr)
        heap->Remove(leftEvent);
    if ((which == 0 || which == 2) && rightEvent != nullptr)
        heap->Remove(rightEvent);
}

// Expects L to be the left and R the right neighbour. On success it gives the crossing and its
// parameter on each edge, measured from stored start to stored end, not in sweep order. The
// outputs mean something only when it returns true, since a rejected case may already have written
// one of them.
bool ActiveEdgeNode::FindCrossing(const ActiveEdgeNode* L, const ActiveEdgeNode* R, double& x,
                                  double& y, double& tLeft, double& tRight)
{
    Shape* sL = L->shape;
    Shape* sR = R->shape;
    const ShapeEdge& eL = sL->Edge(L->edge);
    const ShapeEdge& eR = sR->Edge(R->edge);
    const PointWork& lsW = WorkOf(sL, eL.start);
    const PointWork& leW = WorkOf(sL, eL.end);
    const PointWork& rsW = WorkOf(sR, eR.start);
    const PointWork& reW = WorkOf(sR, eR.end);
    double lsx = lsW.gridX, lsy = lsW.gridY, lex = leW.gridX, ley = leW.gridY;
    double rsx = rsW.gridX, rsy = rsW.gridY, rex = reW.gridX, rey = reW.gridY;

    // 1. x ranges and convergence.
    if (std::max(lsx, lex) < std::min(rsx, rex) || std::max(rsx, rex) < std::min(lsx, lex))
        return false;
    double vLx, vLy, vRx, vRy;
    L->SweepDirection(vLx, vLy);
    R->SweepDirection(vRx, vRy);
    // A positive cross product means the left edge heads towards the right one. L at (1,1) and R
    // at (-1,1) give 1*1 - 1*(-1) = 2, so they converge. Parallel edges give 0 and are rejected
    // along with diverging ones.
    if (vLx * vRy - vLy * vRx <= 0.0)
        return false;

    int upperL = std::min(eL.start, eL.end);
    int lowerL = std::max(eL.start, eL.end);
    int upperR = std::min(eR.start, eR.end);
    int lowerR = std::max(eR.start, eR.end);
    // Ends are compared by grid position: distinct points at one position, of one shape or of
    // two, are the same point to the sweep.
    auto samePosition = [](const Shape* s1, int p1, const Shape* s2, int p2) {
        if (s1 == s2 && p1 == p2)
            return true;
        const PointWork& w1 = s1->m_pointWork[static_cast<size_t>(p1)];
        const PointWork& w2 = s2->m_pointWork[static_cast<size_t>(p2)];
        return w1.gridX == w2.gridX && w1.gridY == w2.gridY;
    };
    // 2. A shared upper point: the two are out of order right there.
    if (samePosition(sL, upperL, sR, upperR))
    {
        // Edges that share both ends cover the same segment, so there is no order to correct.
        if (samePosition(sL, lowerL, sR, lowerR))
            return false;
        const PointWork& w = WorkOf(sL, upperL);
        x = w.gridX;
        y = w.gridY;
        // -1 lies outside the range 0 to 1 and marks an event at the shared upper point, where no
        // edge has to be cut.
        tLeft = -1.0;
        tRight = -1.0;
        return true;
    }
    // 3. A shared lower point.
    if (samePosition(sL, lowerL, sR, lowerR))
        return false;

    // 4. Side values against the other edge's line.
    auto side = [](double px, double py, double ox, double oy, double vx, double vy) {
        return (px - ox) * vy - (py - oy) * vx;
    };
    // The signs are arranged so that a positive value means the end is on its expected side: a and
    // b for L's ends left of R's line, c and e for R's ends right of L's line. Ends exactly on the
    // line give 0 and therefore never count as opposite.
    double a = -side(lsx, lsy, rsx, rsy, vRx, vRy);
    double b = -side(lex, ley, rsx, rsy, vRx, vRy);
    double c = side(rsx, rsy, lsx, lsy, vLx, vLy);
    double e = side(rex, rey, lsx, lsy, vLx, vLy);
    bool lOpposite = (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0);
    bool rOpposite = (c < 0.0 && e > 0.0) || (c > 0.0 && e < 0.0);
    bool lForward = eL.start < eL.end;
    bool rForward = eR.start < eR.end;

    if (lOpposite && rOpposite)
    {
        // Linear interpolation between the signed values. With a = 2 and b = -6, tLeft is 2 / 8 =
        // 0.25, a quarter of the way from L's start. The divisor cannot be 0 because the two signs
        // differ.
        tLeft = a / (a - b);
        tRight = c / (c - e);
        const EdgeWork& wL = sL->m_edgeWork[static_cast<size_t>(L->edge)];
        const EdgeWork& wR = sR->m_edgeWork[static_cast<size_t>(R->edge)];
        // Both parameters describe the same crossing, but the position is computed along one edge
        // only, the one with the smaller stored sine; a tie takes L.
        if (wL.sine <= wR.sine)
        {
            x = lsx + (lex - lsx) * tLeft;
            y = lsy + (ley - lsy) * tLeft;
        }
        else
        {
            x = rsx + (rex - rsx) * tRight;
            y = rsy + (rey - rsy) * tRight;
        }
        return true;
    }
    if (lOpposite)
    {
        // The crossing is at an end of R.
        tLeft = a / (a - b);
        // An end of R lying exactly on L's line is accepted only if it is R's upper end. If the
        // lower end is the one on the line, at stays -1 and no crossing is reported.
        bool startIsUpper = eR.start == upperR;
        int at = -1; // 0 start, 1 end
        if (c == 0.0 && startIsUpper)
            at = 0;
        else if (e == 0.0 && !startIsUpper)
            at = 1;
        else if (c != 0.0 && e != 0.0 && ((c > 0.0) == (e > 0.0)))
        {
            int nearer = std::fabs(c) < std::fabs(e) ? 0 : 1;
            bool nearerIsUpper = nearer == 0 ? startIsUpper : !startIsUpper;
            if (nearerIsUpper && ((c > 0.0 && lForward) || (c < 0.0 && !lForward)))
                at = nearer;
        }
        if (at < 0)
            return false;
        x = at == 0 ? rsx : rex;
        y = at == 0 ? rsy : rey;
        // The crossing takes the end's own grid position, so R's parameter is exactly 0 or 1 and
        // carries no rounding.
        tRight = at == 0 ? 0.0 : 1.0;
        return true;
    }
    if (rOpposite)
    {
        // The crossing is at an end of L.
        tRight = c / (c - e);
        // Mirror of the branch above with the roles exchanged: R is cut at tRight, and L takes
        // part through one of its ends.
        bool startIsUpper = eL.start == upperL;
        int at = -1;
        if (a == 0.0 && startIsUpper)
            at = 0;
        else if (b == 0.0 && !startIsUpper)
            at = 1;
        else if (a != 0.0 && b != 0.0 && ((a > 0.0) == (b > 0.0)))
        {
            int nearer = std::fabs(a) < std::fabs(b) ? 0 : 1;
            bool nearerIsUpper = nearer == 0 ? startIsUpper : !startIsUpper;
            if (nearerIsUpper && ((a > 0.0 && !rForward) || (a < 0.0 && rForward)))
                at = nearer;
        }
        if (at < 0)
            return false;
        x = at == 0 ? lsx : lex;
        y = at == 0 ? lsy : ley;
        tLeft = at == 0 ? 0.0 : 1.0;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Tree

ActiveEdgeTree::ActiveEdgeTree(int capacity)
    : nodeCapacity(std::max(capacity, 0)), nodes(new ActiveEdgeNode[static_cast<size_t>(std::max(capacity, 0))])
{
}

ActiveEdgeTree::~ActiveEdgeTree()
{
    // Clear every record first so that no node destructor touches a released neighbour.
    for (int i = 0; i < nodeCapacity; i++)
        nodes[static_cast<size_t>(i)].Clear();
}

// Takes the next slot of the packed node array, or returns null when the array is full. The node
// is not in the tree until one of the insert methods links it.
ActiveEdgeNode* ActiveEdgeTree::NewNode(Shape* shape, int edge, int startPoint)
{
    if (nodeCount >= nodeCapacity)
        return nullptr;
    ActiveEdgeNode* node = Node(nodeCount++);
    node->Clear();
    node->Init(shape, edge, startPoint);
    return node;
}

// Unlinks a node and keeps the used nodes packed at the front of the array by moving the last one
// into the freed slot. After the call the pointer passed in may hold a different edge, and a
// pointer to the former last node is stale; the shape's own node entries are updated by MoveTo.
int ActiveEdgeTree::RemoveNode(ActiveEdgeNode* node, CrossingEventHeap* heap, bool rebalance)
{
    if (node == nullptr)
        return kTreeOk;
    // Events go first, while the node still holds its edge, because Detach needs that edge to find
    // the pending count to lower.
    node->DropEvents(heap);
    int result = node->Remove(root, rebalance);
    node->leftEvent = nullptr;
    node->rightEvent = nullptr;
    ActiveEdgeNode* last = Node(nodeCount - 1);
    if (node != last)
    {
        // Read after the removal, which may itself have chosen a new root. If that root is the
        // last node, the root pointer must follow it to its new slot.
        bool lastWasRoot = root == last;
        last->MoveTo(node);
        if (lastWasRoot)
            root = node;
    }
    last->Clear();
    last->Reset();
    nodeCount--;
    if (nodeCount == 0)
        root = nullptr;
    return result;
}

int ActiveEdgeTree::Insert(ActiveEdgeNode* node, CrossingEventHeap* heap, int position,
                           ActiveEdgeNode* left, ActiveEdgeNode* right, bool rebalance)
{
    // Only these two positions split a pair of neighbours, and an event between them no longer
    // concerns adjacent edges. When both pointers name the same event, the first removal clears
    // the second, so it is not removed twice. heap must not be null if either neighbour holds such
    // an event.
    if (position == kBetween || position == kAtNode)
    {
        if (right != nullptr && right->leftEvent != nullptr)
            heap->Remove(right->leftEvent);
        if (left != nullptr && left->rightEvent != nullptr)
            heap->Remove(left->rightEvent);
    }
    return node->Insert(root, position, left, right, rebalance);
}

int ActiveEdgeTree::InsertFromRoot(ActiveEdgeNode* node, CrossingEventHeap* heap, Shape* result,
                                   int point, bool rebalance, bool sweepFlag)
{
    // An empty tree has nothing to search, so the node goes in without neighbours.
    if (root == nullptr)
        return node->Insert(root, kAtNode, nullptr, nullptr, rebalance);
    double x = result->Point(point).x;
    double y = result->Point(point).y;
    // Locate compares against grid positions, so the point's grid position is used whenever the
    // shape has one.
    if (result->HasFlags(kHasPointWork))
    {
        x = result->m_pointWork[static_cast<size_t>(point)].gridX;
        y = result->m_pointWork[static_cast<size_t>(point)].gridY;
    }
    ActiveEdgeNode* left = nullptr;
    ActiveEdgeNode* right = nullptr;
    int position = Root()->Locate(x, y, node, sweepFlag, left, right);
    return Insert(node, heap, position, left, right, rebalance);
}

// Finds the place by walking outwards from a known edge at the point instead of searching from the
// root. Edges that do not touch the point end the walk, so only the fan of edges meeting there is
// put in angular order. Without a reference it falls back to the root search.
int ActiveEdgeTree::InsertBeside(ActiveEdgeNode* node, CrossingEventHeap* heap, Shape* shape,
                                 ActiveEdgeNode* reference, int point, bool rebalance,
                                 bool sweepFlag)
{
    if (reference == nullptr)
        return InsertFromRoot(node, heap, shape, point, rebalance, sweepFlag);
    double nx, ny, rx, ry;
    node->ExactDirection(nx, ny);
    // In an upward sweep the new edge leaves the point against its sweep direction, so the vector
    // is reversed before comparing.
    if (!sweepFlag)
    {
        nx = -nx;
        ny = -ny;
    }
    reference->ExactDirection(rx, ry);
    const PointWork& pw = WorkOf(shape, point);
    auto touches = [shape, point, &pw](const ActiveEdgeNode* other) {
        const ShapeEdge& e = other->shape->Edge(other->edge);
        if (other->shape == shape && (e.start == point || e.end == point))
            return true;
        // Distinct points at one grid position count as the same point, in either shape.
        const PointWork& s = WorkOf(other->shape, e.start);
        const PointWork& t = WorkOf(other->shape, e.end);
        return (s.gridX == pw.gridX && s.gridY == pw.gridY) ||
               (t.gridX == pw.gridX && t.gridY == pw.gridY);
    };
    auto crossWith = [nx, ny](const ActiveEdgeNode* other) {
        double ox, oy;
        other->ExactDirection(ox, oy);
        return ox * ny - oy * nx;
    };
    // Positive puts the new edge left of the reference, negative right. For a reference of (0,1)
    // and a new edge of (1,1), d is 0*1 - 1*1 = -1, so the walk goes right.
    double d = rx * ny - ry * nx;
    ActiveEdgeNode* left;
    ActiveEdgeNode* right;
    if (d == 0.0)
    {
        left = reference;
        right = reference->RightNode();
    }
    else if (d > 0.0)
    {
        right = reference;
        left = reference->LeftNode();
        // Steps on only while the new edge is strictly left of the neighbour. The walk to the
        // right also passes parallel edges, so in both walks a parallel neighbour ends up left of
        // the new edge.
        while (left != nullptr && touches(left) && crossWith(left) > 0.0)
        {
            right = left;
            left = left->LeftNode();
        }
    }
    else
    {
        left = reference;
        right = reference->RightNode();
        while (right != nullptr && touches(right) && !(crossWith(right) > 0.0))
        {
            left = right;
            right = right->RightNode();
        }
    }
    int position = left != nullptr && right != nullptr ? kBetween
                   : left != nullptr                  ? kRightEnd
                                                      : kLeftEnd;
    return Insert(node, heap, position, left, right, rebalance);
}

// ---------------------------------------------------------------------------------------------
// Events

void CrossingEvent::Detach()
{
    if (leftNode != nullptr)
    {
        if (leftNode->rightEvent == this)
            leftNode->rightEvent = nullptr;
        if (leftNode->shape != nullptr && leftNode->shape->HasFlags(kHasPointWork))
            WorkOf(leftNode->shape, LaterEnd(leftNode->shape, leftNode->edge)).pending--;
    }
    if (rightNode != nullptr)
    {
        if (rightNode->leftEvent == this)
            rightNode->leftEvent = nullptr;
        if (rightNode->shape != nullptr && rightNode->shape->HasFlags(kHasPointWork))
            WorkOf(rightNode->shape, LaterEnd(rightNode->shape, rightNode->edge)).pending--;
    }
    leftNode = nullptr;
    rightNode = nullptr;
}

CrossingEventHeap::CrossingEventHeap(int capacity)
    : eventCapacity(std::max(capacity, 0)),
      order(new int[static_cast<size_t>(std::max(capacity, 0))]),
      events(new CrossingEvent[static_cast<size_t>(std::max(capacity, 0))])
{
}

CrossingEventHeap::~CrossingEventHeap() = default;

// Orders events by y, then by x, so the top of the heap is the next one the sweep meets: (x 5, y
// 2) comes before (x 7, y 2), and both before any event at y 3.
bool CrossingEventHeap::Before(int a, int b) const
{
    const CrossingEvent& ea = events[static_cast<size_t>(a)];
    const CrossingEvent& eb = events[static_cast<size_t>(b)];
    return ea.y < eb.y || (ea.y == eb.y && ea.x < eb.x);
}

// Keeps the two index tables inverse to each other: order maps a heap position to a record,
// heapPosition maps back. Heap moves go through here so that Remove can find an event without
// searching.
void CrossingEventHeap::Place(int position, int record)
{
    order[static_cast<size_t>(position)] = record;
    events[static_cast<size_t>(record)].heapPosition = position;
}

void CrossingEventHeap::SiftUp(int position)
{
    while (position > 0)
    {
        int parent = (position - 1) / 2;
        int here = order[static_cast<size_t>(position)];
        int above = order[static_cast<size_t>(parent)];
        if (!Before(here, above))
            break;
        Place(parent, here);
        Place(position, above);
        position = parent;
    }
}

void CrossingEventHeap::SiftDown(int position)
{
    for (;;)
    {
        int c1 = 2 * position + 1;
        int c2 = 2 * position + 2;
        if (c1 >= eventCount)
            break;
        int child = c1;
        // The earlier child has to move up; lifting the later one would place it above its sibling
        // and break the order.
        if (c2 < eventCount &&
            Before(order[static_cast<size_t>(c2)], order[static_cast<size_t>(c1)]))
            child = c2;
        int here = order[static_cast<size_t>(position)];
        int below = order[static_cast<size_t>(child)];
        if (!Before(below, here))
            break;
        Place(position, below);
        Place(child, here);
        position = child;
    }
}

CrossingEvent* CrossingEventHeap::Push(ActiveEdgeNode* left, ActiveEdgeNode* right, double x,
                                       double y, double tLeft, double tRight)
{
    // A full heap refuses before anything is changed, so the events the two nodes already have
    // survive a failed push.
    if (eventCount >= eventCapacity || left == nullptr || right == nullptr)
        return nullptr;
    // A node takes part in at most one event on each side.
    if (left->rightEvent != nullptr)
        Remove(left->rightEvent);
    if (right->leftEvent != nullptr)
        Remove(right->leftEvent);
    // Read only after the removals above, which may have lowered the count. The returned pointer
    // stays good only until a later Remove, which can move records to keep them packed.
    int record = eventCount;
    CrossingEvent& event = events[static_cast<size_t>(record)];
    event.leftNode = left;
    event.rightNode = right;
    event.x = x;
    event.y = y;
    event.tLeft = tLeft;
    event.tRight = tRight;
    left->rightEvent = &event;
    right->leftEvent = &event;
    if (left->shape->HasFlags(kHasPointWork))
        WorkOf(left->shape, LaterEnd(left->shape, left->edge)).pending++;
    if (right->shape->HasFlags(kHasPointWork))
        WorkOf(right->shape, LaterEnd(right->shape, right->edge)).pending++;
    eventCount++;
    // Records and heap positions are both packed from 0, so the new event takes the same index in
    // each before it is sifted up.
    Place(record, record);
    SiftUp(record);
    return &event;
}

// Closes two separate gaps, one in the record array and one in the heap order. With four events,
// removing record 1 at heap position 0 copies record 3 into slot 1, then moves whatever sits at
// heap position 3 to position 0 and sifts it.
void CrossingEventHeap::Remove(CrossingEvent* event)
{
    if (event == nullptr || event->heapPosition < 0 || eventCount <= 0)
        return;
    int record = static_cast<int>(event - events.get());
    int position = event->heapPosition;
    event->Detach();
    event->heapPosition = -1;
    if (eventCount == 1)
    {
        eventCount = 0;
        return;
    }
    int lastRecord = eventCount - 1;
    int lastPosition = eventCount - 1;
    // The last record moves into the freed record slot.
    if (record != lastRecord)
    {
        CrossingEvent& moved = events[static_cast<size_t>(record)];
        moved = events[static_cast<size_t>(lastRecord)];
        if (moved.leftNode != nullptr)
            moved.leftNode->rightEvent = &moved;
        if (moved.rightNode != nullptr)
            moved.rightNode->leftEvent = &moved;
        // The order entry must be renamed before the heap gap is closed, since the entry read at
        // the last position may be this very record under its old index.
        order[static_cast<size_t>(moved.heapPosition)] = record;
        events[static_cast<size_t>(lastRecord)].heapPosition = -1;
    }
    // The last heap position moves into the freed position.
    eventCount--;
    if (position != lastPosition)
    {
        int moved = order[static_cast<size_t>(lastPosition)];
        Place(position, moved);
        // The moved event comes from another branch and may be earlier than its new parent or
        // later than its new children. At most one of the two sifts moves it, and the second
        // starts from wherever the first left it.
        SiftUp(position);
        SiftDown(events[static_cast<size_t>(moved)].heapPosition);
    }
}

bool CrossingEventHeap::Peek(ActiveEdgeNode*& left, ActiveEdgeNode*& right, double& x, double& y,
                             double& tLeft, double& tRight) const
{
    if (eventCount <= 0)
        return false;
    const CrossingEvent& top = events[static_cast<size_t>(order[0])];
    left = top.leftNode;
    right = top.rightNode;
    x = top.x;
    y = top.y;
    tLeft = top.tLeft;
    tRight = top.tRight;
    return true;
}

// The values are copied out by Peek before the removal, because Remove clears the node links and
// may overwrite the record. Afterwards the two nodes no longer refer to the event and its pending
// counts are taken back.
bool CrossingEventHeap::Pop(ActiveEdgeNode*& left, ActiveEdgeNode*& right, double& x, double& y,
                            double& tLeft, double& tRight)
{
    if (!Peek(left, right, x, y, tLeft, tRight))
        return false;
    Remove(&events[static_cast<size_t>(order[0])]);
    return true;
}
