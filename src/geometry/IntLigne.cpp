// IntLigne: integer ramps swept into pixel runs, conversions from the other scan lines,
// combination and painting.
#include "geometry/internal/IntLigne.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "foundation/CDV_NumberText.h"
#include "geometry/internal/LigneHelpers.h"
#include "geometry/internal/LinearLigne.h"
#include "geometry/internal/MaskLigne.h"
#include "geometry/internal/PixelBuffer.h"

namespace {

// A position within this distance above a whole number counts as on it.
constexpr double kOnBoundary = 0.00001;

// Interpolates between the two end values. A run from 2 to 6 with values 0 to 1 gives 0.25 at x =
// 3. The length test keeps an empty run from dividing by zero.
double IntRunValue(const IntRun& r, double x)
{
    if (r.end <= r.start)
        return r.startValue;
    return r.startValue + (r.endValue - r.startValue) * (x - r.start) / (r.end - r.start);
}

double LinearRunValue(const LinearRun& r, double x)
{
    const double length = r.end - r.start;
    if (length <= 0.0)
        return r.startValue;
    return r.startValue + (r.endValue - r.startValue) * (x - r.start) / length;
}

// First whole number at or after x (x within kOnBoundary above a whole number is on it).
double BoundaryAtOrAfter(double x)
{
    const double f = std::floor(x);
    return x - f < kOnBoundary ? f : f + 1.0;
}

// Marked cells (full or partial) of `line` among the cells of pixel px.
int MarkedCells(const MaskLigne& line, int px)
{
    const int perPixel = std::max(1, static_cast<int>(std::lround(line.CellsPerPixel())));
    // Cell indices are relative to the line's first cell. With 4 cells per pixel and a first cell
    // of 8, pixel 3 covers cells 4 to 7. The 64-bit product cannot overflow for large pixel
    // numbers.
    const int64_t first = static_cast<int64_t>(px) * perPixel - line.FirstCell();
    int count = 0;
    for (int k = 0; k < perPixel; k++) {
        const int64_t cell = first + k;
        // A pixel may lie partly or wholly outside the line's storage; such cells count as
        // unmarked and are not looked up.
        if (cell >= 0 && cell < static_cast<int64_t>(line.WordCount()) * 32 &&
            line.IsMarked(static_cast<int>(cell)))
            count++;
    }
    return count;
}

} // namespace

IntLigne::IntLigne() = default;

IntLigne::~IntLigne()
{
    m_borderCount = 0;
    m_runCount = 0;
}

void IntLigne::Clear()
{
    m_borderCount = 0;
    m_runCount = 0;
    m_activeFirst = m_activeLast = -1;
}

// Adds a start and an end border that refer to each other, and returns the index of the start. The
// order of the positions is not checked here: Sweep gives no weight to a ramp whose end is at or
// before its start.
int IntLigne::AddRamp(int start, int end, double startValue, double endValue)
{
    if (!GrowRecords(m_borders, m_borderCapacity, m_borderCount + 2,
                     2 * static_cast<int64_t>(m_borderCount) + 2))
        return -1;
    const int s = m_borderCount++;
    const int e = m_borderCount++;
    m_borders[static_cast<size_t>(s)] = {start, true, startValue, e, -1, -1};
    m_borders[static_cast<size_t>(e)] = {end, false, endValue, s, -1, -1};
    return s;
}

// At equal positions ends sort before starts. Sweep depends on this only for a tidy order, as it
// handles the two kinds in separate passes over the group.
int IntLigne::CmpBord(const void* a, const void* b)
{
    const IntBord& ba = *static_cast<const IntBord*>(a);
    const IntBord& bb = *static_cast<const IntBord*>(b);
    if (ba.position != bb.position)
        return ba.position < bb.position ? -1 : 1;
    if (ba.start == bb.start)
        return 0;
    return ba.start ? 1 : -1;
}

void IntLigne::ActiveAppend(int border)
{
    AppendActiveBorder(m_borders, m_borderCount, m_activeFirst, m_activeLast, border);
}

void IntLigne::ActiveRemove(int border)
{
    RemoveActiveBorder(m_borders, m_borderCount, m_activeFirst, m_activeLast, border);
}

