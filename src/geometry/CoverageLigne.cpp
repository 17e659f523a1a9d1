// CoverageLigne: interval borders swept into runs and set operations on runs.
#include "geometry/internal/CoverageLigne.h"

#include <algorithm>
#include <new>

#include "foundation/CDV_NumberText.h"
#include "geometry/internal/LigneHelpers.h"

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

// Resets the counts and leaves the record storage in place, so a reused line can refill it without
// growing again.
void CoverageLigne::Clear()
{
    m_borderCount = 0;
    m_runCount = 0;
}

// Stores the interval as two borders that hold each other's index, and returns the index of the
// end border. Empty, reversed and NaN intervals fail the negated test and give -1, as does failed
// growth.
int CoverageLigne::AddInterval(double start, double end)
{
    if (!(start < end))
        return -1;
    if (!GrowRecords(m_borders, m_borderCapacity, m_borderCount + 2,
                     2 * static_cast<int64_t>(m_borderCount) + 2))
        return -1;
    const int s = m_borderCount++;
    const int e = m_borderCount++;
    m_borders[static_cast<size_t>(s)] = {start, true, e, -1, -1};
    m_borders[static_cast<size_t>(e)] = {end, false, s, -1, -1};
    return e;
}

// Orders by position. At equal positions an end comes before a start, and two borders of the same
// kind compare equal, so the stable sort keeps their insertion order.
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
    // The sort moves the borders, which would leave the partner indices pointing at the wrong
    // records. scratchA carries each border's old index through the sort so that the partners can
    // be translated afterwards.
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
        // Borders at one position are handled as a group, ends first and then starts, and depth is
        // judged once the group is done. With [0, 5] and [5, 9] depth goes 1, 0, 1 at position 5,
        // so the run stays open and a single run 0 to 9 results.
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
        // A small gap extends the last run instead of adding one. With tolerance 0, a last run
        // ending at 3.0 absorbs one starting at 3.00005, but not one starting at 3.001. Runs must
        // arrive in ascending order, since the old end is overwritten without a comparison.
        if (start < last.end + kJoinDistance + tolerance) {
            last.end = end;
            return -1;
        }
    }
    if (!GrowRecords(m_runs, m_runCapacity, m_runCount + 1,
                     2 * static_cast<int64_t>(m_runCount) + 1))
        return -1;
    const int index = m_runCount++;
    m_runs[static_cast<size_t>(index)] = {start, end};
    return index;
}

void CoverageLigne::CopyRuns(const CoverageLigne& other)
{
    // A self copy has to stop here, because the counts are zeroed before the source is read.
    if (&other == this)
        return;
    m_borderCount = 0;
    m_runCount = 0;
    CopyRunRecords(m_runs, m_runCapacity, m_runCount, other.m_runs, other.m_runCount);
}

void CoverageLigne::Combine(const CoverageLigne& a, const CoverageLigne& b, int operation,
                            double tolerance)
{
    m_borderCount = 0;
    m_runCount = 0;
    CombineLineRuns(
        *this, a, b, operation,
        [](const CoverageRun& r, double x0, double x1) {
            // The midpoint decides whether a piece lies in the run, so a piece that merely touches
            // an end is not matched: for run 2 to 5, the piece 5 to 7 has midpoint 6 and is
            // outside.
            const double mid = 0.5 * (x0 + x1);
            return r.start <= mid && mid < r.end;
        },
        [&](double x0, double x1, const CoverageRun* runA, const CoverageRun* runB) {
            const bool inA = runA != nullptr;
            const bool inB = runB != nullptr;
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
        });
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
