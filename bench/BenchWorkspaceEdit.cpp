// Speed of the workspace's Edit commands: a paste of 1,000 copied objects through the paste
// command (clipboard query, copies, names, selection, the undo step with its item file).
// Goal (one core): within 100 ms. Also Edit > Undo, Edit > Redo and Edit > Delete after a move
// of 20,000 selected squares dragged on the mat view, each with the property panel, layer list
// and mat redraw the main window does after it: within 0.3 s each (the counter goal_ratio is
// the mean time over the goal); at 100,000 squares within 1 s (goal_ratio still over 0.3 s).
// Edit > Delete and Edit > Redo of a delete at both sizes also count their growth, and so does
// the completion of File > Import of a drawing of 20,000 or 100,000 squares.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "document/undo/CDV_UndoFile.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "foundation/CDV_Platform.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "BenchSquaresOnMat.h"
#include "BenchUndoFiles.h"
#include "workspace/CDV_VrimObjectCopyBuffer.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceJob.h"
#include "workspace/CDV_VrimWorkspaceUI.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"

namespace {

using vrimbench::NewDocument;
using vrimbench::NewSquareShape;

CDV_VrimObject* NewSquare(double left, double top)
{
  auto* o = new CDV_VrimObject();
  o->m_nKind = kVrimKindShape;
  const double k = g_dUnitsPerInch;
  o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + 0.2) * k, (top + 0.2) * k});
  return o;
}

void BM_Paste(benchmark::State& state)
{
  vrimbench::UseRealUndoFiles();
  CDV_HeadlessClipboard clipboard;
  SetClipboardBackend(&clipboard);
  {
    CDV_VrimWorkspaceUI workspace;
    CDV_VrimDocument* document = NewDocument(workspace);
    CDV_VrimPage* page = document->GetCurrentPage();
    const int64_t count = state.range(0);
    for (int64_t i = 0; i < count; ++i)
    {
      CDV_VrimObject* o = NewSquare(0.3 * static_cast<double>(i % 40), 0.3 * static_cast<double>(i / 40));
      page->AddObject(o, 0, nullptr);
      page->GetSelection()->AddObject(o, false, false);
    }
    workspace.OnCopy();
    for (auto _ : state)
    {
      state.PauseTiming();
      // Each paste goes into a fresh project: the buffer is shared by every open project.
      CDV_VrimDocument* previous = workspace.GetDocument();
      NewDocument(workspace);
      workspace.GetDataList()->CloseDocument(previous->m_nNumber);
      state.ResumeTiming();
      workspace.OnPaste();
    }
    state.counters["objects"] = static_cast<double>(workspace.GetCurrentPage()->GetSelection()->GetCount());
  }
  SetClipboardBackend(nullptr);
  SetUndoElementIOFactory(nullptr);
}
BENCHMARK(BM_Paste)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(30);

// The main window over the squares (vrimbench::SquaresOnMat), every square selected (Edit >
// Select All) and moved by one drag of the select tool.
struct MovedSquares : vrimbench::SquaresOnMat
{
  explicit MovedSquares(int64_t count) : SquaresOnMat(count)
  {
    workspace.OnSelectAll();
    DragFirstSquare();
  }
};

