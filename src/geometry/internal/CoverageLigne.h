// For one scan line, the set of x intervals a polygon covers, without coverage values.
//
// Borders (interval ends) are added, sorted and swept into disjoint runs; two lines can be
// combined by a set operation.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

struct CoverageBord
{
    double position = 0.0;
    bool start = false;
    int32_t partner = -1;
    int32_t scratchA = -1; // used while sorting
    int32_t scratchB = -1;
};

struct CoverageRun
{
    double start = 0.0;
    double end = 0.0;
};

class CoverageLigne
{
public:
    CoverageLigne();
    ~CoverageLigne();
    CoverageLigne(const CoverageLigne&) = delete;
    CoverageLigne& operator=(const CoverageLigne&) = delete;

    void Clear();
    // Answers the end border's index, or -1 (nothing added) when start is not less than end
    // or the array cannot grow.
    int AddInterval(double start, double end);
    static int CmpBord(const void* a, const void* b);
    void Sweep(double tolerance);
    // Answers the new run's index, or -1 when refused or joined to the last run.
    int AddRun(double start, double end, double tolerance);
    void CopyRuns(const CoverageLigne& other);
    // Operation 0 or 3: inside A or B; 1: inside both; 2: inside A.
    void Combine(const CoverageLigne& a, const CoverageLigne& b, int operation, double tolerance);

    // Text dump to `stream`, or to standard output when it is null (C locale numbers).
    void Dump(FILE* stream) const;

    int BorderCount() const { return m_borderCount; }
    int RunCount() const { return m_runCount; }
    const CoverageBord& Border(int i) const { return m_borders[static_cast<size_t>(i)]; }
    const CoverageRun& Run(int i) const { return m_runs[static_cast<size_t>(i)]; }

private:
    int32_t m_borderCount = 0;
    int32_t m_borderCapacity = 0;
    std::vector<CoverageBord> m_borders;
    int32_t m_runCount = 0;
    int32_t m_runCapacity = 0;
    std::vector<CoverageRun> m_runs;
};
