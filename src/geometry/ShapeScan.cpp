// Scan conversion of a shape: a horizontal line moved through the shape in point order,
// keeping the edges it crosses in the active-edge tree (the scan) or in an array sorted by x
// (the quick scan).
#include "geometry/Shape.h"

#include "geometry/internal/AlphaLigne.h"
#include "geometry/internal/CoverageLigne.h"
#include "geometry/internal/LinearLigne.h"
#include "geometry/internal/MaskLigne.h"
#include "geometry/internal/ShapeSweep.h"

#include <algorithm>
#include <cmath>
#include <vector>

// What a scan into a line records: the spans between the active edges at the top of the band
// (before any point is passed), and every edge piece of the band.
class ShapeLineRecorder
{
public:
    virtual ~ShapeLineRecorder() = default;
    // The active edges, left to right, at the top of the band.
    virtual void Spans(Shape& shape, const std::vector<int>& edges) = 0;
    // The edge's piece from (lastX, lastY) to (currentX, currentY) of its raster record.
    virtual void Piece(Shape& shape, int edge) = 0;
};

namespace {

// An edge whose height or width is below this counts as flat or vertical. AddRasterEdge then
// stores a slope of 0 instead of a huge quotient, and AdvanceRasterEdge avoids dividing by a
// height near zero.
constexpr double kFlatEpsilon = 1e-5;

// +1 for an edge whose start comes first in point order (it goes down, the inside on its
// right in x), -1 otherwise: the change of winding number when it is crossed left to right.
int WindingStep(const RasterWork& r) { return r.direction ? 1 : -1; }

// An edge taken from its upper end (the end first in point order) towards the other one.
struct DownwardEdge
{
    bool direction; // the start is the upper end
    // The vector is not normalised: added to (ux, uy) it gives the lower end, which
    // AdvanceRasterEdge uses for flat edges.
    double vx;
    double vy;
    double ux; // the upper end
    double uy;
};

// Compares point numbers instead of coordinates, so the points must already be in order, as
// StartScanning leaves them. An edge from point 5 to point 2 with dx 3 and dy -4 gives direction
// false, the vector (-3, 4) and point 2 as the upper end.
DownwardEdge Downward(const Shape& shape, int edge)
{
    const ShapeEdge& e = shape.Edge(edge);
    const bool direction = e.start < e.end;
    const ShapePoint& upper = shape.Point(direction ? e.start : e.end);
    return {direction, direction ? e.dx : -e.dx, direction ? e.dy : -e.dy, upper.x, upper.y};
}

// The start shared by both scans: nothing (pos and curPoint 0, false) for a shape with at most
// one point or one edge; otherwise the work arrays, `prepare` for the active-edge store, the
// points in order, the line above the first point, and fresh grid and raster records.
template <typename Prepare>
bool StartScanning(Shape& shape, double& pos, int& curPoint, Prepare&& prepare)
{
    // This returns before any work array is enabled. The scan methods repeat the same test on the
    // counts, so calling them afterwards for such a shape does nothing.
    if (shape.m_pointCount <= 1 || shape.m_edgeCount <= 1)
    {
        pos = 0.0;
        curPoint = 0;
        return false;
    }
    shape.EnableRasterWork(true);
    shape.EnablePointWork(true);
    shape.EnableEdgeWork(true);
    prepare();
    shape.OrderPoints();
    curPoint = 0;
    // Starting strictly above the first point matters because ScanPointsTo returns at once when
    // `to` equals `pos`. With the first point at y 10 the line starts at 9, so a first scan to 10
    // still passes that point.
    pos = shape.Point(0).y - 1.0;
    for (int i = 0; i < shape.m_pointCount; i++)
    {
        // The records are indexed by point number, so they are filled after OrderPoints has
        // settled the numbering.
        PointWork& w = shape.m_pointWork[static_cast<size_t>(i)];
        w.gridX = SnapToGrid(shape.Point(i).x);
        w.gridY = SnapToGrid(shape.Point(i).y);
        w.pending = 0;
        w.nextWaiting = -1;
    }
    for (int i = 0; i < shape.m_edgeCount; i++)
    {
        const ShapeEdge& e = shape.Edge(i);
        EdgeWork& w = shape.m_edgeWork[static_cast<size_t>(i)];
        // The grid vector is the difference of the snapped ends, not the snapped dx and dy, so it
        // agrees exactly with the grid positions of the points. An edge with a missing end keeps a
        // zero vector.
        w.gridDx = w.gridDy = 0.0;
        if (e.start >= 0 && e.end >= 0)
        {
            const PointWork& start = shape.m_pointWork[static_cast<size_t>(e.start)];
            const PointWork& end = shape.m_pointWork[static_cast<size_t>(e.end)];
            w.gridDx = end.gridX - start.gridX;
            w.gridDy = end.gridY - start.gridY;
        }
        RasterWork& r = shape.m_rasterWork[static_cast<size_t>(i)];
        // A null node means that the edge is not in the tree, which is how ScanPoint tells active
        // edges from the others. A guess of -1 means that there is no border to start a search
        // from.
        r = RasterWork{};
        r.node = nullptr;
        r.guess = -1;
    }
    return true;
}

// Coverage heights into a ramp line. Each band is written as the rectangles between the
// edges at the top of the band, down to `to`, corrected along every edge piece by a ramp
// of the piece's distance from `to`; the corrections of an edge's pieces add up so that the
// value at x is the height of the band inside the shape at x.
class FloatLineRecorder : public ShapeLineRecorder
{
public:
    // `to` must be the same bottom of the band that is given to the scan, because all heights are
    // measured from it.
    FloatLineRecorder(LinearLigne* line, double to) : m_line(line), m_to(to) {}

