// CoverageLigne: interval borders swept into runs and set operations on runs.
#include "geometry/CoverageLigne.h"

#include <algorithm>
#include <new>

#include "foundation/CDV_NumberText.h"

namespace {

// Runs closer than this (plus the caller's tolerance) are joined.
constexpr double kJoinDistance = 0.0001;

} // namespace

CoverageLigne::CoverageLigne() = default;

CoverageLigne::~CoverageLigne()
{
    m_borderCount = 0;
    m_runCount = 0;
}

void CoverageLigne::Clear()
{
    m_borderCount = 0;
    m_runCount = 0;
}

int CoverageLigne::AddInterval(double start, double end)
{
    if (!(start < end))
        return -1;
    if (m_borderCount + 1 >= m_borderCapacity) {
        const int64_t capacity = 2 * static_cast<int64_t>(m_borderCount) + 2;
        if (capacity > INT32_MAX)
            return -1;
        try {
            m_borders.resize(static_cast<size_t>(capacity));
        } catch (const std::bad_alloc&) {
            return -1;
        }
        m_borderCapacity = static_cast<int32_t>(capacity);
    }
    const int s = m_borderCount++;
    const int e = m_borderCount++;
    m_borders[static_cast<size_t>(s)] = {start, true, e, -1, -1};
    m_borders[static_cast<size_t>(e)] = {end, false, s, -1, -1};
    return e;
}

int CoverageLigne::CmpBord(const void* a, const void* b)
{
    const CoverageBord& ba = *static_cast<const CoverageBord*>(a);
    const CoverageBord& bb = *static_cast<const CoverageBord*>(b);
    if (ba.position != bb.position)
        return ba.position < bb.position ? -1 : 1;
    if (ba.start == bb.start)
        return 0;
    return ba.start ? 1 : -1;
}

void CoverageLigne::Sweep(double tolerance)
{
    if (m_borderCount <= 1) {
        m_borderCount = 0;
        m_runCount = 0;
        return;
    }
    m_runCount = 0;
    const int n = m_borderCount;
    for (int i = 0; i < n; i++)
        m_borders[static_cast<size_t>(i)].scratchA = i;
    std::stable_sort(m_borders.begin(), m_borders.begin() + n,
                     [](const CoverageBord& a, const CoverageBord& b) { return CmpBord(&a, &b) < 0; });
    // scratchB of border k holds the new index of the border that was at k.
    for (int i = 0; i < n; i++) {
        const int old = m_borders[static_cast<size_t>(i)].scratchA;
        if (old >= 0 && old < n)
            m_borders[static_cast<size_t>(old)].scratchB = i;
    }
    for (int i = 0; i < n; i++) {
        CoverageBord& b = m_borders[static_cast<size_t>(i)];
        if (b.partner >= 0 && b.partner < n)
            b.partner = m_borders[static_cast<size_t>(b.partner)].scratchB;
    }
    for (int i = 0; i < n; i++)
        m_borders[static_cast<size_t>(i)].scratchA = m_borders[static_cast<size_t>(i)].scratchB = -1;

    int depth = 0;
    bool open = false;
    double openAt = 0.0;
    int i = 0;
    while (i < n) {
        const double p = m_borders[static_cast<size_t>(i)].position;
        int j = i;
        for (; j < n && m_borders[static_cast<size_t>(j)].position == p; j++)
            if (!m_borders[static_cast<size_t>(j)].start)
                depth--;
        for (int k = i; k < j; k++)
            if (m_borders[static_cast<size_t>(k)].start)
                depth++;
        if (depth > 0 && !open) {
            open = true;
            openAt = p;
        } else if (depth <= 0 && open) {
            AddRun(openAt, p, tolerance);
            open = false;
        }
        i = j;
    }
}