// The active list holds the end borders of the ramps under way.
double IntLigne::ValueAt(int position) const
{
    double sum = 0.0;
    int guard = 0;
    // The guard bounds the walk by the number of borders, so a list that loops back on itself
    // still ends. For a ramp from 10 to 14 with values 0 to 1 plus a flat ramp of 0.5, the sum at
    // 12 is 0.5 + 0.5 = 1.0.
    for (int i = m_activeFirst; i >= 0 && guard <= m_borderCount;
         i = m_borders[static_cast<size_t>(i)].activeNext, guard++) {
        const IntBord& e = m_borders[static_cast<size_t>(i)];
        if (e.partner < 0 || e.partner >= m_borderCount)
            continue;
        const IntBord& s = m_borders[static_cast<size_t>(e.partner)];
        if (e.position <= s.position)
            sum += s.value;
        else
            sum += s.value + (e.value - s.value) * (position - s.position) /
                                 static_cast<double>(e.position - s.position);
    }
    return sum;
}

void IntLigne::Sweep()
{
    if (m_borderCount <= 1) {
        Clear();
        return;
    }
    m_runCount = 0;
    m_activeFirst = m_activeLast = -1;
    const int n = m_borderCount;
    std::vector<int> order;
    std::vector<int> newIndex;
    std::vector<IntBord> sorted;
    try {
        order.resize(static_cast<size_t>(n));
        newIndex.resize(static_cast<size_t>(n));
        sorted.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        // Without the work arrays the borders are left unsorted and the line ends up with no runs.
        return;
    }
    for (int i = 0; i < n; i++)
        order[static_cast<size_t>(i)] = i;
    // Sorts indices rather than the borders themselves, so the partner links stay valid until
    // newIndex, the inverse of order, is ready to translate them.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return CmpBord(&m_borders[static_cast<size_t>(a)], &m_borders[static_cast<size_t>(b)]) < 0;
    });
    for (int i = 0; i < n; i++)
        newIndex[static_cast<size_t>(order[static_cast<size_t>(i)])] = i;
    for (int i = 0; i < n; i++) {
        IntBord b = m_borders[static_cast<size_t>(order[static_cast<size_t>(i)])];
        // A partner index outside the list becomes -1, which the start pass below tests before it
        // looks the partner up.
        if (b.partner >= 0 && b.partner < n)
            b.partner = newIndex[static_cast<size_t>(b.partner)];
        else
            b.partner = -1;
        b.activePrevious = b.activeNext = -1;
        sorted[static_cast<size_t>(i)] = b;
    }
    std::copy(sorted.begin(), sorted.end(), m_borders.begin());

    bool open = false;
    int q = 0;
    double openValue = 0.0;
    int i = 0;
    while (i < n) {
        const int p = m_borders[static_cast<size_t>(i)].position;
        double endSum = 0.0;
        int j = i;
        for (; j < n && m_borders[static_cast<size_t>(j)].position == p; j++) {
            const IntBord& b = m_borders[static_cast<size_t>(j)];
            // An end border is handled only if it is in the active list. A sole member has no
            // neighbour on either side, so it is recognised by being the first. Ends of empty or
            // reversed ramps were not appended and are passed over.
            if (!b.start && (b.activePrevious >= 0 || b.activeNext >= 0 || m_activeFirst == j)) {
                ActiveRemove(j);
                endSum += b.value;
            }
        }
        // Taken after the ending ramps are removed and before the starting ones are added, so v is
        // the sum of the ramps that pass through p. Both the run that closes here and the one that
        // opens here need it.
        const double v = ValueAt(p);
        double startSum = 0.0;
        for (int k = i; k < j; k++) {
            const IntBord& b = m_borders[static_cast<size_t>(k)];
            // A ramp of no length never becomes active.
            if (b.start && b.partner >= 0 &&
                m_borders[static_cast<size_t>(b.partner)].position > p) {
                startSum += b.value;
                ActiveAppend(b.partner);
            }
        }
        // The closing run ends at v plus the values of the ending ramps, while the next begins at
        // v plus those of the starting ones, so the value may jump at p. Flat ramps of 1 over 0 to
        // 4 and 0.5 over 2 to 6 give runs 0 to 2 at 1, 2 to 4 at 1.5 and 4 to 6 at 0.5.
        if (open)
            AddRun(q, p, openValue, endSum + v);
        open = m_activeFirst >= 0;
        if (open) {
            q = p;
            openValue = v + startSum;
        }
        i = j;
    }
    m_activeFirst = m_activeLast = -1;
}

// Appends without joining neighbours or checking the order. Empty and reversed spans give -1, so
// callers may pass them freely.
int IntLigne::AddRun(int start, int end, double startValue, double endValue)
{
    if (start >= end)
        return -1;
    if (!GrowRecords(m_runs, m_runCapacity, m_runCount + 1,
                     2 * static_cast<int64_t>(m_runCount) + 1))
        return -1;
    const int index = m_runCount++;
    m_runs[static_cast<size_t>(index)] = {start, end, startValue, endValue};
    return index;
}

