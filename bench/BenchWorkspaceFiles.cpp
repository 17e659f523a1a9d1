// Speed of the project commands: opening and saving a project of 10,000 objects through the
// workspace (the background job, the refresh after the change). Goals: each within 200 ms.
// File > Import's job of an SVG of 100,000 paths (the import table's row, the job, the import
// library's SVG importer and the placement as one undo step), each import into a fresh page.
// Goal: within 5 s (Debug). The counter `objects` is the placed group's count.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoManager.h"
#include "export/CDV_VrimExportImageSettings.h"
#include "foundation/CDV_ProcessMemory.h"
#include "export/CDV_VrimExportWrite.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "BenchSquaresOnMat.h"
#include "support/BenchSupport.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace {

using BenchWorkspace = vrimbench::BenchWorkspaceWindow;

// A private home for the settings and folders the workspace touches.
struct BenchHome
{
  BenchHome()
  {
    char pattern[] = "/tmp/vrim-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    folder = made ? made : "/tmp";
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
    InstallUndoHooks();
    InstallSelectionHooks();
  }
  ~BenchHome()
  {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  std::string folder;
};

BenchHome& Home()
{
  static BenchHome home;
  return home;
}

// Fills the current document's page with `count` rectangles.
void FillDocument(CDV_VrimDocument* document, int count)
{
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(0.0, 1000.0);
  CDV_VrimPage* page = document->GetCurrentPage();
  for (int i = 0; i < count; ++i)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    const double x = place(random), y = place(random);
    shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + 10.0, y + 8.0}, 1.0, 1.0);
    shape->RecomputeBoundsFromPaths();
    page->GetRoot()->AddChild(shape);
  }
  page->RenumberObjects();
}

void BM_SaveProject10k(benchmark::State& state)
{
  const std::string file = Home().folder + "/save10k.jurn6";
  BenchWorkspace workspace;
  workspace.NewDocument();
  FillDocument(workspace.GetDocument(), 10000);
  workspace.GetDocument()->SetFilePath(CDV_Path(file));
  workspace.SaveProjectInBackground(CDV_Path(file), 0);  // the file exists: Save keeps its place
  for (auto _ : state)
  {
    workspace.SetDocumentModified(workspace.GetDocument(), true);
    benchmark::DoNotOptimize(workspace.Save());
  }
}
BENCHMARK(BM_SaveProject10k)->Unit(benchmark::kMillisecond);

// File > Export's job: the SVG of a page of 20,000 squares, prepared and written as the export's
// background job.
void BM_ExportJobSvg20k(benchmark::State& state)
{
  const std::string file = Home().folder + "/export20k.svg";
  BenchWorkspace workspace;
  workspace.NewDocument();
  FillDocument(workspace.GetDocument(), 20000);
  CDV_VrimRenderExportOptions options;
  options.m_bFinalDrawing = 1;
  for (auto _ : state)
    benchmark::DoNotOptimize(workspace.RunExportWrite(std::make_unique<CDV_VrimExportWrite>(
        workspace.GetDocument(), workspace.GetCurrentPage(), kVrimExportTargetSvg, CDV_Path(file), options)));
}
BENCHMARK(BM_ExportJobSvg20k)->Unit(benchmark::kMillisecond);

// The SVG of 100,000 small squares in a grid, written once.
std::string Squares100kSvg()
{
  return vrimbench::SquaresSvgFile(100000);
}

