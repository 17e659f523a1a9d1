// The growth table of the editing operations at 1,000, 10,000 and 100,000 objects, each through
// the route a user takes in the main window (vrimbench::SquaresOnMat: small squares on a 24 x
// 24-inch mat, every step in a real undo file):
//   Import      File > Import's job of an SVG of n squares (the group placed as one step)
//   SelectAll   Edit > Select All
//   Move        one drag of the selection by the select tool
//   Undo        Edit > Undo of that move
//   Weld        Path > Weld of n selected squares, each overlapping its neighbours
//   Group       Object > Group of the n selected squares
//   Ungroup     Object > Ungroup of the selected group of n squares
//   UndoUngroup Edit > Undo of that Ungroup (the group back, selected)
//   UngroupClip Object > Ungroup of an imported drawing of n triangles past its page (its page's
//               clip, the import's folder ungrouped before): each triangle where it was, those
//               across the page's edges each clipped by a copy of the page
//   UndoUngroupClip Edit > Undo of that Ungroup (the clipping group back, read from its step's
//               page as it was)
//   DuplicateClip Layer > Duplicate Layer of that clipping group (the page's clip over the
//               triangles): a copy of it whole, in front of it
//   UndoDelete  Edit > Undo of Edit > Delete of that group
//   CutJob      the cut of the n squares: the jobs built for a cutter and sent as HP-GL bytes
//   ExportPdf   File > Export's job of the page as a PDF
//   Save        File > Save's job (the project written)
//   Open        File > Open of that project
// Each row prints the processor seconds of the process (every thread: the jobs run on a worker)
// "s_<n>", the growth of each step "x_<n>", the "exponent" of the last step (1 is linear) and the
// minor page faults of the timed part "faults_<n>". The least of three runs at each size. Goal:
// at most x11 from 10,000 to 100,000; a row that grows faster fails with its figures.
// Every run starts as the program stands after a job: the memory freed so far handed back to the
// system (ReturnFreedMemory, as the program does after each edit job and after closing a large
// document) and one heap for every thread (UseOneHeapForAllThreads, as start-up makes it). So
// each size pays for the fresh pages it touches; VRIM_GROWTH_WARM=1 keeps what the runs before
// freed instead (then the smaller sizes reuse it and the largest cannot, which the faults show).
// Run it on one core:
//   taskset -c 6 build-bench/bin/bench_growth_table
// VRIM_GROWTH_SIZE=<n> in the environment runs the one size n alone (for a profile of it, e.g.
// valgrind --tool=callgrind --toggle-collect='*OnSelectAll*' at 10000 and at 100000);
// VRIM_GROWTH_VERBOSE=1 prints each run's seconds and page faults.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchCutRoute.h"
#include "BenchDevicePort.h"
#include "BenchSquaresOnMat.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/undo/CDV_UndoManager.h"
#include "export/CDV_VrimExportImageSettings.h"
#include "export/CDV_VrimExportWrite.h"
#include "foundation/CDV_ProcessMemory.h"
#include "foundation/CDV_Sleeper.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "support/BenchSupport.h"