void IntLigne::CopyRuns(const IntLigne& other)
{
    // Has to come before the counts are reset, or copying a line onto itself would lose its runs.
    if (&other == this)
        return;
    m_borderCount = 0;
    m_runCount = 0;
    m_activeFirst = m_activeLast = -1;
    CopyRunRecords(m_runs, m_runCapacity, m_runCount, other.m_runs, other.m_runCount);
}

void IntLigne::Combine(const IntLigne& a, const IntLigne& b, int operation)
{
    m_borderCount = 0;
    m_runCount = 0;
    m_activeFirst = m_activeLast = -1;
    // Whole pixel positions compare exactly, so the start of the piece is tested directly, with no
    // midpoint as in the floating point lines.
    CombineLineValues(
        *this, a, b, operation,
        [](const IntRun& r, int x0, int) { return r.start <= x0; }, IntRunValue,
        [this](int x0, int x1, double v0, double v1) { AddRun(x0, x1, v0, v1); });
}

// Runs of constant value count x unit over pixels [firstPixel, lastPixel], from a counting
// function: neighbouring pixels with the same non-zero count form one run.
void IntLigne::RunsFromCounts(int firstPixel, int lastPixel, const std::vector<int>& counts,
                              double unit)
{
    bool open = false;
    int openStart = 0;
    int openCount = 0;
    for (int px = firstPixel; px <= lastPixel; px++) {
        // The vector must hold one entry for each pixel from firstPixel to lastPixel, with index 0
        // standing for firstPixel.
        const int count = counts[static_cast<size_t>(px - firstPixel)];
        if (open && count != openCount) {
            AddRun(openStart, px, openCount * unit, openCount * unit);
            open = false;
        }
        // A second test rather than an else, since a change of count can close one run and open
        // another at the same pixel. From pixel 10, counts 0, 2, 2, 4 with unit 0.25 give runs 11
        // to 13 at 0.5 and 13 to 14 at 1.0.
        if (!open && count > 0) {
            open = true;
            openStart = px;
            openCount = count;
        }
    }
    if (open)
        AddRun(openStart, lastPixel + 1, openCount * unit, openCount * unit);
}

void IntLigne::FromMask(const MaskLigne& line)
{
    const MaskLigne* lines[1] = {&line};
    FromMasks(1, lines);
}

// Averages several mask lines into one line of pixel values by adding up their marked cells per
// pixel. The old content is cleared first, so each early return leaves an empty line, including
// the one for a null entry in the array.
void IntLigne::FromMasks(int count, const MaskLigne* const* lines)
{
    Clear();
    if (count <= 0 || lines == nullptr)
        return;
    int first = INT32_MAX;
    int last = INT32_MIN;
    int lineFirst = INT32_MAX;
    int lineLast = INT32_MIN;
    int perPixel = 4;
    for (int i = 0; i < count; i++) {
        if (lines[i] == nullptr)
            return;
        // Collects the union of the touched ranges and of the pixel ranges. The extreme starting
        // values make the first line's bounds win the comparisons.
        first = std::min(first, lines[i]->TouchedFirst());
        last = std::max(last, lines[i]->TouchedEnd());
        lineFirst = std::min(lineFirst, lines[i]->FirstPixel());
        lineLast = std::max(lineLast, lines[i]->EndPixel() - 1);
        perPixel = std::max(1, static_cast<int>(std::lround(lines[i]->CellsPerPixel())));
    }
    if (first >= last)
        return;
    // Pixels outside the lines hold no marked cell.
    first = std::max(first, lineFirst);
    last = std::min(last, lineLast);
    if (first > last)
        return;
    std::vector<int> counts;
    try {
        counts.assign(static_cast<size_t>(last - first + 1), 0);
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int i = 0; i < count; i++)
        for (int px = first; px <= last; px++)
            counts[static_cast<size_t>(px - first)] += MarkedCells(*lines[i], px);
    // The unit scales a fully marked pixel to 1. Two lines of 4 cells per pixel give a unit of
    // 1/8, so 6 marked cells at one pixel become 0.75.
    RunsFromCounts(first, last, counts, 1.0 / (perPixel * static_cast<double>(count)));
}

