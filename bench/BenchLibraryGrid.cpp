// Speed and memory of the library thumbnail grid over a folder of 20,000 design entries, each
// with a 100 x 100 thumbnail: the first screen (SetFolder, which lays out and renders the atlas)
// at cells of 50 in 1000 x 700 and of 40 in 1920 x 1080, the same folder shown again, a scroll
// step that crosses a row, and a hover move onto the next item. Every benchmark runs single
// iterations in repetitions and reports the median and the 95th percentile; "surface_MB" is
// what the grid's surfaces hold and "peak_MB" the most heap the first screen took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "library/CDV_VrimControlMyCollectionThumbnails.h"
#include "library/CDV_VrimControlMyLibraryThumbnails.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "support/BenchSupport.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr int64_t kEntryCount = 20000;

// The thumbnails: 100 x 100 pictures (a few distinct ones, shared like a thumbnail cache).
const std::vector<CDV_CGImageRef>& Thumbnails()
{
  static std::vector<CDV_CGImageRef> pictures;
  if (!pictures.empty())
    return pictures;
  for (int i = 0; i < 16; ++i)
  {
    CDV_DrawContext picture;
    picture.Create(100, 100, 6);
    picture.FillAll(0xFFFFFFu);
    picture.FillRect(DV_RECT{10 + i, 20, 90, 80 - i}, 0x204080u + static_cast<uint32_t>(i) * 0x0A0A0Au);
    picture.SetColor(0x000000u);
    picture.SetLineWidth(2.0);
    picture.AddCircle(50, 50, 20 + i);
    picture.Stroke(0);
    pictures.push_back(picture.CreateCGImage());
  }
  return pictures;
}

// A design entry whose picture is its thumbnail.
class ThumbnailEntry : public CDV_VrimFileEntry
{
public:
  explicit ThumbnailEntry(CDV_CGImageRef thumbnail) : m_Thumbnail(std::move(thumbnail)) { m_nKind = kDV_EntryVrim; }
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned) override
  {
    if (!m_Thumbnail || !context.GetCGContext())
      return false;
    context.GetCGContext()->DrawImage(*m_Thumbnail, static_cast<double>(rect.left), static_cast<double>(rect.top),
                                      static_cast<double>(rect.Width()), static_cast<double>(rect.Height()));
    return true;
  }
  CDV_CGImageRef m_Thumbnail;
};

CDV_VrimFileEntryFolder& Folder()
{
  static std::unique_ptr<CDV_VrimFileEntryFolder> folder;
  if (!folder)
  {
    folder = std::make_unique<CDV_VrimFileEntryFolder>("Designs");
    const std::vector<CDV_CGImageRef>& pictures = Thumbnails();
    folder->m_Files.reserve(kEntryCount);
    for (int64_t i = 0; i < kEntryCount; ++i)
    {
      auto* entry = new ThumbnailEntry(pictures[static_cast<size_t>(i) % pictures.size()]);
      entry->m_pParent = folder.get();
      folder->m_Files.push_back(entry);
    }
  }
  return *folder;
}

// The pattern library's folder: 2,000 pattern entries over the same pictures.
constexpr int64_t kPatternCount = 2000;

CDV_VrimFileEntryFolder& PatternFolder()
{
  static std::unique_ptr<CDV_VrimFileEntryFolder> folder;
  if (!folder)
  {
    folder = std::make_unique<CDV_VrimFileEntryFolder>("Patterns");
    const std::vector<CDV_CGImageRef>& pictures = Thumbnails();
    for (int64_t i = 0; i < kPatternCount; ++i)
    {
      auto* entry = new ThumbnailEntry(pictures[static_cast<size_t>(i) % pictures.size()]);
      entry->m_nKind = kDV_EntryVrimPattern;
      entry->m_pParent = folder.get();
      folder->m_Files.push_back(entry);
    }
  }
  return *folder;
}

// A pattern grid of the benchmark's view size and zoom.
std::unique_ptr<CDV_VrimControlMyPatternsThumbnails> MakePatternGrid(const benchmark::State& state)
{
  auto grid = std::make_unique<CDV_VrimControlMyPatternsThumbnails>();
  grid->GetThumbScrollView().SetDetachedVisibleSize(state.range(0), state.range(1));
  grid->OnInit();
  grid->SetZoom(static_cast<double>(state.range(2)) / 10.0);
  return grid;
}

// A grid of the view size and zoom of the benchmark's arguments (width, height, zoom x 10).
std::unique_ptr<CDV_VrimControlMyLibraryThumbnails> MakeGrid(const benchmark::State& state,
                                                             CDV_VrimFileEntrySelection& selection)
{
  auto grid = std::make_unique<CDV_VrimControlMyLibraryThumbnails>();
  grid->SetSelection(&selection);
  grid->GetThumbScrollView().SetDetachedVisibleSize(state.range(0), state.range(1));
  grid->OnInit();
  grid->SetZoom(static_cast<double>(state.range(2)) / 10.0);
  return grid;
}

void ReportSurfaces(benchmark::State& state, const CDV_VrimControlMyLibraryThumbnails& grid)
{
  state.counters["surface_MB"] = static_cast<double>(grid.GetSurfaceBytes()) / (1024.0 * 1024.0);
  state.counters["pictures"] = static_cast<double>(grid.GetRenderedCount());
}

