// Speed of cut job building: a page of many closed shapes in four fill colours goes through
// collecting, building the colour jobs and finishing them, then each job's objects through the
// cut order (closest to origin, inner paths first, minimised roller movement) into the HP-GL
// builder with a blade of offset 28 and overcut 56. Goal: far inside half a second for 50,000
// vertices (aim: 50 ms), heap peak under 64 MB, near-linear growth. Two layouts: a mat that
// grows with the design (constant density) and a fixed mat that the design fills ever closer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <clipper.hpp>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
#include <memory>
#include <random>
#include <vector>

#include "cutcommands/CDV_VrimCutArea.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobCutter.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "cutcommands/CDV_VrimHpglCommands.h"
#include "cutjob/runner/CDV_VrimControlCutPreview.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "cutcommands/weeding/CDV_VrimObjectWeedBox.h"
#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "cutjob/tiling/CDV_VrimTilingDialog.h"
#include "cutjob/tiling/CDV_VrimTilingHost.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "export/CDV_VrimExportProcessor.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "effects/CDV_ClipperShapes.h"
#include "BenchBoolSettings.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectUtilsBase.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_ProcessMemory.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "support/BenchSupport.h"
#include "BenchCutRoute.h"
#include "BenchImportLoop.h"

using vrimbench::AllocationProbe;
using vrimbench::BenchCutter;
using vrimbench::CutOnce;

namespace {

constexpr int kVerticesPerShape = 5;

// A closed pentagon subpath of the given radius around (cx, cy) in the list.
void AddPentagon(CDV_VrimPathList& list, double cx, double cy, double radius)
{
  for (int k = 0; k <= kVerticesPerShape; ++k)
  {
    const double a = 2.0 * M_PI * (k % kVerticesPerShape) / kVerticesPerShape;
    const double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
    if (k == 0)
      list.MoveTo(0, x, y);
    else
      list.LineTo(x, y);
  }
  list.EndSubpath(1);
}

// A closed pentagon of the given radius around (cx, cy) with the fill colour.
CDV_VrimObject* MakePentagon(double cx, double cy, double radius, uint32_t color)
{
  auto* o = new CDV_VrimObject();
  AddPentagon(o->GetOwnPathList(), cx, cy, radius);
  o->RecomputeBoundsFromPaths();
  o->m_nFillType = 1;
  o->m_clrFill.Edit().SetFromRgbValue(color);
  return o;
}

constexpr uint32_t kColors[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};

// A page of `shapes` closed pentagons in four colours.
//  - Growing mat: a quarter inch apart on a square grid; the mat grows with the grid so that
//    the design's density stays the same.
//  - Fixed mat: a 24 by 24 inch mat filled edge to edge whatever the count, so the shapes pack
//    closer as they grow in number; the centres are shaken by up to a third of the pitch and
//    the sizes vary, so that neighbouring boxes overlap, and every fifth shape sits inside the
//    one before it, as the counter of a letter does.
struct BenchPage
{
  CDV_VrimDocument doc{nullptr};
  CDV_VrimPage* page = nullptr;

  BenchPage(int shapes, bool fixedMat)
  {
    page = new CDV_VrimPage(&doc);
    doc.AddPage(page);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(shapes))));
    if (!fixedMat)
    {
      const double pitch = 0.25 * 96.0;
      doc.m_nMatWidth = doc.m_nMatHeight = static_cast<int64_t>(side * 250 + 1000);
      for (int i = 0; i < shapes; ++i)
        page->GetRoot()->AddChild(
            MakePentagon(pitch * (i % side + 0.5), pitch * (i / side + 0.5), pitch * 0.4, kColors[i % 4]));
      return;
    }
    doc.m_nMatWidth = doc.m_nMatHeight = 24000;
    const double pitch = 24.0 * 96.0 / side;
    std::mt19937 rng(20240307u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    double lastX = 0.0, lastY = 0.0, lastR = 0.0;
    for (int i = 0; i < shapes; ++i)
    {
      double cx, cy, r;
      if (i % 5 == 4)
      {
        cx = lastX;
        cy = lastY;
        r = lastR * 0.45;
      }
      else
      {
        cx = pitch * (i % side + 0.5 + (unit(rng) - 0.5) * 0.66);
        cy = pitch * (i / side + 0.5 + (unit(rng) - 0.5) * 0.66);
        r = pitch * (0.35 + 0.35 * unit(rng));
      }
      // The inner shape takes its holder's colour, hence its job.
      page->GetRoot()->AddChild(MakePentagon(cx, cy, r, kColors[(i % 5 == 4 ? i - 1 : i) % 4]));
      lastX = cx;
      lastY = cy;
      lastR = r;
    }
  }
};

