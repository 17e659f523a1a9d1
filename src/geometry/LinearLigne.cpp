// LinearLigne: ordered border list, sweep into runs, and the operations on runs.
#include "geometry/internal/LinearLigne.h"

#include <algorithm>
#include <new>

#include "foundation/CDV_NumberText.h"
#include "geometry/internal/IntLigne.h"
#include "geometry/internal/LigneHelpers.h"

namespace {

// Largest gap across which AddFlat joins two pieces. Crossing points come from a division and may
// miss a neighbour's end by a rounding error.
constexpr double kTouchTolerance = 0.00001;

// Value of run r at position x, interpolated between its ends.
double RunValue(const LinearRun& r, double x)
{
    // A run without length has no slope to interpolate, so its start value stands for it.
    const double length = r.end - r.start;
    if (length <= 0.0)
        return r.startValue;
    return r.startValue + (r.endValue - r.startValue) * (x - r.start) / length;
}

} // namespace

LinearLigne::LinearLigne() = default;

LinearLigne::~LinearLigne()
{
    m_borderCount = 0;
    m_runCount = 0;
}

// Besides the counts, both list heads must be reset, since they are indices into borders that no
// longer count as present.
void LinearLigne::Clear()
{
    m_borderCount = 0;
    m_runCount = 0;
    m_activeFirst = m_activeLast = -1;
    m_orderedFirst = m_orderedLast = -1;
}

// Makes room for two more borders (2 x count + 2 when full); false when it cannot.
bool LinearLigne::GrowBorders()
{
    return GrowRecords(m_borders, m_borderCapacity, m_borderCount + 2,
                       2 * static_cast<int64_t>(m_borderCount) + 2);
}

// Does not check for room, so GrowBorders must have succeeded first. The record is reset before it
// is filled because the storage is reused after Clear and may hold old links.
int LinearLigne::NewBorder(double position, bool start, double value, double slope)
{
    const int index = m_borderCount++;
    LinearBord& b = m_borders[static_cast<size_t>(index)];
    b = LinearBord();
    b.position = position;
    b.start = start;
    b.value = value;
    b.slope = slope;
    return index;
}

// Strict order of the border list: by position, and at equal positions an end before a start. Two
// borders of the same kind at one position are not before each other either way, which ends the
// searches in InsertOrdered.
bool LinearLigne::Before(int a, int b) const
{
    const LinearBord& ba = m_borders[static_cast<size_t>(a)];
    const LinearBord& bb = m_borders[static_cast<size_t>(b)];
    if (ba.position != bb.position)
        return ba.position < bb.position;
    return !ba.start && bb.start;
}

// Joins the border to the list in front of another one, or at the tail when the index is negative.
// It does not compare positions, so the caller must have found the right place.
void LinearLigne::LinkBefore(int border, int before)
{
    LinearBord& b = m_borders[static_cast<size_t>(border)];
    if (before < 0) { // at the tail
        b.previous = m_orderedLast;
        b.next = -1;
        if (m_orderedLast >= 0)
            m_borders[static_cast<size_t>(m_orderedLast)].next = border;
        else
            m_orderedFirst = border;
        m_orderedLast = border;
        return;
    }
    LinearBord& n = m_borders[static_cast<size_t>(before)];
    b.next = before;
    b.previous = n.previous;
    if (n.previous >= 0)
        m_borders[static_cast<size_t>(n.previous)].next = border;
    else
        m_orderedFirst = border;
    n.previous = border;
}

void LinearLigne::LinkAfter(int border, int after)
{
    if (after < 0) { // at the head
        // On an empty list m_orderedFirst is -1, which LinkBefore takes as the tail, so the border
        // becomes both first and last. The same happens below when the border to follow is the
        // tail, whose next is -1.
        LinkBefore(border, m_orderedFirst);
        return;
    }
    LinkBefore(border, m_borders[static_cast<size_t>(after)].next);
}

