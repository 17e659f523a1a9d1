// The concave outline of a point set.
#include "geometry/CDV_ConcaveOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

// The points not on the ring, bucketed by cells of side cellSize: column → row → points.
using PointGrid = std::map<int64_t, std::map<int64_t, std::vector<CDV_Point>>>;

double Cross(double ux, double uy, double vx, double vy)
{
    return ux * vy - uy * vx;
}

// x / cellSize truncated to an integer, kept within the range of the cell numbers.
int64_t CellOf(double v, int64_t cellSize)
{
    const double q = std::trunc(v / static_cast<double>(cellSize));
    if (!(q == q))
        return 0;
    if (q >= 9.0e18)
        return INT64_MAX;
    if (q <= -9.0e18)
        return INT64_MIN;
    return static_cast<int64_t>(q);
}

std::string EdgeKey(const CDV_Point& a, const CDV_Point& b)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%f,%f,%f,%f", a.x, a.y, b.x, b.y);
    return buffer;
}

void BuildChain(const std::vector<CDV_Point>& points, std::vector<CDV_Point>& chain)
{
    for (const CDV_Point& p : points) {
        while (chain.size() >= 2) {
            const CDV_Point& s = chain[chain.size() - 2];
            const CDV_Point& l = chain.back();
            if (Cross(l.x - s.x, l.y - s.y, p.x - s.x, p.y - s.y) <= 0.0)
                chain.pop_back();
            else
                break;
        }
        chain.push_back(p);
    }
    if (!chain.empty())
        chain.pop_back();
}

// The side of v relative to the line a→b; a zero cross product counts with the positive side.
bool PositiveSide(double ax, double ay, double bx, double by, double vx, double vy)
{
    return Cross(bx - ax, by - ay, vx - ax, vy - ay) >= 0.0;
}

// Whether the segment q–p crosses a segment of the ring (coordinates truncated to integers;
// ring segments that end or start at q are skipped).
bool CrossesRing(const std::vector<CDV_Point>& ring, const CDV_Point& q, const CDV_Point& p)
{
    const double qx = std::trunc(q.x), qy = std::trunc(q.y);
    const double px = std::trunc(p.x), py = std::trunc(p.y);
    for (size_t k = 1; k < ring.size(); ++k) {
        const CDV_Point& r0 = ring[k - 1];
        const CDV_Point& r1 = ring[k];
        if (q == r0 || q == r1)
            continue;
        const double ax = std::trunc(r0.x), ay = std::trunc(r0.y);
        const double bx = std::trunc(r1.x), by = std::trunc(r1.y);
        const bool ringSplit = PositiveSide(qx, qy, px, py, ax, ay) != PositiveSide(qx, qy, px, py, bx, by);
        const bool segmentSplit = PositiveSide(ax, ay, bx, by, qx, qy) != PositiveSide(ax, ay, bx, by, px, py);
        if (ringSplit && segmentSplit)
            return true;
    }
    return false;
}

double CosAt(const CDV_Point& vertex, const CDV_Point& other, const CDV_Point& p)
{
    const double ux = other.x - vertex.x, uy = other.y - vertex.y;
    const double vx = p.x - vertex.x, vy = p.y - vertex.y;
    return (ux * vx + uy * vy) / std::sqrt((vx * vx + vy * vy) * (ux * ux + uy * uy));
}

class OutlineDigger
{
public:
    OutlineDigger(const PointOutlineParams& params, PointGrid& grid, int64_t cellSize, double minSquaredLength,
                  double maxWidth, double maxHeight)
        : m_params(params), m_grid(grid), m_cellSize(cellSize), m_minSquaredLength(minSquaredLength),
          m_maxWidth(maxWidth), m_maxHeight(maxHeight)
    {
    }