// Turns runs with fractional ends into whole pixel runs. A run of value 1 from 1.25 to 3.5 gives
// 0.75 for pixel 1, a run of 1 over pixel 2, and 0.5 for pixel 3. The source runs need to be in
// ascending order for the output to be so.
void IntLigne::FromLinear(const LinearLigne& line)
{
    Clear();
    bool pending = false;
    int pendingPixel = 0;
    double pendingValue = 0.0;
    auto flush = [&] {
        if (pending)
            AddRun(pendingPixel, pendingPixel + 1, pendingValue, pendingValue);
        pending = false;
    };
    // A contribution of `value` to pixel px.
    auto partial = [&](int px, double value) {
        // Contributions to one pixel add up until another pixel is named. Two short runs inside
        // the same pixel therefore give one output run instead of two that overlap.
        if (pending && px != pendingPixel)
            flush();
        if (!pending) {
            pending = true;
            pendingPixel = px;
            pendingValue = 0.0;
        }
        pendingValue += value;
    };
    // Area under the run between the two positions. The run is a straight line, so the mean of the
    // end values times the width is exact apart from rounding.
    auto covered = [](const LinearRun& r, double from, double to) {
        return (to - from) * 0.5 * (LinearRunValue(r, from) + LinearRunValue(r, to));
    };
    for (int i = 0; i < line.RunCount(); i++) {
        const LinearRun& r = line.Run(i);
        if (!(r.start < r.end))
            continue;
        const double t = BoundaryAtOrAfter(r.start);
        const double w = std::floor(r.end);
        if (t > w) { // inside one pixel
            partial(ClampToInt32(std::floor(r.start)), covered(r, r.start, r.end));
            continue;
        }
        // A start just above a whole number has t below it, so no left piece is added and the
        // whole pixel run begins at t.
        if (r.start < t)
            partial(ClampToInt32(t) - 1, covered(r, r.start, t));
        if (t < w) {
            // The pending pixel lies before t and must be written first, or the runs would be out
            // of order.
            flush();
            AddRun(ClampToInt32(t), ClampToInt32(w), LinearRunValue(r, t), LinearRunValue(r, w));
        }
        // An end within the boundary distance above a whole number adds nothing to the next pixel.
        // The maximum matters when the start is itself just above w, as with 2.000005 to 2.5,
        // where the area must not begin before the run.
        if (r.end - w >= kOnBoundary)
            partial(ClampToInt32(w), covered(r, std::max(w, r.start), r.end));
    }
    flush();
}

// Shared walk of the Paint overloads. It relies on the runs being in ascending order, both for the
// quick rejection by the first and last run and for stopping at the first run past the row.
template <class PaintRun>
void IntLigne::PaintWith(const PixelRow& row, PaintRun&& paintRun) const
{
    if (m_runCount <= 0 || row.pixels == nullptr)
        return;
    if (m_runs[0].start >= row.endX || m_runs[static_cast<size_t>(m_runCount - 1)].end <= row.firstX)
        return;
    int first = 0;
    while (first < m_runCount && m_runs[static_cast<size_t>(first)].end <= row.firstX)
        first++;
    for (int i = first; i < m_runCount && m_runs[static_cast<size_t>(i)].start < row.endX; i++) {
        const IntRun& r = m_runs[static_cast<size_t>(i)];
        // Bounds are passed unclipped. For a row from 10 to 20, a run from 8 to 12 arrives as 8 to
        // 12, with values that belong to those ends.
        paintRun(r.start, r.end, r.startValue, r.endValue);
    }
}

void IntLigne::Paint(const PixelRow& row, const SolidPaint& paint) const
{
    PaintWith(row, [&](int x0, int x1, double v0, double v1) {
        PaintSolidRun(row, paint, x0, x1, v0, v1);
    });
}

void IntLigne::Paint(const PixelRow& row, const LinearGradientPaint& paint) const
{
    PaintWith(row, [&](int x0, int x1, double v0, double v1) {
        PaintLinearGradientRun(row, paint, x0, x1, v0, v1);
    });
}

void IntLigne::Paint(const PixelRow& row, const RadialGradientPaint& paint) const
{
    PaintWith(row, [&](int x0, int x1, double v0, double v1) {
        PaintRadialGradientRun(row, paint, x0, x1, v0, v1);
    });
}

// rowValue comes back as it was given, also when the row has no pixels or no run reaches it.
int IntLigne::Paint(const PixelRow& row, HookPaint& paint, int rowValue) const
{
    PaintWith(row, [&](int x0, int x1, double v0, double v1) {
        PaintHookRun(row, paint, x0, x1, v0, v1);
    });
    return rowValue;
}

void IntLigne::Dump(FILE* stream) const
{
    FILE* out = stream != nullptr ? stream : stdout;
    CDV_ScopedCLocale cLocale;
    fprintf(out, "%i : \n", m_runCount);
    for (int i = 0; i < m_runCount; i++) {
        const IntRun& r = m_runs[static_cast<size_t>(i)];
        fprintf(out, "(%i %f -> %i %f) ", r.start, r.startValue, r.end, r.endValue);
    }
    fprintf(out, "\n");
}