// Searches from the hint in whichever direction is needed, so a near hint saves a walk from the
// head. In a list 1, 4, 9 with the hint on 9, inserting 5 steps back to 4 and links after it. A
// bad hint falls back to the head.
void LinearLigne::InsertOrdered(int border, int hint)
{
    if (border < 0 || border >= m_borderCount)
        return;
    if (m_orderedFirst < 0) {
        LinearBord& b = m_borders[static_cast<size_t>(border)];
        b.previous = b.next = -1;
        m_orderedFirst = m_orderedLast = border;
        return;
    }
    if (hint < 0 || hint >= m_borderCount || hint == border)
        hint = -1;
    if (hint < 0 || Before(hint, border)) {
        int at = hint < 0 ? m_orderedFirst : hint;
        while (at >= 0 && Before(at, border))
            at = m_borders[static_cast<size_t>(at)].next;
        LinkBefore(border, at);
    } else if (Before(border, hint)) {
        int at = hint;
        while (at >= 0 && Before(border, at))
            at = m_borders[static_cast<size_t>(at)].previous;
        LinkAfter(border, at);
    } else {
        // The border and the hint are of the same kind at the same position, so either side would
        // keep the order.
        LinkBefore(border, hint);
    }
}

int LinearLigne::AddRamp(int hint, double startX, double startValue, double endX, double endValue)
{
    // The negated test also rejects NaN, and it keeps the division for the slope from dividing by
    // zero.
    if (!(startX < endX))
        return -1;
    return AddRampWithSlope(hint, startX, startValue, endX, endValue,
                            (endValue - startValue) / (endX - startX));
}

// Creates both borders of a ramp but leaves them out of the ordered list; the callers link them.
// They are stored one after the other, and the callers rely on that when they take the end as s +
// 1. On failure nothing is added.
int LinearLigne::NewRamp(double startX, double startValue, double endX, double endValue,
                         double slope)
{
    if (!(startX < endX) || !GrowBorders())
        return -1;
    const int s = NewBorder(startX, true, startValue, slope);
    const int e = NewBorder(endX, false, endValue, slope);
    m_borders[static_cast<size_t>(s)].partner = e;
    m_borders[static_cast<size_t>(e)].partner = s;
    return s;
}

int LinearLigne::AddRampWithSlope(int hint, double startX, double startValue, double endX,
                                  double endValue, double slope)
{
    const int s = NewRamp(startX, startValue, endX, endValue, slope);
    if (s < 0)
        return -1;
    const int e = s + 1;
    // Only borders older than this ramp are accepted as hints, because the new ones are not linked
    // yet. The end is then searched from its own start, which it must follow.
    InsertOrdered(s, hint >= 0 && hint < s ? hint : -1);
    InsertOrdered(e, s);
    return e;
}

// Counterpart of AddRampWithSlope that links the end first and searches for the start from there.
// It returns the start border, where the other returns the end, so the result can serve as a hint
// near the start.
int LinearLigne::AddRampEndFirst(int hint, double startX, double startValue, double endX,
                                 double endValue, double slope)
{
    const int s = NewRamp(startX, startValue, endX, endValue, slope);
    if (s < 0)
        return -1;
    const int e = s + 1;
    InsertOrdered(e, hint >= 0 && hint < s ? hint : -1);
    InsertOrdered(s, e);
    return s;
}

// Links both borders at the tail without a search. The start must therefore not sort before the
// current last border, since Sweep takes the list as already ordered.
int LinearLigne::AppendRamp(double startX, double startValue, double endX, double endValue,
                            double slope)
{
    const int s = NewRamp(startX, startValue, endX, endValue, slope);
    if (s < 0)
        return -1;
    const int e = s + 1;
    LinkBefore(s, -1);
    LinkBefore(e, -1);
    return e;
}

