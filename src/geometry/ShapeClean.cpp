// The sweep-line clean-up of a raw shape under a fill rule, and the sweep it shares with the
// boolean operations: crossings become points, coincident points and duplicate edges merge,
// every point lands on the 1/32 grid and every edge gets the windings of its two sides.
#include "geometry/Shape.h"

#include "foundation/CDV_NumberText.h"
#include "geometry/internal/ShapeSpareArrays.h"
#include "geometry/internal/ShapeSweep.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

// State of one running sweep, kept by the result shape.
struct ShapeSweepRow
{
    Shape* first = nullptr;
    Shape* second = nullptr; // the second source of a boolean, null for a clean-up
    bool reverseSecond = false; // subtraction and exclusion turn the second source's edges
    double rowY = 0.0;
    int rowStart = 0; // first result point of the current row
    int rowEnd = 0;   // one past its last point, while the row is finished
    Shape* chainShape = nullptr; // edges touched in the current row
    int chainEdge = -1;
    // The source points taken together: every point at one grid position, the second
    // source's first.
    std::vector<std::pair<Shape*, int>> group;
    std::vector<std::pair<Shape*, int>> upper;
    std::vector<std::pair<Shape*, int>> lower;
};

namespace {

constexpr double kGridStep = 1.0 / 32.0;
// Half the side of the square around a result point that an edge must cut to pass through the
// point: a little more than half a grid step, so that edges grazing the square are caught too.
constexpr double kOnEdgeHalfSide = 0.501 / 32.0;
// Sweeps of at least this many source edges give a piece that retraces an edge already made to
// that edge (EmitEdgePiece). On large dense inputs most pieces are such copies (285,449 of the
// 468,600 pieces of a 100,000-vertex star's clean-up); on smaller ones they are a tenth or so,
// and putting the records back in their order afterwards moves every record, which costs more
// than the copies would: fusing in every sweep made the 10,000-vertex star's mitred outset at 1
// about 7 % slower (133 -> 143 ms), fusing from 20,000 edges on left it as it was and kept the
// 100,000-vertex outsets 12 to 13 % faster.
constexpr int kFuseRetracedFrom = 20000;

// The exact half step. An edge at 45 degrees through one grid point grazes the squares of its
// two neighbours in the row at their corners; the wider square catches both, and the pieces
// routed through them can cross the pieces of another edge in the same cell. With the exact
// square (whose sides lie on multiples of 1/64, so the side tests below are exact) a corner is
// not a cut.
constexpr double kExactHalfSide = 0.5 / 32.0;

SweepInput& InputOf(Shape* shape, int edge)
{
    return shape->m_sweepInput[static_cast<size_t>(edge)];
}

PointWork& WorkOf(Shape* shape, int point)
{
    return shape->m_pointWork[static_cast<size_t>(point)];
}

bool Touched(const ShapeSweepRow& row, Shape* shape, int edge)
{
    return InputOf(shape, edge).leftRound >= row.rowStart;
}

// Prepares a sweep source: grid positions, grid vectors, sweep input, then point order.
void PrepareSource(Shape* source)
{
    source->PrepareSweepSource();
    for (int i = 0; i < source->m_pointCount; i++)
    {
        PointWork& w = WorkOf(source, i);
        w.gridX = SnapToGrid(source->Point(i).x);
        w.gridY = SnapToGrid(source->Point(i).y);
        w.pending = 0;
        w.nextWaiting = -1;
    }
    for (int i = 0; i < source->m_edgeCount; i++)
    {
        const ShapeEdge& e = source->Edge(i);
        EdgeWork& w = source->m_edgeWork[static_cast<size_t>(i)];
        // An edge with a missing end counts as one whose ends snap together: it is skipped.
        bool attached = e.start >= 0 && e.end >= 0;
        w.gridDx = attached ? WorkOf(source, e.end).gridX - WorkOf(source, e.start).gridX : 0.0;
        w.gridDy = attached ? WorkOf(source, e.end).gridY - WorkOf(source, e.start).gridY : 0.0;
        w.squaredLength = w.gridDx * w.gridDx + w.gridDy * w.gridDy;
        w.length = std::sqrt(w.squaredLength);
        w.inverseSquaredLength = 1.0 / w.squaredLength;
        w.inverseLength = 1.0 / w.length;
        w.sine = w.gridDy / w.length;
        w.cosine = w.gridDx / w.length;
        if (w.sine < 0.0)
        {
            w.sine = -w.sine;
            w.cosine = -w.cosine;
        }
        SweepInput& in = InputOf(source, i);
        in.node = nullptr;
        in.firstWaiting = -1;
        in.startPoint = -1;
        in.endPoint = -1;
        in.leftRound = -1;
        in.rightRound = -1;
        in.nextShape = nullptr;
        in.nextEdge = -1;
        in.currentPoint = -1;
        in.doneTo = -1;
    }
    source->OrderPointsOnGrid();
}

int EdgeWeight(const Shape* shape, int edge)
{
    if (shape->HasFlags(kHasResultWork))
        return shape->m_resultWork[static_cast<size_t>(edge)].weight;
    return shape->HasFlags(kHasEdgeWork) ? shape->m_edgeWork[static_cast<size_t>(edge)].weight : 1;
}

// The stored weight of an edge, or null when the shape keeps none.
int* WeightSlot(Shape* shape, int edge)
{
    if (shape->HasFlags(kHasResultWork))
        return &shape->m_resultWork[static_cast<size_t>(edge)].weight;
    if (shape->HasFlags(kHasEdgeWork))
        return &shape->m_edgeWork[static_cast<size_t>(edge)].weight;
    return nullptr;
}

// The head of the list of points waiting on an edge of a sweep's result.
int& WaitingHead(Shape* shape, int edge)
{
    if (shape->HasFlags(kHasResultWork))
        return shape->m_resultWork[static_cast<size_t>(edge)].firstWaiting;
    return InputOf(shape, edge).firstWaiting;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Entry points

int Shape::BuildClean(Shape* source, int fillRule, bool negative)
{
    if (source == nullptr || source == this)
        return kShapeBadInput;
    Clear(0);
    if (source->m_pointCount < 2 || source->m_edgeCount < 2)
        return kShapeOk;
    if (!source->IsBalanced(true))
        return kShapeBadInput;
    return RunSweepWithFallback(source, nullptr, fillRule, negative, -1);
}

int Shape::RunSweepWithFallback(Shape* a, Shape* b, int rule, bool negative, int operation)
{
    m_bExactHotPixels = false;
    int result = RunSweep(a, b, rule, negative, operation);
    if (result != kShapeNotClosed)
        return result;
    // Pieces routed through grazed squares crossed each other, so the windings could not be
    // kept consistent: the sweep runs once more with exact squares. The sources are unchanged
    // apart from their point order, which the sweep sets again.
    m_bExactHotPixels = true;
    Clear(0);
    result = RunSweep(a, b, rule, negative, operation);
    m_bExactHotPixels = false;
    return result;
}

void Shape::PrepareSweepSource()
{
    EnablePointWork(true);
    EnableEdgeWork(true);
    EnableSweepInput(true);
}

void Shape::ReleaseSweepSource()
{
    EnablePointWork(false);
    EnableEdgeWork(false);
    EnableSweepInput(false);
}

void Shape::CreateSweepStructures(int capacity)
{
    if (HasFlags(kHasSweepStructures))
        return;
    m_activeEdges = std::make_unique<ActiveEdgeTree>(capacity);
    m_events = std::make_unique<CrossingEventHeap>(capacity);
    SetFlags(kHasSweepStructures);
}

void Shape::ReleaseSweepStructures()
{
    m_activeEdges.reset();
    m_events.reset();
    SetFlags(kHasSweepStructures, false);
}

// ---------------------------------------------------------------------------------------------
// The sweep

int Shape::RunSweep(Shape* a, Shape* b, int rule, bool negative, int operation)
{
    ShapeSweepRow row;
    row.first = a;
    row.second = b;
    row.reverseSecond = b != nullptr && (operation == kOpSubtract || operation == kOpExclude);

    PrepareSource(a);
    if (b != nullptr)
        PrepareSource(b);
    ReleaseSweepStructures();
    CreateSweepStructures(a->m_edgeCount + (b != nullptr ? b->m_edgeCount : 0));
    EnablePointWork(true);
    // The pieces keep only their weights and waiting points: they are many times the sources'
    // edges on a tangled input (an offset), and the sources' per-edge work would multiply that.
    EnableEdgeWork(false);
    EnableSweepInput(false);
    EnableResultWork(true);
    // The windings (sweep output) are needed only once the sweep is over: ComputeWindings makes
    // room for them then, so they do not grow with the result while it is built.
    EnableSweepOutput(false);
    EnableOrigins(a->HasFlags(kHasOrigins) && (b == nullptr || b->HasFlags(kHasOrigins)));
    // The result holds about as many points and edges as the sources: room for them is made
    // once, rather than by doubling every per-point and per-edge array again and again (each
    // time copying them into fresh memory).
    GrowPoints(a->m_pointCount + (b != nullptr ? b->m_pointCount : 0) + 1);
    GrowEdges(a->m_edgeCount + (b != nullptr ? b->m_edgeCount : 0) + 1);
    shape_spare::TakeSpare(m_changes);
    shape_spare::TakeSpare(m_retraced);
    m_retraced.clear();
    m_pieceCount = 0;
    m_bFuseRetraced = a->m_edgeCount + (b != nullptr ? b->m_edgeCount : 0) >= kFuseRetracedFrom;
    shape_spare::TakeSpare(m_crossings);
    shape_spare::TakeSpare(m_crossingHeads);
    m_changeCount = 0;
    m_crossingCount = 0;
    std::fill(m_crossingHeads.begin(), m_crossingHeads.end(), -1);

    double firstY = WorkOf(a, 0).gridY;
    if (b != nullptr)
        firstY = std::min(firstY, WorkOf(b, 0).gridY);
    row.rowY = firstY - 1.0;
    row.rowStart = 0;

    int nextA = 0;
    int nextB = 0;
    for (;;)
    {
        // The next grid position of either source; on equal positions b's points come first.
        bool haveA = nextA < a->m_pointCount;
        bool haveB = b != nullptr && nextB < b->m_pointCount;
        double px = 0.0, py = 0.0;
        if (haveA)
        {
            px = WorkOf(a, nextA).gridX;
            py = WorkOf(a, nextA).gridY;
        }
        if (haveB)
        {
            const PointWork& wb = WorkOf(b, nextB);
            if (!haveA || wb.gridY < py || (wb.gridY == py && wb.gridX <= px))
            {
                px = wb.gridX;
                py = wb.gridY;
            }
        }
        ActiveEdgeNode* left = nullptr;
        ActiveEdgeNode* right = nullptr;
        double ex = 0.0, ey = 0.0, tl = 0.0, tr = 0.0;
        bool haveEvent = m_events->Peek(left, right, ex, ey, tl, tr);
        if (!haveA && !haveB && !haveEvent)
            break;
        // The points at that position come before the next crossing unless one of them is the
        // later end of an edge whose crossing is still queued. Thousands of points can share a
        // position (copies of one outline): they are looked at only when their turn may have
        // come, and then only up to the first that waits.
        auto waits = [px, py](Shape* s, int from) {
            for (int i = from; i < s->m_pointCount; i++)
            {
                const PointWork& w = WorkOf(s, i);
                if (w.gridX != px || w.gridY != py)
                    return false;
                if (w.pending > 0)
                    return true;
            }
            return false;
        };
        bool takePoint = haveA || haveB;
        if (takePoint && haveEvent)
            takePoint = (py < ey || (py == ey && px <= ex)) && !(haveB && waits(b, nextB)) &&
                        !(haveA && waits(a, nextA));
        // Every source point at that position is taken at once, so that the edges ending
        // there leave the tree before the edges starting there enter it.
        row.group.clear();
        if (takePoint)
        {
            auto gather = [&row, px, py](Shape* s, int from) {
                for (int i = from; i < s->m_pointCount; i++)
                {
                    const PointWork& w = WorkOf(s, i);
                    if (w.gridX != px || w.gridY != py)
                        break;
                    row.group.emplace_back(s, i);
                }
            };
            if (haveB)
                gather(b, nextB);
            if (haveA)
                gather(a, nextA);
            bool anyEdge = false;
            for (const auto& member : row.group)
            {
                if (member.first == a)
                    nextA++;
                else
                    nextB++;
                anyEdge = anyEdge || member.first->Point(member.second).TotalDegree() > 0;
            }
            if (!anyEdge)
                continue;
            int resultPoint = NewSweepPoint(row, px, py);
            ProcessSourcePoint(row, resultPoint);
        }
        else
        {
            m_events->Pop(left, right, ex, ey, tl, tr);
            if (left == nullptr || right == nullptr)
                continue;
            int resultPoint = NewSweepPoint(row, SnapToGrid(ex), SnapToGrid(ey));
            ProcessCrossing(row, left, right, resultPoint);
        }
    }
    FinishRow(row);

    // After the sweep.
    shape_spare::Park(m_changes);
    m_changeCount = 0;
    shape_spare::Park(m_crossings);
    m_crossingCount = 0;
    shape_spare::Park(m_crossingHeads);
    // Neither the sweep's structures nor the sources' work arrays are read from here on: they
    // go before the windings need their room.
    ReleaseSweepStructures();
    a->ReleaseSweepSource();
    if (b != nullptr)
        b->ReleaseSweepSource();
    PutEdgesInMergeOrder();
    MergeDuplicateEdges();
    // The merge was the last to move points waiting on an edge.
    EnableSweepInput(false);
    for (int i = 0; i < m_pointCount; i++)
        Point(i).savedDegree = Point(i).TotalDegree();
    SetFlags(kEdgesUnsorted);
    // The winding at the start of every trace comes from a ray: the edge found left of a
    // point while the sweep ran can end in the point's own row, and its windings then
    // describe another face.
    ComputeWindings(true);
    ApplyWindingRule(rule, negative, operation);

    EnablePointWork(false);
    EnableEdgeWork(false);
    EnableResultWork(false);
    EnableSweepOutput(false);
    return FinishBuild();
}

int Shape::FinishBuild()
{
    if (IsBalanced(true))
    {
        m_kind = kShapeClean;
        return kShapeOk;
    }
    m_pointCount = 0;
    m_edgeCount = 0;
    return kShapeNotClosed;
}

// Creates a result point; a point below the current row first finishes that row.
int Shape::NewSweepPoint(ShapeSweepRow& row, double x, double y)
{
    if (y > row.rowY)
    {
        int merged = FinishRow(row);
        m_pointCount = merged;
        row.rowStart = merged;
        row.rowY = y;
        m_changeCount = 0;
        row.chainShape = nullptr;
        row.chainEdge = -1;
    }
    int point = NewPoint(x, y);
    PointWork& w = WorkOf(this, point);
    w.gridX = x;
    w.gridY = y;
    w.originalIndex = point;
    w.newIndex = point;
    return point;
}

void Shape::ProcessSourcePoint(ShapeSweepRow& row, int resultPoint)
{
    ActiveEdgeTree* tree = m_activeEdges.get();
    CrossingEventHeap* heap = m_events.get();
    if (row.group.empty())
        return;
    Shape* source = row.group.front().first;
    int point = row.group.front().second;

    // Upper edges end here (their other end comes earlier); lower edges start here.
    auto& upper = row.upper;
    auto& lower = row.lower;
    upper.clear();
    lower.clear();
    for (const auto& member : row.group)
    {
        Shape* s = member.first;
        int p = member.second;
        int edge = s->Point(p).firstEdge;
        int guard = 2 * s->m_edgeCount + 2;
        while (edge >= 0 && guard-- > 0)
        {
            const ShapeEdge& e = s->Edge(edge);
            int other = e.start == p ? e.end : e.start;
            int next = e.start == p ? e.nextAtStart : e.nextAtEnd;
            const EdgeWork& w = s->m_edgeWork[static_cast<size_t>(edge)];
            // Edges whose ends snap together give no result edge and never enter the tree.
            bool degenerate = w.gridDx == 0.0 && w.gridDy == 0.0;
            if (other >= 0 && other != p && !degenerate)
            {
                if (other < p)
                    upper.emplace_back(s, edge);
                else
                    lower.emplace_back(s, edge);
            }
            edge = next;
        }
    }
    std::pair<Shape*, int> lastUpper = upper.empty() ? std::pair<Shape*, int>(nullptr, -1) : upper.back();
    bool reuse = !lower.empty() && lastUpper.first != nullptr &&
                 InputOf(lastUpper.first, lastUpper.second).node != nullptr;

    // An active edge touches the position when one of its ends lies there.
    const double px = WorkOf(source, point).gridX;
    const double py = WorkOf(source, point).gridY;
    auto touchesPoint = [px, py](const ActiveEdgeNode* node) {
        const ShapeEdge& e = node->shape->Edge(node->edge);
        const PointWork& s = WorkOf(node->shape, e.start);
        const PointWork& t = WorkOf(node->shape, e.end);
        return (s.gridX == px && s.gridY == py) || (t.gridX == px && t.gridY == py);
    };

    for (const auto& u : upper)
    {
        if (reuse && u == lastUpper)
            continue;
        ActiveEdgeNode* node = InputOf(u.first, u.second).node;
        if (node == nullptr)
            continue;
        ActiveEdgeNode* left = node->LeftNode();
        ActiveEdgeNode* right = node->RightNode();
        RecordChange(row, kEdgeEnds, resultPoint, u.first, u.second, nullptr, -1, left, right);
        // The neighbours by edge: removal may move a node into another pool slot.
        Shape* leftShape = left != nullptr ? left->shape : nullptr;
        int leftEdge = left != nullptr ? left->edge : -1;
        Shape* rightShape = right != nullptr ? right->shape : nullptr;
        int rightEdge = right != nullptr ? right->edge : -1;
        bool queue = left != nullptr && right != nullptr && !touchesPoint(left) && !touchesPoint(right);
        InputOf(u.first, u.second).node = nullptr;
        tree->RemoveNode(node, heap, true);
        if (queue)
            QueueCrossing(InputOf(leftShape, leftEdge).node, InputOf(rightShape, rightEdge).node);
    }

    if (lower.empty())
        return;

    std::pair<Shape*, int> lastLower = lower.back();
    ActiveEdgeNode* node = nullptr;
    bool leftSet = false;
    // The result point's left neighbour: the edge left of the first lower edge put in the tree.
    auto setLeftOf = [&](ActiveEdgeNode* added) {
        if (leftSet)
            return;
        ActiveEdgeNode* left = added->LeftNode();
        WorkOf(this, resultPoint).leftShape = left != nullptr ? left->shape : nullptr;
        WorkOf(this, resultPoint).leftEdge = left != nullptr ? left->edge : -1;
        leftSet = true;
    };
    // A lower edge active at `added`: the crossings with its neighbours and the change.
    auto started = [&](ActiveEdgeNode* added, const std::pair<Shape*, int>& f) {
        QueueCrossing(added->LeftNode(), added);
        QueueCrossing(added, added->RightNode());
        InputOf(f.first, f.second).currentPoint = resultPoint;
        RecordChange(row, kEdgeStarts, resultPoint, f.first, f.second, nullptr, -1,
                     added->LeftNode(), added->RightNode());
    };
    if (reuse)
    {
        node = InputOf(lastUpper.first, lastUpper.second).node;
        RecordChange(row, kEdgeEnds, resultPoint, lastUpper.first, lastUpper.second, nullptr, -1,
                     node->LeftNode(), node->RightNode());
        node->DropEvents(heap);
        InputOf(lastUpper.first, lastUpper.second).node = nullptr;
        node->Init(lastLower.first, lastLower.second, resultPoint);
        InputOf(lastLower.first, lastLower.second).node = node;
    }
    else
    {
        node = tree->NewNode(lastLower.first, lastLower.second, resultPoint);
        if (node == nullptr)
            return;
        InputOf(lastLower.first, lastLower.second).node = node;
        tree->InsertFromRoot(node, heap, this, resultPoint, true, true);
        setLeftOf(node);
    }
    started(node, lastLower);

    for (const auto& f : lower)
    {
        if (f == lastLower)
            continue;
        ActiveEdgeNode* added = tree->NewNode(f.first, f.second, resultPoint);
        if (added == nullptr)
            continue;
        InputOf(f.first, f.second).node = added;
        const ShapeEdge& fe = f.first->Edge(f.second);
        int fPoint = std::min(fe.start, fe.end);
        tree->InsertBeside(added, heap, f.first, InputOf(lastLower.first, lastLower.second).node,
                           fPoint, true, true);
        setLeftOf(added);
        started(added, f);
    }
}

void Shape::ProcessCrossing(ShapeSweepRow& row, ActiveEdgeNode* left, ActiveEdgeNode* right,
                            int resultPoint)
{
    CrossingEventHeap* heap = m_events.get();
    if (left->RightNode() != right)
        return;
    left->DropEvents(heap, 1);
    right->DropEvents(heap, 2);
    RecordChange(row, kEdgesCross, resultPoint, left->shape, left->edge, right->shape, right->edge,
                 left->LeftNode(), right->RightNode());
    left->SwapWithRight();
    QueueCrossing(left->LeftNode(), left);
    QueueCrossing(right, right->RightNode());
}

void Shape::QueueCrossing(ActiveEdgeNode* left, ActiveEdgeNode* right)
{
    if (left == nullptr || right == nullptr || left == right)
        return;
    double x, y, tLeft, tRight;
    if (ActiveEdgeNode::FindCrossing(left, right, x, y, tLeft, tRight))
        m_events->Push(left, right, x, y, tLeft, tRight);
}

// ---------------------------------------------------------------------------------------------
// Row bookkeeping

void Shape::TouchEdge(ShapeSweepRow& row, Shape* shape, int edge, int point)
{
    if (shape == nullptr || edge < 0)
        return;
    SweepInput& in = InputOf(shape, edge);
    if (in.leftRound < row.rowStart)
    {
        in.leftRound = point;
        in.rightRound = point;
        in.nextShape = row.chainShape;
        in.nextEdge = row.chainEdge;
        row.chainShape = shape;
        row.chainEdge = edge;
        return;
    }
    if (Point(point).x < Point(in.leftRound).x)
        in.leftRound = point;
    if (Point(point).x > Point(in.rightRound).x)
        in.rightRound = point;
}

void Shape::RecordChange(ShapeSweepRow& row, int kind, int point, Shape* shape, int edge,
                         Shape* otherShape, int otherEdge, ActiveEdgeNode* left,
                         ActiveEdgeNode* right)
{
    if (m_changeCount >= static_cast<int>(m_changes.size()))
        m_changes.resize(static_cast<size_t>(2 * m_changeCount + 1));
    SweepChange& c = m_changes[static_cast<size_t>(m_changeCount++)];
    c.kind = kind;
    c.point = point;
    c.shape = shape;
    c.edge = edge;
    c.otherShape = otherShape;
    c.otherEdge = otherEdge;
    c.leftShape = left != nullptr ? left->shape : nullptr;
    c.leftEdge = left != nullptr ? left->edge : -1;
    c.rightShape = right != nullptr ? right->shape : nullptr;
    c.rightEdge = right != nullptr ? right->edge : -1;
    TouchEdge(row, shape, edge, point);
    TouchEdge(row, otherShape, otherEdge, point);
}

// Merges the row's points and emits its edge pieces; answers one past the last merged point.
int Shape::FinishRow(ShapeSweepRow& row)
{
    int first = row.rowStart;
    int last = m_pointCount - 1;
    int mergedEnd = first;
    if (last >= first)
        mergedEnd = MergeCoincidentPoints(first, last);
    auto renumber = [this, first, last](int point) {
        if (point < first || point > last)
            return point;
        return WorkOf(this, point).newIndex;
    };

    // Merged points wait on the source edge left of them for a result edge.
    for (int i = first; i < mergedEnd; i++)
    {
        PointWork& w = WorkOf(this, i);
        w.nextWaiting = -1;
        if (w.leftShape != nullptr && w.leftShape != this && w.leftEdge >= 0)
        {
            SweepInput& in = InputOf(w.leftShape, w.leftEdge);
            w.nextWaiting = in.firstWaiting;
            in.firstWaiting = i;
        }
    }

    Shape* chainShape = row.chainShape;
    int chainEdge = row.chainEdge;
    while (chainShape != nullptr && chainEdge >= 0)
    {
        SweepInput& in = InputOf(chainShape, chainEdge);
        in.leftRound = renumber(in.leftRound);
        in.rightRound = renumber(in.rightRound);
        chainShape = in.nextShape;
        chainEdge = in.nextEdge;
    }
    for (int i = 0; i < m_changeCount; i++)
    {
        SweepChange& c = m_changes[static_cast<size_t>(i)];
        c.point = renumber(c.point);
        if (c.kind == kEdgeEnds || c.kind == kEdgeStarts)
        {
            const ShapeEdge& e = c.shape->Edge(c.edge);
            bool forward = e.start < e.end;
            SweepInput& in = InputOf(c.shape, c.edge);
            if ((c.kind == kEdgeEnds) == forward)
                in.endPoint = c.point;
            else
                in.startPoint = c.point;
        }
    }
    m_pointCount = mergedEnd;
    row.rowEnd = mergedEnd;
    FindPointsOnEdges(row);
    EmitRowEdges(row);
    return mergedEnd;
}

int Shape::MergeCoincidentPoints(int first, int last)
{
    if (!HasFlags(kHasPointWork) || first > last || first < 0 || last >= m_pointCount)
        return std::max(first, 0);
    for (int i = first; i <= last; i++)
        WorkOf(this, i).originalIndex = i;
    OrderPointsWithIndex(first, last);
    m_scratch.assign(static_cast<size_t>(last - first + 1), -1);
    int kept = first - 1;
    for (int i = first; i <= last; i++)
    {
        PointWork& w = WorkOf(this, i);
        int original = w.originalIndex;
        if (kept >= first && Point(i).x == Point(kept).x && Point(i).y == Point(kept).y)
        {
            PointWork& k = WorkOf(this, kept);
            if (k.leftShape == nullptr && w.leftShape != nullptr)
            {
                k.leftShape = w.leftShape;
                k.leftEdge = w.leftEdge;
            }
            // Edges of the duplicate move to the point it merges into.
            while (Point(i).firstEdge >= 0)
            {
                int edge = Point(i).firstEdge;
                if (Edge(edge).start == i)
                    AttachStart(edge, kept);
                else
                    AttachEnd(edge, kept);
            }
        }
        else
        {
            kept++;
            if (kept != i)
                ExchangePoints(kept, i);
        }
        if (original >= first && original <= last)
            m_scratch[static_cast<size_t>(original - first)] = kept;
    }
    for (int i = first; i <= last; i++)
        WorkOf(this, i).newIndex = m_scratch[static_cast<size_t>(i - first)];
    return kept + 1;
}

void Shape::MergePointsAndRemap()
{
    if (!HasFlags(kHasPointWork) || m_pointCount <= 0)
        return;
    int oldCount = m_pointCount;
    int merged = MergeCoincidentPoints(0, oldCount - 1);
    auto renumber = [this, oldCount](int& point) {
        if (point >= 0 && point < oldCount)
            point = WorkOf(this, point).newIndex;
    };
    if (HasFlags(kHasSweepInput))
    {
        for (int i = 0; i < m_edgeCount; i++)
        {
            SweepInput& in = InputOf(this, i);
            renumber(in.startPoint);
            renumber(in.endPoint);
            renumber(in.leftRound);
            renumber(in.rightRound);
            renumber(in.currentPoint);
        }
    }
    for (int i = 0; i < m_crossingCount; i++)
        renumber(m_crossings[static_cast<size_t>(i)].point);
    m_pointCount = merged;
}

// ---------------------------------------------------------------------------------------------
// Points on edges and emission

bool Shape::PointOnEdge(Shape* source, int edge, int point, bool record)
{
    const SweepInput& in = InputOf(source, edge);
    if (point == in.startPoint || point == in.endPoint)
        return false;
    const ShapeEdge& e = source->Edge(edge);
    const EdgeWork& w = source->m_edgeWork[static_cast<size_t>(edge)];
    const PointWork& start = WorkOf(source, e.start);
    double qx = Point(point).x;
    double qy = Point(point).y;
    double gx = qx - start.gridX;
    double gy = qy - start.gridY;
    double dx = w.gridDx;
    double dy = w.gridDy;
    if (!(std::fabs((gy * dx - gx * dy) / w.length) * 32.0 < 3.0))
        return false;
    auto side = [&](double px, double py) {
        return (px - start.gridX) * dy - (py - start.gridY) * dx;
    };
    const double h = m_bExactHotPixels ? kExactHalfSide : kOnEdgeHalfSide;
    double s1 = side(qx + h, qy + h);
    double s2 = side(qx - h, qy - h);
    double s3 = side(qx + h, qy - h);
    double s4 = side(qx - h, qy + h);
    bool separates = (s1 < 0.0 && s2 > 0.0) || (s1 > 0.0 && s2 < 0.0) || (s3 < 0.0 && s4 > 0.0) ||
                     (s3 > 0.0 && s4 < 0.0);
    if (!separates)
        return false;
    double along = gx * dx + gy * dy;
    if (!(along > 0.0 && along < w.squaredLength))
        return false;
    if (record && source == this)
        AddEdgeCrossing(edge, point, along / w.squaredLength);
    return true;
}

void Shape::FindPointsOnEdges(ShapeSweepRow& row)
{
    const int rowStart = row.rowStart;
    const int rowEnd = row.rowEnd;
    Shape* hitShape = nullptr;
    int hitEdge = -1;
    auto widen = [&row, &hitShape, &hitEdge](SweepInput& in, int point, bool& hit) {
        if (!hit)
        {
            // The edge joins the row's chain, from which its pieces are emitted.
            in.leftRound = point;
            in.rightRound = point;
            in.nextShape = row.chainShape;
            in.nextEdge = row.chainEdge;
            row.chainShape = hitShape;
            row.chainEdge = hitEdge;
            hit = true;
            return;
        }
        in.leftRound = std::min(in.leftRound, point);
        in.rightRound = std::max(in.rightRound, point);
    };
    for (int ci = 0; ci < m_changeCount; ci++)
    {
        const SweepChange c = m_changes[static_cast<size_t>(ci)];
        Shape* shapes[2] = {c.shape, c.otherShape};
        int edges[2] = {c.edge, c.otherEdge};
        int d = c.point;
        int e = c.point;
        for (int k = 0; k < 2; k++)
        {
            if (shapes[k] == nullptr || edges[k] < 0 || !Touched(row, shapes[k], edges[k]))
                continue;
            const SweepInput& in = InputOf(shapes[k], edges[k]);
            d = std::min(d, in.leftRound);
            e = std::max(e, in.rightRound);
        }
        for (int k = 0; k < 2; k++)
        {
            if (shapes[k] == nullptr || edges[k] < 0 || !Touched(row, shapes[k], edges[k]))
                continue;
            SweepInput& in = InputOf(shapes[k], edges[k]);
            while (in.leftRound - 1 >= rowStart && PointOnEdge(shapes[k], edges[k], in.leftRound - 1))
                in.leftRound--;
            while (in.rightRound + 1 < rowEnd && PointOnEdge(shapes[k], edges[k], in.rightRound + 1))
                in.rightRound++;
        }

        // Untouched edges to the left, then to the right, up to the first without a hit.
        for (int sideIndex = 0; sideIndex < 2; sideIndex++)
        {
            bool leftward = sideIndex == 0;
            Shape* ws = leftward ? c.leftShape : c.rightShape;
            int we = leftward ? c.leftEdge : c.rightEdge;
            while (ws != nullptr && we >= 0 && !Touched(row, ws, we))
            {
                SweepInput& in = InputOf(ws, we);
                bool hit = false;
                hitShape = ws;
                hitEdge = we;
                if (leftward)
                {
                    for (int i = e; i >= d; i--)
                        if (i >= rowStart && i < rowEnd && PointOnEdge(ws, we, i))
                            widen(in, i, hit);
                    for (int i = d - 1; i >= rowStart && PointOnEdge(ws, we, i); i--)
                        widen(in, i, hit);
                }
                else
                {
                    for (int i = d; i <= e; i++)
                        if (i >= rowStart && i < rowEnd && PointOnEdge(ws, we, i))
                            widen(in, i, hit);
                    for (int i = e + 1; i < rowEnd && PointOnEdge(ws, we, i); i++)
                        widen(in, i, hit);
                }
                if (!hit)
                    break;
                ActiveEdgeNode* node = in.node;
                ActiveEdgeNode* next = node == nullptr ? nullptr
                                       : leftward      ? node->LeftNode()
                                                       : node->RightNode();
                ws = next != nullptr ? next->shape : nullptr;
                we = next != nullptr ? next->edge : -1;
            }
        }
    }
}

void Shape::EmitRowEdges(ShapeSweepRow& row)
{
    for (int ci = 0; ci < m_changeCount; ci++)
    {
        const SweepChange& c = m_changes[static_cast<size_t>(ci)];
        if (c.kind == kEdgeStarts)
            InputOf(c.shape, c.edge).currentPoint = c.point;
    }
    for (int ci = 0; ci < m_changeCount; ci++)
    {
        const SweepChange c = m_changes[static_cast<size_t>(ci)];
        if (c.shape != nullptr && c.edge >= 0)
            EmitEdgeUpTo(row, c.shape, c.edge);
        if (c.otherShape != nullptr && c.otherEdge >= 0)
            EmitEdgeUpTo(row, c.otherShape, c.otherEdge);
    }
    // Every other edge touched in this row: the neighbours found to pass through its points.
    // They lie next to the changes in the tree, and the row's chain holds them all.
    Shape* shape = row.chainShape;
    int edge = row.chainEdge;
    while (shape != nullptr && edge >= 0)
    {
        EmitEdgeUpTo(row, shape, edge);
        const SweepInput& in = InputOf(shape, edge);
        shape = in.nextShape;
        edge = in.nextEdge;
    }
}

void Shape::EmitEdgeUpTo(ShapeSweepRow& row, Shape* source, int edge)
{
    SweepInput& in = InputOf(source, edge);
    if (in.doneTo >= row.rowStart)
        return;
    in.doneTo = row.rowEnd - 1;
    int first = in.leftRound;
    int last = in.rightRound;
    if (first < row.rowStart || last < first)
        return;
    const EdgeWork& w = source->m_edgeWork[static_cast<size_t>(edge)];
    if (w.gridDy == 0.0)
    {
        bool forward = w.gridDx >= 0.0;
        for (int p = first; p <= last; p++)
            EmitEdgePiece(row, source, edge, p, forward);
        return;
    }
    bool downward = w.gridDy > 0.0;
    bool rightward = downward ? w.gridDx >= 0.0 : w.gridDx < 0.0;
    bool forward = downward;
    int begin = rightward ? first : last;
    int current = in.currentPoint;
    if (current >= 0 && Point(current).y == row.rowY - kGridStep)
    {
        // A diagonal step: go through the row point right below the current point first.
        double cx = Point(current).x;
        int below = rightward ? begin - 1 : begin + 1;
        double side = rightward ? kGridStep : -kGridStep;
        if (Point(begin).x == cx + side && below >= row.rowStart && below < row.rowEnd &&
            Point(below).x == cx && Point(below).y == row.rowY)
            EmitEdgePiece(row, source, edge, below, forward);
    }
    if (rightward)
    {
        for (int p = first; p <= last; p++)
            EmitEdgePiece(row, source, edge, p, forward);
    }
    else
    {
        for (int p = last; p >= first; p--)
            EmitEdgePiece(row, source, edge, p, forward);
    }
}

void Shape::EmitEdgePiece(ShapeSweepRow& row, Shape* source, int edge, int point, bool forward)
{
    SweepInput& in = InputOf(source, edge);
    int current = in.currentPoint;
    if (source == row.second && row.reverseSecond)
        forward = !forward;
    if (current < 0 || current == point)
    {
        in.currentPoint = point;
        return;
    }
    in.currentPoint = point;
    const int from = forward ? current : point;
    const int to = forward ? point : current;
    if (m_bFuseRetraced && HasFlags(kHasResultWork))
    {
        // Where the edges of a dense input pass through the same grid points, most pieces
        // retrace one already made: it takes their weight at once, so that the result never
        // holds (and grows for) the many copies the merge after the sweep would take out.
        const int existing = EdgeBetween(from, to);
        if (existing >= 0)
        {
            ResultEdgeWork& kept = m_resultWork[static_cast<size_t>(existing)];
            kept.weight += Edge(existing).start == from ? 1 : -1;
            m_retraced.emplace_back(m_pieceCount++, existing);
            // Points waiting for an edge on their left get the one there is.
            int tail = -1;
            for (int p = in.firstWaiting; p >= 0; p = WorkOf(this, p).nextWaiting)
            {
                WorkOf(this, p).leftShape = this;
                WorkOf(this, p).leftEdge = existing;
                tail = p;
            }
            if (tail >= 0)
            {
                WorkOf(this, tail).nextWaiting = kept.firstWaiting;
                kept.firstWaiting = in.firstWaiting;
            }
            in.firstWaiting = -1;
            return;
        }
    }
    int created = NewEdge(from, to);
    if (created < 0)
        return;
    if (HasFlags(kHasResultWork))
        m_resultWork[static_cast<size_t>(created)].piece = m_pieceCount++;
    if (HasFlags(kHasOrigins) && source->HasFlags(kHasOrigins))
    {
        const EdgeOrigin& so = source->m_origins[static_cast<size_t>(edge)];
        EdgeOrigin& o = m_origins[static_cast<size_t>(created)];
        o.pathNumber = so.pathNumber;
        o.pieceNumber = so.pieceNumber;
        const EdgeWork& w = source->m_edgeWork[static_cast<size_t>(edge)];
        if (w.squaredLength < 1e-5)
        {
            o.startParameter = so.startParameter;
            o.endParameter = so.startParameter;
        }
        else
        {
            const PointWork& gs = WorkOf(source, source->Edge(edge).start);
            auto parameter = [&](int p) {
                double t = ((Point(p).x - gs.gridX) * w.gridDx + (Point(p).y - gs.gridY) * w.gridDy) /
                           w.squaredLength;
                return so.startParameter * (1.0 - t) + so.endParameter * t;
            };
            o.startParameter = parameter(Edge(created).start);
            o.endParameter = parameter(Edge(created).end);
        }
    }
    // Points waiting for an edge on their left get this piece.
    int& waiting = WaitingHead(this, created);
    waiting = in.firstWaiting;
    in.firstWaiting = -1;
    for (int p = waiting; p >= 0; p = WorkOf(this, p).nextWaiting)
    {
        WorkOf(this, p).leftShape = this;
        WorkOf(this, p).leftEdge = created;
    }
}

// ---------------------------------------------------------------------------------------------
// After the sweep

int Shape::RemoveMergedEdge(int keep, int drop)
{
    // The dropped edge's waiting points now have the kept edge on their left.
    const bool waiting = HasFlags(kHasSweepInput) || HasFlags(kHasResultWork);
    if (waiting)
    {
        int& dropped = WaitingHead(this, drop);
        int& kept = WaitingHead(this, keep);
        int tail = -1;
        for (int p = dropped; p >= 0; p = WorkOf(this, p).nextWaiting)
        {
            WorkOf(this, p).leftShape = this;
            WorkOf(this, p).leftEdge = keep;
            tail = p;
        }
        if (tail >= 0)
        {
            WorkOf(this, tail).nextWaiting = kept;
            kept = dropped;
            dropped = -1;
        }
    }
    DetachStart(drop);
    DetachEnd(drop);
    int last = m_edgeCount - 1;
    if (drop != last)
    {
        ExchangeEdges(drop, last);
        if (waiting)
        {
            for (int p = WaitingHead(this, drop); p >= 0; p = WorkOf(this, p).nextWaiting)
                WorkOf(this, p).leftEdge = drop;
        }
        if (keep == last)
            keep = drop;
    }
    m_edgeCount--;
    SetFlags(kEdgesUnsorted);
    return keep;
}

// The pieces that retraced an edge were never made: the edges are in the order of the pieces
// that were, which is not the order the merge of all the pieces after the sweep has always left
// them in (each dropped copy took the last record's slot), and the outlines built from the
// result follow that order. The merge is replayed on the pieces' numbers alone: at each point
// in turn, for each edge leaving it in the order made, its copies in the order made.
void Shape::PutEdgesInMergeOrder()
{
    if (m_retraced.empty() || !HasFlags(kHasResultWork))
    {
        shape_spare::Park(m_retraced);
        return;
    }
    // Each copy with the point it is merged at and the number of the piece it copies.
    struct Copy
    {
        int point;
        int kept;
        int piece;
    };
    std::vector<Copy> copies;
    copies.reserve(m_retraced.size());
    for (const std::pair<int, int>& r : m_retraced)
    {
        const ShapeEdge& e = Edge(r.second);
        copies.push_back(Copy{std::min(e.start, e.end),
                              m_resultWork[static_cast<size_t>(r.second)].piece, r.first});
    }
    shape_spare::Park(m_retraced);
    std::sort(copies.begin(), copies.end(), [](const Copy& x, const Copy& y) {
        if (x.point != y.point)
            return x.point < y.point;
        if (x.kept != y.kept)
            return x.kept < y.kept;
        return x.piece < y.piece;
    });
    shape_spare::Scratch<int, 0> slotScratch;
    shape_spare::Scratch<int, 1> pieceScratch;
    std::vector<int>& slotOfPiece = slotScratch.items;
    std::vector<int>& pieceInSlot = pieceScratch.items;
    slotOfPiece.resize(static_cast<size_t>(m_pieceCount));
    pieceInSlot.resize(static_cast<size_t>(m_pieceCount));
    for (int k = 0; k < m_pieceCount; k++)
        slotOfPiece[static_cast<size_t>(k)] = pieceInSlot[static_cast<size_t>(k)] = k;
    int slots = m_pieceCount;
    for (const Copy& copy : copies)
    {
        const int slot = slotOfPiece[static_cast<size_t>(copy.piece)];
        const int last = pieceInSlot[static_cast<size_t>(slots - 1)];
        pieceInSlot[static_cast<size_t>(slot)] = last;
        slotOfPiece[static_cast<size_t>(last)] = slot;
        slots--;
    }
    if (slots != m_edgeCount)
        return;
    shape_spare::Scratch<int, 2> indexScratch;
    std::vector<int>& newIndex = indexScratch.items;
    newIndex.resize(static_cast<size_t>(m_edgeCount));
    for (int e = 0; e < m_edgeCount; e++)
        newIndex[static_cast<size_t>(e)] =
            slotOfPiece[static_cast<size_t>(m_resultWork[static_cast<size_t>(e)].piece)];
    if (HasFlags(kHasPointWork))
    {
        for (int p = 0; p < m_pointCount; p++)
        {
            PointWork& w = WorkOf(this, p);
            if (w.leftShape == this && w.leftEdge >= 0 && w.leftEdge < m_edgeCount)
                w.leftEdge = newIndex[static_cast<size_t>(w.leftEdge)];
        }
    }
    MoveEdgeRecords(newIndex);
}

void Shape::MergeDuplicateEdges()
{
    if (!HasFlags(kHasEdgeWork) && !HasFlags(kHasResultWork))
        return;
    auto farEnd = [this](int edge, int point) {
        const ShapeEdge& e = Edge(edge);
        return e.start == point ? e.end : e.start;
    };
    auto nextAt = [this](int edge, int point) {
        const ShapeEdge& e = Edge(edge);
        return e.start == point ? e.nextAtStart : e.nextAtEnd;
    };
    for (int i = 0; i < m_pointCount; i++)
    {
        bool merged = true;
        while (merged)
        {
            merged = false;
            for (int a = Point(i).firstEdge; a >= 0 && !merged; a = nextAt(a, i))
            {
                for (int b = nextAt(a, i); b >= 0; b = nextAt(b, i))
                {
                    if (farEnd(a, i) != farEnd(b, i))
                        continue;
                    int* wa = WeightSlot(this, a);
                    const int wb = EdgeWeight(this, b);
                    if (Edge(a).start == Edge(b).start)
                        *wa += wb;
                    else
                        *wa -= wb;
                    RemoveMergedEdge(a, b);
                    merged = true;
                    break;
                }
            }
        }
    }
    for (int i = 0; i < m_edgeCount; i++)
        if (EdgeWeight(this, i) < 0)
            ReverseEdge(i);
}

void Shape::ApplyWindingRule(int rule, bool negative, int operation)
{
    // The verdict of every edge depends on its own windings only: the edges are judged first and
    // the dropped ones deleted together.
    std::vector<char> dropped(static_cast<size_t>(m_edgeCount), 0);
    for (int i = 0; i < m_edgeCount; i++)
    {
        SweepOutput& o = m_sweepOutput[static_cast<size_t>(i)];
        int le = o.leftWinding;
        int ri = o.rightWinding;
        bool keep = false;
        bool reverse = false;
        if (rule >= 0)
        {
            switch (rule)
            {
            case kFillParity:
                le = ((le % 2) + 2) % 2;
                ri = ((ri % 2) + 2) % 2;
                keep = le == 1 && ri == 0;
                reverse = le == 0 && ri == 1;
                break;
            case kFillWinding:
                keep = le != 0 && ri == 0;
                reverse = le == 0 && ri != 0;
                break;
            case kFillSigned:
                if (negative)
                {
                    keep = le < 0 && ri >= 0;
                    reverse = le >= 0 && ri < 0;
                }
                else
                {
                    keep = le > 0 && ri <= 0;
                    reverse = le <= 0 && ri > 0;
                }
                break;
            default:
                keep = true;
                break;
            }
        }
        else
        {
            switch (operation)
            {
            case kOpIntersect:
                keep = le >= 2 && ri < 2;
                reverse = le < 2 && ri >= 2;
                break;
            case kOpExclude:
                le &= 1;
                ri = ri < 0 ? -ri : ri;
                keep = le == 1 && ri == 0;
                reverse = le == 0 && ri != 0;
                break;
            default: // unite, subtract and any other value
                keep = le > 0 && ri <= 0;
                reverse = le <= 0 && ri > 0;
                break;
            }
        }
        if (keep || reverse)
        {
            if (reverse)
                ReverseEdge(i);
            if (int* w = WeightSlot(this, i))
                *w = 1;
        }
        else
        {
            if (int* w = WeightSlot(this, i))
                *w = 0;
            dropped[static_cast<size_t>(i)] = 1;
        }
    }
    DeleteMarkedEdges(dropped);
}

// ---------------------------------------------------------------------------------------------
// Windings

int Shape::WindingLeftOf(int point) const
{
    if (!HasFlags(kHasPointWork) || !HasFlags(kHasSweepOutput))
        return 0;
    const PointWork& w = m_pointWork[static_cast<size_t>(point)];
    if (w.leftShape != this || w.leftEdge < 0 || w.leftEdge >= m_edgeCount)
        return 0;
    const ShapeEdge& e = Edge(w.leftEdge);
    const SweepOutput& o = m_sweepOutput[static_cast<size_t>(w.leftEdge)];
    return e.start < e.end ? o.leftWinding : o.rightWinding;
}

namespace {

// RayContribution for an edge whose ends, ordered by x, are (lx, ly) and (rx, ry) with lx < rx,
// given what it adds when the ray crosses it inside, and a point (x, y) below its top.
int RayContributionBetween(double lx, double ly, double rx, double ry, int contribution, double x,
                           double y)
{
    if (x < lx || x > rx)
        return 0;
    // The point strictly below the edge's line (y grows downwards).
    if (!((rx - lx) * (y - ly) - (ry - ly) * (x - lx) > 0.0))
        return 0;
    return (x == lx || x == rx) ? contribution : 2 * contribution;
}

// What edge `edge` adds, doubled, to the winding seen from (x, y) along a ray towards
// smaller y: its weight when it runs towards smaller x, minus it when towards larger x, half
// of that when the ray meets one of its ends, nothing unless the point is strictly below it.
int RayContribution(const Shape& shape, int edge, double x, double y)
{
    const ShapeEdge& e = shape.Edge(edge);
    if (e.start < 0 || e.end < 0)
        return 0;
    const ShapePoint& p0 = shape.Point(e.start);
    const ShapePoint& p1 = shape.Point(e.end);
    if (p0.x == p1.x || std::min(p0.y, p1.y) >= y)
        return 0;
    const int weight = EdgeWeight(&shape, edge);
    const bool leftward = p1.x < p0.x;
    const ShapePoint& l = leftward ? p1 : p0;
    const ShapePoint& r = leftward ? p0 : p1;
    return RayContributionBetween(l.x, l.y, r.x, r.y, leftward ? weight : -weight, x, y);
}

// Vertical strips of the shape's edges, so that a ray only meets the edges of its strip (and
// the few edges wider than many strips). Every strip keeps its own copy of what a ray reads of
// its edges (ends, top and signed weight), ordered from the top down: a ray reads its strip's
// records one after the other and stops at the first whose top is not above its start. Looking
// up each edge's points and weight instead sent every step of a ray to another part of memory,
// which on a large shape (the last union of a dense outline's offset pieces, with a couple of
// thousand rays crossing a thousand edges each) cost far more than the tests. The ends are kept
// in single precision, which holds every grid position exactly (SnapToGrid rounds in single
// precision), and the tests are made in double precision as RayContribution makes them, so each
// record answers what RayContribution answers for its edge.
class RayStrips
{
public:
    // Null when a point of an edge a ray can meet is not exact in single precision.
    static std::unique_ptr<RayStrips> Build(const Shape& shape)
    {
        std::unique_ptr<RayStrips> strips(new RayStrips());
        return strips->Fill(shape) ? std::move(strips) : nullptr;
    }

    int WindingAt(double x, double y) const
    {
        int doubled = 0;
        const int s = Strip(x);
        const RayEdge* r = m_records.data() + m_start[static_cast<size_t>(s)];
        const RayEdge* end = m_records.data() + m_start[static_cast<size_t>(s) + 1];
        for (; r < end && r->top < y; r++)
            doubled += r->Contribution(x, y);
        for (const RayEdge& w : m_wide)
        {
            if (!(w.top < y))
                break;
            doubled += w.Contribution(x, y);
        }
        return doubled / 2;
    }

private:
    // What RayContribution reads of an edge, its ends ordered by x.
    struct RayEdge
    {
        float lx, ly, rx, ry;
        float top;        // the smaller y of the ends
        int contribution; // the weight when the edge runs towards smaller x, else minus it

        // RayContribution for a point below the edge's top.
        int Contribution(double x, double y) const
        {
            return RayContributionBetween(lx, ly, rx, ry, contribution, x, y);
        }
    };

    RayStrips() = default;

    bool Fill(const Shape& shape)
    {
        // The edges a ray can meet: attached, not vertical, with a weight.
        std::vector<RayEdge> edges;
        edges.reserve(static_cast<size_t>(shape.EdgeCount()));
        auto exact = [](double v) { return static_cast<double>(static_cast<float>(v)) == v; };
        double left = 0.0, right = 0.0;
        for (int i = 0; i < shape.EdgeCount(); i++)
        {
            const ShapeEdge& e = shape.Edge(i);
            if (e.start < 0 || e.end < 0)
                continue;
            const ShapePoint& p0 = shape.Point(e.start);
            const ShapePoint& p1 = shape.Point(e.end);
            const int weight = EdgeWeight(&shape, i);
            if (p0.x == p1.x || weight == 0)
                continue;
            if (!exact(p0.x) || !exact(p0.y) || !exact(p1.x) || !exact(p1.y))
                return false;
            const bool leftward = p1.x < p0.x;
            const ShapePoint& l = leftward ? p1 : p0;
            const ShapePoint& r = leftward ? p0 : p1;
            edges.push_back({static_cast<float>(l.x), static_cast<float>(l.y), static_cast<float>(r.x),
                             static_cast<float>(r.y), static_cast<float>(std::min(p0.y, p1.y)),
                             leftward ? weight : -weight});
            left = edges.size() == 1 ? l.x : std::min(left, l.x);
            right = edges.size() == 1 ? r.x : std::max(right, r.x);
        }
        const int count = static_cast<int>(edges.size());
        m_left = left;
        m_strips = std::max(1, std::min(4096, static_cast<int>(std::sqrt(static_cast<double>(count)))));
        m_width = (right - left) / m_strips;
        if (!(m_width > 0.0) || !std::isfinite(m_width))
        {
            m_strips = 1;
            m_width = 1.0;
        }
        // Sorted once from the top down and dealt out in that order, every strip (and the list
        // of wide edges) comes out ordered by top.
        struct Entry
        {
            float top;
            int edge;
            int firstStrip;
            int lastStrip;
        };
        std::vector<Entry> byTop(static_cast<size_t>(count));
        const int wideLimit = 32;
        m_start.assign(static_cast<size_t>(m_strips) + 1, 0);
        for (int i = 0; i < count; i++)
        {
            const RayEdge& r = edges[static_cast<size_t>(i)];
            const int s0 = Strip(r.lx), s1 = Strip(r.rx);
            byTop[static_cast<size_t>(i)] = {r.top, i, s0, s1};
            if (s1 - s0 <= wideLimit)
                for (int s = s0; s <= s1; s++)
                    m_start[static_cast<size_t>(s) + 1]++;
        }
        std::sort(byTop.begin(), byTop.end(), [](const Entry& a, const Entry& b) {
            return a.top < b.top || (a.top == b.top && a.edge < b.edge);
        });
        for (int s = 0; s < m_strips; s++)
            m_start[static_cast<size_t>(s) + 1] += m_start[static_cast<size_t>(s)];
        std::vector<int> next(m_start.begin(), m_start.end() - 1);
        m_records.resize(static_cast<size_t>(m_start.back()));
        for (const Entry& t : byTop)
        {
            const RayEdge& r = edges[static_cast<size_t>(t.edge)];
            if (t.lastStrip - t.firstStrip > wideLimit)
                m_wide.push_back(r);
            else
                for (int s = t.firstStrip; s <= t.lastStrip; s++)
                    m_records[static_cast<size_t>(next[static_cast<size_t>(s)]++)] = r;
        }
        return true;
    }

    int Strip(double x) const
    {
        double f = (x - m_left) / m_width;
        if (!(f >= 0.0))
            return 0;
        if (f >= m_strips)
            return m_strips - 1;
        return static_cast<int>(f);
    }

    double m_left = 0.0;
    double m_width = 1.0;
    int m_strips = 1;
    std::vector<int> m_start;
    std::vector<RayEdge> m_records; // strip by strip, each from the top down
    std::vector<RayEdge> m_wide;    // edges wider than many strips, from the top down
};

} // namespace

int Shape::WindingAt(double x, double y) const
{
    int doubled = 0;
    for (int i = 0; i < m_edgeCount; i++)
        doubled += RayContribution(*this, i, x, y);
    return doubled / 2;
}

void Shape::ComputeWindings(bool ray)
{
    EnableSweepOutput(true);
    for (int i = 0; i < m_edgeCount; i++)
    {
        SweepOutput& o = m_sweepOutput[static_cast<size_t>(i)];
        o.visited = 0;
        o.next = -1;
        o.previous = -1;
        o.leftWinding = 0;
        o.rightWinding = 0;
        o.contour = -1;
    }
    OrderEdgesAtPoints();

    auto out = [this](int edge) -> SweepOutput& { return m_sweepOutput[static_cast<size_t>(edge)]; };
    auto prevAt = [this](int edge, int point) {
        const ShapeEdge& e = Edge(edge);
        return e.start == point ? e.prevAtStart : e.prevAtEnd;
    };
    struct Frame
    {
        int arrived; // the edge the walk came in by
        int point;   // its far end, where the walk rotates
        int cursor;  // the last edge passed in the rotation
    };
    std::vector<Frame> stack;
    int trace = 0;
    // The strips cost several passes over the edges and an entry for every strip an edge spans:
    // the first few rays (often the only ones, a tangled outline being one trace) go through all
    // the edges instead, and the strips are built only when more rays follow.
    const int directRays = 8;
    int rays = 0;
    std::unique_ptr<RayStrips> strips;
    bool stripsTried = false;
    for (int point = 0; point < m_pointCount; point++)
    {
        int g = Point(point).firstEdge;
        if (g < 0 || out(g).visited != 0)
            continue;
        int w = 0;
        if (point != 0)
        {
            if (!ray)
                w = WindingLeftOf(point);
            else
            {
                if (!stripsTried && rays >= directRays && m_edgeCount > 64)
                {
                    // Rays go on through all the edges when the strips cannot hold the points.
                    strips = RayStrips::Build(*this);
                    stripsTried = true;
                }
                rays++;
                w = strips ? strips->WindingAt(Point(point).x, Point(point).y)
                           : WindingAt(Point(point).x, Point(point).y);
            }
        }
        if (Point(point).TotalDegree() == 1 && Edge(g).end == point)
        {
            if (EdgeWeight(this, g) != 0)
            {
                if (HasFlags(kHasPointWork))
                {
                    PointWork& from = m_pointWork[static_cast<size_t>(point)];
                    PointWork& to = m_pointWork[static_cast<size_t>(Edge(g).start)];
                    to.leftShape = from.leftShape;
                    to.leftEdge = from.leftEdge;
                }
            }
            else
                ReverseEdge(g);
        }
        int weight = EdgeWeight(this, g);
        SweepOutput& og = out(g);
        og.visited = 1;
        og.contour = trace;
        og.leftWinding = Edge(g).end == point ? w + weight : w;
        og.rightWinding = og.leftWinding - weight;
        int far = Edge(g).start == point ? Edge(g).end : Edge(g).start;
        stack.clear();
        // The start point is rotated around last, from g: edges left there (behind a dead
        // end) belong to the same trace and get their windings from their neighbours.
        stack.push_back({g, point, g});
        stack.push_back({g, far, g});
        while (!stack.empty())
        {
            Frame& frame = stack.back();
            int p = frame.point;
            int passed = frame.cursor;
            int found = -1;
            int guard = Point(p).TotalDegree() + 1;
            while (guard-- > 0)
            {
                int candidate = prevAt(passed, p);
                if (candidate < 0)
                    candidate = Point(p).lastEdge;
                if (candidate < 0 || candidate == frame.arrived)
                    break;
                if (out(candidate).visited == 0)
                {
                    found = candidate;
                    break;
                }
                passed = candidate;
            }
            if (found < 0)
            {
                stack.pop_back();
                continue;
            }
            const SweepOutput& op = out(passed);
            int t = Edge(passed).end == p ? op.rightWinding : op.leftWinding;
            SweepOutput& ou = out(found);
            int wu = EdgeWeight(this, found);
            ou.visited = 1;
            ou.contour = trace;
            ou.previous = frame.arrived;
            out(frame.arrived).next = found;
            if (Edge(found).start == p)
            {
                ou.leftWinding = t + wu;
                ou.rightWinding = t;
            }
            else
            {
                ou.leftWinding = t;
                ou.rightWinding = t - wu;
            }
            frame.cursor = found;
            int next = Edge(found).start == p ? Edge(found).end : Edge(found).start;
            stack.push_back({found, next, found});
        }
        trace++;
    }
}

// ---------------------------------------------------------------------------------------------
// Other operations of the family

int Shape::BuildParityFromClean(Shape* source)
{
    if (source == nullptr || source == this)
        return kShapeBadInput;
    Clear(0);
    if (source->m_pointCount < 2 || source->m_edgeCount < 2)
        return kShapeOk;
    if (!source->IsBalanced(true))
        return kShapeBadInput;
    CopyFrom(source);
    for (int i = 0; i < m_pointCount; i++)
    {
        Point(i).x = SnapToGrid(Point(i).x);
        Point(i).y = SnapToGrid(Point(i).y);
    }
    EnableEdgeWork(true);
    for (int i = 0; i < m_edgeCount; i++)
    {
        ShapeEdge& e = Edge(i);
        e.dx = Point(e.end).x - Point(e.start).x;
        e.dy = Point(e.end).y - Point(e.start).y;
        EdgeWork& w = m_edgeWork[static_cast<size_t>(i)];
        w.weight = 1;
        w.gridDx = e.dx;
        w.gridDy = e.dy;
    }
    SetFlags(kPointsUnsorted | kEdgesUnsorted);
    OrderPoints();
    EnableSweepOutput(true);
    ComputeWindings(true);
    ApplyWindingRule(kFillParity, false, -1);
    EnableEdgeWork(false);
    EnableSweepOutput(false);
    return FinishBuild();
}

bool Shape::SegmentsIntersect(int edgeA, Shape* other, int edgeB, double& x, double& y,
                              double& tA, double& tB) const
{
    if (other == nullptr || edgeA < 0 || edgeA >= m_edgeCount || edgeB < 0 ||
        edgeB >= other->m_edgeCount)
        return false;
    auto grid = [](const Shape* s, int point, double& px, double& py) {
        if (s->HasFlags(kHasPointWork))
        {
            px = s->m_pointWork[static_cast<size_t>(point)].gridX;
            py = s->m_pointWork[static_cast<size_t>(point)].gridY;
        }
        else
        {
            px = s->Point(point).x;
            py = s->Point(point).y;
        }
    };
    const ShapeEdge& ea = Edge(edgeA);
    const ShapeEdge& eb = other->Edge(edgeB);
    double a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y;
    grid(this, ea.start, a0x, a0y);
    grid(this, ea.end, a1x, a1y);
    grid(other, eb.start, b0x, b0y);
    grid(other, eb.end, b1x, b1y);
    if (other == this && (ea.start == eb.start || ea.start == eb.end || ea.end == eb.start ||
                          ea.end == eb.end))
        return false;
    auto same = [](double px, double py, double qx, double qy) { return px == qx && py == qy; };
    if (same(a0x, a0y, b0x, b0y) || same(a0x, a0y, b1x, b1y) || same(a1x, a1y, b0x, b0y) ||
        same(a1x, a1y, b1x, b1y))
        return false;
    if (std::max(a0x, a1x) < std::min(b0x, b1x) || std::max(b0x, b1x) < std::min(a0x, a1x) ||
        std::max(a0y, a1y) < std::min(b0y, b1y) || std::max(b0y, b1y) < std::min(a0y, a1y))
        return false;
    double adx = a1x - a0x, ady = a1y - a0y;
    double bdx = b1x - b0x, bdy = b1y - b0y;
    // Sides of each edge's ends against the other's line.
    double sa0 = (a0x - b0x) * bdy - (a0y - b0y) * bdx;
    double sa1 = (a1x - b0x) * bdy - (a1y - b0y) * bdx;
    double sb0 = (b0x - a0x) * ady - (b0y - a0y) * adx;
    double sb1 = (b1x - a0x) * ady - (b1y - a0y) * adx;
    bool aOpposite = (sa0 < 0.0 && sa1 > 0.0) || (sa0 > 0.0 && sa1 < 0.0);
    bool bOpposite = (sb0 < 0.0 && sb1 > 0.0) || (sb0 > 0.0 && sb1 < 0.0);
    if (!aOpposite || !bOpposite)
        return false;
    tA = sa0 / (sa0 - sa1);
    tB = sb0 / (sb0 - sb1);
    if (std::fabs(sa0 - sa1) >= std::fabs(sb0 - sb1))
    {
        x = a0x + adx * tA;
        y = a0y + ady * tA;
    }
    else
    {
        x = b0x + bdx * tB;
        y = b0y + bdy * tB;
    }
    return true;
}

namespace {

// Writes a double the way "%f" does in the C locale, whatever the process locale is.
void PutFixed(FILE* stream, double value)
{
    std::fputs(DoubleToFixedText(value, 6).c_str(), stream);
}

} // namespace

void Shape::PrintSelfIntersections()
{
    bool hadPointWork = HasFlags(kHasPointWork);
    bool hadEdgeWork = HasFlags(kHasEdgeWork);
    EnablePointWork(true);
    EnableEdgeWork(true);
    for (int i = 0; i < m_pointCount; i++)
    {
        m_pointWork[static_cast<size_t>(i)].gridX = Point(i).x;
        m_pointWork[static_cast<size_t>(i)].gridY = Point(i).y;
    }
    for (int i = 0; i < m_edgeCount; i++)
    {
        m_edgeWork[static_cast<size_t>(i)].gridDx = Edge(i).dx;
        m_edgeWork[static_cast<size_t>(i)].gridDy = Edge(i).dy;
    }
    for (int i = 0; i < m_edgeCount; i++)
    {
        for (int j = i + 1; j < m_edgeCount; j++)
        {
            double x, y, ti, tj;
            if (!SegmentsIntersect(i, this, j, x, y, ti, tj))
                continue;
            std::fprintf(stdout, "%i %i  ", i, j);
            PutFixed(stdout, x);
            std::fputs(" ", stdout);
            PutFixed(stdout, y);
            std::fputs(" \n", stdout);
        }
    }
    std::fflush(stdout);
    if (!hadPointWork)
        EnablePointWork(false);
    if (!hadEdgeWork)
        EnableEdgeWork(false);
}

int Shape::AddEdgeCrossing(int edge, int point, double t)
{
    if (t < 0.0 || t > 1.0 || edge < 0 || edge >= m_edgeCount)
        return -1;
    if (static_cast<int>(m_crossingHeads.size()) < EdgeCapacity())
        m_crossingHeads.resize(static_cast<size_t>(EdgeCapacity()), -1);
    if (m_crossingCount >= static_cast<int>(m_crossings.size()))
        m_crossings.resize(static_cast<size_t>(2 * m_crossingCount + 1));
    int index = m_crossingCount++;
    EdgeCrossing& c = m_crossings[static_cast<size_t>(index)];
    c.next = m_crossingHeads[static_cast<size_t>(edge)];
    c.point = point;
    c.parameter = t;
    m_crossingHeads[static_cast<size_t>(edge)] = index;
    return index;
}

int Shape::AddEdgeCrossingAt(int edge, int point)
{
    if (edge < 0 || edge >= m_edgeCount || point < 0 || point >= m_pointCount)
        return -1;
    const ShapeEdge& e = Edge(edge);
    double squared = e.dx * e.dx + e.dy * e.dy;
    if (!(squared > 0.0))
        return -1;
    double t = ((Point(point).x - Point(e.start).x) * e.dx + (Point(point).y - Point(e.start).y) * e.dy) /
               squared;
    return AddEdgeCrossing(edge, point, t);
}