void RunCut(benchmark::State& state, bool fixedMat)
{
  const int vertices = static_cast<int>(state.range(0));
  BenchPage bp(vertices / kVerticesPerShape, fixedMat);
  BenchCutter cutter;
  CDV_VrimHpglCommandBuilder builder(nullptr);
  AllocationProbe probe;
  int64_t records = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(records = CutOnce(bp.doc, bp.page, cutter, builder));
  probe.Report(state);
  state.counters["records"] = static_cast<double>(records);
  state.SetComplexityN(vertices);
  state.SetItemsProcessed(state.iterations() * vertices);
}

void BM_CutJobToHpgl(benchmark::State& state)
{
  RunCut(state, false);
}
BENCHMARK(BM_CutJobToHpgl)->Arg(1000)->Arg(50000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

// The same cut on a 24 by 24 inch mat: the density grows with the count.
void BM_CutJobToHpglFixedMat(benchmark::State& state)
{
  RunCut(state, true);
}
BENCHMARK(BM_CutJobToHpglFixedMat)->Arg(1000)->Arg(50000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

// ---- Every path its own fill colour, as a drawing traced or imported in many shades: the same
// cut (one job per colour) of 1,000, 10,000 and 100,000 pentagons on the growing mat, each of a
// colour of its own, the least processor time of three runs each. Goal: 100,000 in at most 2 s and at most x11 from 10,000 to 100,000
// (counters: processor seconds "s_<paths>", growth "x_<paths>", "exponent" of the last step, and
// "walk_x_100000", the growth of one walk over the paths, what the memory alone adds).
void BM_CutJobDistinctColors(benchmark::State& state)
{
  const std::vector<int64_t> sizes = {1000, 10000, 100000};
  std::vector<double> seconds(sizes.size(), 0.0), walk(sizes.size(), 0.0);
  BenchCutter cutter;
  CDV_VrimHpglCommandBuilder builder(nullptr);
  int64_t records = 0;
  for (auto _ : state)
  {
    for (size_t i = 0; i < sizes.size(); ++i)
    {
      // The least of three runs: a loaded machine only ever adds to one.
      for (int run = 0; run < 3; ++run)
      {
        state.PauseTiming();
        auto bp = std::make_unique<BenchPage>(static_cast<int>(sizes[i]), false);
        uint32_t color = 0;
        for (CDV_VrimObject* o : bp->page->GetRoot()->m_vecChildren)
          o->m_clrFill.Edit().SetFromRgbValue(++color);
        state.ResumeTiming();
        const double start = vrimbench::ThreadCpuSeconds();
        benchmark::DoNotOptimize(records = CutOnce(bp->doc, bp->page, cutter, builder));
        const double took = vrimbench::ThreadCpuSeconds() - start;
        seconds[i] = run == 0 ? took : std::min(seconds[i], took);
        // The baseline of memory alone: one walk over the same paths, the bounds of
        // their path lists made again from their points.
        const double walkStart = vrimbench::ThreadCpuSeconds();
        for (CDV_VrimObject* o : bp->page->GetRoot()->m_vecChildren)
          o->GetOwnPathList().RecomputeBounds();
        const double walked = vrimbench::ThreadCpuSeconds() - walkStart;
        walk[i] = run == 0 ? walked : std::min(walk[i], walked);
        state.PauseTiming();
        bp.reset();
        state.ResumeTiming();
      }
    }
  }
  vrimbench::ReportGrowth(state, sizes, seconds);
  state.counters["walk_x_100000"] = walk[2] / walk[1];
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_CutJobDistinctColors)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- One shape with many holes, as a weld of many overlapping paths leaves: a closed outline
// of 1,000 straight segments (a rectangle with a wavy top and bottom) around `holes` pentagons
// on a grid a quarter inch apart, all subpaths of one object, through the whole cut. Goal: at
// most 0.2 s for 5,000 holes (the counter `of_goal` is the processor time per cut over 0.2 s).
struct HolesPage
{
  CDV_VrimDocument doc{nullptr};
  CDV_VrimPage* page = nullptr;

  explicit HolesPage(int holes)
  {
    page = new CDV_VrimPage(&doc);
    doc.AddPage(page);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(holes))));
    const double pitch = 0.25 * 96.0;
    const double width = side * pitch, height = ((holes + side - 1) / side) * pitch;
    doc.m_nMatWidth = doc.m_nMatHeight = static_cast<int64_t>(std::max(width, height) * 1000.0 / 96.0 + 1000);
    auto* o = new CDV_VrimObject();
    CDV_VrimPathList& list = o->GetOwnPathList();
    // The outline: 500 points along the top, 500 back along the bottom, a ripple of a
    // tenth of the pitch on each.
    constexpr int kEdgePoints = 500;
    for (int k = 0; k < 2 * kEdgePoints; ++k)
    {
      const bool top = k < kEdgePoints;
      const double t = (top ? k : 2 * kEdgePoints - 1 - k) / static_cast<double>(kEdgePoints - 1);
      const double ripple = 0.1 * pitch * std::sin(t * 60.0);
      const double x = -pitch * 0.5 + t * (width + pitch);
      const double y = top ? -pitch * 0.5 + ripple : height + pitch * 0.5 + ripple;
      if (k == 0)
        list.MoveTo(0, x, y);
      else
        list.LineTo(x, y);
    }
    list.EndSubpath(1);
    for (int i = 0; i < holes; ++i)
      AddPentagon(list, pitch * (i % side + 0.5), pitch * (i / side + 0.5), pitch * 0.3);
    o->RecomputeBoundsFromPaths();
    o->m_nFillType = 1;
    o->m_clrFill.Edit().SetFromRgbValue(kColors[0]);
    page->GetRoot()->AddChild(o);
  }
};

