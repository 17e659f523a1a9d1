// Small pieces shared by the scan lines (IntLigne, LinearLigne, CoverageLigne, MaskLigne,
// AlphaLigne): clamped conversions, record growth, the active border list and the walk that
// combines the runs of two lines.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

// Converts v to int32, NaN and values below the range to INT32_MIN, values above to INT32_MAX.
inline int32_t ClampToInt32(double v)
{
    if (!(v > -2147483648.0))
        return INT32_MIN;
    if (v >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

// Makes room for `needed` records: when `capacity` is smaller the array is resized to `grown`
// records and `capacity` follows. False, nothing changed, when `grown` passes the int32 range
// or the memory is short.
template <typename T>
bool GrowRecords(std::vector<T>& records, int32_t& capacity, int64_t needed, int64_t grown)
{
    if (needed <= capacity)
        return true;
    if (grown > INT32_MAX)
        return false;
    try {
        records.resize(static_cast<size_t>(grown));
    } catch (const std::bad_alloc&) {
        return false;
    }
    capacity = static_cast<int32_t>(grown);
    return true;
}

// Copies the first `count` records of `from` over `to` (growing it to exactly `count` when
// short) and sets `toCount`; a line copying nothing or failing to grow is left with `toCount`
// as it was.
template <typename Run>
void CopyRunRecords(std::vector<Run>& to, int32_t& toCapacity, int32_t& toCount,
                    const std::vector<Run>& from, int32_t count)
{
    if (count <= 0 || !GrowRecords(to, toCapacity, count, count))
        return;
    std::copy(from.begin(), from.begin() + count, to.begin());
    toCount = count;
}

// The list of active borders linked through activePrevious / activeNext, between `first` and
// `last`. Borders outside [0, count) are ignored.
template <typename Bord>
void AppendActiveBorder(std::vector<Bord>& borders, int32_t count, int32_t& first, int32_t& last,
                        int border)
{
    if (border < 0 || border >= count)
        return;
    Bord& b = borders[static_cast<size_t>(border)];
    b.activeNext = -1;
    b.activePrevious = last;
    if (last >= 0)
        borders[static_cast<size_t>(last)].activeNext = border;
    else
        first = border;
    last = border;
}

template <typename Bord>
void RemoveActiveBorder(std::vector<Bord>& borders, int32_t count, int32_t& first, int32_t& last,
                        int border)
{
    if (border < 0 || border >= count)
        return;
    Bord& b = borders[static_cast<size_t>(border)];
    if (b.activePrevious >= 0)
        borders[static_cast<size_t>(b.activePrevious)].activeNext = b.activeNext;
    else if (first == border)
        first = b.activeNext;
    if (b.activeNext >= 0)
        borders[static_cast<size_t>(b.activeNext)].activePrevious = b.activePrevious;
    else if (last == border)
        last = b.activePrevious;
    b.activePrevious = b.activeNext = -1;
}

// The walk of the Combine operations. `self` (already emptied) receives the result. When one
// line has no run, the other one is copied where `operation` keeps the parts only it covers
// (0, 2 and 3 for a, 0 and 3 for b). Otherwise every interval [x0, x1) between neighbouring
// run ends of both lines is handed to piece(x0, x1, runA, runB), with the run of each line
// that `covers(run, x0, x1)` (null when none).
template <typename Line, typename Covers, typename Piece>
void CombineLineRuns(Line& self, const Line& a, const Line& b, int operation, Covers&& covers,
                     Piece&& piece)
{
    if (&a == &self || &b == &self)
        return;
    const int na = a.RunCount();
    const int nb = b.RunCount();
    if (na <= 0 && nb <= 0)
        return;
    if (nb <= 0) {
        if (operation == 0 || operation == 2 || operation == 3)
            self.CopyRuns(a);
        return;
    }
    if (na <= 0) {
        if (operation == 0 || operation == 3)
            self.CopyRuns(b);
        return;
    }
    // Every run start and end of either line, in order.
    using Position = std::remove_cvref_t<decltype(a.Run(0).start)>;
    std::vector<Position> cuts;
    try {
        cuts.reserve(static_cast<size_t>(2 * (na + nb)));
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int i = 0; i < na; i++) {
        cuts.push_back(a.Run(i).start);
        cuts.push_back(a.Run(i).end);
    }
    for (int i = 0; i < nb; i++) {
        cuts.push_back(b.Run(i).start);
        cuts.push_back(b.Run(i).end);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    int ia = 0;
    int ib = 0;
    for (size_t k = 0; k + 1 < cuts.size(); k++) {
        const Position x0 = cuts[k];
        const Position x1 = cuts[k + 1];
        while (ia < na && a.Run(ia).end <= x0)
            ia++;
        while (ib < nb && b.Run(ib).end <= x0)
            ib++;
        const auto* runA = ia < na && covers(a.Run(ia), x0, x1) ? &a.Run(ia) : nullptr;
        const auto* runB = ib < nb && covers(b.Run(ib), x0, x1) ? &b.Run(ib) : nullptr;
        piece(x0, x1, runA, runB);
    }
}

// CombineLineRuns for lines with values: add(x0, x1, v0, v1) receives each kept interval with
// its values at both ends, value(run, x) giving a run's value (0 where a line has no run).
// Operation 0: A + B where either has a run; 1: A x B where both have one; 2: A - B where A
// has one; 3: the values of the one line that has a run where exactly one has.
template <typename Line, typename Covers, typename Value, typename Add>
void CombineLineValues(Line& self, const Line& a, const Line& b, int operation, Covers&& covers,
                       Value&& value, Add&& add)
{
    CombineLineRuns(self, a, b, operation, covers,
                    [&](auto x0, auto x1, const auto* runA, const auto* runB) {
                        const bool inA = runA != nullptr;
                        const bool inB = runB != nullptr;
                        const double a0 = inA ? value(*runA, x0) : 0.0;
                        const double a1 = inA ? value(*runA, x1) : 0.0;
                        const double b0 = inB ? value(*runB, x0) : 0.0;
                        const double b1 = inB ? value(*runB, x1) : 0.0;
                        switch (operation) {
                        case 0:
                            if (inA || inB)
                                add(x0, x1, a0 + b0, a1 + b1);
                            break;
                        case 1:
                            if (inA && inB)
                                add(x0, x1, a0 * b0, a1 * b1);
                            break;
                        case 2:
                            if (inA)
                                add(x0, x1, a0 - b0, a1 - b1);
                            break;
                        case 3:
                            if (inA != inB)
                                add(x0, x1, inA ? a0 : b0, inA ? a1 : b1);
                            break;
                        default:
                            break;
                        }
                    });
}
