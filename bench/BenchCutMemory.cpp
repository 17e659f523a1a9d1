// The memory and the growth of the cut of n squares (0.1 inch, 0.16 inch apart in rows of 140 on
// a 24 x 120-inch mat, every one inside the cut area), the jobs built for a cutter as the cut
// window builds them and sent as HP-GL bytes to a port that counts them:
//   BM_CutMemory/<n>/1/<g>  through the program's collection (the hooks start-up installs: the
//                           export processor collects what is cut, with its crops, welds, dashes)
//   BM_CutMemory/<n>/0/<g>  from the page's objects directly
// with the squares top-level objects of the page (g 0) or the children of one group (g 1, as
// File > Import places a drawing).
// Each measurement runs in a child process of its own, so that the peak is that of the cut alone:
// "doc_MiB" is the resident memory with the document made, "peak_MiB" the process's peak resident
// memory (the kernel's VmHWM) over the cut, "cut_MiB" their difference; "build_s" and "send_s" the
// processor seconds of the job build and of the send, the least of three children. Goal at
// 100,000 squares through the program's collection: peak_MiB at most 450.
// BM_CutBuildGrowth/<route>/<g> gives the growth of the job build from 10,000 to 100,000 squares
// ("x_100000", "exponent"; goal at most x11 per x10), and beside it the floor the memory sets: one
// walk over the squares that reads once what the build reads of each (its first fields, its box,
// whether a subpath has more than one point), in a child as the build is ("floor_s_…",
// "floor_x_100000"). At 10,000 the squares made a moment ago are still in the processor's cache,
// at 100,000 they come from memory; what the build grows beyond the floor's growth are its walks
// that read the squares again. Run it on one core:
//   taskset -c 6 build-bench/bin/bench_cut_memory
// VRIM_CUT_IN_PROCESS=1 measures in the benchmark's own process (for heaptrack or perf; the peak
// is then that of the whole run).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BenchCutRoute.h"
#include "BenchDevicePort.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "export/CDV_VrimExportProcessor.h"
#include "foundation/CDV_ProcessMemory.h"
#include "foundation/CDV_Sleeper.h"
#include "support/BenchSupport.h"

namespace {

// One heap for every thread, as the program's start-up sets it, before any thread runs.
const bool g_oneHeap = [] {
  UseOneHeapForAllThreads();
  return true;
}();

struct CutFigures
{
  double buildSeconds = 0.0;
  double sendSeconds = 0.0;
  int64_t documentKiB = 0;
  int64_t peakKiB = 0;
  int64_t objects = 0;
  uint64_t bytes = 0;
  bool sent = false;
};

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
int64_t StatusKiB(const char* field)
{
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0)
      return std::strtoll(line.c_str() + key.size(), nullptr, 10);
  return 0;
}

// Lets the peak resident memory start again from what is resident now.
void ResetPeakResident()
{
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The squares as top-level objects of the document's one page, or (`grouped`) as the children of
// one group, as File > Import places a drawing; `made` lists them in the order made.
void AddSquares(CDV_VrimPage* page, int64_t count, bool grouped, std::vector<CDV_VrimObject*>& made)
{
  made.reserve(static_cast<size_t>(count));
  const double k = g_dUnitsPerInch;
  CDV_VrimObjectGroup* group = grouped ? new CDV_VrimObjectGroup() : nullptr;
  for (int64_t i = 0; i < count; ++i)
  {
    const double left = 0.5 + 0.16 * static_cast<double>(i % 140), top = 0.5 + 0.16 * static_cast<double>(i / 140);
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + 0.1) * k, (top + 0.1) * k});
    shape->RecomputeBoundsFromPaths();
    made.push_back(shape);
    if (group)
      group->AddChild(shape);
    else
      page->AddObject(shape, 0, nullptr);
  }
  if (group)
  {
    group->RecomputeBoundsFromChildren();
    page->AddObject(group, 0, nullptr);
  }
}