void BM_CutJobOneShapeWithHoles(benchmark::State& state)
{
  HolesPage hp(static_cast<int>(state.range(0)));
  BenchCutter cutter;
  CDV_VrimHpglCommandBuilder builder(nullptr);
  AllocationProbe probe;
  int64_t records = 0;
  double seconds = 0.0;
  for (auto _ : state)
  {
    const std::clock_t start = std::clock();
    benchmark::DoNotOptimize(records = CutOnce(hp.doc, hp.page, cutter, builder));
    seconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  }
  probe.Report(state);
  state.counters["records"] = static_cast<double>(records);
  state.counters["of_goal"] = seconds / static_cast<double>(state.iterations()) / 0.2;
}
BENCHMARK(BM_CutJobOneShapeWithHoles)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// ---- Weeding lines: 2,000 squares of a 50 x 40 grid (0.5 in apart) inside a weeding box with 40
// lines of the four rules, 20 across and 20 down; every line's pieces are computed again, as a
// change of the border offset does. Goal: under 50 ms, so that the preview follows the offset at
// once.
void BM_WeedingLinesRecompute(benchmark::State& state)
{
  std::vector<std::unique_ptr<CDV_VrimObjectShape>> shapes;
  std::vector<CDV_VrimObject*> objects;
  for (int i = 0; i < 2000; ++i)
  {
    auto shape = std::make_unique<CDV_VrimObjectShape>();
    const double x = (i % 50) * 48.0, y = (i / 50) * 48.0;
    shape->m_pathList.AddRectangle(CDV_Box2d{x, y, x + 30.0, y + 30.0});
    shape->RecomputeBoundsFromPaths();
    objects.push_back(shape.get());
    shapes.push_back(std::move(shape));
  }
  CDV_VrimObjectWeedBox box;
  box.SetObjects(&objects, 0.2, 0.2);
  for (int k = 0; k < 20; ++k)
  {
    box.AddHorizontalLine(k % 4, 1.0, 0.1 + k * 0.95);
    box.AddVerticalLine(k % 4, 0.1 + k * 1.2, 1.0);
  }
  AllocationProbe probe;
  for (auto _ : state)
    benchmark::DoNotOptimize(box.Recompute(0.2, 0.2));
  probe.Report(state);
  state.counters["lines"] =
      static_cast<double>(box.GetHorizontalLines().GetCount() + box.GetVerticalLines().GetCount());
}
BENCHMARK(BM_WeedingLinesRecompute)->Unit(benchmark::kMillisecond);
// Tile pages: a 3 x 3 tiling over a page of 5,000 pentagons becomes one page per tile, each a
// copy of the design cropped to its tile (a crop that keeps whole objects meeting the tile).
class BenchTilingHost : public CDV_VrimTilingHost
{
public:
  explicit BenchTilingHost(CDV_VrimDocument* document) : m_pDocument(document) {}
  CDV_VrimDocument* GetDocument() const override { return m_pDocument; }
  CDV_UndoAction_Vrim* NewUndoAction(const char*, uint64_t) override { return nullptr; }
  CDV_VrimDocument* m_pDocument;
};