// Sums the active ramps at x. The active set is kept in the activeSlot fields of the first
// activeCount records, which have no relation to the borders they sit in. A start at 2 with value
// 1 and slope 0.5 adds 2 at x = 4.
double LinearLigne::ValueAt(int activeCount, double x) const
{
    double sum = 0.0;
    for (int k = 0; k < activeCount && k < m_borderCount; k++) {
        const int slot = m_borders[static_cast<size_t>(k)].activeSlot;
        if (slot < 0 || slot >= m_borderCount)
            continue;
        const LinearBord& b = m_borders[static_cast<size_t>(slot)];
        sum += b.value + (x - b.position) * b.slope;
    }
    return sum;
}

// Walks the ordered list and writes one run between successive positions while ramps are active. A
// ramp from 0 to 4 with values 0 to 4 and a flat ramp of 1 from 2 to 6 give 0 to 2 with values 0
// to 2, 2 to 4 with 3 to 5, and 4 to 6 at 1.
void LinearLigne::Sweep()
{
    if (m_borderCount <= 1) {
        Clear();
        return;
    }
    m_runCount = 0;
    m_activeFirst = m_activeLast = -1;
    int cur = m_orderedFirst;
    if (cur < 0 || cur >= m_borderCount)
        return;
    for (int i = 0; i < m_borderCount; i++) {
        m_borders[static_cast<size_t>(i)].activeSlot = -1;
        m_borders[static_cast<size_t>(i)].activePosition = -1;
    }
    int activeCount = 0;
    double slopeSum = 0.0;
    double q = 0.0;
    double valueAtQ = 0.0;
    bool haveQ = false;
    int guard = 0; // a damaged list cannot loop for ever
    while (cur >= 0 && cur < m_borderCount && guard <= m_borderCount) {
        const double p = m_borders[static_cast<size_t>(cur)].position;
        // The run up to p is written before the borders at p are applied, so it uses the slopes
        // and the value that held since q.
        if (haveQ && activeCount > 0)
            AddRun(q, p, valueAtQ, valueAtQ + (p - q) * slopeSum, slopeSum);
        double endingSlopes = 0.0;
        double startingSlopes = 0.0;
        while (cur >= 0 && cur < m_borderCount && guard <= m_borderCount &&
               m_borders[static_cast<size_t>(cur)].position == p) {
            LinearBord& b = m_borders[static_cast<size_t>(cur)];
            guard++;
            if (b.start) {
                // activePosition tells the matching end border where this start sits in the active
                // set, so removal needs no search.
                if (b.activePosition < 0 && activeCount < m_borderCount) {
                    b.activePosition = activeCount;
                    m_borders[static_cast<size_t>(activeCount)].activeSlot = cur;
                    activeCount++;
                    startingSlopes += b.slope;
                }
            } else if (b.partner >= 0 && b.partner < m_borderCount) {
                LinearBord& s = m_borders[static_cast<size_t>(b.partner)];
                const int slot = s.activePosition;
                if (slot >= 0 && slot < activeCount) {
                    // Removal fills the gap with the last entry: with A, B, C active, ending A
                    // moves C into slot 0. The last slot and the ended start are cleared after the
                    // move, which also gives the right result when the ended ramp is itself the
                    // last entry.
                    const int last = activeCount - 1;
                    const int moved = m_borders[static_cast<size_t>(last)].activeSlot;
                    m_borders[static_cast<size_t>(slot)].activeSlot = moved;
                    if (moved >= 0)
                        m_borders[static_cast<size_t>(moved)].activePosition = slot;
                    m_borders[static_cast<size_t>(last)].activeSlot = -1;
                    s.activePosition = -1;
                    activeCount--;
                    endingSlopes += b.slope;
                }
            }
            cur = b.next;
        }
        if (activeCount > 0)
            valueAtQ = ValueAt(activeCount, p);
        slopeSum += startingSlopes - endingSlopes;
        // With no ramp active the sum should be zero, so any remainder left by rounding is dropped
        // before the next ramp starts.
        if (activeCount == 0)
            slopeSum = 0.0;
        q = p;
        haveQ = true;
    }
    for (int i = 0; i < m_borderCount; i++) {
        m_borders[static_cast<size_t>(i)].activeSlot = -1;
        m_borders[static_cast<size_t>(i)].activePosition = -1;
    }
}

