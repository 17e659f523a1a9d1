#include "cutcommands/internal/CDV_VrimCutWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();
constexpr int64_t kMaxCell = int64_t(1) << 30;
// Growth steps of the band before it jumps to the next point it can take in.
constexpr size_t kMaxGrowthSteps = size_t(1) << 14;

double SquaredDistance(const CDV_Point& p, double cx, double cy)
{
    return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
}

// The points of a set that can change as the walk goes, found by a sparse square grid. Points
// whose cell cannot be named (not finite, or absurdly far) are searched one by one. Every
// answer is the one a scan over the whole set would give.
class NearestSet
{
public:
    NearestSet(const std::vector<CDV_Point>& points, const std::vector<size_t>& candidates) : m_Points(points)
    {
        const size_t n = points.size();
        m_vCell.assign(n, kNoCell);
        m_vNext.assign(n, kNoLink);
        m_vPrev.assign(n, kNoLink);
        m_vPos.assign(n, kNone);
        m_vCellX.assign(n, 0);
        m_vCellY.assign(n, 0);
        ChooseCellSize(candidates);
        std::vector<uint64_t> keys;
        keys.reserve(candidates.size());
        for (size_t i : candidates) {
            int64_t cx = 0, cy = 0;
            if (!CellOf(points[i].x, points[i].y, cx, cy))
                continue;
            m_nMinCX = std::min(m_nMinCX, cx);
            m_nMaxCX = std::max(m_nMaxCX, cx);
            m_nMinCY = std::min(m_nMinCY, cy);
            m_nMaxCY = std::max(m_nMaxCY, cy);
            keys.push_back(Key(cx, cy));
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        size_t size = 16;
        while (size < keys.size() * 2)
            size *= 2;
        m_vTable.assign(size, Slot{});
        m_nMask = size - 1;
        for (uint64_t k : keys) {
            size_t h = Hash(k) & m_nMask;
            while (m_vTable[h].used)
                h = (h + 1) & m_nMask;
            m_vTable[h].used = true;
            m_vTable[h].key = k;
        }
        // Members by row and by column of cells, when the rows and columns are few enough
        // to count: a search skips the rows and columns that hold none.
        if (m_nMinCX <= m_nMaxCX) {
            const int64_t limit = 4 * static_cast<int64_t>(candidates.size()) + 1024;
            if (m_nMaxCX - m_nMinCX < limit && m_nMaxCY - m_nMinCY < limit) {
                m_vColCount.assign(static_cast<size_t>(m_nMaxCX - m_nMinCX + 1), 0);
                m_vRowCount.assign(static_cast<size_t>(m_nMaxCY - m_nMinCY + 1), 0);
            }
        }
        // Cell slots of the candidates, looked up once.
        for (size_t i : candidates) {
            int64_t cx = 0, cy = 0;
            if (CellOf(points[i].x, points[i].y, cx, cy)) {
                m_vCell[i] = static_cast<uint32_t>(Find(Key(cx, cy)));
                m_vCellX[i] = cx;
                m_vCellY[i] = cy;
            }
        }
    }

    size_t Size() const { return m_vMembers.size(); }

    void Insert(size_t i)
    {
        if (m_vPos[i] != kNone)
            return;
        m_vPos[i] = m_vMembers.size();
        m_vMembers.push_back(i);
        if (m_vCell[i] == kNoCell) {
            m_vWild.push_back(i);
            return;
        }
        // The rings of a search stay within the cells that members ever took.
        m_nMemMinCX = std::min(m_nMemMinCX, m_vCellX[i]);
        m_nMemMaxCX = std::max(m_nMemMaxCX, m_vCellX[i]);
        m_nMemMinCY = std::min(m_nMemMinCY, m_vCellY[i]);
        m_nMemMaxCY = std::max(m_nMemMaxCY, m_vCellY[i]);
        Count(i, 1);
        Slot& s = m_vTable[m_vCell[i]];
        m_vPrev[i] = kNoLink;
        m_vNext[i] = s.head;
        if (s.head != kNoLink)
            m_vPrev[s.head] = static_cast<uint32_t>(i);
        s.head = static_cast<uint32_t>(i);
    }

    void Remove(size_t i)
    {
        const size_t at = m_vPos[i];
        if (at == kNone)
            return;
        const size_t last = m_vMembers.back();
        m_vMembers[at] = last;
        m_vPos[last] = at;
        m_vMembers.pop_back();
        m_vPos[i] = kNone;
        if (m_vCell[i] == kNoCell) {
            m_vWild.erase(std::find(m_vWild.begin(), m_vWild.end(), i));
            return;
        }
        Count(i, -1);
        Slot& s = m_vTable[m_vCell[i]];
        if (m_vPrev[i] != kNoLink)
            m_vNext[m_vPrev[i]] = m_vNext[i];
        else
            s.head = m_vNext[i];
        if (m_vNext[i] != kNoLink)
            m_vPrev[m_vNext[i]] = m_vPrev[i];
    }

    // The member nearest to (cx, cy); kNone for an empty set.
    size_t Nearest(double cx, double cy) const
    {
        if (m_vMembers.empty())
            return kNone;
        Pick pick;
        if (!SearchGrid(cx, cy, pick)) {
            pick = Pick();
            for (size_t i : m_vMembers)
                pick.Consider(i, SquaredDistance(m_Points[i], cx, cy));
        }
        if (pick.best != kNone)
            return pick.best;
        return *std::min_element(m_vMembers.begin(), m_vMembers.end());
    }

private:
    static constexpr uint32_t kNoCell = std::numeric_limits<uint32_t>::max();
    static constexpr uint32_t kNoLink = std::numeric_limits<uint32_t>::max();

    struct Slot {
        uint64_t key = 0;
        uint32_t head = kNoLink;
        bool used = false;
    };

    // The least finite distance, the lowest index among equals.
    struct Pick {
        size_t best = kNone;
        double bestD = std::numeric_limits<double>::infinity();
        void Consider(size_t i, double d)
        {
            if (d < bestD || (d == bestD && best != kNone && i < best)) {
                bestD = d;
                best = i;
            }
        }
    };

    void Count(size_t i, int delta)
    {
        if (m_vColCount.empty())
            return;
        m_vColCount[static_cast<size_t>(m_vCellX[i] - m_nMinCX)] += delta;
        m_vRowCount[static_cast<size_t>(m_vCellY[i] - m_nMinCY)] += delta;
    }
    bool ColumnEmpty(int64_t x) const
    {
        return !m_vColCount.empty() && m_vColCount[static_cast<size_t>(x - m_nMinCX)] == 0;
    }
    bool RowEmpty(int64_t y) const { return !m_vRowCount.empty() && m_vRowCount[static_cast<size_t>(y - m_nMinCY)] == 0; }

    static uint64_t Key(int64_t cx, int64_t cy)
    {
        return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
    }
    static size_t Hash(uint64_t k)
    {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<size_t>(k);
    }

    bool CellOf(double x, double y, int64_t& cx, int64_t& cy) const
    {
        const double fx = std::floor((x - m_dOriginX) / m_dCell), fy = std::floor((y - m_dOriginY) / m_dCell);
        if (!(std::fabs(fx) < static_cast<double>(kMaxCell)) || !(std::fabs(fy) < static_cast<double>(kMaxCell)))
            return false;
        cx = static_cast<int64_t>(fx);
        cy = static_cast<int64_t>(fy);
        return true;
    }

    size_t Find(uint64_t k) const
    {
        size_t h = Hash(k) & m_nMask;
        while (m_vTable[h].used) {
            if (m_vTable[h].key == k)
                return h;
            h = (h + 1) & m_nMask;
        }
        return kNone;
    }

    // A cell of about four points of the bulk of the points: the middle nine tenths of them by
    // each axis, so that a few far points do not coarsen the grid.
    void ChooseCellSize(const std::vector<size_t>& candidates)
    {
        std::vector<double> xs, ys;
        xs.reserve(candidates.size());
        ys.reserve(candidates.size());
        for (size_t i : candidates)
            if (std::isfinite(m_Points[i].x) && std::isfinite(m_Points[i].y)) {
                xs.push_back(m_Points[i].x);
                ys.push_back(m_Points[i].y);
            }
        if (xs.empty())
            return;
        const size_t n = xs.size();
        auto spread = [n](std::vector<double>& v, double& low) {
            const size_t lo = n / 20, hi = n - 1 - n / 20;
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(lo), v.end());
            low = v[lo];
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(hi), v.end());
            return v[hi] - low;
        };
        const double w = spread(xs, m_dOriginX), h = spread(ys, m_dOriginY);
        const double bulk = static_cast<double>(n - 2 * (n / 20));
        double cell = 2.0 * std::sqrt(w * h / bulk);
        if (!(cell > 0.0))
            cell = std::max(w, h) / bulk;
        if (std::isfinite(cell) && cell > 0.0)
            m_dCell = cell;
    }

    // Rings of cells around the query's cell, outward, until no nearer point can lie further
    // out. False when the search cannot be made or costs more than a scan of the members.
    bool SearchGrid(double cx, double cy, Pick& pick) const
    {
        int64_t qx = 0, qy = 0;
        if (!std::isfinite(cx) || !std::isfinite(cy) || !CellOf(cx, cy, qx, qy) || m_nMemMinCX > m_nMemMaxCX)
            return false;
        const int64_t minCX = m_nMemMinCX, maxCX = m_nMemMaxCX, minCY = m_nMemMinCY, maxCY = m_nMemMaxCY;
        const double fx = (cx - m_dOriginX) / m_dCell - static_cast<double>(qx);
        const double fy = (cy - m_dOriginY) / m_dCell - static_cast<double>(qy);
        const double margin = std::clamp(std::min({fx, 1.0 - fx, fy, 1.0 - fy}), 0.0, 1.0);
        for (size_t i : m_vWild)
            pick.Consider(i, SquaredDistance(m_Points[i], cx, cy));
        const int64_t rStart = std::max<int64_t>({0, minCX - qx, qx - maxCX, minCY - qy, qy - maxCY});
        const int64_t rEnd = std::max<int64_t>({qx - minCX, maxCX - qx, qy - minCY, maxCY - qy});
        const size_t budget = 2 * m_vMembers.size() + 64;
        size_t visited = 0;
        auto cell = [&](int64_t x, int64_t y) {
            ++visited;
            const size_t slot = Find(Key(x, y));
            if (slot == kNone)
                return;
            for (uint32_t i = m_vTable[slot].head; i != kNoLink; i = m_vNext[i])
                pick.Consider(i, SquaredDistance(m_Points[i], cx, cy));
        };
        for (int64_t r = rStart; r <= rEnd; ++r) {
            // Every point of ring r lies on one axis at least r - 1 cells plus the query's
            // distance to the nearest side of its own cell away; a ten-thousandth of a cell
            // covers the rounding of the cell numbers.
            if (pick.best != kNone && r >= 1) {
                const double lb = (static_cast<double>(r - 1) + margin - 1e-4) * m_dCell;
                if (lb > 0.0 && lb * lb > pick.bestD * (1.0 + 1e-9))
                    return true;
            }
            const int64_t x0 = std::max(qx - r, minCX), x1 = std::min(qx + r, maxCX);
            const int64_t y0 = std::max(qy - r, minCY), y1 = std::min(qy + r, maxCY);
            auto row = [&](int64_t y) {
                if (RowEmpty(y)) {
                    ++visited;
                    return;
                }
                for (int64_t x = x0; x <= x1; ++x)
                    if (ColumnEmpty(x))
                        ++visited;
                    else
                        cell(x, y);
            };
            const int64_t ys = std::max(qy - r + 1, y0), ye = std::min(qy + r - 1, y1);
            auto column = [&](int64_t x) {
                if (ColumnEmpty(x)) {
                    ++visited;
                    return;
                }
                for (int64_t y = ys; y <= ye; ++y)
                    if (RowEmpty(y))
                        ++visited;
                    else
                        cell(x, y);
            };
            if (qy - r >= minCY)
                row(qy - r);
            if (r > 0 && qy + r <= maxCY)
                row(qy + r);
            if (qx - r >= minCX)
                column(qx - r);
            if (r > 0 && qx + r <= maxCX)
                column(qx + r);
            if (visited > budget)
                return false;
        }
        return true;
    }

    const std::vector<CDV_Point>& m_Points;
    double m_dOriginX = 0.0, m_dOriginY = 0.0, m_dCell = 1.0;
    int64_t m_nMinCX = INT64_MAX, m_nMaxCX = INT64_MIN, m_nMinCY = INT64_MAX, m_nMaxCY = INT64_MIN;
    int64_t m_nMemMinCX = INT64_MAX, m_nMemMaxCX = INT64_MIN, m_nMemMinCY = INT64_MAX, m_nMemMaxCY = INT64_MIN;
    std::vector<int64_t> m_vCellX, m_vCellY;
    std::vector<int32_t> m_vColCount, m_vRowCount;  // members by column and row of cells
    std::vector<Slot> m_vTable;
    size_t m_nMask = 0;
    std::vector<uint32_t> m_vCell;  // slot of each candidate's cell
    std::vector<uint32_t> m_vNext, m_vPrev;  // members of one cell
    std::vector<size_t> m_vMembers, m_vPos;
    std::vector<size_t> m_vWild;
};

}  // namespace

