// The drop-shadow blur of the render export: three box passes per direction over a
// 2,000 x 2,000 layer. Goal: the cost does not depend on the sigma (sigma 1 and sigma 20 take
// the same time), and the blur needs one scratch copy of the layer beside it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "export/CDV_VrimRenderExport.h"
#include "support/BenchSupport.h"
#include "ui/CDV_DrawContext.h"

using vrimbench::AllocationProbe;

namespace {

constexpr int64_t kSide = 2000;

// A shadow layer: an opaque black disc-like block in the middle of transparent pixels.
void PaintLayer(CDV_DrawContext& layer)
{
  layer.Create(kSide, kSide, 1);
  layer.Clear();
  layer.FillRectAlpha(DV_REALRECT{500, 500, 1500, 1500}, 0x000000u, 0.5);
  layer.AddCircle(1000, 1000, 300);
  layer.SetColor(0x000000u);
  layer.Fill(0);
  layer.Flush();
}

void BM_ShadowBlur(benchmark::State& state)
{
  const double sigma = static_cast<double>(state.range(0));
  CDV_DrawContext layer;
  PaintLayer(layer);
  bool isCopy = false;
  uint8_t* pixels = layer.GetPixelData(isCopy);
  const int64_t stride = layer.GetStride();
  std::vector<uint8_t> original(pixels, pixels + stride * kSide);
  vrimbench::ResetPeakBytes();
  AllocationProbe probe;
  for (auto _ : state)
  {
    state.PauseTiming();
    std::copy(original.begin(), original.end(), pixels);
    state.ResumeTiming();
    BoxBlurPixels(pixels, kSide, kSide, stride, sigma);
    benchmark::DoNotOptimize(pixels[stride * 1000 + 4000]);
  }
  probe.Report(state);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

}  // namespace

BENCHMARK(BM_ShadowBlur)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