    void Spans(Shape& shape, const std::vector<int>& edges) override
    {
        // Guesses from the previous band are dropped before new ramps are added, so each edge
        // starts without a hint unless a ramp below gives it one.
        for (int edge : edges)
            shape.m_rasterWork[static_cast<size_t>(edge)].guess = -1;
        int winding = 0;
        int hint = -1;
        for (size_t k = 0; k < edges.size(); k++)
        {
            RasterWork& e = shape.m_rasterWork[static_cast<size_t>(edges[k])];
            // At this point `winding` belongs to the span on the left of edge k, as the edge's own
            // step is added at the end of the loop. The first edge has no span on its left.
            if (k > 0 && winding != 0)
            {
                RasterWork& left = shape.m_rasterWork[static_cast<size_t>(edges[k - 1])];
                // The height is multiplied by the winding number, so a span covered twice counts
                // double. For a band from y 2 to 3 with a downward edge at x 1 and an upward one
                // at x 5, this adds the height 1 from x 1 to x 5.
                int end = m_line->AddRamp(hint, left.currentX, winding * (m_to - left.currentY),
                                          e.currentX, winding * (m_to - e.currentY));
                // A negative result leaves the guesses as they are. Otherwise both edges get a
                // border next to their own x, and the left edge's guess from the span before it is
                // replaced.
                if (end >= 0)
                {
                    e.guess = end;
                    left.guess = end - 1; // the ramp's start border
                    hint = end;
                }
            }
            winding += WindingStep(e);
        }
    }

    // Corrects the rectangle from Spans, which treats the edge as vertical at its top x. Moving
    // right takes away height: with `to` 1, a downward edge from (0, 0) to (2, 1) adds a ramp from
    // -1 at x 0 to 0 at x 2, so with the rectangle's 1 the height grows from 0 to 1. Moving left
    // adds height: from (2, 0) to (0, 1) the ramp goes from 0 at x 0 to 1 at x 2.
    void Piece(Shape& shape, int edge) override
    {
        RasterWork& r = shape.m_rasterWork[static_cast<size_t>(edge)];
        const double s = WindingStep(r);
        int index = -1;
        // The slope argument has to match the sign of the two heights. A piece moving left has
        // dy/dx of the opposite sign, hence the -s in the other branch. A vertical piece needs no
        // correction and leaves the guess unchanged.
        if (r.currentX > r.lastX)
            index = m_line->AddRampWithSlope(r.guess, r.lastX, -s * (m_to - r.lastY), r.currentX,
                                             -s * (m_to - r.currentY), s * r.dydx);
        else if (r.currentX < r.lastX)
            index = m_line->AddRampEndFirst(r.guess, r.currentX, s * (m_to - r.currentY), r.lastX,
                                            s * (m_to - r.lastY), -s * r.dydx);
        else
            return;
        r.guess = index;
    }

private:
    LinearLigne* m_line;
    double m_to;
};

// Full cells for the spans inside at the top of the band, partial cells along the pieces.
class BitLineRecorder : public ShapeLineRecorder
{
public:
    // `fillKind` 1 fills where the winding number is not zero, 2 where it is positive, and other
    // values fill alternate spans without looking at it.
    BitLineRecorder(MaskLigne* line, int fillKind) : m_line(line), m_fillKind(fillKind) {}

