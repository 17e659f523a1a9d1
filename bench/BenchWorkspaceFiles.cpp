// Speed of the project commands: opening and saving a project of 10,000 objects through the
// workspace (the background job, the refresh after the change). Goals: each within 200 ms.
// File > Import's job of an SVG of 100,000 paths (the import table's row, the job, the import
// library's SVG importer and the placement as one undo step), each import into a fresh page.
// Goal: within 5 s (Debug). The counter `objects` is the placed group's count.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "document/undo/CDV_UndoManager.h"
#include "export/CDV_VrimExportImageSettings.h"
#include "export/CDV_VrimExportWrite.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace {

class BenchWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  void ExitApplication() override {}
};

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

void BM_ImportJobSvg100k(benchmark::State& state)
{
  const std::string file = Home().folder + "/import100k.svg";
  {
    std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40in\" height=\"40in\" "
        "viewBox=\"0 0 4000 4000\">";
    for (int i = 0; i < 100000; ++i)
      text += "<path d=\"M" + std::to_string((i % 400) * 10) + " " + std::to_string((i / 400) * 10) + "h5v5h-5z\"/>";
    text += "</svg>";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out)
    {
      std::fwrite(text.data(), 1, text.size(), out);
      std::fclose(out);
    }
  }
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