// Appends the run as given and trusts the caller that the slope matches the end values. Empty,
// reversed and NaN spans give -1, which lets Sweep and the splitting code pass pieces without
// testing them.
int LinearLigne::AddRun(double start, double end, double startValue, double endValue,
                        double slope)
{
    if (!(start < end))
        return -1;
    if (!GrowRecords(m_runs, m_runCapacity, m_runCount + 1,
                     2 * static_cast<int64_t>(m_runCount) + 1))
        return -1;
    const int index = m_runCount++;
    m_runs[static_cast<size_t>(index)] = {start, end, startValue, endValue, slope};
    return index;
}

int LinearLigne::AddRunBetween(double start, double end, double startValue, double endValue)
{
    // Tested here as well as in AddRun, because the slope is divided out before AddRun is called.
    if (!(start < end))
        return -1;
    return AddRun(start, end, startValue, endValue, (endValue - startValue) / (end - start));
}

void LinearLigne::CopyRuns(const LinearLigne& other)
{
    // Needed before the resets, which would otherwise wipe the source when it is this same line.
    if (&other == this)
        return;
    m_borderCount = 0;
    m_runCount = 0;
    m_activeFirst = m_activeLast = -1;
    m_orderedFirst = m_orderedLast = -1;
    CopyRunRecords(m_runs, m_runCapacity, m_runCount, other.m_runs, other.m_runCount);
}

void LinearLigne::CopyIntRuns(const IntLigne& other)
{
    m_borderCount = 0;
    m_runCount = 0;
    m_activeFirst = m_activeLast = -1;
    m_orderedFirst = m_orderedLast = -1;
    const int count = other.RunCount();
    if (count <= 0)
        return;
    // When growth fails the line stays empty, as the run count is set only after the records have
    // been written.
    if (!GrowRecords(m_runs, m_runCapacity, count, 2 * static_cast<int64_t>(count)))
        return;
    for (int i = 0; i < count; i++) {
        const IntRun& r = other.Run(i);
        const double s = r.start;
        const double e = r.end;
        // Integer runs carry no slope, so it is derived here. Values 0 to 1 over pixels 2 to 6
        // give 0.25.
        const double slope = e > s ? (r.endValue - r.startValue) / (e - s) : 0.0;
        m_runs[static_cast<size_t>(i)] = {s, e, r.startValue, r.endValue, slope};
    }
    m_runCount = count;
}

void LinearLigne::Combine(const LinearLigne& a, const LinearLigne& b, int operation)
{
    m_borderCount = 0;
    m_runCount = 0;
    m_activeFirst = m_activeLast = -1;
    m_orderedFirst = m_orderedLast = -1;
    CombineLineValues(
        *this, a, b, operation,
        [](const LinearRun& r, double x0, double x1) {
            // The midpoint stays clear of the piece's ends, where a rounding error or a shared
            // border could assign it to the wrong run.
            const double mid = 0.5 * (x0 + x1);
            return r.start <= mid && mid < r.end;
        },
        RunValue,
        [this](double x0, double x1, double v0, double v1) { AddRunBetween(x0, x1, v0, v1); });
}

// Adds the flat piece [start, end] of value x to the pending one, or writes the pending one
// and starts a new one when they do not touch.
void LinearLigne::AddFlat(double start, double end, double x, bool& pending, double& pendingStart,
                          double& pendingEnd)
{
    // Pieces must come in ascending order of start and share one value x, as the pending piece is
    // written with the x of the current call. The last piece remains pending, and the caller has
    // to write it.
    if (pending && start <= pendingEnd + kTouchTolerance) {
        pendingEnd = std::max(pendingEnd, end);
        return;
    }
    if (pending)
        AddRun(pendingStart, pendingEnd, x, x, 0.0);
    pending = true;
    pendingStart = start;
    pendingEnd = end;
}