namespace {

using vrimbench::SquaresOnMat;

const std::vector<int64_t> kSizes = {1000, 10000, 100000};
// The most a row may grow from 10,000 to 100,000 objects.
constexpr double kGrowthGoal = 11.0;

// One heap for every thread, as the program's start-up sets it, before any thread runs.
const bool g_oneHeap = [] {
  UseOneHeapForAllThreads();
  return true;
}();

// The minor page faults of the last timed operation.
int64_t g_lastFaults = 0;

// One measurement at `count` objects: the seconds of the timed part, or a negative number when the
// operation did not do what it should (the benchmark is then skipped with `what`).
using Measure = std::function<double(int64_t count, int64_t& objects)>;

// The settings, the undo files and the projects in folders of the run's own.
void UsePrivateHome()
{
  const std::string home = vrimbench::ScratchFolder();
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
}

// Runs `measure` at each size, the least of three runs (a loaded machine only ever adds to one),
// and reports the growth; the counter "objects" is what the operation left at the largest size.
void RunGrowthRow(benchmark::State& state, const char* what, const Measure& measure)
{
  UsePrivateHome();
  std::vector<double> seconds(kSizes.size(), 0.0);
  std::vector<int64_t> faults(kSizes.size(), 0);
  int64_t objects = 0;
  const char* size = getenv("VRIM_GROWTH_SIZE");
  const int64_t only = size ? std::strtoll(size, nullptr, 10) : 0;
  const bool verbose = getenv("VRIM_GROWTH_VERBOSE") != nullptr;
  for (auto _ : state)
  {
    for (size_t i = 0; i < kSizes.size(); ++i)
    {
      if (only > 0 && kSizes[i] != only)
        continue;
      for (int run = 0; run < 3; ++run)
      {
        const double took = measure(kSizes[i], objects);
        if (took < 0.0)
        {
          state.SkipWithError(what);
          return;
        }
        if (verbose)
          std::fprintf(stderr, "[%s] %lld, run %d: %.4f s, %lld page faults\n", what, static_cast<long long>(kSizes[i]),
                       run, took, static_cast<long long>(g_lastFaults));
        if (run == 0 || took < seconds[i])
        {
          seconds[i] = took;
          faults[i] = g_lastFaults;
        }
      }
    }
  }
  vrimbench::ReportGrowth(state, kSizes, seconds);
  for (size_t i = 0; i < kSizes.size(); ++i)
    state.counters["faults_" + std::to_string(kSizes[i])] = static_cast<double>(faults[i]);
  state.counters["objects"] = static_cast<double>(objects);
  // The table's own check: 10,000 to 100,000 within the goal.
  const size_t last = kSizes.size() - 1;
  if (only == 0 && seconds[last - 1] > 0.0 && seconds[last] / seconds[last - 1] > kGrowthGoal)
  {
    char message[160];
    std::snprintf(message, sizeof message, "grew x%.2f from %lld to %lld (%.4f s to %.4f s; goal at most x%.0f)",
                  seconds[last] / seconds[last - 1], static_cast<long long>(kSizes[last - 1]),
                  static_cast<long long>(kSizes[last]), seconds[last - 1], seconds[last], kGrowthGoal);
    state.SkipWithError(message);
  }
}

// The processor seconds of `operation`, begun with the memory freed so far handed back (see the
// header); its minor page faults go to g_lastFaults.
template <class Operation>
double Timed(Operation&& operation)
{
  static const bool warm = getenv("VRIM_GROWTH_WARM") != nullptr;
  if (!warm)
    ReturnFreedMemory();
  const int64_t faults = vrimbench::ProcessMinorFaults();
  const double start = vrimbench::ProcessCpuSeconds();
  operation();
  const double took = vrimbench::ProcessCpuSeconds() - start;
  g_lastFaults = vrimbench::ProcessMinorFaults() - faults;
  return took;
}

int64_t SelectedCount(SquaresOnMat& scene)
{
  return scene.workspace.GetCurrentPage()->GetSelection()->GetCount();
}

void BM_Import(benchmark::State& state)
{
  InstallSvgImporter();
  RunGrowthRow(state, "the import placed no group of every square", [](int64_t count, int64_t& objects) {
    const std::string file = vrimbench::SquaresSvgFile(count);
    SquaresOnMat scene(0);
    bool imported = false;
    const double took = Timed([&] { imported = scene.workspace.ImportByExtension(CDV_Path(file)); });
    CDV_VrimObject* root = scene.workspace.GetCurrentPage()->GetRoot();
    objects = root->GetChildCount() == 1 ? root->GetChild(0)->GetChildCount() : 0;
    return imported && objects == count ? took : -1.0;
  });
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SelectAll(benchmark::State& state)
{
  RunGrowthRow(state, "Select All left squares unselected", [](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count);
    const double took = Timed([&] { scene.workspace.OnSelectAll(); });
    objects = SelectedCount(scene);
    return objects == count ? took : -1.0;
  });
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond)->Iterations(1);

// The squares selected and dragged; `undo` takes the drag back (timed instead of the drag).
double MoveOrUndo(int64_t count, int64_t& objects, bool undo)
{
  SquaresOnMat scene(count);
  scene.workspace.OnSelectAll();
  const double before = scene.FirstLeft();
  double took = Timed([&] { scene.DragFirstSquare(); });
  const double moved = scene.FirstLeft();
  if (scene.document->m_pUndoManager->GetCount() != 1 || moved == before)
    return -1.0;
  if (undo)
  {
    took = Timed([&] { scene.workspace.OnUndo(); });
    if (scene.FirstLeft() != before)
      return -1.0;
  }
  objects = SelectedCount(scene);
  return objects == count ? took : -1.0;
}

void BM_Move(benchmark::State& state)
{
  RunGrowthRow(state, "the drag moved no selection of every square",
               [](int64_t count, int64_t& objects) { return MoveOrUndo(count, objects, false); });
}
BENCHMARK(BM_Move)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Undo(benchmark::State& state)
{
  RunGrowthRow(state, "Undo did not put the squares back",
               [](int64_t count, int64_t& objects) { return MoveOrUndo(count, objects, true); });
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond)->Iterations(1);

// The squares overlap in one block: the weld leaves one shape of one outline ("objects" counts
// its outlines).
void BM_Weld(benchmark::State& state)
{
  RunGrowthRow(state, "the weld left more than one outline", [](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count, 0.2);
    scene.workspace.OnSelectAll();
    const double took = Timed([&] { scene.workspace.OnWeldUnion(); });
    objects = scene.TopLevelCount() == 1 ? scene.page->GetRoot()->GetChild(0)->CountSubpaths(true) : 0;
    return objects == 1 ? took : -1.0;
  });
}
BENCHMARK(BM_Weld)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the program's start-up installs for Object > Group and Ungroup.
void InstallGroupingOnce()
{
  static const bool installed = [] {
    InstallGroupingHooks();
    return true;
  }();
  (void)installed;
}

