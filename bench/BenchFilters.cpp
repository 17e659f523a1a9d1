// The pixel filters over a seeded 4,000 x 3,000 picture of gradients, edges and noise. Goals:
// twice the pixels cost the quantiser less than 2.5 times the time (compare the 2,000-wide and
// 4,000-wide cases); each case reports its time and its peak heap (peak_kB).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "support/BenchSupport.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "trace/CDV_VrimImageFx.h"
#include "image/filters/CDV_ImageFilterBlackWhite.h"
#include "image/filters/CDV_ImageFilterBrightness.h"
#include "image/filters/CDV_ImageFilterClosestColor.h"
#include "image/filters/CDV_ImageFilterDespeckle.h"
#include "image/filters/CDV_ImageFilterGaussianBlur.h"
#include "image/filters/CDV_ImageFilterHighPass.h"
#include "image/filters/CDV_ImageFilterMedian2.h"
#include "image/filters/CDV_ImageFilterGrayscale.h"
#include "image/filters/CDV_ImageFilterHalftone.h"
#include "image/filters/CDV_ImageFilterQuantize.h"
#include "image/filters/CDV_ImageFilterQuantize2.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageFilter.h"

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

// Runs a converting filter over the full picture into a destination of the depth.
template <typename Filter>
void RunConversion(benchmark::State& state, Filter& filter, uint16_t depth)
{
  const CDV_Image& source = Picture(4000, 3000);
  CDV_Image destination;
  destination.Create(source.m_nWidth, source.m_nHeight, depth, nullptr, false);
  AllocationProbe probe;
  for (auto _ : state)
    benchmark::DoNotOptimize(filter.Apply(source, destination, nullptr));
  probe.Report(state);
}

void BM_GreyLevels(benchmark::State& state)
{
  CDV_ImageFilterGrayscale filter;
  filter.SetMode(kGrayLuma);
  filter.SetLevels(8);
  RunConversion(state, filter, 24);
}
BENCHMARK(BM_GreyLevels)->Unit(benchmark::kMillisecond);

// Black and white with each dither method (0 none, 1 ordered, 2 Floyd-Steinberg, 3 Jarvis-
// Judice-Ninke, 4 Stucki).
void BM_BlackWhite(benchmark::State& state)
{
  CDV_ImageFilterBlackWhite filter;
  filter.SetThreshold(128);
  filter.SetMethod(static_cast<int32_t>(state.range(0)));
  filter.SetMatrixSize(8);
  filter.SetPatternKind(kDitherPatternBayer);
  RunConversion(state, filter, 8);
}
BENCHMARK(BM_BlackWhite)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Grey levels dithered into four levels with each dither method.
void BM_GreyLevelsDithered(benchmark::State& state)
{
  CDV_ImageFilterGrayscale filter;
  filter.SetLevels(4);
  filter.SetMethod(static_cast<int32_t>(state.range(0)));
  RunConversion(state, filter, 8);
}
BENCHMARK(BM_GreyLevelsDithered)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// Halftone: type 0 screens with the default pattern set, type 1 thresholds (copies 24-bit).
void BM_Halftone(benchmark::State& state)
{
  CDV_ImageFilterHalftone filter;
  filter.SetType(static_cast<int32_t>(state.range(0)));
  RunConversion(state, filter, 24);
}
BENCHMARK(BM_Halftone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---- per-pixel and neighbourhood filters. Goals: blur radius 10 within twice radius 1, median
// radius 50 within twice radius 2, and black and white plus the radius-2 median of a
// 3,000 x 3,000 picture under a second.

void BM_ClosestColor(benchmark::State& state)
{
  CDV_ImageFilterClosestColor filter;
  filter.SetThreshold(60);
  filter.SetColor(0x2080C0);
  RunConversion(state, filter, 8);
}
BENCHMARK(BM_ClosestColor)->Unit(benchmark::kMillisecond);

void BM_Brightness(benchmark::State& state)
{
  CDV_ImageFilterBrightness filter;
  filter.SetBrightness(-90);
  filter.SetContrast(-20);
  RunConversion(state, filter, 24);
}
BENCHMARK(BM_Brightness)->Unit(benchmark::kMillisecond);

// An 8-bit grey copy of the picture (its first byte).
const CDV_Image& GreyPicture(int64_t width, int64_t height)
{
  static CDV_Image grey;
  if (grey.m_nWidth != width || grey.m_nHeight != height)
  {
    const CDV_Image& source = Picture(width, height);
    grey.Create(width, height, 8, nullptr, false);
    for (int64_t i = 0; i < width * height; ++i)
      grey.m_pPixels[i] = source.m_pPixels[i * 3];
  }
  return grey;
}

void BM_HighPass(benchmark::State& state)
{
  const CDV_Image& source = GreyPicture(4000, 3000);
  CDV_ImageFilterHighPass filter;
  AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_Image destination;
    benchmark::DoNotOptimize(filter.Apply(source, destination));
  }
  probe.Report(state);
}
BENCHMARK(BM_HighPass)->Unit(benchmark::kMillisecond);

