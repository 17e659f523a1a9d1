// Speed of sending a cut: a job of about 50,000 vertices (2,091 closed polylines of 8 to 40
// vertices, radius 100 to 800 device units, spread over 400 x 300 mm, seeded) as HP-GL command
// records, sent by the HP-GL device (short U/D forms) and by a family device that writes
// "PU x,y;" / "PD x,y;" into a port that only counts bytes, on the virtual clock, and by the
// Terrak dialect's device of its brand folder ("U x,y;" / "D x,y;" in 64-byte packets). Reported:
// bytes, bytes per vertex. Goal: under half a second per job; aim 57 ms.
// The plot-file case writes a job of 100,000 closed polylines of 8 to 40 vertices (the same
// spread over a 2,400 x 1,800 mm sheet) through the HP-GL device's file transport into a plot
// file in the scratch folder, as Save to File does. Goal: under 2.5 s (Debug), one write a block.
// The CAMEO 5 case builds the same job as Silhouette move and line records and writes its body
// as GPGL text ("D" lists) into the counting port; goal at most 12.4 bytes per vertex.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimHpglCommands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "brands/silhouette/machine/CDV_VrimSilhouetteCommands.h"
#include "brands/terrak/machine/CDV_VrimDeviceTerrak.h"
#include "devices/families/CDV_VrimFamilyDevices.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouetteDirect.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Sleeper.h"
#include "BenchDevicePort.h"
#include "support/BenchSupport.h"

namespace {

using BenchCutter = vrimbench::BenchDeviceCutter;
using vrimbench::CountingPort;

// The polylines of the job, in device units.
std::vector<std::vector<std::pair<double, double>>> MakeJob(size_t& vertices, size_t polylines = 2091,
                                                            double scale = 1.0)
{
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> count(8, 40);
  std::uniform_real_distribution<double> radius(100.0, 800.0), x(800.0, 16000.0 * scale - 800.0),
      y(800.0, 12000.0 * scale - 800.0);
  std::vector<std::vector<std::pair<double, double>>> job(polylines);
  vertices = 0;
  for (auto& polyline : job)
  {
    const int n = count(random);
    const double r = radius(random), cx = x(random), cy = y(random);
    for (int i = 0; i <= n; ++i)
    {
      const double a = 2.0 * M_PI * (i % n) / n;
      polyline.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    vertices += polyline.size();
  }
  return job;
}

template <class Base>
class BenchDevice : public Base
{
public:
  int64_t BuildCmds(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    if (!this->m_pBuilder)
      this->m_pBuilder = this->CreateCommandBuilder();
    CDV_VrimHpglCommandList* list = this->GetCommandList();
    list->Clear();
    list->m_vRecords.reserve(m_pJob->size());
    for (const auto& polyline : *m_pJob)
    {
      auto* path = new CDV_VrimHpglCommandCutPath;
      path->m_vOutput.reserve(polyline.size());
      for (const auto& [px, py] : polyline)
      {
        CDV_VrimCommandPoint p;
        p.x = px;
        p.y = py;
        path->m_vOutput.push_back(p);
      }
      path->m_pList = list;
      list->m_vRecords.push_back(path);
    }
    this->ComputeOrigin();
    return static_cast<int64_t>(list->GetCount());
  }
  const std::vector<std::vector<std::pair<double, double>>>* m_pJob = nullptr;
};

// The bytes a job wrote and their share per vertex.
void ReportBytes(benchmark::State& state, uint64_t bytes, size_t vertices)
{
  state.counters["vertices"] = static_cast<double>(vertices);
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["bytes_per_vertex"] = static_cast<double>(bytes) / static_cast<double>(vertices);
}

// What every case needs: the job, the virtual clock (in use while the run lives), a cutter and
// a document.
struct BenchRun
{
  explicit BenchRun(size_t polylines = 2091, double scale = 1.0) : job(MakeJob(vertices, polylines, scale))
  {
    SetSleeper(&clock);
  }
  ~BenchRun() { SetSleeper(nullptr); }

  size_t vertices = 0;
  const std::vector<std::vector<std::pair<double, double>>> job;
  CDV_VirtualSleeper clock;
  BenchCutter cutter;
  CDV_VrimDocument document{nullptr};
};

template <class Base>
void SendJob(benchmark::State& state)
{
  BenchRun run;
  BenchCutter& cutter = run.cutter;
  CDV_VrimDocument& document = run.document;
  CDV_VrimCutJob cutJob;
  cutter.m_Settings.m_pRunDocument = &document;
  cutter.m_Settings.m_pRunJob = &cutJob;
  uint64_t bytes = 0;
  for (auto _ : state)
  {
    CountingPort port;
    BenchDevice<Base> device;
    device.m_pJob = &run.job;
    device.m_pCutter = &cutter;
    device.m_pPort = &port;
    device.SendJob(&cutter.m_Settings, nullptr);
    device.m_pPort = nullptr;
    bytes = port.m_nBytes;
    benchmark::DoNotOptimize(bytes);
  }
  ReportBytes(state, bytes, run.vertices);
}

// Save to File: the HP-GL device writes the 100,000-path job into a plot file.
void SaveJobToPlotFile(benchmark::State& state)
{
  BenchRun run(100000, 6.0);
  CDV_VrimCutJob cutJob;
  run.cutter.m_Settings.m_pRunDocument = &run.document;
  run.cutter.m_Settings.m_pRunJob = &cutJob;
  const CDV_Path location((vrimbench::ScratchFolder() + "/bench.txt").c_str());
  const std::string file = vrimbench::ScratchFolder() + "/bench.plt";
  uint64_t bytes = 0;
  for (auto _ : state)
  {
    BenchDevice<CDV_VrimDeviceHpgl> device;
    device.m_pJob = &run.job;
    device.m_pCutter = &run.cutter;
    device.SetOutputFile(&location);
    benchmark::DoNotOptimize(device.SendJob(&run.cutter.m_Settings, nullptr));
    device.Close();
    bytes = std::filesystem::file_size(file);
  }
  ReportBytes(state, bytes, run.vertices);
}

// Building the Silhouette records of the job and writing them (SendCommands) per iteration.
void CameoSendCommands(benchmark::State& state)
{
  BenchRun run;
  run.document.SetMatSize(12.0, 12.0);
  uint64_t bytes = 0;
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    CountingPort port;
    CDV_VrimDeviceSilhouetteCameo5 device;
    device.m_pCutter = &run.cutter;
    device.m_pDocument = &run.document;
    device.m_pPort = &port;
    CDV_VrimSilhouetteCommandBuilder* builder = device.EnsureBuilder();
    builder->Begin();
    for (const auto& polyline : run.job)
    {
      builder->Move(polyline[0].first, polyline[0].second);
      for (size_t i = 1; i < polyline.size(); ++i)
        builder->CutLine(polyline[i - 1].first, polyline[i - 1].second, polyline[i].first, polyline[i].second);
    }
    device.SendCommands(nullptr);
    device.m_pPort = nullptr;
    bytes = port.m_nBytes;
    benchmark::DoNotOptimize(bytes);
  }
  probe.Report(state);
  ReportBytes(state, bytes, run.vertices);
}

}  // namespace

BENCHMARK(CameoSendCommands)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(SendJob, CDV_VrimDeviceHpgl)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(SendJob, CDV_VrimDeviceSignMax)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(SendJob, CDV_VrimDeviceTerrak)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveJobToPlotFile)->Unit(benchmark::kMillisecond);