void BM_TilePages3x3(benchmark::State& state)
{
  GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int cloneFlags, int attributeFlags) {
    return source ? source->Clone(cloneFlags, attributeFlags) : nullptr;
  };
  GetCutJobHooks().cropToRect = [](CDV_VrimObject* object, const CDV_Box2d& r) -> CDV_VrimObject* {
    const CDV_Box2d& b = object->GetBounds();
    if (b.maxX <= r.minX || r.maxX <= b.minX || b.maxY <= r.minY || r.maxY <= b.minY)
      return nullptr;
    return object->Clone(1, ~0);
  };
  const int shapes = static_cast<int>(state.range(0));
  int64_t pages = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    auto bp = std::make_unique<BenchPage>(shapes, false);
    BenchTilingHost host(&bp->doc);
    CDV_VrimTilingDialog dialog(&host, &bp->page->m_tiles);
    dialog.GetWorkingCopy()->FitToPage(bp->page);
    dialog.GetWorkingCopy()->SetColEven(3);
    dialog.GetWorkingCopy()->SetRowEven(3);
    state.ResumeTiming();
    benchmark::DoNotOptimize(pages = dialog.MakeTilePages());
    state.PauseTiming();
    bp.reset();
    state.ResumeTiming();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_TilePages3x3)->Arg(5000)->Unit(benchmark::kMillisecond);

// A cut by tiles: a page of pentagons a quarter inch apart (100,000 make a design 79 inches
// square) on a 12 by 12 inch mat, its tiles fitted to the cut area as the Tiles tab fits them
// (even columns and rows, each tile 12 inches less 3/32 at each edge), then collected, built and
// finished into one job per tile with the program's own collector and crop. Goal: near-linear in
// the shapes; the counters give the tiles and the pieces cut.
void BM_TiledCutJob(benchmark::State& state)
{
  InstallExportCutJobHooks();
  InstallTilingCutJobHooks();
  const int shapes = static_cast<int>(state.range(0));
  BenchPage bp(shapes, false);
  bp.doc.SetMatSize(12, 12);
  bp.doc.UpdateCutArea();
  bp.doc.m_pCurrentPage = bp.page;
  bp.page->GetRoot()->UniteChildBounds();
  CDV_VrimTileSet& tiles = bp.page->m_tiles;
  tiles.FitToPage(bp.page);
  double area[4];
  bp.doc.GetOrientedCutArea(area);
  int64_t width = 0, height = 0;
  GetTileRoom(area, width, height);
  if (!tiles.FitEvenTilesWithin(width, height))
  {
    state.SkipWithError("the tiles do not fit the cut area");
    return;
  }
  BenchCutter cutter;
  AllocationProbe probe;
  int64_t jobs = 0;
  size_t pieces = 0;
  for (auto _ : state)
  {
    CDV_VrimCutJobList list;
    list.SetTilesEnabled(true);
    list.CollectPageObjects(&bp.doc, bp.page, nullptr);
    list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter);
    CDV_VrimCutJobFinishOptions finish;
    finish.m_pPage = bp.page;
    list.FinishJobs(&cutter, finish);
    jobs = list.GetJobCount();
    pieces = 0;
    for (int64_t j = 0; j < jobs; ++j)
      pieces += list.GetJob(j)->m_vObjects.size();
  }
  probe.Report(state);
  state.counters["tiles"] = static_cast<double>(tiles.GetCount());
  state.counters["jobs"] = static_cast<double>(jobs);
  state.counters["pieces"] = static_cast<double>(pieces);
  state.SetComplexityN(shapes);
  GetCutJobHooks() = CDV_VrimCutJobHooks();
}
BENCHMARK(BM_TiledCutJob)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