// In-place filters run on a fresh copy each time; the copy is not timed.
template <typename Filter>
void RunInPlace(benchmark::State& state, Filter& filter, const CDV_Image& source)
{
  CDV_Image image;
  AllocationProbe probe;
  for (auto _ : state)
  {
    state.PauseTiming();
    image.CopyFrom(source);
    state.ResumeTiming();
    benchmark::DoNotOptimize(filter.ApplyInPlace(image));
  }
  probe.Report(state);
}

void BM_GaussianBlur(benchmark::State& state)
{
  CDV_ImageFilterGaussianBlur filter;
  filter.SetRadius(double(state.range(0)));
  RunInPlace(state, filter, Picture(4000, 3000));
}
BENCHMARK(BM_GaussianBlur)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_Sharpen(benchmark::State& state)
{
  CDV_ImageFilterSharpen filter;
  RunInPlace(state, filter, Picture(4000, 3000));
}
BENCHMARK(BM_Sharpen)->Unit(benchmark::kMillisecond);

void BM_Median(benchmark::State& state)
{
  CDV_ImageFilterMedian2 filter;
  filter.SetRadius(state.range(0));
  RunInPlace(state, filter, Picture(4000, 3000));
}
BENCHMARK(BM_Median)->Arg(2)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_SortingMedian(benchmark::State& state)
{
  CDV_ImageFilterMedian filter;
  RunInPlace(state, filter, Picture(2000, 3000));
}
BENCHMARK(BM_SortingMedian)->Unit(benchmark::kMillisecond);

void BM_Despeckle(benchmark::State& state)
{
  CDV_ImageFilterDespeckle filter;
  RunInPlace(state, filter, GreyPicture(2000, 3000));
}
BENCHMARK(BM_Despeckle)->Unit(benchmark::kMillisecond);

// The trace preparation's pair: black and white into 8 bits, then the radius-2 median.
void BM_BlackWhiteThenMedian(benchmark::State& state)
{
  CDV_Image source;
  Paint(source, 3000, 3000);
  CDV_Image image;
  image.Create(3000, 3000, 8, nullptr, false);
  CDV_ImageFilterBlackWhite blackWhite;
  blackWhite.SetThreshold(128);
  CDV_ImageFilterMedian2 median;
  AllocationProbe probe;
  for (auto _ : state)
  {
    blackWhite.Apply(source, image, nullptr);
    benchmark::DoNotOptimize(median.ApplyInPlace(image));
  }
  probe.Report(state);
}
BENCHMARK(BM_BlackWhiteThenMedian)->Unit(benchmark::kMillisecond);

// One image effect over an image object of 1,000 x 750 pixels: loading its stored picture,
// the filter and the result object.
void BM_ImageEffectProcess(benchmark::State& state)
{
  CDV_Image picture;
  Paint(picture, 1000, 750);
  CDV_VrimObjectImage object;
  object.SetFromImage(picture, 1 | 8);
  CDV_VrimImageFxBlackWhite effect;
  effect.AddInputs({&object}, 1);
  AllocationProbe probe;
  for (auto _ : state)
    benchmark::DoNotOptimize(effect.Process());
  probe.Report(state);
}
BENCHMARK(BM_ImageEffectProcess)->Unit(benchmark::kMillisecond);

}  // namespace
