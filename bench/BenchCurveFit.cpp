// Speed of the windowed curve fitter on a freehand stroke: 5,000 pointer samples of a looping
// hand-drawn line (path units, about a sample per unit of travel, with a little jitter), fitted
// with the tolerance the spiral tool and the smoothing use.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "geometry/CDV_VrimCurveFitter.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

std::vector<CDV_Point> FreehandStroke(int count)
{
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jitter(-0.05, 0.05);
  std::vector<CDV_Point> points;
  points.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double t = i * 0.004;
    points.emplace_back(400.0 * std::sin(t) + 80.0 * std::sin(5.3 * t) + jitter(random) + i * 0.2,
                        300.0 * std::cos(0.7 * t) + 60.0 * std::cos(4.1 * t) + jitter(random));
  }
  return points;
}

void BM_FitFreehandStroke(benchmark::State& state)
{
  const std::vector<CDV_Point> points = FreehandStroke(static_cast<int>(state.range(0)));
  CDV_VrimCurveFitter fitter;
  int64_t segments = 0;
  for (auto _ : state) {
    std::unique_ptr<CDV_VrimSubpath> fitted(fitter.Fit(points, 0.2));
    segments = fitted ? fitted->GetAnchorCount() : 0;
    benchmark::DoNotOptimize(fitted.get());
  }
  state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(BM_FitFreehandStroke)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