// The squares selected and grouped (timed unless `timeGroup` is false): one group of every square.
bool GroupAll(SquaresOnMat& scene, double& took, bool timeGroup = true)
{
  InstallGroupingOnce();
  scene.workspace.OnSelectAll();
  const double groupTook = Timed([&] { scene.workspace.OnGroup(); });
  if (timeGroup)
    took = groupTook;
  return scene.TopLevelCount() == 1 && SelectedCount(scene) == 1;
}

void BM_Group(benchmark::State& state)
{
  RunGrowthRow(state, "Group made no group of every square", [](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count);
    double took = 0.0;
    if (!GroupAll(scene, took))
      return -1.0;
    objects = scene.page->GetRoot()->GetChild(0)->GetChildCount();
    return objects == count && scene.document->m_pUndoManager->GetCount() == 1 ? took : -1.0;
  });
}
BENCHMARK(BM_Group)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Ungroup(benchmark::State& state)
{
  RunGrowthRow(state, "Ungroup did not leave every square on the page", [](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count);
    double took = 0.0;
    if (!GroupAll(scene, took, false))
      return -1.0;
    took = Timed([&] { scene.workspace.OnUngroup(); });
    objects = scene.TopLevelCount();
    return objects == count && SelectedCount(scene) == count ? took : -1.0;
  });
}
BENCHMARK(BM_Ungroup)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UndoUngroup(benchmark::State& state)
{
  RunGrowthRow(state, "Undo did not bring the ungrouped group back", [](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count);
    double took = 0.0;
    if (!GroupAll(scene, took, false))
      return -1.0;
    scene.workspace.OnUngroup();
    if (scene.TopLevelCount() != count)
      return -1.0;
    took = Timed([&] { scene.workspace.OnUndo(); });
    objects = scene.TopLevelCount() == 1 ? scene.page->GetRoot()->GetChild(0)->GetChildCount() : 0;
    return objects == count && SelectedCount(scene) == 1 ? took : -1.0;
  });
}
BENCHMARK(BM_UndoUngroup)->Unit(benchmark::kMillisecond)->Iterations(1);