void WalkNearestFrom(const std::vector<CDV_Point>& points, size_t first, int mode, double growth,
                     CDV_VrimCutWalkBand& band, std::vector<size_t>& order)
{
    order.clear();
    const size_t n = points.size();
    if (first >= n)
        return;
    order.reserve(n);
    std::vector<uint8_t> done(n, 0);
    done[first] = 1;
    order.push_back(first);
    if (n == 1)
        return;

    // The points that the band can ever take in, by the coordinate that the growing side
    // passes, nearest first: the band holds a prefix of them.
    auto reachable = [&](const CDV_Point& p) {
        switch (mode) {
        case 0:
            return p.x >= band.xmin && p.x <= band.xmax && p.y >= band.ymin;
        case 1:
            return p.x >= band.xmin && p.x <= band.xmax && p.y <= band.ymax;
        case 2:
            return p.y >= band.ymin && p.y <= band.ymax && p.x >= band.xmin;
        default:
            return p.y >= band.ymin && p.y <= band.ymax && p.x <= band.xmax;
        }
    };
    auto inBand = [&](const CDV_Point& p) {
        switch (mode) {
        case 0:
            return p.y <= band.ymax;
        case 1:
            return p.y >= band.ymin;
        case 2:
            return p.x <= band.xmax;
        default:
            return p.x >= band.xmin;
        }
    };
    std::vector<size_t> feed;
    for (size_t i = 0; i < n; ++i)
        if (reachable(points[i]))
            feed.push_back(i);
    std::sort(feed.begin(), feed.end(), [&](size_t a, size_t b) {
        switch (mode) {
        case 0:
            return points[a].y < points[b].y;
        case 1:
            return points[a].y > points[b].y;
        case 2:
            return points[a].x < points[b].x;
        default:
            return points[a].x > points[b].x;
        }
    });
    const bool grows = growth > 0.0;
    size_t fed = 0;
    if (!grows)
        while (fed < feed.size() && inBand(points[feed[fed]]))
            ++fed;
    // Without growth only the points inside the band ever join the pool.
    std::vector<size_t> poolCandidates(feed.begin(), grows ? feed.end() : feed.begin() + static_cast<std::ptrdiff_t>(fed));
    fed = 0;
    NearestSet pool(points, poolCandidates);
    poolCandidates = std::vector<size_t>();
    std::unique_ptr<NearestSet> rest;  // every point left, once the band can take in no more

    double& bound = mode == 0 ? band.ymax : mode == 1 ? band.ymin : mode == 2 ? band.xmax : band.xmin;
    auto grow = [&]() {
        const double before = bound;
        bound = (mode == 0 || mode == 2) ? before + growth : before - growth;
        return bound != before;
    };

    double cx = points[first].x, cy = points[first].y;
    for (size_t picked = 1; picked < n; ++picked) {
        if (!rest && pool.Size() == 0) {
            size_t steps = 0;
            for (;;) {
                while (fed < feed.size() && inBand(points[feed[fed]])) {
                    if (!done[feed[fed]])
                        pool.Insert(feed[fed]);
                    ++fed;
                }
                if (pool.Size() > 0 || !grows)
                    break;
                size_t next = fed;
                while (next < feed.size() && done[feed[next]])
                    ++next;
                if (next == feed.size())
                    break;
                // A band too narrow to get there in reasonable steps jumps to the next point.
                if (++steps > kMaxGrowthSteps || !grow())
                    bound = (mode == 0 || mode == 1) ? points[feed[next]].y : points[feed[next]].x;
            }
            if (pool.Size() == 0) {
                std::vector<size_t> left;
                left.reserve(n - picked);
                for (size_t i = 0; i < n; ++i)
                    if (!done[i])
                        left.push_back(i);
                rest = std::make_unique<NearestSet>(points, left);
                for (size_t i : left)
                    rest->Insert(i);
            }
        }
        NearestSet& from = rest ? *rest : pool;
        const size_t chosen = from.Nearest(cx, cy);
        from.Remove(chosen);
        done[chosen] = 1;
        order.push_back(chosen);
        cx = points[chosen].x;
        cy = points[chosen].y;
    }
}