// A new grid shows the folder: surfaces made, laid out, the visible pictures rendered.
void BM_FirstScreen(benchmark::State& state)
{
  CDV_VrimFileEntryFolder& folder = Folder();
  CDV_VrimFileEntrySelection selection;
  int64_t peak = 0;
  std::unique_ptr<CDV_VrimControlMyLibraryThumbnails> grid;
  for (auto _ : state)
  {
    state.PauseTiming();
    grid.reset();
    vrimbench::ResetPeakBytes();
    const int64_t before = vrimbench::LiveBytes();
    state.ResumeTiming();
    grid = MakeGrid(state, selection);
    grid->SetFolder(&folder);
    benchmark::DoNotOptimize(grid->GetRenderedCount());
    state.PauseTiming();
    peak = std::max(peak, vrimbench::PeakBytes() - before);
    state.ResumeTiming();
  }
  ReportSurfaces(state, *grid);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

// The same grid shows the folder again.
void BM_FirstScreenAgain(benchmark::State& state)
{
  CDV_VrimFileEntryFolder& folder = Folder();
  CDV_VrimFileEntrySelection selection;
  auto grid = MakeGrid(state, selection);
  grid->SetFolder(&folder);
  for (auto _ : state)
  {
    grid->SetFolder(&folder);
    benchmark::DoNotOptimize(grid->GetRenderedCount());
  }
  ReportSurfaces(state, *grid);
}

// The grid shows the folder, then each iteration scrolls one row further.
void StepRows(benchmark::State& state, CDV_VrimControlMyLibraryThumbnails& grid, CDV_VrimFileEntryFolder& folder)
{
  grid.SetFolder(&folder);
  const int64_t cell = static_cast<int64_t>(grid.GetCellSize());
  int64_t position = 0;
  for (auto _ : state)
  {
    position += cell;
    grid.GetThumbScrollView().ScrollToClamped(0, position);
    benchmark::DoNotOptimize(grid.GetFirstRendered());
  }
  ReportSurfaces(state, grid);
}

// One scroll step of a row's height: the next rows rendered and the rows composed again.
void BM_RowStep(benchmark::State& state)
{
  CDV_VrimFileEntryFolder& folder = Folder();
  CDV_VrimFileEntrySelection selection;
  auto grid = MakeGrid(state, selection);
  StepRows(state, *grid, folder);
}

// The mouse moves onto the next item: the old enlarged picture erased, the new one drawn.
void BM_Hover(benchmark::State& state)
{
  CDV_VrimFileEntryFolder& folder = Folder();
  CDV_VrimFileEntrySelection selection;
  auto grid = MakeGrid(state, selection);
  grid->SetFolder(&folder);
  const int64_t cell = static_cast<int64_t>(grid->GetCellSize());
  int64_t step = 0;
  for (auto _ : state)
  {
    const int64_t column = step++ % std::max<int64_t>(grid->GetColumns(), 1);
    grid->OnMouseMove(column * cell + cell / 2, cell + cell / 2);
    benchmark::DoNotOptimize(grid->GetHovered());
  }
  ReportSurfaces(state, *grid);
}

// The pattern grid's first screen: a new grid shows the pattern folder.
void BM_PatternFirstScreen(benchmark::State& state)
{
  CDV_VrimFileEntryFolder& folder = PatternFolder();
  std::unique_ptr<CDV_VrimControlMyPatternsThumbnails> grid;
  for (auto _ : state)
  {
    state.PauseTiming();
    grid.reset();
    state.ResumeTiming();
    grid = MakePatternGrid(state);
    grid->SetFolder(&folder);
    benchmark::DoNotOptimize(grid->GetRenderedCount());
  }
  ReportSurfaces(state, *grid);
}

// One scroll step of a row's height in the pattern grid.
void BM_PatternRowStep(benchmark::State& state)
{
  CDV_VrimFileEntryFolder& folder = PatternFolder();
  auto grid = MakePatternGrid(state);
  StepRows(state, *grid, folder);
}

double Percentile(const std::vector<double>& values, double fraction)
{
  if (values.empty())
    return 0.0;
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const size_t index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

void Statistics(benchmark::internal::Benchmark* bench, int repetitions)
{
  bench->ArgNames({"w", "h", "zoom10"});
  bench->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(repetitions);
  bench->ComputeStatistics("p50", [](const std::vector<double>& v) { return Percentile(v, 0.50); });
  bench->ComputeStatistics("p95", [](const std::vector<double>& v) { return Percentile(v, 0.95); });
  bench->ReportAggregatesOnly(true);
}

void Views(benchmark::internal::Benchmark* bench, int repetitions)
{
  bench->Args({1000, 700, 5})->Args({1920, 1080, 4});
  Statistics(bench, repetitions);
}

// The pattern library's view: 1000 x 700 at zoom 0.5.
void PatternView(benchmark::internal::Benchmark* bench, int repetitions)
{
  bench->Args({1000, 700, 5});
  Statistics(bench, repetitions);
}

BENCHMARK(BM_FirstScreen)->Apply([](benchmark::internal::Benchmark* b) { Views(b, 20); });
BENCHMARK(BM_FirstScreenAgain)->Apply([](benchmark::internal::Benchmark* b) { Views(b, 20); });
BENCHMARK(BM_RowStep)->Apply([](benchmark::internal::Benchmark* b) { Views(b, 60); });
BENCHMARK(BM_Hover)->Apply([](benchmark::internal::Benchmark* b) { Views(b, 200); });
BENCHMARK(BM_PatternFirstScreen)->Apply([](benchmark::internal::Benchmark* b) { PatternView(b, 20); });
BENCHMARK(BM_PatternRowStep)->Apply([](benchmark::internal::Benchmark* b) { PatternView(b, 30); });

}  // namespace