// The scene of the clip rows: an imported drawing of n triangles past its page, the import's
// folder ungrouped, so that the group its page clips stands alone on the page, selected. False when
// the import or that Ungroup failed.
bool TrianglesInThePagesClip(SquaresOnMat& scene, int64_t count)
{
  if (!scene.workspace.ImportByExtension(CDV_Path(vrimbench::TrianglesPastThePageSvgFile(count))))
    return false;
  scene.workspace.OnSelectAll();
  scene.workspace.OnUngroup();
  if (scene.TopLevelCount() != 1)
    return false;
  scene.workspace.OnSelectAll();
  return true;
}

void BM_UngroupClip(benchmark::State& state)
{
  InstallSvgImporter();
  RunGrowthRow(state, "Ungroup of the page's clip did not give every triangle", [](int64_t count, int64_t& objects) {
    InstallGroupingOnce();
    SquaresOnMat scene(0);
    if (!TrianglesInThePagesClip(scene, count))
      return -1.0;
    const double took = Timed([&] { scene.workspace.OnUngroup(); });
    objects = scene.TopLevelCount();
    return objects == count ? took : -1.0;
  });
}
BENCHMARK(BM_UngroupClip)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UndoUngroupClip(benchmark::State& state)
{
  InstallSvgImporter();
  RunGrowthRow(state, "Undo of the Ungroup did not give the page's clipping group back",
               [](int64_t count, int64_t& objects) {
                 InstallGroupingOnce();
                 SquaresOnMat scene(0);
                 if (!TrianglesInThePagesClip(scene, count))
                   return -1.0;
                 // The triangles the page's clip shows and its clip path.
                 const int64_t held = scene.page->GetRoot()->GetChild(0)->GetChildCount();
                 scene.workspace.OnUngroup();
                 if (scene.TopLevelCount() != count)
                   return -1.0;
                 const double took = Timed([&] { scene.workspace.OnUndo(); });
                 objects = scene.TopLevelCount() == 1 ? scene.page->GetRoot()->GetChild(0)->GetChildCount() : 0;
                 return objects == held ? took : -1.0;
               });
}
BENCHMARK(BM_UndoUngroupClip)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DuplicateClip(benchmark::State& state)
{
  InstallSvgImporter();
  // What start-up installs for the page's copies of objects.
  GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int cloneFlags, int attributeFlags) {
    return source ? source->Clone(cloneFlags, attributeFlags) : nullptr;
  };
  RunGrowthRow(state, "Duplicate Layer did not copy the page's clipping group whole",
               [](int64_t count, int64_t& objects) {
                 InstallGroupingOnce();
                 SquaresOnMat scene(0);
                 if (!TrianglesInThePagesClip(scene, count))
                   return -1.0;
                 CDV_VrimObject* root = scene.page->GetRoot();
                 const int64_t held = root->GetChild(0)->GetChildCount();
                 const double took = Timed([&] { scene.workspace.OnCommand(DV_FourCC("mLyc")); });
                 objects = scene.TopLevelCount() == 2 ? root->GetChild(1)->GetChildCount() : 0;
                 return objects == held ? took : -1.0;
               });
}
BENCHMARK(BM_DuplicateClip)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UndoDelete(benchmark::State& state)
{
  RunGrowthRow(state, "Undo did not bring the deleted group back", [](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count);
    double took = 0.0;
    if (!GroupAll(scene, took, false))
      return -1.0;
    scene.workspace.OnDelete();
    if (scene.TopLevelCount() != 0)
      return -1.0;
    took = Timed([&] { scene.workspace.OnUndo(); });
    objects = scene.TopLevelCount() == 1 ? scene.page->GetRoot()->GetChild(0)->GetChildCount() : 0;
    return objects == count && SelectedCount(scene) == 1 ? took : -1.0;
  });
}
BENCHMARK(BM_UndoDelete)->Unit(benchmark::kMillisecond)->Iterations(1);

