// Scan conversion of a shape: a horizontal line moved through the shape in point order,
// keeping the edges it crosses in the active-edge tree (the scan) or in an array sorted by x
// (the quick scan).
#include "geometry/Shape.h"

#include "geometry/ShapeSweep.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kFlatEpsilon = 1e-5;

} // namespace

// ---------------------------------------------------------------------------------------------
// Start and finish

void Shape::StartScan(double& pos, int& curPoint, double step)
{
    (void)step;
    if (m_pointCount <= 1 || m_edgeCount <= 1)
    {
        pos = 0.0;
        curPoint = 0;
        return;
    }
    EnableRasterWork(true);
    EnablePointWork(true);
    EnableEdgeWork(true);
    CreateSweepStructures(m_edgeCount);
    OrderPoints();
    curPoint = 0;
    pos = Point(0).y - 1.0;
    for (int i = 0; i < m_pointCount; i++)
    {
        PointWork& w = m_pointWork[static_cast<size_t>(i)];
        w.gridX = SnapToGrid(Point(i).x);
        w.gridY = SnapToGrid(Point(i).y);
        w.pending = 0;
        w.nextWaiting = -1;
    }
    for (int i = 0; i < m_edgeCount; i++)
    {
        const ShapeEdge& e = Edge(i);
        EdgeWork& w = m_edgeWork[static_cast<size_t>(i)];
        w.gridDx = w.gridDy = 0.0;
        if (e.start >= 0 && e.end >= 0)
        {
            w.gridDx = m_pointWork[static_cast<size_t>(e.end)].gridX - m_pointWork[static_cast<size_t>(e.start)].gridX;
            w.gridDy = m_pointWork[static_cast<size_t>(e.end)].gridY - m_pointWork[static_cast<size_t>(e.start)].gridY;
        }
        RasterWork& r = m_rasterWork[static_cast<size_t>(i)];
        r = RasterWork{};
        r.node = nullptr;
        r.guess = -1;
    }
}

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
    if (m_pointCount <= 1 || m_edgeCount <= 1)
    {
        pos = 0.0;
        curPoint = 0;
        return;
    }
    EnableRasterWork(true);
    EnablePointWork(true);
    EnableEdgeWork(true);
    EnableQuickRaster(true);
    m_quickCount = 0;
    OrderPoints();
    curPoint = 0;
    pos = Point(0).y - 1.0;
    for (int i = 0; i < m_pointCount; i++)
    {
        PointWork& w = m_pointWork[static_cast<size_t>(i)];
        w.gridX = SnapToGrid(Point(i).x);
        w.gridY = SnapToGrid(Point(i).y);
        w.pending = 0;
        w.nextWaiting = -1;
    }
    for (int i = 0; i < m_edgeCount; i++)
    {
        const ShapeEdge& e = Edge(i);
        EdgeWork& w = m_edgeWork[static_cast<size_t>(i)];
        w.gridDx = w.gridDy = 0.0;
        if (e.start >= 0 && e.end >= 0)
        {
            w.gridDx = m_pointWork[static_cast<size_t>(e.end)].gridX - m_pointWork[static_cast<size_t>(e.start)].gridX;
            w.gridDy = m_pointWork[static_cast<size_t>(e.end)].gridY - m_pointWork[static_cast<size_t>(e.start)].gridY;
        }
        RasterWork& r = m_rasterWork[static_cast<size_t>(i)];
        r = RasterWork{};
        r.node = nullptr;
        r.guess = -1;
    }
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
    const ShapeEdge& e = Edge(edge);
    RasterWork& r = m_rasterWork[static_cast<size_t>(edge)];
    r.direction = e.start < e.end;
    int upper = r.direction ? e.start : e.end;
    double vx = r.direction ? e.dx : -e.dx;
    double vy = r.direction ? e.dy : -e.dy;
    double ux = Point(upper).x;
    double uy = Point(upper).y;
    r.lastX = r.currentX = ux;
    r.lastY = r.currentY = uy;
    r.dxdy = std::fabs(vy) < kFlatEpsilon ? 0.0 : vx / vy;
    r.dydx = std::fabs(vx) < kFlatEpsilon ? 0.0 : vy / vx;
    r.x = ux + r.dxdy * (to - step - uy);
    r.guess = -1;
}

void Shape::AdvanceRasterEdge(int edge, bool exact, double to, double step)
{
    if (!HasFlags(kHasRasterWork) || edge < 0 || edge >= m_edgeCount)
        return;
    const ShapeEdge& e = Edge(edge);
    RasterWork& r = m_rasterWork[static_cast<size_t>(edge)];
    bool direction = e.start < e.end;
    int upper = direction ? e.start : e.end;
    double vx = direction ? e.dx : -e.dx;
    double vy = direction ? e.dy : -e.dy;
    double ux = Point(upper).x;
    double uy = Point(upper).y;
    if (exact)
        r.x = std::fabs(vy) < kFlatEpsilon ? ux + vx : ux + vx * (to - uy) / vy;
    else
        r.x += step * r.dxdy;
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
    return position >= 0 && position < m_quickCount &&
           m_quickList[static_cast<size_t>(position)].edge == edge;
}