// One walk over the squares reading what the job build reads of each; the count of those that
// could be cut.
[[gnu::noinline]] int64_t WalkWhatTheBuildReads(const std::vector<CDV_VrimObject*>& squares)
{
  int64_t cuttable = 0;
  for (size_t i = 0; i < squares.size(); ++i)
  {
    VrimFetchWithPathsAhead(squares, i);
    CDV_VrimObject* o = squares[i];
    if (o->m_nKind != kVrimKindImage && o->m_nCutDrawType != 9 && o->GetBounds().maxX > o->GetBounds().minX &&
        o->GetOwnPathList().HasMultiPointSubpath())
      ++cuttable;
  }
  return cuttable;
}

// The jobs of the page built for the cutter and the first sent, into `figures`.
void BuildAndSend(CDV_VrimDocument& document, CDV_VrimPage* page, CutFigures& figures)
{
  vrimbench::BenchDeviceCutter cutter;
  vrimbench::CountingPort port;
  CDV_VrimDeviceHpgl device;
  device.m_pCutter = &cutter;
  device.m_pPort = &port;
  CDV_VrimCutJobList list;
  CDV_VrimCutterJobAdapter adapter(&cutter);
  double start = vrimbench::ProcessCpuSeconds();
  vrimbench::BuildColorJobs(list, document, page, adapter);
  figures.buildSeconds = vrimbench::ProcessCpuSeconds() - start;
  start = vrimbench::ProcessCpuSeconds();
  if (list.GetJobCount() > 0)
  {
    cutter.m_Settings.m_pRunDocument = &document;
    cutter.m_Settings.m_pRunJob = list.GetJob(0);
    cutter.m_Settings.m_pRunJobList = &list;
    figures.sent = device.SendJob(&cutter.m_Settings, nullptr);
  }
  figures.sendSeconds = vrimbench::ProcessCpuSeconds() - start;
  figures.peakKiB = StatusKiB("VmHWM");
  device.m_pPort = nullptr;
  cutter.m_Settings.m_pRunJob = nullptr;
  cutter.m_Settings.m_pRunJobList = nullptr;
  figures.objects = list.GetJobCount() > 0 ? static_cast<int64_t>(list.GetJob(0)->m_vObjects.size()) : 0;
  figures.bytes = port.m_nBytes;
}

// The cut of `count` squares, measured in this process; with `floorOnly` the walk of
// WalkWhatTheBuildReads in place of the cut (its time as the build's, its count as the objects).
CutFigures MeasureCut(int64_t count, bool programCollection, bool grouped, bool floorOnly = false)
{
  CutFigures figures;
  CDV_VirtualSleeper clock;
  SetSleeper(&clock);
  if (programCollection)
    InstallExportCutJobHooks();
  {
    CDV_VrimDocument document(nullptr);
    // Portrait: the design's width lies along the mat's 24 inches, its height along the 120.
    document.SetMatSize(120, 24);
    auto* page = new CDV_VrimPage(&document);
    document.AddPage(page);
    std::vector<CDV_VrimObject*> squares;
    AddSquares(page, count, grouped, squares);

    ReturnFreedMemory();
    figures.documentKiB = StatusKiB("VmRSS");
    ResetPeakResident();
    if (floorOnly)
    {
      const double start = vrimbench::ProcessCpuSeconds();
      figures.objects = WalkWhatTheBuildReads(squares);
      figures.buildSeconds = vrimbench::ProcessCpuSeconds() - start;
      figures.sent = true;
    }
    else
    {
      BuildAndSend(document, page, figures);
    }
  }
  GetCutJobHooks() = CDV_VrimCutJobHooks();
  SetSleeper(nullptr);
  return figures;
}

