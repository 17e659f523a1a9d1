// Shared pieces of the benchmark programs: a count of heap allocations made by the code under
// measurement, and helpers that report it as per-iteration counters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace vrimbench {

// Heap allocations (malloc, calloc, realloc, operator new) made by the process so far, the
// bytes in use now and the most ever in use since the last ResetPeakBytes.
uint64_t AllocationCount();
int64_t LiveBytes();
int64_t PeakBytes();
void ResetPeakBytes();

// Measures the allocations of one benchmark loop: construct it right before the loop and call
// Report after it. The counters "allocs/iter" and "peak_kB" (the most heap in use above the
// level at construction) join the benchmark's output.
class AllocationProbe
{
public:
    AllocationProbe();
    void Report(benchmark::State& state) const;

private:
    uint64_t m_startCount;
    int64_t m_startLive;
};

// Reports `allocations` counted by hand over the whole run (for loops that pause the timer to
// rebuild their input) as the per-iteration counter "allocs/iter".
void ReportAllocations(benchmark::State& state, uint64_t allocations);

// Lets the allocator merge the blocks freed so far, which the C library leaves to the next
// request of some kilobytes: a loop that frees a large structure untimed (closing a document)
// calls it there, so that the merging is not charged to the timed code that follows.
void SettleFreedMemory();

// Processor time of the calling thread so far, in seconds (the measure of the growth benchmarks:
// a loaded machine stretches wall time, not this).
double ThreadCpuSeconds();
// Processor time of the whole process so far (every thread: the workspace's jobs run on a
// worker while the main thread waits), in seconds.
double ProcessCpuSeconds();
// The minor page faults of the process so far (every thread).
int64_t ProcessMinorFaults();

// The growth of a cost between two sizes as the exponent e of cost ~ size^e: 1 is linear, 2
// quadratic.
double GrowthExponent(double smallSize, double smallCost, double largeSize, double largeCost);

// Reports the costs of one operation at growing sizes (each at least 1 s apart is best) as the
// counters "s_<size>", the growth of each step "x_<size>" (cost over the cost before) and the
// exponent of the last step "exponent".
void ReportGrowth(benchmark::State& state, const std::vector<int64_t>& sizes, const std::vector<double>& seconds);

// A folder of the program's own under the system's temporary folder ("vrim-bench-XXXXXX"),
// made on first use and removed at exit; empty when it cannot be made.
const std::string& ScratchFolder();

}  // namespace vrimbench