    void Dig(std::vector<CDV_Point>& ring)
    {
        if (ring.size() < 2)
            return;
        bool changed = true;
        while (changed)
            changed = Pass(ring);
    }

private:
    bool Pass(std::vector<CDV_Point>& ring)
    {
        bool changed = false;
        for (size_t i = 0; i + 1 < ring.size(); ++i) {
            const CDV_Point a = ring[i];
            const CDV_Point b = ring[i + 1];
            const double dx = b.x - a.x, dy = b.y - a.y;
            if (dx * dx + dy * dy < m_minSquaredLength)
                continue;
            const std::string key = EdgeKey(a, b);
            if (m_done.count(key))
                continue;
            double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
            double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
            bool found = false;
            CDV_Point candidate;
            bool large = false;
            for (int64_t u = 0;; ++u) {
                const double grow = static_cast<double>(m_cellSize) * static_cast<double>(u);
                minX -= grow;
                minY -= grow;
                maxX += grow;
                maxY += grow;
                found = Pick(ring, a, b, Collect(minX, minY, maxX, maxY), candidate);
                large = maxX - minX >= m_maxWidth && maxY - minY >= m_maxHeight;
                if (found || large)
                    break;
            }
            if (large)
                m_done.insert(key);
            if (found) {
                ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(i) + 1, candidate);
                RemoveFromGrid(candidate);
                changed = true;
            }
        }
        return changed;
    }

    // Copies of the grid points in the cells the box covers, column by column.
    std::vector<CDV_Point> Collect(double minX, double minY, double maxX, double maxY) const
    {
        std::vector<CDV_Point> collected;
        const int64_t c0 = CellOf(minX, m_cellSize), c1 = CellOf(maxX, m_cellSize);
        const int64_t r0 = CellOf(minY, m_cellSize), r1 = CellOf(maxY, m_cellSize);
        for (auto col = m_grid.lower_bound(c0); col != m_grid.end() && col->first <= c1; ++col)
            for (auto row = col->second.lower_bound(r0); row != col->second.end() && row->first <= r1; ++row)
                collected.insert(collected.end(), row->second.begin(), row->second.end());
        return collected;
    }

    bool Pick(const std::vector<CDV_Point>& ring, const CDV_Point& a, const CDV_Point& b,
              const std::vector<CDV_Point>& collected, CDV_Point& best) const
    {
        double bestA = m_params.cosLimit;
        double bestB = m_params.cosLimit;
        bool found = false;
        for (const CDV_Point& p : collected) {
            const double cosA = CosAt(a, b, p);
            const double cosB = CosAt(b, a, p);
            if (!(cosA > bestA && cosB > bestB))
                continue;
            if (CrossesRing(ring, a, p) || CrossesRing(ring, b, p))
                continue;
            bestA = cosA;
            bestB = cosB;
            best = p;
            found = true;
        }
        return found;
    }

    void RemoveFromGrid(const CDV_Point& p)
    {
        auto col = m_grid.find(CellOf(p.x, m_cellSize));
        if (col == m_grid.end())
            return;
        auto row = col->second.find(CellOf(p.y, m_cellSize));
        if (row == col->second.end())
            return;
        auto& cell = row->second;
        auto it = std::find(cell.begin(), cell.end(), p);
        if (it != cell.end())
            cell.erase(it);
    }

    const PointOutlineParams& m_params;
    PointGrid& m_grid;
    int64_t m_cellSize;
    double m_minSquaredLength;
    double m_maxWidth;
    double m_maxHeight;
    std::set<std::string> m_done;
};

} // namespace

bool BuildPointOutline(const PointOutlineParams& params, std::vector<CDV_Point>& points, int64_t edgeLength,
                       std::vector<CDV_Point>& ring)
{
    ring.clear();
    // Points that are not finite numbers have no place in the outline (nor in a sort).
    points.erase(std::remove_if(points.begin(), points.end(),
                                [](const CDV_Point& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); }),
                 points.end());
    std::sort(points.begin(), points.end(), [](const CDV_Point& a, const CDV_Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.empty())
        return true;

    double minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const CDV_Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double width = maxX - minX;
    const double height = maxY - minY;

    // Convex hull: the lower chain over the ascending points, the upper chain over the
    // descending ones; collinear points stay off the ring.
    std::vector<CDV_Point> forward;
    BuildChain(points, forward);
    std::reverse(points.begin(), points.end());
    std::vector<CDV_Point> backward;
    BuildChain(points, backward);
    std::vector<CDV_Point> hull = backward;
    hull.insert(hull.end(), forward.begin(), forward.end());
    hull.push_back(points.front());

    // The grid of the points not on the ring. Flat or dense clouds would give a cell size
    // of 0, which has no cells: it is at least 1.
    const double n = static_cast<double>(points.size());
    const double rawCell = std::trunc(width * height / n + 0.5);
    int64_t cellSize = 1;
    if (rawCell >= 1.0)
        cellSize = rawCell >= 9.0e18 ? INT64_MAX / 4 : static_cast<int64_t>(rawCell);
    PointGrid grid;
    for (const CDV_Point& p : points) {
        if (std::find(hull.begin(), hull.end(), p) != hull.end())
            continue;
        grid[CellOf(p.x, cellSize)][CellOf(p.y, cellSize)].push_back(p);
    }

    const double edge = static_cast<double>(edgeLength);
    OutlineDigger digger(params, grid, cellSize, edge * edge, width * params.boxShare, height * params.boxShare);
    digger.Dig(hull);
    ring = std::move(hull);
    return true;
}
