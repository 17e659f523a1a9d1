// One mask over many shapes: an SVG whose group of N squares (a grid of 2 mm squares) is masked
// by a mask that paints the page white and a bar across it black, and a PDF page whose N squares
// lie under an ExtGState's Luminosity soft mask painting the same; each file is written by the
// benchmark, imported, and its cut collected: what the mask shows of every square, as outlines
// (the counter "cut_outlines": two thirds of the squares show).
//
// Goal: ten times the squares no more than about ten times the time (the import and the cut
// both), and the 100,000-square files each in under 4 s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "support/BenchSupport.h"
#include "support/MaskedSquaresFiles.h"

namespace {

template <typename TImporter>
void ImportAndCollectCut(benchmark::State& state, const std::string& name, const std::string& content)
{
  const std::string path = vrimbench::ScratchFolder() + "/" + name;
  {
    std::ofstream out(path, std::ios::binary);
    out << content;
  }
  vrimbench::AllocationProbe probe;
  size_t parts = 0;
  for (auto _ : state)
  {
    std::unique_ptr<CDV_VrimObject> result;
    {
      TImporter importer;
      result.reset(importer.ImportFile(CDV_Path(path), 0));
    }
    parts = result ? vrimtest::MaskedCutOutlineCount(result.get()) : 0;
    benchmark::DoNotOptimize(parts);
    state.PauseTiming();
    result.reset();
    vrimbench::SettleFreedMemory();
    state.ResumeTiming();
  }
  probe.Report(state);
  state.counters["cut_outlines"] = static_cast<double>(parts);
}

void BM_MaskedSvgSquares(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  ImportAndCollectCut<CDV_VrimObjectImporterSvg>(state, "masked" + std::to_string(n) + ".svg",
                                                 vrimtest::MaskedSquaresSvg(n));
}
BENCHMARK(BM_MaskedSvgSquares)
    ->ArgName("squares")
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_MaskedPdfSquares(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  ImportAndCollectCut<CDV_VrimObjectImporterPdf>(state, "masked" + std::to_string(n) + ".pdf",
                                                 vrimtest::MaskedSquaresPdf(n));
}
BENCHMARK(BM_MaskedPdfSquares)->ArgName("squares")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