    void Spans(Shape& shape, const std::vector<int>& edges) override
    {
        int winding = 0;
        // Span k lies between edge k and the next one, so the last edge opens none. Two downward
        // edges followed by two upward ones give the windings 1, 2, 1: kinds 1 and 2 fill all
        // three spans, the alternate rule fills the first and the third.
        for (size_t k = 0; k + 1 < edges.size(); k++)
        {
            const RasterWork& e = shape.m_rasterWork[static_cast<size_t>(edges[k])];
            winding += WindingStep(e);
            bool inside;
            if (m_fillKind == 1)
                inside = winding != 0;
            else if (m_fillKind == 2)
                inside = winding > 0;
            else
                inside = (k % 2) == 0; // every other span
            if (inside)
                m_line->AddEdge(true, e.currentX,
                                shape.m_rasterWork[static_cast<size_t>(edges[k + 1])].currentX);
        }
    }

    void Piece(Shape& shape, int edge) override
    {
        const RasterWork& r = shape.m_rasterWork[static_cast<size_t>(edge)];
        if (r.currentX == r.lastX)
            return;
        // The ends are put in ascending x, since an edge may lean either way.
        m_line->AddEdge(false, std::min(r.lastX, r.currentX), std::max(r.lastX, r.currentX));
    }

private:
    MaskLigne* m_line;
    int m_fillKind;
};

// The x interval of every piece.
class CoverageLineRecorder : public ShapeLineRecorder
{
public:
    explicit CoverageLineRecorder(CoverageLigne* line) : m_line(line) {}

    // The spans are left out because this recorder passes on just the x ranges that the edges
    // themselves sweep.
    void Spans(Shape&, const std::vector<int>&) override {}

    void Piece(Shape& shape, int edge) override
    {
        const RasterWork& r = shape.m_rasterWork[static_cast<size_t>(edge)];
        if (r.currentX == r.lastX)
            return;
        m_line->AddInterval(std::min(r.lastX, r.currentX), std::max(r.lastX, r.currentX));
    }

private:
    CoverageLigne* m_line;
};

// The area step of every piece: its height, negated for an edge going up, spread over the
// pixels it crosses with its slope.
class AlphaLineRecorder : public ShapeLineRecorder
{
public:
    explicit AlphaLineRecorder(AlphaLigne* line) : m_line(line) {}

    void Spans(Shape&, const std::vector<int>&) override {}