// Shared work of RaiseTo and CapAt. A cap at 1 on a run from 0 to 4 with values 0 to 2 crosses at
// 2, giving a copied run 0 to 2 and a flat piece 2 to 4 at 1. Without keepFlat the flat piece is
// dropped and leaves a gap.
void LinearLigne::ClampRuns(const LinearLigne& source, bool keepFlat, double x, bool cap)
{
    bool pending = false;
    double pendingStart = 0.0;
    double pendingEnd = 0.0;
    auto flush = [&] {
        if (pending)
            AddRun(pendingStart, pendingEnd, x, x, 0.0);
        pending = false;
    };
    auto copy = [&](double s, double e, double v0, double v1) {
        // The pending flat piece lies to the left, so it must be written before the copied run to
        // keep the runs in order.
        flush();
        AddRunBetween(s, e, v0, v1);
    };
    auto flat = [&](double s, double e) {
        if (keepFlat)
            AddFlat(s, e, x, pending, pendingStart, pendingEnd);
    };
    // "kept" values are those on the side of x that survives: at or below for a cap, at or
    // above for a raise.
    auto kept = [&](double v) { return cap ? v <= x : v >= x; };
    for (int i = 0; i < source.m_runCount; i++) {
        const LinearRun& r = source.m_runs[static_cast<size_t>(i)];
        const bool k0 = kept(r.startValue);
        const bool k1 = kept(r.endValue);
        if (k0 && k1) {
            copy(r.start, r.end, r.startValue, r.endValue);
        } else if (!k0 && !k1) {
            flat(r.start, r.end);
        } else {
            // One end is kept and the other is not, so the two values differ and the division is
            // defined.
            const double c =
                r.start + (x - r.startValue) * (r.end - r.start) / (r.endValue - r.startValue);
            if (k0) {
                copy(r.start, c, r.startValue, x);
                flat(c, r.end);
            } else {
                // The two parts are handed over from left to right in both branches, which AddFlat
                // and the order of the runs depend on.
                flat(r.start, c);
                copy(c, r.end, x, r.endValue);
            }
        }
    }
    flush();
}

// Values below x are lifted to x, or removed when keepFlat is false. This line must not be its own
// source: the counts are already zero by then, so it would end up empty. The result is 0 in either
// case.
int LinearLigne::RaiseTo(const LinearLigne& source, bool keepFlat, double x)
{
    m_borderCount = 0;
    m_runCount = 0;
    if (&source == this || source.m_runCount <= 0)
        return 0;
    ClampRuns(source, keepFlat, x, false);
    return 0;
}

// Mirror image of RaiseTo: values above x are lowered to x, or removed when keepFlat is false.
int LinearLigne::CapAt(const LinearLigne& source, bool keepFlat, double x)
{
    m_borderCount = 0;
    m_runCount = 0;
    if (&source == this || source.m_runCount <= 0)
        return 0;
    ClampRuns(source, keepFlat, x, true);
    return 0;
}