// MeasureCut in a child process of its own; false when the child gave no answer.
bool MeasureInChild(int64_t count, bool programCollection, bool grouped, bool floorOnly, CutFigures& figures)
{
  // For a profile of the cut (heaptrack, perf): no child.
  if (getenv("VRIM_CUT_IN_PROCESS"))
  {
    figures = MeasureCut(count, programCollection, grouped, floorOnly);
    return true;
  }
  int fds[2];
  if (pipe(fds) != 0)
    return false;
  const pid_t child = fork();
  if (child < 0)
  {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (child == 0)
  {
    close(fds[0]);
    const CutFigures measured = MeasureCut(count, programCollection, grouped, floorOnly);
    const ssize_t wrote = write(fds[1], &measured, sizeof measured);
    _exit(wrote == static_cast<ssize_t>(sizeof measured) ? 0 : 1);
  }
  close(fds[1]);
  size_t got = 0;
  char* into = reinterpret_cast<char*>(&figures);
  while (got < sizeof figures)
  {
    const ssize_t n = read(fds[0], into + got, sizeof figures - got);
    if (n <= 0)
      break;
    got += static_cast<size_t>(n);
  }
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return got == sizeof figures && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The least of three children (each figure on its own).
bool LeastOfThree(int64_t count, bool programCollection, bool grouped, CutFigures& least, bool floorOnly = false)
{
  for (int run = 0; run < 3; ++run)
  {
    CutFigures figures;
    if (!MeasureInChild(count, programCollection, grouped, floorOnly, figures) || !figures.sent ||
        figures.objects != count)
      return false;
    if (run == 0)
    {
      least = figures;
      continue;
    }
    least.buildSeconds = std::min(least.buildSeconds, figures.buildSeconds);
    least.sendSeconds = std::min(least.sendSeconds, figures.sendSeconds);
    least.documentKiB = std::min(least.documentKiB, figures.documentKiB);
    least.peakKiB = std::min(least.peakKiB, figures.peakKiB);
  }
  return true;
}

void BM_CutMemory(benchmark::State& state)
{
  const int64_t count = state.range(0);
  const bool programCollection = state.range(1) != 0;
  const bool grouped = state.range(2) != 0;
  CutFigures figures;
  for (auto _ : state)
    if (!LeastOfThree(count, programCollection, grouped, figures))
    {
      state.SkipWithError("the cut did not send every square");
      return;
    }
  state.counters["doc_MiB"] = static_cast<double>(figures.documentKiB) / 1024.0;
  state.counters["peak_MiB"] = static_cast<double>(figures.peakKiB) / 1024.0;
  state.counters["cut_MiB"] = static_cast<double>(figures.peakKiB - figures.documentKiB) / 1024.0;
  state.counters["build_s"] = figures.buildSeconds;
  state.counters["send_s"] = figures.sendSeconds;
  state.counters["bytes"] = static_cast<double>(figures.bytes);
}
BENCHMARK(BM_CutMemory)
    ->Args({100000, 1, 1})
    ->Args({100000, 0, 1})
    ->Args({100000, 1, 0})
    ->Args({100000, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_CutBuildGrowth(benchmark::State& state)
{
  const bool programCollection = state.range(0) != 0;
  const bool grouped = state.range(1) != 0;
  const std::vector<int64_t> sizes = {10000, 100000};
  std::vector<double> seconds(sizes.size(), 0.0), floor(sizes.size(), 0.0);
  for (auto _ : state)
    for (size_t i = 0; i < sizes.size(); ++i)
    {
      CutFigures figures, walk;
      if (!LeastOfThree(sizes[i], programCollection, grouped, figures))
      {
        state.SkipWithError("the cut did not send every square");
        return;
      }
      if (!LeastOfThree(sizes[i], programCollection, grouped, walk, true))
      {
        state.SkipWithError("the floor's walk did not find every square");
        return;
      }
      seconds[i] = figures.buildSeconds;
      floor[i] = walk.buildSeconds;
    }
  vrimbench::ReportGrowth(state, sizes, seconds);
  state.counters["floor_s_10000"] = floor[0];
  state.counters["floor_s_100000"] = floor[1];
  if (floor[0] > 0.0)
    state.counters["floor_x_100000"] = floor[1] / floor[0];
}
BENCHMARK(BM_CutBuildGrowth)->Args({1, 1})->Args({0, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