// ---------------------------------------------------------------------------------------------
// The cut preview: Render of 10,000 small shapes on a 12 x 24 inch mat into a 1,600 x 1,000
// pixel bitmap, with the machine frame of an HP-GL cutter around the mat (the shipped artwork),
// at the zoom that fits the mat and at four times that zoom.
// ---------------------------------------------------------------------------------------------

namespace {

// A cutter of the HP-GL frame family whose settings the preview reads.
class PreviewBenchCutter : public CDV_VrimCutter
{
public:
  PreviewBenchCutter() : m_Settings(this, "Bench") { m_nCompanyId = 46; }
  int GetOriginCorner() override { return 3; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Settings; }
  void FlipOrigin(double&, double&) override {}
  int64_t GetDeviceModelIndex() override { return 0; }
  CDV_VrimCutterSettings m_Settings;
};

void RunPreviewRender(benchmark::State& state, double zoomFactor)
{
  PreviewBenchCutter cutter;
  GetDocumentHooks().getCurrentCutter = [&cutter] { return static_cast<CDV_VrimCutter*>(&cutter); };
  InstallSvgImporter();
  CDV_VrimDocument document(nullptr);
  document.m_nOrientation = kVrimOrientationHorizontal;
  document.SetMatSize(24.0, 12.0);
  std::vector<std::unique_ptr<CDV_VrimObject>> shapes;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(0.2, 23.5), y(0.2, 11.5);
  CDV_VrimControlCutPreviewData data;
  for (int i = 0; i < 10000; ++i)
  {
    shapes.emplace_back(MakePentagon(x(random) * 96.0, y(random) * 96.0, 12.0, 0x0000FF));
    data.AddObject(shapes.back().get());
  }
  CDV_VrimControlCutPreviewScrollView scroll;
  scroll.SetDetachedVisibleSize(1600, 1000);
  CDV_VrimControlCutPreview preview(&document);
  preview.AttachScrollView(&scroll);
  preview.SetPreviewData(&data, false);
  preview.Layout();
  preview.Render(0);
  if (zoomFactor != 1.0)
    preview.SetZoom(kVrimPreviewZoomIn, preview.GetZoom() * (zoomFactor - 1.0));
  for (auto _ : state)
  {
    preview.Render(2);
    benchmark::DoNotOptimize(preview.GetBitmap().GetSurface());
  }
  state.counters["zoom"] = preview.GetZoom();
  GetDocumentHooks().getCurrentCutter = nullptr;
}

void BM_CutPreviewRenderFit(benchmark::State& state)
{
  RunPreviewRender(state, 1.0);
}
BENCHMARK(BM_CutPreviewRenderFit)->Unit(benchmark::kMillisecond);

void BM_CutPreviewRenderZoom4(benchmark::State& state)
{
  RunPreviewRender(state, 4.0);
}
BENCHMARK(BM_CutPreviewRenderZoom4)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- The weld at scale, on two seeded drawings of n paths: the SVG import benchmarks' drawing
// (drawing 0: stars and loops of cubics, some in transformed groups; one Clipper sweep over it
// keeps many edges open at once and is slow) and random simple polygons (drawing 1,
// SeededPolygonSvgDrawing; one sweep over it is short). Each is imported from its SVG file.
//
// The reference of both benchmarks is one Clipper union of the same paths: every imported path's
// outline flattened as the weld does and all of them in one sweep under the non-zero rule.
// Goals: the weld at most 1.5 times that union (BM_WeldAgainstUnion), the flow (import, weld,
// HP-GL job: BM_WeldFlow) at most 1.3 times the import and that union, and the weld's growth from
// 10,000 to 100,000 paths at most 0.1 above the union's (BM_WeldGrowth). Each prints its ratio.
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The drawing's SVG file in the scratch folder (written once per run).
std::string WeldDrawingFile(int paths, int drawing)
{
  const std::string file =
      vrimbench::ScratchFolder() + "/weld" + (drawing ? "polygons" : "drawing") + std::to_string(paths) + ".svg";
  std::ofstream out(file, std::ios::binary);
  out << (drawing ? SeededPolygonSvgDrawing(paths) : SeededSvgDrawing(paths, false));
  return file;
}

// One Clipper union of the imported drawing's paths, as the reference above.
void UniteWithClipper(CDV_VrimObject* drawing)
{
  std::vector<CDV_VrimObject*> leaves;
  CDV_VrimObjectUtilsBase::CollectPathObjectsOf(drawing, leaves, 0xFFFF);
  ClipperShapeParams params;
  ClipperLib::Clipper clipper;
  for (CDV_VrimObject* leaf : leaves)
  {
    ClipperLib::Paths closed, open;
    ObjectToClipperPaths(leaf, closed, open, params);
    clipper.AddPaths(closed, ClipperLib::ptSubject, true);
  }
  ClipperLib::Paths united;
  clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  benchmark::DoNotOptimize(united.data());
}

// The imported drawing as a layer of a new page of the document; null, and the benchmark skipped
// with the error, when the import failed.
CDV_VrimObject* ImportIntoPage(benchmark::State& state, CDV_VrimDocument& doc, const std::string& file,
                               CDV_VrimPage*& page)
{
  doc.m_nMatWidth = doc.m_nMatHeight = 120000;
  page = new CDV_VrimPage(&doc);
  doc.AddPage(page);
  CDV_VrimObjectImporterSvg importer;
  CDV_VrimObject* layer = importer.ImportFile(CDV_Path(file), 0);
  if (!layer)
  {
    state.SkipWithError("the import failed");
    return nullptr;
  }
  page->GetRoot()->AddChild(layer);
  return layer;
}

// Path > Weld over the layer's paths with a fresh installation's settings (the result refitted):
// the result, or null.
CDV_VrimObject* WeldLayer(CDV_VrimPage* page, CDV_VrimObject* layer)
{
  vrimbench::DefaultBoolSettings settings;
  const std::vector<CDV_VrimObject*> selected = layer->m_vecChildren;
  return RunBoolCommand(page, selected, kVrimBoolCommandUnion, settings);
}

// Arguments: paths, drawing. Counters: the seconds of the weld and of the union, their ratio, and
// the result's subpaths.
void BM_WeldAgainstUnion(benchmark::State& state)
{
  const int paths = static_cast<int>(state.range(0));
  const std::string file = WeldDrawingFile(paths, static_cast<int>(state.range(1)));
  double weld = 0.0, unite = 0.0;
  int64_t subpaths = 0;
  for (auto _ : state)
  {
    CDV_VrimDocument doc(nullptr);
    CDV_VrimPage* page = nullptr;
    CDV_VrimObject* layer = ImportIntoPage(state, doc, file, page);
    if (!layer)
      return;
    auto start = std::chrono::steady_clock::now();
    UniteWithClipper(layer);
    unite += SecondsSince(start);
    start = std::chrono::steady_clock::now();
    CDV_VrimObject* result = WeldLayer(page, layer);
    if (!result)
    {
      state.SkipWithError("the weld failed");
      return;
    }
    weld += SecondsSince(start);
    subpaths = result->CountSubpaths(true);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["union_s"] = unite / n;
  state.counters["weld_s"] = weld / n;
  state.counters["ratio"] = weld / unite;
  state.counters["subpaths"] = static_cast<double>(subpaths);
}
BENCHMARK(BM_WeldAgainstUnion)
    ->ArgNames({"paths", "drawing"})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The growth of Path > Weld and of one Clipper union of the same paths from 10,000 to 100,000
// polygons (drawing 1), each the least processor time of three runs: "weld_exponent" and
// "union_exponent" (cost ~ paths^e); the goal is a weld that grows at most 0.1 faster than the
// union ("exponent_gap", weld's less the union's). Both run on the one heap start-up sets up.
void BM_WeldGrowth(benchmark::State& state)
{
  UseOneHeapForAllThreads();
  const std::vector<int64_t> sizes = {10000, 100000};
  std::vector<double> weld(sizes.size(), 0.0), unite(sizes.size(), 0.0);
  for (auto _ : state)
    for (size_t i = 0; i < sizes.size(); ++i)
    {
      const std::string file = WeldDrawingFile(static_cast<int>(sizes[i]), 1);
      for (int run = 0; run < 3; ++run)
      {
        CDV_VrimDocument doc(nullptr);
        CDV_VrimPage* page = nullptr;
        CDV_VrimObject* layer = ImportIntoPage(state, doc, file, page);
        if (!layer)
          return;
        ReturnFreedMemory();
        double start = vrimbench::ProcessCpuSeconds();
        UniteWithClipper(layer);
        const double united = vrimbench::ProcessCpuSeconds() - start;
        ReturnFreedMemory();
        start = vrimbench::ProcessCpuSeconds();
        if (!WeldLayer(page, layer))
        {
          state.SkipWithError("the weld failed");
          return;
        }
        const double welded = vrimbench::ProcessCpuSeconds() - start;
        unite[i] = run == 0 ? united : std::min(unite[i], united);
        weld[i] = run == 0 ? welded : std::min(weld[i], welded);
      }
    }
  const double w = vrimbench::GrowthExponent(10000, weld[0], 100000, weld[1]);
  const double u = vrimbench::GrowthExponent(10000, unite[0], 100000, unite[1]);
  state.counters["weld_s_10000"] = weld[0];
  state.counters["weld_s_100000"] = weld[1];
  state.counters["union_s_10000"] = unite[0];
  state.counters["union_s_100000"] = unite[1];
  state.counters["weld_exponent"] = w;
  state.counters["union_exponent"] = u;
  state.counters["exponent_gap"] = w - u;
}
BENCHMARK(BM_WeldGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

// Arguments: paths, drawing. Counters: the seconds of each step, of the import and one union
// (import_union_s), and the ratio of the flow to that.
void BM_WeldFlow(benchmark::State& state)
{
  const int paths = static_cast<int>(state.range(0));
  const std::string file = WeldDrawingFile(paths, static_cast<int>(state.range(1)));
  BenchCutter cutter;
  CDV_VrimHpglCommandBuilder builder(nullptr);
  double importUnion = 0.0, import = 0.0, weld = 0.0, job = 0.0;
  int64_t records = 0;
  for (auto _ : state)
  {
    auto start = std::chrono::steady_clock::now();
    {
      CDV_VrimObjectImporterSvg importer;
      std::unique_ptr<CDV_VrimObject> drawing(importer.ImportFile(CDV_Path(file), 0));
      if (!drawing)
      {
        state.SkipWithError("the import failed");
        return;
      }
      UniteWithClipper(drawing.get());
    }
    importUnion += SecondsSince(start);

    start = std::chrono::steady_clock::now();
    CDV_VrimDocument doc(nullptr);
    CDV_VrimPage* page = nullptr;
    CDV_VrimObject* layer = ImportIntoPage(state, doc, file, page);
    if (!layer)
      return;
    import += SecondsSince(start);

    start = std::chrono::steady_clock::now();
    if (!WeldLayer(page, layer))
    {
      state.SkipWithError("the weld failed");
      return;
    }
    weld += SecondsSince(start);

    start = std::chrono::steady_clock::now();
    records = CutOnce(doc, page, cutter, builder);
    job += SecondsSince(start);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["import_union_s"] = importUnion / n;
  state.counters["import_s"] = import / n;
  state.counters["weld_s"] = weld / n;
  state.counters["job_s"] = job / n;
  state.counters["ratio"] = (import + weld + job) / importUnion;
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_WeldFlow)
    ->ArgNames({"paths", "drawing"})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

// ---- A drawing clipped by its page against the same drawing unclipped --------------------------
// 100,000 squares of 0.05 inch on a 0.1-inch grid (316 by 317), the first 299 columns inside the
// page rectangle (29.95 inches wide) that clips the drawing, the next one across its edge and the
// rest past it:
// the cut (collected through the program's collector, which takes a clipped group by the parts it
// shows, then built into HP-GL records) and Path > Weld of the drawing, each on the clipped group
// and on a plain group of the squares inside the page. Goal: the clipped cut and weld at most 1.5
// times the unclipped ones. Counters: the seconds of each and the ratios.
namespace {

constexpr int kClipColumns = 316;
constexpr int kClipRows = 317;

// The drawing as the one layer of a new page: a group of the squares, clipped by the page's
// rectangle (its last child) or, unclipped, only the squares that lie inside the page.
CDV_VrimObject* ClippedDrawingPage(CDV_VrimDocument& doc, CDV_VrimPage*& page, bool clipped)
{
  doc.m_nMatWidth = doc.m_nMatHeight = 120000;
  page = new CDV_VrimPage(&doc);
  doc.AddPage(page);
  const double u = 96.0, pageRight = 29.95 * u;
  auto* group = new CDV_VrimObjectGroup();
  for (int row = 0; row < kClipRows; ++row)
    for (int col = 0; col < kClipColumns; ++col)
    {
      const double x = (0.1 * col + 0.02) * u, y = (0.1 * row + 0.02) * u, side = 0.05 * u;
      if (!clipped && x >= pageRight)
        continue;
      CDV_VrimObjectShape* square = CDV_VrimObjectShape::Create();
      square->GetOwnPathList().AddRectangle(CDV_Box2d{x, y, x + side, y + side});
      square->RecomputeBoundsFromPaths();
      group->AddChild(square);
    }
  if (clipped)
  {
    CDV_VrimObjectShape* clip = CDV_VrimObjectShape::Create();
    clip->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, pageRight, kClipRows * 0.1 * u});
    clip->RecomputeBoundsFromPaths();
    group->AddChild(clip);
  }
  if (clipped)
    group->SetClip(1);
  page->GetRoot()->AddChild(group);
  return group;
}

}  // namespace

void BM_ClippedAgainstPlain(benchmark::State& state)
{
  InstallExportCutJobHooks();
  BenchCutter cutter;
  CDV_VrimHpglCommandBuilder builder(nullptr);
  vrimbench::DefaultBoolSettings settings;
  double cut[2] = {0, 0}, weld[2] = {0, 0};
  int64_t records[2] = {0, 0};
  for (auto _ : state)
    for (const bool clipped : {false, true})
    {
      CDV_VrimDocument doc(nullptr);
      CDV_VrimPage* page = nullptr;
      CDV_VrimObject* drawing = ClippedDrawingPage(doc, page, clipped);
      auto start = std::chrono::steady_clock::now();
      records[clipped] = CutOnce(doc, page, cutter, builder);
      cut[clipped] += SecondsSince(start);
      start = std::chrono::steady_clock::now();
      if (!RunBoolCommand(page, {drawing}, kVrimBoolCommandUnion, settings))
      {
        state.SkipWithError("the weld failed");
        return;
      }
      weld[clipped] += SecondsSince(start);
    }
  const double n = static_cast<double>(state.iterations());
  state.counters["cut_plain_s"] = cut[0] / n;
  state.counters["cut_clipped_s"] = cut[1] / n;
  state.counters["cut_ratio"] = cut[1] / cut[0];
  state.counters["weld_plain_s"] = weld[0] / n;
  state.counters["weld_clipped_s"] = weld[1] / n;
  state.counters["weld_ratio"] = weld[1] / weld[0];
  state.counters["records_plain"] = static_cast<double>(records[0]);
  state.counters["records_clipped"] = static_cast<double>(records[1]);
  GetCutJobHooks() = CDV_VrimCutJobHooks();
}
BENCHMARK(BM_ClippedAgainstPlain)->Unit(benchmark::kMillisecond)->Iterations(1);