// Edit > Undo, Edit > Redo or Edit > Delete after the move (`timed`), each iteration followed by
// the command that takes it back (`untimed`, not timed). Counters: the goal ratio (the mean time
// over 300 ms), how far the first square lies from where the drag put it (inches), and the
// top-level and selected objects after the step.
void BM_EditAfterMove(benchmark::State& state, void (CDV_VrimWorkspaceUI::*timed)(),
                      void (CDV_VrimWorkspaceUI::*untimed)())
{
  MovedSquares scene(state.range(0));
  if (scene.document->m_pUndoManager->GetCount() != 1)
  {
    state.SkipWithError("the drag recorded no step");
    return;
  }
  const double moved = scene.FirstLeft();
  double seconds = 0, left = moved;
  int64_t objects = 0, selected = 0;
  for (auto _ : state)
  {
    const auto start = std::chrono::steady_clock::now();
    (scene.workspace.*timed)();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    objects = scene.TopLevelCount();
    selected = scene.page->GetSelection()->GetCount();
    if (objects > 0)
      left = scene.FirstLeft();
    (scene.workspace.*untimed)();
    state.ResumeTiming();
  }
  state.counters["goal_ratio"] = seconds / static_cast<double>(state.iterations()) / 0.3;
  state.counters["from_moved"] = left - moved;
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK_CAPTURE(BM_EditAfterMove, Undo, &CDV_VrimWorkspaceUI::OnUndo, &CDV_VrimWorkspaceUI::OnRedo)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_EditAfterMove, Redo, &CDV_VrimWorkspaceUI::OnRedo, &CDV_VrimWorkspaceUI::OnUndo)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
// The untimed undo puts the deleted squares back, selected.
BENCHMARK_CAPTURE(BM_EditAfterMove, Delete, &CDV_VrimWorkspaceUI::OnDelete, &CDV_VrimWorkspaceUI::OnUndo)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Edit > Undo of Edit > Delete of the 20,000 moved and selected squares: the delete is made
// untimed before each iteration. Counters: the goal ratio (the mean time over 300 ms) and the
// top-level and selected objects after the undo.
void BM_UndoOfDelete(benchmark::State& state)
{
  MovedSquares scene(state.range(0));
  double seconds = 0;
  int64_t objects = 0, selected = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    scene.workspace.OnDelete();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    scene.workspace.OnUndo();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    objects = scene.TopLevelCount();
    selected = scene.page->GetSelection()->GetCount();
    state.ResumeTiming();
  }
  state.counters["goal_ratio"] = seconds / static_cast<double>(state.iterations()) / 0.3;
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_UndoOfDelete)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The mean seconds of each size of a growth benchmark, for the growth counter of the larger ones.
std::map<std::string, std::map<int64_t, double>>& MeanSeconds()
{
  static std::map<std::string, std::map<int64_t, double>> means;
  return means;
}

// Sets the goal ratio (the mean time over `goal` seconds) and, from the second size on, the
// growth: the mean time over the smallest size's (5.0 for 100,000 objects after 20,000 is linear).
void SetGoalAndGrowth(benchmark::State& state, const char* name, double seconds, double goal)
{
  const double mean = seconds / static_cast<double>(state.iterations());
  std::map<int64_t, double>& sizes = MeanSeconds()[name];
  sizes[state.range(0)] = mean;
  state.counters["goal_ratio"] = mean / goal;
  if (sizes.size() > 1 && sizes.begin()->second > 0)
    state.counters["growth"] = mean / sizes.begin()->second;
}

// Edit > Delete and Edit > Redo of it (the delete undone untimed before each iteration) of the
// moved and selected squares, at 20,000 (goal 0.3 s) and 100,000 (goal 1 s). Counters: the goal
// ratio, the growth and the top-level and selected objects after the step.
void BM_DeleteStep(benchmark::State& state, bool redo)
{
  MovedSquares scene(state.range(0));
  const double goal = state.range(0) > 20000 ? 1.0 : 0.3;
  double seconds = 0;
  int64_t objects = 0, selected = 0;
  if (redo)
  {
    scene.workspace.OnDelete();
    scene.workspace.OnUndo();
  }
  for (auto _ : state)
  {
    const auto start = std::chrono::steady_clock::now();
    if (redo)
      scene.workspace.OnRedo();
    else
      scene.workspace.OnDelete();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    objects = scene.TopLevelCount();
    selected = scene.page->GetSelection()->GetCount();
    scene.workspace.OnUndo();
    state.ResumeTiming();
  }
  SetGoalAndGrowth(state, redo ? "redo" : "delete", seconds, goal);
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK_CAPTURE(BM_DeleteStep, Delete, false)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_DeleteStep, RedoOfDelete, true)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The thread a recovery copy is written on and the seconds it takes, summed over the copies.
struct CopyClock
{
  std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<int64_t> copies{0}, offMain{0};
  std::atomic<int64_t> nanoseconds{0}, nanosecondsOffMain{0};
};