// The cut of the squares: the jobs built for the cutter as the cut window builds them, then the
// HP-GL device's send (the cut order and the command records, written as HP-GL to a port that
// counts the bytes; waits on the virtual clock). The counter "bytes" is what the largest sent.
void BM_CutJob(benchmark::State& state)
{
  CDV_VirtualSleeper clock;
  SetSleeper(&clock);
  uint64_t bytes = 0;
  RunGrowthRow(state, "the cut sent no square", [&bytes](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count);
    vrimbench::BenchDeviceCutter cutter;
    vrimbench::CountingPort port;
    CDV_VrimDeviceHpgl device;
    device.m_pCutter = &cutter;
    device.m_pPort = &port;
    bool sent = false;
    CDV_VrimCutJobList list;
    const double took = Timed([&] {
      CDV_VrimCutterJobAdapter adapter(&cutter);
      vrimbench::BuildColorJobs(list, *scene.document, scene.page, adapter);
      cutter.m_Settings.m_pRunDocument = scene.document;
      cutter.m_Settings.m_pRunJob = list.GetJob(0);
      cutter.m_Settings.m_pRunJobList = &list;
      sent = device.SendJob(&cutter.m_Settings, nullptr);
    });
    device.m_pPort = nullptr;
    objects = list.GetJobCount() > 0 ? static_cast<int64_t>(list.GetJob(0)->m_vObjects.size()) : 0;
    bytes = port.m_nBytes;
    // Each square takes a few bytes at least.
    return sent && objects == count && bytes > static_cast<uint64_t>(count) * 8 ? took : -1.0;
  });
  SetSleeper(nullptr);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CutJob)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportPdf(benchmark::State& state)
{
  RunGrowthRow(state, "the PDF export failed", [](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count);
    const CDV_Path file(vrimbench::ScratchFolder() + "/table.pdf");
    CDV_VrimRenderExportOptions options;
    options.m_bFinalDrawing = 1;
    bool written = false;
    const double took = Timed([&] {
      written = scene.workspace.RunExportWrite(
          std::make_unique<CDV_VrimExportWrite>(scene.document, scene.page, kVrimExportTargetPdf, file, options));
    });
    objects = scene.TopLevelCount();
    return written ? took : -1.0;
  });
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string ProjectFile(int64_t count)
{
  return vrimbench::ScratchFolder() + "/table" + std::to_string(count) + ".jurn6";
}

void BM_Save(benchmark::State& state)
{
  RunGrowthRow(state, "the project was not saved", [](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count);
    bool saved = false;
    const double took =
        Timed([&] { saved = scene.workspace.SaveProjectInBackground(CDV_Path(ProjectFile(count)), 0); });
    objects = scene.TopLevelCount();
    return saved ? took : -1.0;
  });
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Open(benchmark::State& state)
{
  RunGrowthRow(state, "the project did not open with every square", [](int64_t count, int64_t& objects) {
    SquaresOnMat scene(count);
    const CDV_Path file(ProjectFile(count));
    if (!scene.workspace.SaveProjectInBackground(file, 0))
      return -1.0;
    scene.workspace.CloseDocument();
    bool opened = false;
    const double took = Timed([&] { opened = scene.workspace.OpenProjectPath(file, 0); });
    CDV_VrimPage* page = scene.workspace.GetCurrentPage();
    objects = page ? page->GetRoot()->GetChildCount() : 0;
    return opened && objects == count ? took : -1.0;
  });
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
