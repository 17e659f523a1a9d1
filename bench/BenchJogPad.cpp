// Speed of opening a jog pad: each opening of a cut window builds its pad from the family's nine
// pictures of the resources folder, sized to the pad, and composes its face.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "cutjob/jogpad/CDV_VrimControlBladeMoverHpgl.h"

namespace {

void BM_OpenJogPad(benchmark::State& state)
{
  const int64_t side = state.range(0);
  for (auto _ : state)
  {
    CDV_VrimControlBladeMoverHpgl pad(nullptr, nullptr, side);
    pad.Init(DV_FourCC("uDir"), nullptr, 0);
    benchmark::DoNotOptimize(pad.GetBitmapPixel(side / 2, side / 2));
  }
  state.SetLabel("side " + std::to_string(side));
}
BENCHMARK(BM_OpenJogPad)->Arg(100)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