// Keeps the parts at or below x and appends the parts above it to upper, which is not cleared
// first. With no upper line, or with this line given as upper, the higher parts are dropped.
void LinearLigne::SplitAt(double x, LinearLigne* upper)
{
    if (upper == this)
        upper = nullptr;
    std::vector<LinearRun> runs;
    try {
        // The runs are rebuilt in the same storage, and a split can produce more of them than were
        // read, so the loop works from a copy. If the copy cannot be made, both lines stay
        // unchanged.
        runs.assign(m_runs.begin(), m_runs.begin() + m_runCount);
    } catch (const std::bad_alloc&) {
        return;
    }
    m_runCount = 0;
    for (const LinearRun& r : runs) {
        const double lo = std::min(r.startValue, r.endValue);
        const double hi = std::max(r.startValue, r.endValue);
        // Tested first, so a run lying flat at exactly x stays in this line.
        if (hi <= x) {
            AddRun(r.start, r.end, r.startValue, r.endValue, r.slope);
        } else if (lo >= x) {
            if (upper != nullptr)
                upper->AddRun(r.start, r.end, r.startValue, r.endValue, r.slope);
        } else {
            // Here x lies strictly between the end values, so the division is defined. For a run
            // from 0 to 4 with values 0 to 4 and x = 1 the crossing is at 1: this line gets 0 to 1
            // and upper gets 1 to 4. Both parts keep the slope of the run.
            const double c =
                r.start + (x - r.startValue) * (r.end - r.start) / (r.endValue - r.startValue);
            if (r.startValue < x) {
                AddRun(r.start, c, r.startValue, x, r.slope);
                if (upper != nullptr)
                    upper->AddRun(c, r.end, x, r.endValue, r.slope);
            } else {
                if (upper != nullptr)
                    upper->AddRun(r.start, c, r.startValue, x, r.slope);
                AddRun(c, r.end, x, r.endValue, r.slope);
            }
        }
    }
}

// Writes flat runs of value x wherever the source is at or above x. For x = 1, runs 0 to 4 with
// values 0 to 2 and 4 to 6 with values 2 to 1 give the pieces 2 to 4 and 4 to 6, which join into
// one run 2 to 6.
void LinearLigne::RunsAbove(const LinearLigne& source, double x)
{
    m_borderCount = 0;
    m_runCount = 0;
    if (&source == this)
        return;
    bool pending = false;
    double pendingStart = 0.0;
    double pendingEnd = 0.0;
    for (int i = 0; i < source.m_runCount; i++) {
        const LinearRun& r = source.m_runs[static_cast<size_t>(i)];
        const bool k0 = r.startValue >= x;
        const bool k1 = r.endValue >= x;
        if (k0 && k1) {
            AddFlat(r.start, r.end, x, pending, pendingStart, pendingEnd);
        } else if (k0 != k1) {
            const double c =
                r.start + (x - r.startValue) * (r.end - r.start) / (r.endValue - r.startValue);
            if (k0)
                AddFlat(r.start, c, x, pending, pendingStart, pendingEnd);
            else
                AddFlat(c, r.end, x, pending, pendingStart, pendingEnd);
        }
    }
    // AddFlat leaves the last piece pending, so without this the final run would be lost.
    if (pending)
        AddRun(pendingStart, pendingEnd, x, x, 0.0);
}

void LinearLigne::ActiveAppend(int border)
{
    AppendActiveBorder(m_borders, m_borderCount, m_activeFirst, m_activeLast, border);
}

void LinearLigne::ActiveRemove(int border)
{
    RemoveActiveBorder(m_borders, m_borderCount, m_activeFirst, m_activeLast, border);
}

void LinearLigne::Dump(FILE* stream) const
{
    FILE* out = stream != nullptr ? stream : stdout;
    CDV_ScopedCLocale cLocale;
    fprintf(out, "%i : \n", m_borderCount);
    // Borders are listed in storage order, which is the order of insertion and not that of the
    // linked list.
    for (int i = 0; i < m_borderCount; i++) {
        const LinearBord& b = m_borders[static_cast<size_t>(i)];
        fprintf(out, "(%f %f %f %i) ", b.position, b.value, b.slope, b.start ? 1 : 0);
    }
    fprintf(out, "\n");
    fprintf(out, "%i : \n", m_runCount);
    for (int i = 0; i < m_runCount; i++) {
        const LinearRun& r = m_runs[static_cast<size_t>(i)];
        fprintf(out, "(%f %f -> %f %f) ", r.start, r.startValue, r.end, r.endValue);
    }
    fprintf(out, "\n");
}
