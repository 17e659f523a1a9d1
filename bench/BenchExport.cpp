// Speed of the file exporters on a seeded page of N paths (see BenchExportPage.h): each case
// writes the whole page into a file of the scratch folder and reports the file's size in bytes
// beside the time. Goal: under half a second at 10,000 paths, and no more than twelve times the
// time of 1,000 paths.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <string>

#include "BenchExportPage.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimObjectExporterPlt.h"
#include "foundation/CDV_Path.h"
#include "support/BenchSupport.h"

namespace {

constexpr uint32_t kSeed = 20261216;

int64_t FileBytes(const std::string& file)
{
  struct stat info{};
  return ::stat(file.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

// Runs one exporter over the page per iteration and reports the bytes it wrote.
template <class Exporter>
void RunExport(benchmark::State& state, const char* fileName)
{
  vrimbench::ExportPage page(state.range(0), kSeed);
  const std::string file = vrimbench::ScratchFolder() + "/" + fileName;
  const CDV_Path path(file);
  vrimbench::AllocationProbe probe;
  bool ok = true;
  for (auto _ : state) {
    CDV_VrimExportOptions options;
    Exporter exporter;
    ok = exporter.Export(page.GetDocument(), page.GetPage(), path, &options) && ok;
  }
  probe.Report(state);
  if (!ok)
    state.SkipWithError("the export failed");
  state.counters["bytes"] = static_cast<double>(FileBytes(file));
  state.counters["paths"] = static_cast<double>(state.range(0));
}

void BM_ExportPlt(benchmark::State& state)
{
  RunExport<CDV_VrimObjectExporterPlt>(state, "bench.plt");
}
BENCHMARK(BM_ExportPlt)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
