// Speed of the document model: the selection's bounds over many objects, building and
// transforming path lists, and the pixel helpers of the image filters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "image/CDV_ImageFilterPixels.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "geometry/CDV_Point.h"
#include "support/BenchSupport.h"
#include "image/CDV_Image.h"

using vrimbench::AllocationProbe;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A shape holding a small closed outline (a rounded tag of four cubics and four lines) at the
// given place of a 48 x 24 inch mat, with its bounds cached.
CDV_VrimObject* NewTag(int index)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  const double x = 96.0 * (index % 40) * 1.2;
  const double y = 96.0 * (index / 40 % 20) * 1.2;
  shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + 90.0, y + 60.0}, 12.0, 12.0);
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// ---------------------------------------------------------------------------------------------
// Goal: the selection's GetBounds reads the bounds every object keeps cached and computes nothing
// else (so it is linear in the number of selected objects, with a small constant, and
// allocation-free); the geometry getters call it each time they are asked.
void BM_SelectionGetBounds(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<CDV_VrimObject>> objects;
  CDV_VrimSelection selection(nullptr);
  for (int i = 0; i < count; i++)
  {
    objects.emplace_back(NewTag(i));
    selection.AddObject(objects.back().get(), false, false);
  }
  AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_Box2d box;
    selection.GetBounds(box, 0);
    benchmark::DoNotOptimize(box);
  }
  probe.Report(state);
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SelectionGetBounds)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);

// A page's tree holding N objects. Opening a design adds every object to its parent and then
// reapplies the page root's transform, so these two costs per object decide how opening scales
// with the size of a design. Goal: both linear in N (the reported BigO); 100,000 children added
// in well under a second.
void BM_RootAddChildren(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state)
  {
    state.PauseTiming();
    std::vector<CDV_VrimObject*> objects;
    for (int i = 0; i < count; i++)
      objects.push_back(NewTag(i));
    auto root = std::make_unique<CDV_VrimObjectRoot>();
    state.ResumeTiming();
    for (CDV_VrimObject* o : objects)
      root->AddChild(o);
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RootAddChildren)
    ->RangeMultiplier(2)
    ->Range(512, 8192)
    ->Arg(100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// A group among as many other objects on a page filled with 1,000, 10,000 and 100,000 new
// objects, as grouping a large selection or reading a large group from a file does. Goal: at
// most x11 per x10 (counters: the least processor seconds of three fillings "s_<objects>",
// growth "x_<objects>", "exponent").
void BM_GroupAddChildrenGrowth(benchmark::State& state)
{
  const std::vector<int64_t> sizes = {1000, 10000, 100000};
  std::vector<double> seconds(sizes.size(), 0.0);
  for (auto _ : state)
  {
    for (size_t i = 0; i < sizes.size(); ++i)
    {
      for (int run = 0; run < 3; ++run)
      {
        state.PauseTiming();
        std::vector<CDV_VrimObject*> objects;
        for (int64_t k = 0; k < sizes[i]; ++k)
          objects.push_back(NewTag(static_cast<int>(k)));
        auto root = std::make_unique<CDV_VrimObjectRoot>();
        for (int64_t k = 0; k < sizes[i]; ++k)
          root->AddChild(NewTag(static_cast<int>(k)));
        auto* group = new CDV_VrimObjectGroup();
        root->AddChild(group);
        state.ResumeTiming();
        const double start = vrimbench::ThreadCpuSeconds();
        for (CDV_VrimObject* o : objects)
          group->AddChild(o);
        const double took = vrimbench::ThreadCpuSeconds() - start;
        seconds[i] = run == 0 ? took : std::min(seconds[i], took);
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
      }
    }
  }
  vrimbench::ReportGrowth(state, sizes, seconds);
}
BENCHMARK(BM_GroupAddChildrenGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RootReapplyTransform(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  auto root = std::make_unique<CDV_VrimObjectRoot>();
  for (int i = 0; i < count; i++)
    root->AddChild(NewTag(i));
  for (auto _ : state)
    root->ReapplyTransform(0);
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RootReapplyTransform)->RangeMultiplier(2)->Range(512, 8192)->Complexity()->Unit(benchmark::kMillisecond);

// Goal: subpaths and points are separate heap records; box maintenance is incremental while
// building, so appending a segment costs constant time (items per second stay flat as the
// path grows); whole recomputation happens only in RecomputeBounds and the transforms.
// Input: one outline of N segments alternating lines and cubics (a traced logo's size).
void BuildWavyOutline(CDV_VrimPathList& list, int segments)
{
  list.MoveTo(0, 500.0, 100.0);
  for (int i = 1; i <= segments; i++)
  {
    const double a = 2.0 * kPi * i / segments;
    const double r = 400.0 + 30.0 * std::sin(24.0 * a);
    const double x = 500.0 + r * std::sin(a);
    const double y = 500.0 - r * std::cos(a);
    if (i % 2)
      list.LineTo(x, y);
    else
      list.CurveTo(x - 3.0, y - 2.0, x - 1.0, y - 4.0, x, y);
  }
  list.EndSubpath(1);
}

void BM_PathListBuild(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_VrimPathList list;
    BuildWavyOutline(list, count);
    benchmark::DoNotOptimize(list.GetSubpathCount());
  }
  probe.Report(state);
  state.SetComplexityN(count);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PathListBuild)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN);