    void Piece(Shape& shape, int edge) override
    {
        const RasterWork& r = shape.m_rasterWork[static_cast<size_t>(edge)];
        // Unlike in the other recorders, a vertical piece is not skipped: it has no width, but its
        // height is still an area step. It goes in with x0 equal to x1 and slope 0.
        const double x0 = std::min(r.lastX, r.currentX);
        const double x1 = std::max(r.lastX, r.currentX);
        // For a downward edge from (0, 0) to (2, 1) the height is 1 and the slope 0.5. The same
        // line taken as an upward edge gives -1 and -0.5, so the two cancel.
        const double height = r.direction ? r.currentY - r.lastY : r.lastY - r.currentY;
        double slope = 0.0;
        if (x1 > x0)
        {
            // The edge's dy/dx with the sign of the coverage gained left to right. A nearly
            // vertical edge has no dy/dx: the piece's own gives the same shares.
            if (r.dydx != 0.0)
                slope = WindingStep(r) * (r.currentX > r.lastX ? r.dydx : -r.dydx);
            else
                slope = height / (x1 - x0);
        }
        // The y values are not matched with x0 and x1: for a downward edge leaning left, x0 is the
        // x of the lower end while the first y is that of the upper one. What counts is that the
        // second y minus the first is the signed height.
        if (r.direction)
            m_line->AddEdge(x0, r.lastY, x1, r.currentY, slope);
        else
            m_line->AddEdge(x0, r.currentY, x1, r.lastY, slope);
    }

private:
    AlphaLigne* m_line;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Start and finish

void Shape::StartScan(double& pos, int& curPoint, double step)
{
    (void)step;
    StartScanning(*this, pos, curPoint, [this] { CreateSweepStructures(m_edgeCount); });
}

// The tree and the raster records are dropped together because the records hold pointers to the
// tree's nodes. A new scan has to begin with StartScan again.
void Shape::FinishScan()
{
    ReleaseSweepStructures();
    EnableRasterWork(false);
    EnablePointWork(false);
    EnableEdgeWork(false);
}

void Shape::StartQuickScan(double& pos, int& curPoint, double step)
{
    (void)step;
    bool started = StartScanning(*this, pos, curPoint, [this] {
        EnableQuickRaster(true);
        m_quickCount = 0;
    });
    if (!started)
        return;
    // Each slot has two independent uses. Slot i's `edge` and `x` describe the i-th active entry,
    // while slot e's `position` tells where edge e is in that list, or -1. With edge 7 as the
    // first active entry, slot 0 has edge 7 and slot 7 has position 0.
    for (size_t i = 0; i < m_quickList.size(); i++)
    {
        m_quickList[i].position = -1;
        m_quickList[i].edge = -1;
        m_quickList[i].x = 0.0;
    }
}

void Shape::FinishQuickScan()
{
    EnableRasterWork(false);
    EnablePointWork(false);
    EnableEdgeWork(false);
    EnableQuickRaster(false);
}

// ---------------------------------------------------------------------------------------------
// Edges

void Shape::AddRasterEdge(int edge, double to, double step)
{
    if (!HasFlags(kHasRasterWork) || edge < 0 || edge >= m_edgeCount)
        return;
    // The raster record runs from the upper end even in an upward scan, so dxdy and dydx mean the
    // same in both directions.
    const DownwardEdge d = Downward(*this, edge);
    RasterWork& r = m_rasterWork[static_cast<size_t>(edge)];
    r.direction = d.direction;
    // The last and the current position both start at the upper end, so the edge's first piece
    // begins there and not at the top of the band.
    r.lastX = r.currentX = d.ux;
    r.lastY = r.currentY = d.uy;
    r.dxdy = std::fabs(d.vy) < kFlatEpsilon ? 0.0 : d.vx / d.vy;
    r.dydx = std::fabs(d.vx) < kFlatEpsilon ? 0.0 : d.vy / d.vx;
    // This is the x one step above `to`, which may lie before the edge begins, so that the inexact
    // advance that follows lands on `to`. With the upper end at (0, 0.5), dxdy 2, `to` 1 and step
    // 1, x becomes -1, and adding 2 gives 1, the edge's x at y 1.
    r.x = d.ux + r.dxdy * (to - step - d.uy);
    r.guess = -1;
}

void Shape::AdvanceRasterEdge(int edge, bool exact, double to, double step)
{
    if (!HasFlags(kHasRasterWork) || edge < 0 || edge >= m_edgeCount)
        return;
    RasterWork& r = m_rasterWork[static_cast<size_t>(edge)];
    // The exact form computes x from the upper end, so rounding does not add up and the bands may
    // have any height. The other form is right only when each call moves the line by exactly
    // `step`. A flat edge goes straight to its far end.
    if (exact)
    {
        const DownwardEdge d = Downward(*this, edge);
        r.x = std::fabs(d.vy) < kFlatEpsilon ? d.ux + d.vx : d.ux + d.vx * (to - d.uy) / d.vy;
    }
    else
        r.x += step * r.dxdy;
    // The new piece starts where the previous one ended, so the old current position must be saved
    // before it is overwritten.
    r.lastX = r.currentX;
    r.lastY = r.currentY;
    r.currentX = r.x;
    r.currentY = to;
}

int Shape::CmpQuickRaster(const QuickRasterEntry& a, const QuickRasterEntry& b)
{
    if (a.x < b.x)
        return -1;
    if (a.x > b.x)
        return 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The point walk

bool Shape::IsQuickActive(int edge) const
{
    if (!HasFlags(kHasQuickRaster))
        return false;
    int position = m_quickList[static_cast<size_t>(edge)].position;
    // The position alone is not enough: it must lie within the first m_quickCount slots, and that
    // slot must name this edge in turn. Slots past the count may hold old entries.
    return position >= 0 && position < m_quickCount &&
           m_quickList[static_cast<size_t>(position)].edge == edge;
}

void Shape::RemoveQuickEntry(int edge)
{
    if (!IsQuickActive(edge))
        return;
    int position = m_quickList[static_cast<size_t>(edge)].position;
    int last = m_quickCount - 1;
    // The last entry fills the gap, so nothing is shifted, but the order by x is lost until
    // FinishScanStep sorts. Removing edge 4 from 4, 7, 9 leaves 9, 7. The moved edge's `position`
    // has to follow, or it would no longer count as active.
    if (position != last)
    {
        int moved = m_quickList[static_cast<size_t>(last)].edge;
        m_quickList[static_cast<size_t>(position)].edge = moved;
        m_quickList[static_cast<size_t>(position)].x = m_quickList[static_cast<size_t>(last)].x;
        m_quickList[static_cast<size_t>(moved)].position = position;
    }
    m_quickList[static_cast<size_t>(edge)].position = -1;
    m_quickCount--;
}

// Passes one point. Ending edges leave the active store and starting ones enter it. Where
// possible, the last starting edge takes over the place of the last ending one, which saves a
// removal and an insertion.
void Shape::ScanPoint(int point, bool down, bool quick, double to, double step,
                      ShapeLineRecorder* recorder)
{
    // Ending edges come from the side already passed; starting edges go on beyond the point.
    std::vector<int> ending;
    std::vector<int> starting;
    // An edge can appear at a point at most twice, once for each end, so this limit stops the walk
    // only if the links form a loop.
    int guard = 2 * m_edgeCount + 2;
    for (int edge = Point(point).firstEdge; edge >= 0 && guard-- > 0;)
    {
        const ShapeEdge& e = Edge(edge);
        int other = e.start == point ? e.end : e.start;
        int next = e.start == point ? e.nextAtStart : e.nextAtEnd;
        // Edges with a missing end and edges that return to the same point never become active.
        if (other >= 0 && other != point)
        {
            // Point numbers follow the scan order. At point 5 going down, an edge to point 3 ends
            // and one to point 8 starts; going up it is the reverse.
            bool passed = down ? other < point : other > point;
            (passed ? ending : starting).push_back(edge);
        }
        edge = next;
    }
    int lastEnding = ending.empty() ? -1 : ending.back();
    auto active = [this, quick](int edge) {
        return quick ? IsQuickActive(edge) : m_rasterWork[static_cast<size_t>(edge)].node != nullptr;
    };
    // The place can be handed over only if the last ending edge really is active, as there is no
    // slot or node to take otherwise.
    bool reuse = !starting.empty() && lastEnding >= 0 && active(lastEnding);
    ActiveEdgeTree* tree = m_activeEdges.get();
    CrossingEventHeap* heap = m_events.get();

    for (int edge : ending)
    {
        // The piece is recorded before the edge is removed, because `active` reads the very link
        // that removal clears. It also comes before the reuse test, so the edge whose place is
        // taken over still gets its last piece.
        if (recorder != nullptr && active(edge))
        {
            // The edge's last piece ends at the point.
            RasterWork& r = m_rasterWork[static_cast<size_t>(edge)];
            r.lastX = r.currentX;
            r.lastY = r.currentY;
            r.x = r.currentX = Point(point).x;
            r.currentY = Point(point).y;
            recorder->Piece(*this, edge);
        }
        if (reuse && edge == lastEnding)
            continue;
        if (quick)
            RemoveQuickEntry(edge);
        else if (ActiveEdgeNode* node = m_rasterWork[static_cast<size_t>(edge)].node)
        {
            // The link is cleared before the node goes back to the tree, so the edge's record does
            // not keep pointing to it.
            m_rasterWork[static_cast<size_t>(edge)].node = nullptr;
            tree->RemoveNode(node, heap, true);
        }
    }
    if (starting.empty())
        return;

    int lastStarting = starting.back();
    auto startOf = [this, down, point](int edge) {
        const ShapeEdge& e = Edge(edge);
        // In both directions this gives the upper end: a starting edge has it at this point when
        // going down, and at its other end when going up.
        return down ? point : (e.start == point ? e.end : e.start);
    };
    if (quick)
    {
        if (reuse)
        {
            // The slot changes its edge but keeps its old x, which FinishScanStep replaces when it
            // advances the edge.
            int position = m_quickList[static_cast<size_t>(lastEnding)].position;
            m_quickList[static_cast<size_t>(lastEnding)].position = -1;
            m_quickList[static_cast<size_t>(position)].edge = lastStarting;
            m_quickList[static_cast<size_t>(lastStarting)].position = position;
        }
        AddRasterEdge(lastStarting, to, step);
        for (int edge : starting)
        {
            // The remaining edges are appended at the end of the list, whatever their x, so the
            // list is in order again only after a sort.
            if (edge != lastStarting || !reuse)
            {
                int position = m_quickCount++;
                m_quickList[static_cast<size_t>(position)].edge = edge;
                m_quickList[static_cast<size_t>(position)].x = Point(point).x;
                m_quickList[static_cast<size_t>(edge)].position = position;
            }
            if (edge != lastStarting)
                AddRasterEdge(edge, to, step);
        }
        return;
    }

    // The sweep's ordering is for a line moving down; an upward scan mirrors it.
    const bool sweepFlag = down;
    ActiveEdgeNode* node = nullptr;
    if (reuse)
    {
        // The node stays where it is in the tree and just changes its edge, so no insertion
        // follows. The ending edge must let go of it, or two edges would claim the same node.
        node = m_rasterWork[static_cast<size_t>(lastEnding)].node;
        m_rasterWork[static_cast<size_t>(lastEnding)].node = nullptr;
        node->Init(this, lastStarting, startOf(lastStarting));
    }
    else
    {
        // Without a node for this edge the other starting edges are left out too, since they are
        // inserted next to it.
        node = tree->NewNode(this, lastStarting, startOf(lastStarting));
        if (node == nullptr)
            return;
        tree->InsertFromRoot(node, heap, this, point, true, sweepFlag);
    }
    // This link must be set before the loop, which uses the node as the neighbour for the other
    // insertions. AddRasterEdge does not touch it.
    m_rasterWork[static_cast<size_t>(lastStarting)].node = node;
    AddRasterEdge(lastStarting, to, step);
    for (int edge : starting)
    {
        if (edge == lastStarting)
            continue;
        ActiveEdgeNode* added = tree->NewNode(this, edge, startOf(edge));
        if (added == nullptr)
            continue;
        m_rasterWork[static_cast<size_t>(edge)].node = added;
        tree->InsertBeside(added, heap, this, m_rasterWork[static_cast<size_t>(lastStarting)].node,
                           point, true, sweepFlag);
        AddRasterEdge(edge, to, step);
    }
}

// Brings the edges that are still active to `to`, after the points have been passed. It returns
// `to` while edges are active, and the new `pos` otherwise.
double Shape::FinishScanStep(double& pos, int& curPoint, bool quick, bool sort, bool exact,
                             double to, double step, ShapeLineRecorder* recorder)
{
    int active = 0;
    if (quick)
    {
        for (int i = 0; i < m_quickCount; i++)
        {
            int edge = m_quickList[static_cast<size_t>(i)].edge;
            AdvanceRasterEdge(edge, exact, to, step);
            m_quickList[static_cast<size_t>(i)].x = m_rasterWork[static_cast<size_t>(edge)].x;
            // Piece reads the last and the current position, so it comes after the advance.
            if (recorder != nullptr)
                recorder->Piece(*this, edge);
        }
        active = m_quickCount;
        if (sort && m_quickCount > 1)
        {
            // The sort works on a copy and writes back just `edge` and `x`. Sorting the slots
            // themselves would carry each `position` to a slot of another edge. The stable sort
            // keeps edges with equal x in their previous order.
            std::vector<QuickRasterEntry> entries(m_quickList.begin(), m_quickList.begin() + m_quickCount);
            std::stable_sort(entries.begin(), entries.end(),
                             [](const QuickRasterEntry& a, const QuickRasterEntry& b) {
                                 return CmpQuickRaster(a, b) < 0;
                             });
            for (int i = 0; i < m_quickCount; i++)
            {
                m_quickList[static_cast<size_t>(i)].edge = entries[static_cast<size_t>(i)].edge;
                m_quickList[static_cast<size_t>(i)].x = entries[static_cast<size_t>(i)].x;
                m_quickList[static_cast<size_t>(entries[static_cast<size_t>(i)].edge)].position = i;
            }
        }
    }
    else if (m_activeEdges)
    {
        active = m_activeEdges->nodeCount;
        // The nodes are visited by number and not from left to right, which is enough because each
        // edge advances on its own.
        for (int i = 0; i < active; i++)
        {
            int edge = m_activeEdges->Node(i)->edge;
            AdvanceRasterEdge(edge, exact, to, step);
            if (recorder != nullptr)
                recorder->Piece(*this, edge);
        }
    }
    // `pos` becomes the y of the last point above the line, not `to`. With points at y 0 and 3, a
    // scan to 2 sets it to 0 and returns 2 while an edge is active; a scan to 10 passes both
    // points, and with no edge left sets and returns 3.
    if (curPoint <= 0 || curPoint > m_pointCount)
        pos = to;
    else
        pos = Point(curPoint - 1).y;
    return active > 0 ? to : pos;
}

double Shape::ScanTo(double& pos, int& curPoint, double to, double step)
{
    // Without the scan's structures the call returns `to` and leaves `pos` and `curPoint`
    // untouched.
    if (m_pointCount <= 1 || m_edgeCount <= 1 || !HasFlags(kHasRasterWork) || !m_activeEdges)
        return to;
    return ScanPointsTo(pos, curPoint, false, false, to, step);
}

double Shape::QuickScanTo(double& pos, int& curPoint, bool sort, double to, double step)
{
    if (m_pointCount <= 1 || m_edgeCount <= 1 || !HasFlags(kHasQuickRaster))
        return to;
    return ScanPointsTo(pos, curPoint, true, sort, to, step);
}

double Shape::ScanPointsTo(double& pos, int& curPoint, bool quick, bool sort, double to,
                           double step)
{
    if (to == pos)
        return pos;
    if (to > pos)
    {
        // `curPoint` is the number of the first point not yet passed. Points exactly at `to` are
        // passed in both directions: with points at y 0, 5 and 10 and `curPoint` 2, a scan up to 5
        // passes point 1 and sets `curPoint` to 1.
        int i = curPoint;
        for (; i < m_pointCount && Point(i).y <= to; i++)
            ScanPoint(i, true, quick, to, step);
        curPoint = i;
        return FinishScanStep(pos, curPoint, quick, sort, true, to, step);
    }
    int i = curPoint - 1;
    for (; i >= 0 && Point(i).y >= to; i--)
        ScanPoint(i, false, quick, to, step);
    curPoint = i + 1;
    double result = FinishScanStep(pos, curPoint, quick, sort, true, to, step);
    // After an upward scan `pos` is the y of the point passed last, which lies below the line.
    // This replaces the value FinishScanStep has set from the point above.
    if (curPoint < m_pointCount)
        pos = Point(curPoint).y;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Scans into lines

void Shape::ActiveEdgesInOrder(bool quick, std::vector<int>& edges) const
{
    edges.clear();
    if (quick)
    {
        // The array runs from left to right only if the previous step sorted it.
        for (int i = 0; i < m_quickCount; i++)
            edges.push_back(m_quickList[static_cast<size_t>(i)].edge);
        return;
    }
    if (!m_activeEdges || m_activeEdges->root == nullptr)
        return;
    // The limit ends the walk even if the links between neighbours do not.
    int guard = m_activeEdges->nodeCount + 1;
    for (auto* node = static_cast<ActiveEdgeNode*>(m_activeEdges->root->Leftmost());
         node != nullptr && guard-- > 0; node = node->RightNode())
        edges.push_back(node->edge);
}

double Shape::ScanIntoLine(double& pos, int& curPoint, bool quick, bool exact, double to,
                           double step, ShapeLineRecorder& recorder)
{
    if (m_pointCount <= 1 || m_edgeCount <= 1 || !HasFlags(kHasRasterWork))
        return to;
    if (quick ? !HasFlags(kHasQuickRaster) : !m_activeEdges)
        return to;
    // Recording works downwards only: for a line at or above `pos` nothing is recorded and no
    // state changes.
    if (to <= pos)
        return pos;
    std::vector<int> edges;
    ActiveEdgesInOrder(quick, edges);
    // Spans must come before the point loop, because it reads the positions at the top of the band
    // and ScanPoint overwrites them for the edges that end.
    recorder.Spans(*this, edges);
    int i = curPoint;
    for (; i < m_pointCount && Point(i).y <= to; i++)
        ScanPoint(i, true, quick, to, step, &recorder);
    curPoint = i;
    // The quick list stays sorted so that the next band's spans pair the right edges.
    return FinishScanStep(pos, curPoint, quick, true, exact, to, step, &recorder);
}

double Shape::ScanIntoFloatLine(double& pos, int& curPoint, LinearLigne* line, bool exact,
                                double to, double step)
{
    // Without a line the scan still moves on, so bands can be skipped. The plain scan computes
    // positions exactly, whatever `exact` says.
    if (line == nullptr)
        return ScanTo(pos, curPoint, to, step);
    FloatLineRecorder recorder(line, to);
    return ScanIntoLine(pos, curPoint, false, exact, to, step, recorder);
}

double Shape::QuickScanIntoFloatLine(double& pos, int& curPoint, LinearLigne* line, bool exact,
                                     double to, double step)
{
    // The list is sorted even for a skipped band, so that a later recorded band finds its edges
    // from left to right.
    if (line == nullptr)
        return QuickScanTo(pos, curPoint, true, to, step);
    FloatLineRecorder recorder(line, to);
    return ScanIntoLine(pos, curPoint, true, exact, to, step, recorder);
}

double Shape::ScanIntoBitLine(double& pos, int& curPoint, MaskLigne* line, int fillKind,
                              bool exact, double to, double step)
{
    if (line == nullptr)
        return ScanTo(pos, curPoint, to, step);
    // The recorder lives for one band and keeps no winding state between bands; what carries over
    // is in the shape's own records.
    BitLineRecorder recorder(line, fillKind);
    return ScanIntoLine(pos, curPoint, false, exact, to, step, recorder);
}

double Shape::QuickScanIntoBitLine(double& pos, int& curPoint, MaskLigne* line, int fillKind,
                                   bool exact, double to, double step)
{
    if (line == nullptr)
        return QuickScanTo(pos, curPoint, true, to, step);
    BitLineRecorder recorder(line, fillKind);
    return ScanIntoLine(pos, curPoint, true, exact, to, step, recorder);
}

double Shape::ScanIntoCoverageLine(double& pos, int& curPoint, CoverageLigne* line, bool exact,
                                   double to, double step)
{
    if (line == nullptr)
        return ScanTo(pos, curPoint, to, step);
    // No `to` is handed to this recorder, as x ranges do not depend on the bottom of the band.
    CoverageLineRecorder recorder(line);
    return ScanIntoLine(pos, curPoint, false, exact, to, step, recorder);
}

double Shape::QuickScanIntoCoverageLine(double& pos, int& curPoint, CoverageLigne* line,
                                        bool exact, double to, double step)
{
    if (line == nullptr)
        return QuickScanTo(pos, curPoint, true, to, step);
    CoverageLineRecorder recorder(line);
    return ScanIntoLine(pos, curPoint, true, exact, to, step, recorder);
}

double Shape::ScanIntoAlphaLine(double& pos, int& curPoint, AlphaLigne* line, bool exact,
                                double to, double step)
{
    if (line == nullptr)
        return ScanTo(pos, curPoint, to, step);
    // The areas come from differences of y within each piece, so this recorder does not need the
    // bottom of the band either.
    AlphaLineRecorder recorder(line);
    return ScanIntoLine(pos, curPoint, false, exact, to, step, recorder);
}

double Shape::QuickScanIntoAlphaLine(double& pos, int& curPoint, AlphaLigne* line, bool exact,
                                     double to, double step)
{
    if (line == nullptr)
        return QuickScanTo(pos, curPoint, true, to, step);
    AlphaLineRecorder recorder(line);
    return ScanIntoLine(pos, curPoint, true, exact, to, step, recorder);
}
