// The allocation counter of the benchmark programs. malloc and its family are replaced by thin
// wrappers over the C library's own entry points; operator new goes through malloc, so it is
// counted too. Counting is atomic, so worker threads do not disturb it. Builds with sanitizers
// keep the sanitizer's own allocator (VRIM_BENCH_PLAIN_MALLOC) and report no allocation counters.
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <sys/resource.h>

#ifndef VRIM_BENCH_PLAIN_MALLOC
#define VRIM_BENCH_PLAIN_MALLOC 0
#endif

namespace {

// The size of the request that makes the C library's allocator merge the freed small blocks
// (any request above its small sizes does).
constexpr size_t kSettleRequest = 4096;

std::atomic<uint64_t> g_allocations{0};
std::atomic<int64_t> g_liveBytes{0};
std::atomic<int64_t> g_peakBytes{0};

}  // namespace

#if !VRIM_BENCH_PLAIN_MALLOC
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);
}

namespace {

void Grew(void* pointer)
{
  if (!pointer)
    return;
  const int64_t live =
      g_liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(pointer)), std::memory_order_relaxed) +
      static_cast<int64_t>(malloc_usable_size(pointer));
  int64_t peak = g_peakBytes.load(std::memory_order_relaxed);
  while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed))
  {
  }
}

void Shrank(void* pointer)
{
  if (pointer)
    g_liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(pointer)), std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(size_t size)
{
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  void* p = __libc_malloc(size);
  Grew(p);
  return p;
}

void* calloc(size_t count, size_t size)
{
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  void* p = __libc_calloc(count, size);
  Grew(p);
  return p;
}

void* realloc(void* pointer, size_t size)
{
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  Shrank(pointer);
  void* p = __libc_realloc(pointer, size);
  if (p)
    Grew(p);
  else if (pointer && size != 0)
    Grew(pointer);  // the old block stays when the call fails
  return p;
}

void free(void* pointer)
{
  Shrank(pointer);
  __libc_free(pointer);
}

}  // extern "C"
#endif

namespace vrimbench {

uint64_t AllocationCount()
{
  return g_allocations.load(std::memory_order_relaxed);
}

int64_t LiveBytes()
{
  return g_liveBytes.load(std::memory_order_relaxed);
}

int64_t PeakBytes()
{
  return g_peakBytes.load(std::memory_order_relaxed);
}

void ResetPeakBytes()
{
  g_peakBytes.store(LiveBytes(), std::memory_order_relaxed);
}

AllocationProbe::AllocationProbe()
{
  ResetPeakBytes();
  m_startCount = AllocationCount();
  m_startLive = LiveBytes();
}

void AllocationProbe::Report(benchmark::State& state) const
{
  if (VRIM_BENCH_PLAIN_MALLOC)
    return;
  const double allocations = static_cast<double>(AllocationCount() - m_startCount);
  state.counters["allocs/iter"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  state.counters["peak_kB"] = static_cast<double>(PeakBytes() - m_startLive) / 1024.0;
}

}  // namespace vrimbench

namespace vrimbench {

void ReportAllocations(benchmark::State& state, uint64_t allocations)
{
  if (VRIM_BENCH_PLAIN_MALLOC)
    return;
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace vrimbench

namespace vrimbench {

void SettleFreedMemory()
{
  // A request of a few kilobytes is served only after the allocator has merged the small blocks
  // freed so far; the block itself is given back at once.
#if VRIM_BENCH_PLAIN_MALLOC
  std::free(std::malloc(kSettleRequest));
#else
  __libc_free(__libc_malloc(kSettleRequest));
#endif
}

namespace {

double CpuSeconds(clockid_t clock)
{
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadCpuSeconds()
{
  return CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuSeconds()
{
  return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

int64_t ProcessMinorFaults()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<int64_t>(usage.ru_minflt);
}

double GrowthExponent(double smallSize, double smallCost, double largeSize, double largeCost)
{
  if (smallSize <= 0.0 || largeSize <= smallSize || smallCost <= 0.0 || largeCost <= 0.0)
    return 0.0;
  return std::log(largeCost / smallCost) / std::log(largeSize / smallSize);
}

void ReportGrowth(benchmark::State& state, const std::vector<int64_t>& sizes, const std::vector<double>& seconds)
{
  for (size_t i = 0; i < sizes.size() && i < seconds.size(); ++i)
  {
    state.counters["s_" + std::to_string(sizes[i])] = seconds[i];
    if (i > 0 && seconds[i - 1] > 0.0)
      state.counters["x_" + std::to_string(sizes[i])] = seconds[i] / seconds[i - 1];
  }
  const size_t n = std::min(sizes.size(), seconds.size());
  if (n >= 2)
    state.counters["exponent"] = GrowthExponent(static_cast<double>(sizes[n - 2]), seconds[n - 2],
                                                static_cast<double>(sizes[n - 1]), seconds[n - 1]);
}

const std::string& ScratchFolder()
{
  // Never destroyed: the removal at exit runs after the destructors of function statics.
  static const std::string* const folder = [] {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "vrim-bench-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    auto* result = new std::string(made ? made : "");
    if (!result->empty())
      std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(ScratchFolder(), ignored);
      });
    return result;
  }();
  return *folder;
}

}  // namespace vrimbench
