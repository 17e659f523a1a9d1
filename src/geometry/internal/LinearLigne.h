// The kernel's exact scan line: a sum of linear ramps over x.
//
// Each ramp is a pair of borders (start and end, each with a position, a value and the
// slope). While ramps are added the borders are kept in a list ordered by position, an end
// border before a start border at the same position; `Sweep` turns them into runs: maximal
// intervals over which at least one ramp is active, each with its start and end values and
// slope. Runs of two lines can be combined, capped, raised or split at a threshold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

class IntLigne;

struct LinearBord
{
    double position = 0.0;
    bool start = false;
    double value = 0.0;
    double slope = 0.0;
    int32_t partner = -1;
    int32_t activePrevious = -1;
    int32_t activeNext = -1;
    int32_t previous = -1;
    int32_t next = -1;
    int32_t activeSlot = -1;     // during a sweep: the border held in slot k (k = this index)
    int32_t activePosition = -1; // during a sweep: a start border's slot
};

struct LinearRun
{
    double start = 0.0;
    double end = 0.0;
    double startValue = 0.0;
    double endValue = 0.0;
    double slope = 0.0;
};

class LinearLigne
{
public:
    LinearLigne();
    ~LinearLigne();
    LinearLigne(const LinearLigne&) = delete;
    LinearLigne& operator=(const LinearLigne&) = delete;

    void Clear();

    // Ramp additions answer -1 and add nothing when start x is not less than end x (or when
    // the border array cannot grow).
    int AddRamp(int hint, double startX, double startValue, double endX, double endValue);
    int AddRampWithSlope(int hint, double startX, double startValue, double endX, double endValue,
                         double slope);
    // Inserts the end border first (from the hint), then the start border; answers the start
    // border's index.
    int AddRampEndFirst(int hint, double startX, double startValue, double endX, double endValue,
                        double slope);
    // Links both borders at the tail of the ordered list without any search.
    int AppendRamp(double startX, double startValue, double endX, double endValue, double slope);

    void InsertOrdered(int border, int hint);
    double ValueAt(int activeCount, double x) const;

    void Sweep();

    int AddRun(double start, double end, double startValue, double endValue, double slope);
    int AddRunBetween(double start, double end, double startValue, double endValue);
    void CopyRuns(const LinearLigne& other);
    void CopyIntRuns(const IntLigne& other);

    // Operation 0: A + B where either has a run; 1: A x B where both have one; 2: A - B where A
    // has one; 3: the values of the one line that has a run where exactly one has.
    void Combine(const LinearLigne& a, const LinearLigne& b, int operation);
    int RaiseTo(const LinearLigne& source, bool keepFlat, double x);
    int CapAt(const LinearLigne& source, bool keepFlat, double x);
    // This line keeps the parts of its runs at or below x; `upper` (when given, appended to)
    // receives the parts at or above x.
    void SplitAt(double x, LinearLigne* upper);
    void RunsAbove(const LinearLigne& source, double x);

    void ActiveAppend(int border);
    void ActiveRemove(int border);

    // Text dump to `stream`, or to standard output when it is null (C locale numbers).
    void Dump(FILE* stream) const;

    int BorderCount() const { return m_borderCount; }
    int RunCount() const { return m_runCount; }
    const LinearBord& Border(int i) const { return m_borders[static_cast<size_t>(i)]; }
    const LinearRun& Run(int i) const { return m_runs[static_cast<size_t>(i)]; }
    int OrderedFirst() const { return m_orderedFirst; }
    int OrderedLast() const { return m_orderedLast; }

private:
    bool GrowBorders();
    int NewBorder(double position, bool start, double value, double slope);
    // The two borders of a ramp, each the other's partner, not yet linked: answers the start
    // border's index (the end border's is the next), -1 when start x is not less than end x
    // or the array cannot grow.
    int NewRamp(double startX, double startValue, double endX, double endValue, double slope);
    void LinkBefore(int border, int before);
    void LinkAfter(int border, int after);
    // Whether border a belongs before border b in the ordered list.
    bool Before(int a, int b) const;
    void AddFlat(double start, double end, double x, bool& pending, double& pendingStart,
                 double& pendingEnd);
    void ClampRuns(const LinearLigne& source, bool keepFlat, double x, bool cap);

    int32_t m_borderCount = 0;
    int32_t m_borderCapacity = 0;
    std::vector<LinearBord> m_borders;
    int32_t m_runCount = 0;
    int32_t m_runCapacity = 0;
    std::vector<LinearRun> m_runs;
    int32_t m_activeFirst = -1;
    int32_t m_activeLast = -1;
    int32_t m_orderedFirst = -1;
    int32_t m_orderedLast = -1;
};