// File > Export's job of a PDF of the page at 1,000, 10,000 and 100,000 rounded squares, once
// each (the job may run on a worker thread: wall seconds, taken on one pinned core). Goal: at
// most x11 per x10 (counters: seconds "s_<objects>", growth
// "x_<objects>", "exponent" of the last step).
void BM_ExportJobPdfGrowth(benchmark::State& state)
{
  const std::vector<int64_t> sizes = {1000, 10000, 100000};
  std::vector<double> seconds(sizes.size(), 0.0);
  const std::string file = Home().folder + "/growth.pdf";
  bool ok = true;
  for (auto _ : state)
  {
    for (size_t i = 0; i < sizes.size(); ++i)
    {
      state.PauseTiming();
      BenchWorkspace workspace;
      workspace.NewDocument();
      workspace.GetDocument()->SetMatSize(120, 120);
      FillDocument(workspace.GetDocument(), static_cast<int>(sizes[i]));
      CDV_VrimRenderExportOptions options;
      options.m_bFinalDrawing = 1;
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      ok = workspace.RunExportWrite(std::make_unique<CDV_VrimExportWrite>(
               workspace.GetDocument(), workspace.GetCurrentPage(), kVrimExportTargetPdf, CDV_Path(file), options)) &&
           ok;
      seconds[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  if (!ok)
    state.SkipWithError("the export failed");
  vrimbench::ReportGrowth(state, sizes, seconds);
}
BENCHMARK(BM_ExportJobPdfGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportJobSvg100k(benchmark::State& state)
{
  const std::string file = Squares100kSvg();
  InstallSvgImporter();
  BenchWorkspace workspace;
  for (auto _ : state)
  {
    state.PauseTiming();
    workspace.NewDocument();
    state.ResumeTiming();
    benchmark::DoNotOptimize(workspace.ImportByExtension(CDV_Path(file)));
    state.PauseTiming();
    state.counters["objects"] =
        static_cast<double>(workspace.GetCurrentPage()->GetRoot()->GetChildCount() == 1
                                ? workspace.GetCurrentPage()->GetRoot()->GetChild(0)->GetChildCount()
                                : 0);
    workspace.CloseDocument();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImportJobSvg100k)->Unit(benchmark::kMillisecond)->Iterations(1);

// Resident memory of the process: before a document exists, once File > Import has placed the
// 100,000 squares, after Select All and the import's undo and redo, and after File > Close.
// Goal: what closing leaves resident is within 10 % of the growth the document caused
// ("left_pct").
double ResidentMegabytes()
{
  return static_cast<double>(GetResidentBytes()) / (1024.0 * 1024.0);
}

void BM_ResidentAfterClose100k(benchmark::State& state)
{
  const std::string file = Squares100kSvg();
  InstallSvgImporter();
  InstallJurnUndoIO();  // each step in real undo files and recovery copies, as in the program
  InstallAutoSave();
  BenchWorkspace workspace;
  double before = 0.0, placed = 0.0, edited = 0.0, closed = 0.0;
  for (auto _ : state)
  {
    before = ResidentMegabytes();
    workspace.NewDocument();
    benchmark::DoNotOptimize(workspace.ImportByExtension(CDV_Path(file)));
    placed = ResidentMegabytes();
    workspace.OnSelectAll();
    workspace.OnUndo();
    workspace.OnRedo();
    edited = ResidentMegabytes();
    workspace.CloseDocument();
    closed = ResidentMegabytes();
  }
  state.counters["before_MB"] = before;
  state.counters["placed_MB"] = placed;
  state.counters["edited_MB"] = edited;
  state.counters["closed_MB"] = closed;
  const double grown = std::max(placed, edited) - before;
  state.counters["left_pct"] = grown > 0.0 ? 100.0 * (closed - before) / grown : 0.0;
}
BENCHMARK(BM_ResidentAfterClose100k)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenProject10k(benchmark::State& state)
{
  const std::string file = Home().folder + "/open10k.jurn6";
  BenchWorkspace workspace;
  workspace.NewDocument();
  FillDocument(workspace.GetDocument(), 10000);
  workspace.SaveProjectInBackground(CDV_Path(file), 0);
  workspace.CloseDocument();
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(workspace.OpenProjectPath(CDV_Path(file), 0));
    state.PauseTiming();
    workspace.CloseDocument();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenProject10k)->Unit(benchmark::kMillisecond);

// The project reader alone on the same file, for comparison.
void BM_ReadProject10kWithoutCommands(benchmark::State& state)
{
  const std::string file = Home().folder + "/read10k.jurn6";
  {
    BenchWorkspace workspace;
    workspace.NewDocument();
    FillDocument(workspace.GetDocument(), 10000);
    workspace.SaveProjectInBackground(CDV_Path(file), 0);
  }
  for (auto _ : state)
  {
    CDV_VrimDocument document(nullptr);
    CDV_VrimJurnReader reader;
    benchmark::DoNotOptimize(reader.Read(CDV_Path(file), &document, 0));
  }
}
BENCHMARK(BM_ReadProject10kWithoutCommands)->Unit(benchmark::kMillisecond);

}  // namespace