void Shape::RemoveQuickEntry(int edge)
{
    if (!IsQuickActive(edge))
        return;
    int position = m_quickList[static_cast<size_t>(edge)].position;
    int last = m_quickCount - 1;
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

void Shape::ScanPoint(int point, bool down, bool quick, double to, double step)
{
    // Ending edges come from the side already passed; starting edges go on beyond the point.
    std::vector<int> ending;
    std::vector<int> starting;
    int guard = 2 * m_edgeCount + 2;
    for (int edge = Point(point).firstEdge; edge >= 0 && guard-- > 0;)
    {
        const ShapeEdge& e = Edge(edge);
        int other = e.start == point ? e.end : e.start;
        int next = e.start == point ? e.nextAtStart : e.nextAtEnd;
        if (other >= 0 && other != point)
        {
            bool passed = down ? other < point : other > point;
            (passed ? ending : starting).push_back(edge);
        }
        edge = next;
    }
    int lastEnding = ending.empty() ? -1 : ending.back();
    auto active = [this, quick](int edge) {
        return quick ? IsQuickActive(edge) : m_rasterWork[static_cast<size_t>(edge)].node != nullptr;
    };
    bool reuse = !starting.empty() && lastEnding >= 0 && active(lastEnding);
    ActiveEdgeTree* tree = m_activeEdges.get();
    CrossingEventHeap* heap = m_events.get();

    for (int edge : ending)
    {
        if (reuse && edge == lastEnding)
            continue;
        if (quick)
            RemoveQuickEntry(edge);
        else if (ActiveEdgeNode* node = m_rasterWork[static_cast<size_t>(edge)].node)
        {
            m_rasterWork[static_cast<size_t>(edge)].node = nullptr;
            tree->RemoveNode(node, heap, true);
        }
    }
    if (starting.empty())
        return;

    int lastStarting = starting.back();
    auto startOf = [this, down, point](int edge) {
        const ShapeEdge& e = Edge(edge);
        return down ? point : (e.start == point ? e.end : e.start);
    };
    if (quick)
    {
        if (reuse)
        {
            int position = m_quickList[static_cast<size_t>(lastEnding)].position;
            m_quickList[static_cast<size_t>(lastEnding)].position = -1;
            m_quickList[static_cast<size_t>(position)].edge = lastStarting;
            m_quickList[static_cast<size_t>(lastStarting)].position = position;
        }
        AddRasterEdge(lastStarting, to, step);
        for (int edge : starting)
        {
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
        node = m_rasterWork[static_cast<size_t>(lastEnding)].node;
        m_rasterWork[static_cast<size_t>(lastEnding)].node = nullptr;
        node->Init(this, lastStarting, startOf(lastStarting));
    }
    else
    {
        node = tree->NewNode(this, lastStarting, startOf(lastStarting));
        if (node == nullptr)
            return;
        tree->InsertFromRoot(node, heap, this, point, true, sweepFlag);
    }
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

double Shape::FinishScanStep(double& pos, int& curPoint, bool quick, bool sort, double to,
                             double step)
{
    int active = 0;
    if (quick)
    {
        for (int i = 0; i < m_quickCount; i++)
        {
            int edge = m_quickList[static_cast<size_t>(i)].edge;
            AdvanceRasterEdge(edge, true, to, step);
            m_quickList[static_cast<size_t>(i)].x = m_rasterWork[static_cast<size_t>(edge)].x;
        }
        active = m_quickCount;
        if (sort && m_quickCount > 1)
        {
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
        for (int i = 0; i < active; i++)
            AdvanceRasterEdge(m_activeEdges->Node(i)->edge, true, to, step);
    }
    if (curPoint <= 0 || curPoint > m_pointCount)
        pos = to;
    else
        pos = Point(curPoint - 1).y;
    return active > 0 ? to : pos;
}

double Shape::ScanTo(double& pos, int& curPoint, double to, double step)
{
    if (m_pointCount <= 1 || m_edgeCount <= 1 || !HasFlags(kHasRasterWork) || !m_activeEdges)
        return to;
    if (to == pos)
        return pos;
    if (to > pos)
    {
        int i = curPoint;
        for (; i < m_pointCount && Point(i).y <= to; i++)
            ScanPoint(i, true, false, to, step);
        curPoint = i;
        return FinishScanStep(pos, curPoint, false, false, to, step);
    }
    int i = curPoint - 1;
    for (; i >= 0 && Point(i).y >= to; i--)
        ScanPoint(i, false, false, to, step);
    curPoint = i + 1;
    double result = FinishScanStep(pos, curPoint, false, false, to, step);
    if (curPoint < m_pointCount)
        pos = Point(curPoint).y;
    return result;
}

double Shape::QuickScanTo(double& pos, int& curPoint, bool sort, double to, double step)
{
    if (m_pointCount <= 1 || m_edgeCount <= 1 || !HasFlags(kHasQuickRaster))
        return to;
    if (to == pos)
        return pos;
    if (to > pos)
    {
        int i = curPoint;
        for (; i < m_pointCount && Point(i).y <= to; i++)
            ScanPoint(i, true, true, to, step);
        curPoint = i;
        return FinishScanStep(pos, curPoint, true, sort, to, step);
    }
    int i = curPoint - 1;
    for (; i >= 0 && Point(i).y >= to; i--)
        ScanPoint(i, false, true, to, step);
    curPoint = i + 1;
    double result = FinishScanStep(pos, curPoint, true, sort, to, step);
    if (curPoint < m_pointCount)
        pos = Point(curPoint).y;
    return result;
}