int CoverageLigne::AddRun(double start, double end, double tolerance)
{
    if (!(start < end))
        return -1;
    if (m_runCount > 0) {
        CoverageRun& last = m_runs[static_cast<size_t>(m_runCount - 1)];
        if (start < last.end + kJoinDistance + tolerance) {
            last.end = end;
            return -1;
        }
    }
    if (m_runCount >= m_runCapacity) {
        const int64_t capacity = 2 * static_cast<int64_t>(m_runCount) + 1;
        if (capacity > INT32_MAX)
            return -1;
        try {
            m_runs.resize(static_cast<size_t>(capacity));
        } catch (const std::bad_alloc&) {
            return -1;
        }
        m_runCapacity = static_cast<int32_t>(capacity);
    }
    const int index = m_runCount++;
    m_runs[static_cast<size_t>(index)] = {start, end};
    return index;
}

void CoverageLigne::CopyRuns(const CoverageLigne& other)
{
    if (&other == this)
        return;
    m_borderCount = 0;
    m_runCount = 0;
    if (other.m_runCount <= 0)
        return;
    if (other.m_runCount > m_runCapacity) {
        try {
            m_runs.resize(static_cast<size_t>(other.m_runCount));
        } catch (const std::bad_alloc&) {
            return;
        }
        m_runCapacity = other.m_runCount;
    }
    std::copy(other.m_runs.begin(), other.m_runs.begin() + other.m_runCount, m_runs.begin());
    m_runCount = other.m_runCount;
}

void CoverageLigne::Combine(const CoverageLigne& a, const CoverageLigne& b, int operation,
                            double tolerance)
{
    m_borderCount = 0;
    m_runCount = 0;
    if (&a == this || &b == this)
        return;
    const int na = a.m_runCount;
    const int nb = b.m_runCount;
    if (na <= 0 && nb <= 0)
        return;
    if (nb <= 0) {
        if (operation == 0 || operation == 2 || operation == 3)
            CopyRuns(a);
        return;
    }
    if (na <= 0) {
        if (operation == 0 || operation == 3)
            CopyRuns(b);
        return;
    }
    std::vector<double> cuts;
    try {
        cuts.reserve(static_cast<size_t>(2 * (na + nb)));
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int i = 0; i < na; i++) {
        cuts.push_back(a.m_runs[static_cast<size_t>(i)].start);
        cuts.push_back(a.m_runs[static_cast<size_t>(i)].end);
    }
    for (int i = 0; i < nb; i++) {
        cuts.push_back(b.m_runs[static_cast<size_t>(i)].start);
        cuts.push_back(b.m_runs[static_cast<size_t>(i)].end);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    int ia = 0;
    int ib = 0;
    for (size_t k = 0; k + 1 < cuts.size(); k++) {
        const double x0 = cuts[k];
        const double x1 = cuts[k + 1];
        const double mid = 0.5 * (x0 + x1);
        while (ia < na && a.m_runs[static_cast<size_t>(ia)].end <= x0)
            ia++;
        while (ib < nb && b.m_runs[static_cast<size_t>(ib)].end <= x0)
            ib++;
        const bool inA = ia < na && a.m_runs[static_cast<size_t>(ia)].start <= mid &&
                         mid < a.m_runs[static_cast<size_t>(ia)].end;
        const bool inB = ib < nb && b.m_runs[static_cast<size_t>(ib)].start <= mid &&
                         mid < b.m_runs[static_cast<size_t>(ib)].end;
        bool keep = false;
        switch (operation) {
        case 0:
        case 3:
            keep = inA || inB;
            break;
        case 1:
            keep = inA && inB;
            break;
        case 2:
            keep = inA;
            break;
        default:
            break;
        }
        if (keep)
            AddRun(x0, x1, tolerance);
    }
}

void CoverageLigne::Dump(FILE* stream) const
{
    FILE* out = stream != nullptr ? stream : stdout;
    CDV_ScopedCLocale cLocale;
    fprintf(out, "%i : \n", m_runCount);
    for (int i = 0; i < m_runCount; i++)
        fprintf(out, "(%f -> %f) ", m_runs[static_cast<size_t>(i)].start,
                m_runs[static_cast<size_t>(i)].end);
    fprintf(out, "\n");
}