// File > Import once the importer's job has ended: the job's completion step (the imported group
// of `count` squares of 0.1 inch, as the SVG importer makes it, built untimed, placed on the page
// with its undo step over real undo files, and the recovery copy the document's first step asks
// for, written by the project's recovery saver), then the property panel and the layer list
// refreshed, as the workspace does after the import's job; its undo (untimed) takes it off
// again, so that every iteration is a first step. Goal: 0.3 s at 20,000, 1 s at 100,000, of the
// main thread's busy time (the whole stretch less the copy written on a worker, while the main
// thread serves its queue). Counters: the goal ratio, the growth, the objects placed, the
// milliseconds of the whole stretch and of the copy (per iteration) and the copies written off
// the main thread.
void BM_PlaceImport(benchmark::State& state)
{
  vrimbench::UseRealUndoFiles();
  InstallAutoSave();
  static CopyClock* clock = nullptr;
  CopyClock copyClock;
  clock = &copyClock;
  SetUndoRecoverySaver([](CDV_VrimDocument* document, int flags) {
    const auto start = std::chrono::steady_clock::now();
    WriteAutoSaveIndex(document, flags);
    const int64_t spent =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    ++clock->copies;
    clock->nanoseconds += spent;
    if (std::this_thread::get_id() != clock->mainThread)
    {
      ++clock->offMain;
      clock->nanosecondsOffMain += spent;
    }
  });
  {
    vrimbench::BenchWorkspaceWindow workspace;
    CDV_VrimDocument* document = NewDocument(workspace);
    document->SetMatSize(24, 24);
    vrimbench::BenchMatPeer peer;
    auto mat = std::make_unique<SDV_WorkspaceMatView>(&workspace);
    mat->view.SetPeer(&peer);
    mat->view.SetMatSize(0, 24, 24);
    mat->view.FitDocument();
    workspace.SetMatView(&mat->view);
    mat->view.SetTool(0, true);
    const int64_t count = state.range(0);
    const double goal = count > 20000 ? 1.0 : 0.3;
    const CDV_Path file((vrimbench::ScratchFolder() + "/squares.svg").c_str());
    double seconds = 0, whole = 0;
    int64_t placed = 0;
    for (auto _ : state)
    {
      state.PauseTiming();
      auto* group = new CDV_VrimObjectGroupFolder();
      for (int64_t i = 0; i < count; ++i)
        group->AddChild(
            NewSquareShape(0.5 + 0.16 * static_cast<double>(i % 140), 0.5 + 0.16 * static_cast<double>(i / 140), 0.1));
      group->RecomputeBoundsFromChildren();
      CDV_VrimWorkspaceJob job(kDV_JobImportFile, &workspace, file);
      job.m_Filter = "*.svg";
      job.m_pResult = group;
      const int64_t offMainBefore = copyClock.nanosecondsOffMain.load();
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      workspace.OnWorkDone(&job);
      workspace.RefreshProperties();
      workspace.RefreshLayers(0);
      const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      whole += spent;
      seconds += spent - static_cast<double>(copyClock.nanosecondsOffMain.load() - offMainBefore) * 1e-9;
      state.PauseTiming();
      placed = workspace.GetCurrentPage()->GetRoot()->GetChildCount() == 1
                   ? workspace.GetCurrentPage()->GetRoot()->GetChild(0)->GetChildCount()
                   : 0;
      workspace.OnUndo();
      state.ResumeTiming();
    }
    SetGoalAndGrowth(state, "place", seconds, goal);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(placed);
    state.counters["whole_ms"] = whole * 1e3 / iterations;
    state.counters["copy_ms"] = static_cast<double>(copyClock.nanoseconds.load()) * 1e-6 / iterations;
    state.counters["copies_off_main"] = static_cast<double>(copyClock.offMain.load());
    workspace.SetMatView(nullptr);
  }
  SetUndoRecoverySaver(nullptr);
  SetUndoRecoveryRecordFactory(nullptr);
  SetUndoElementIOFactory(nullptr);
}
BENCHMARK(BM_PlaceImport)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