// The whole recomputations: RecomputeBounds and ApplyMatrix (a 15-degree rotation) over the
// same outline, per segment.
void BM_PathListRecomputeBounds(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  CDV_VrimPathList list;
  BuildWavyOutline(list, count);
  AllocationProbe probe;
  for (auto _ : state)
    list.RecomputeBounds();
  probe.Report(state);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PathListRecomputeBounds)->Arg(10000);

void BM_PathListApplyMatrix(benchmark::State& state)
{
  const int count = static_cast<int>(state.range(0));
  CDV_VrimPathList list;
  BuildWavyOutline(list, count);
  const double c = std::cos(kPi / 12.0);
  const double s = std::sin(kPi / 12.0);
  const double matrix[9] = {c, s, 0.0, -s, c, 0.0, 10.0, 20.0, 1.0};
  AllocationProbe probe;
  for (auto _ : state)
    list.ApplyMatrix(matrix);
  probe.Report(state);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PathListApplyMatrix)->Arg(10000);

// Goal: the image filters fetch one window of `size` rows per output row (each source row is
// copied `size` times) and read its 4-byte entries with a fixed stride. A Gaussian-like kernel
// of size 5 and of size 11 over a 1500 x 1000 24-bit photo (a scanned sticker sheet); bytes per
// second count the image's pixel bytes.
void BM_ImageConvolution(benchmark::State& state)
{
  const int size = static_cast<int>(state.range(0));
  const int64_t width = 1500;
  const int64_t height = 1000;
  std::vector<double> weights(static_cast<size_t>(size * size));
  const double sigma = size / 4.0;
  for (int i = 0; i < size; i++)
    for (int j = 0; j < size; j++)
    {
      const double dx = j - size / 2;
      const double dy = i - size / 2;
      weights[static_cast<size_t>(i * size + j)] = std::exp(-(dx * dx + dy * dy) / (2.0 * sigma * sigma));
    }
  CDV_Image source;
  source.Create(width, height, 24, nullptr, false);
  uint8_t* pixels = source.GetPixels();
  for (int64_t y = 0; y < height; y++)
    for (int64_t x = 0; x < width; x++)
    {
      uint8_t* p = pixels + (y * width + x) * 3;
      p[0] = static_cast<uint8_t>(x * 7 + y);
      p[1] = static_cast<uint8_t>((x ^ y) & 0xFF);
      p[2] = static_cast<uint8_t>(128 + 100 * std::sin(x * 0.05) * std::cos(y * 0.03));
    }
  CDV_Image image;
  AllocationProbe probe;
  for (auto _ : state)
  {
    state.PauseTiming();
    image.Create(width, height, 24, source.GetPixels(), true);
    state.ResumeTiming();
    if (!ApplyConvolutionKernel(image, size, weights.data()))
      state.SkipWithError("convolution refused");
  }
  probe.Report(state);
  state.SetBytesProcessed(state.iterations() * width * height * 3);
}
BENCHMARK(BM_ImageConvolution)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
