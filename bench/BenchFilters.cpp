// The pixel filters over a seeded 4,000 x 3,000 picture of gradients, edges and noise. Goals:
// twice the pixels cost the quantiser less than 2.5 times the time (compare the 2,000-wide and
// 4,000-wide cases); each case reports its time and its peak heap (peak_kB).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "support/BenchSupport.h"
#include "trace/filters/CDV_ImageFilterBlackWhite.h"
#include "trace/filters/CDV_ImageFilterGrayscale.h"
#include "trace/filters/CDV_ImageFilterHalftone.h"
#include "trace/filters/CDV_ImageFilterQuantize.h"
#include "trace/filters/CDV_ImageFilterQuantize2.h"
#include "trace/image/CDV_Image.h"

using vrimbench::AllocationProbe;

namespace {

// Horizontal and vertical gradients, a grid of hard-edged blocks and seeded noise.
void Paint(CDV_Image& image, int64_t width, int64_t height)
{
  image.Create(width, height, 24, nullptr, false);
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> noise(-6, 6);
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
    {
      uint8_t* p = image.GetPixelPtr(x, y);
      const bool block = ((x / 250) + (y / 250)) % 3 == 0;
      const int r = static_cast<int>(x * 255 / width) + noise(random);
      const int g = static_cast<int>(y * 255 / height) + noise(random);
      const int b = (block ? 220 : 30) + noise(random);
      p[0] = static_cast<uint8_t>(r < 0 ? 0 : r > 255 ? 255 : r);
      p[1] = static_cast<uint8_t>(g < 0 ? 0 : g > 255 ? 255 : g);
      p[2] = static_cast<uint8_t>(b < 0 ? 0 : b > 255 ? 255 : b);
    }
}

// The picture of the case's size, painted once per size.
const CDV_Image& Picture(int64_t width, int64_t height)
{
  static CDV_Image cache[2];
  CDV_Image& image = cache[width >= 4000 ? 1 : 0];
  if (image.m_nWidth != width || image.m_nHeight != height)
    Paint(image, width, height);
  return image;
}

void BM_Quantize(benchmark::State& state)
{
  const CDV_Image& source = Picture(state.range(0), 3000);
  CDV_ImageFilterQuantize2 filter;
  filter.SetColorCount(state.range(1));
  AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_Image destination;
    benchmark::DoNotOptimize(filter.Apply(source, destination, nullptr));
  }
  probe.Report(state);
}
BENCHMARK(BM_Quantize)->Args({2000, 5})->Args({4000, 5})->Args({2000, 32})->Args({4000, 32})
    ->Unit(benchmark::kMillisecond);

void BM_OctreePalette(benchmark::State& state)
{
  const CDV_Image& source = Picture(4000, 3000);
  CDV_ImageFilterQuantize filter;
  AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_Image destination;
    benchmark::DoNotOptimize(filter.Apply(source, destination));
  }
  probe.Report(state);
}
BENCHMARK(BM_OctreePalette)->Unit(benchmark::kMillisecond);

void BM_GreyLevels(benchmark::State& state)
{
  const CDV_Image& source = Picture(4000, 3000);
  CDV_Image destination;
  destination.Create(source.m_nWidth, source.m_nHeight, 24, nullptr, false);
  CDV_ImageFilterGrayscale filter;
  filter.SetMode(kGrayLuma);
  filter.SetLevels(8);
  AllocationProbe probe;
  for (auto _ : state)
    benchmark::DoNotOptimize(filter.Apply(source, destination, nullptr));
  probe.Report(state);
}
BENCHMARK(BM_GreyLevels)->Unit(benchmark::kMillisecond);

// Black and white with each dither method (0 none, 1 ordered, 2 Floyd-Steinberg, 3 Jarvis-
// Judice-Ninke, 4 Stucki).
void BM_BlackWhite(benchmark::State& state)
{
  const CDV_Image& source = Picture(4000, 3000);
  CDV_Image destination;
  destination.Create(source.m_nWidth, source.m_nHeight, 8, nullptr, false);
  CDV_ImageFilterBlackWhite filter;
  filter.SetThreshold(128);
  filter.SetMethod(static_cast<int32_t>(state.range(0)));
  filter.SetMatrixSize(8);
  filter.SetPatternKind(kDitherPatternBayer);
  AllocationProbe probe;
  for (auto _ : state)
    benchmark::DoNotOptimize(filter.Apply(source, destination, nullptr));
  probe.Report(state);
}
BENCHMARK(BM_BlackWhite)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Grey levels with error diffusion into four levels.
void BM_GreyLevelsDiffused(benchmark::State& state)
{
  const CDV_Image& source = Picture(4000, 3000);
  CDV_Image destination;
  destination.Create(source.m_nWidth, source.m_nHeight, 8, nullptr, false);
  CDV_ImageFilterGrayscale filter;
  filter.SetLevels(4);
  filter.SetMethod(static_cast<int32_t>(state.range(0)));
  AllocationProbe probe;
  for (auto _ : state)
    benchmark::DoNotOptimize(filter.Apply(source, destination, nullptr));
  probe.Report(state);
}
BENCHMARK(BM_GreyLevelsDiffused)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

void BM_Halftone(benchmark::State& state)
{
  const CDV_Image& source = Picture(4000, 3000);
  CDV_Image destination;
  destination.Create(source.m_nWidth, source.m_nHeight, 24, nullptr, false);
  CDV_ImageFilterHalftone filter;
  filter.SetType(static_cast<int32_t>(state.range(0)));
  AllocationProbe probe;
  for (auto _ : state)
    benchmark::DoNotOptimize(filter.Apply(source, destination, nullptr));
  probe.Report(state);
}
BENCHMARK(BM_Halftone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
