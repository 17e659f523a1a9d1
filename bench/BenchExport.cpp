// Speed of the file exporters on a seeded page of N paths (see BenchExportPage.h): each case
// writes the whole page into a file of the scratch folder and reports the file's size in bytes
// beside the time. Goal: under half a second at 10,000 paths, and no more than twelve times the
// time of 1,000 paths.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "BenchExportPage.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimObjectExporterPdf.h"
#include "export/CDV_VrimObjectExporterPlt.h"
#include "export/CDV_VrimObjectExporterSvg.h"
#include "foundation/CDV_Path.h"
#include "support/BenchSupport.h"

#include <cstring>

#include "document/objects/CDV_VrimObjectImage.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"

namespace {

constexpr uint32_t kSeed = 20261216;

int64_t FileBytes(const std::string& file)
{
  struct stat info{};
  return ::stat(file.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

// Runs one exporter over the page (completed by `prepare` when given) per iteration and reports
// the bytes it wrote.
template <class Exporter>
void RunExport(benchmark::State& state, const char* fileName, void (*prepare)(vrimbench::ExportPage&) = nullptr)
{
  vrimbench::ExportPage page(state.range(0), kSeed);
  if (prepare)
    prepare(page);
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

void BM_ExportSvg(benchmark::State& state)
{
  RunExport<CDV_VrimObjectExporterSvg>(state, "bench.svg");
}
BENCHMARK(BM_ExportSvg)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// The PDF page: the seeded paths, one object in twenty at one of 20 opacities, and 20 pictures
// (ten JPEG, ten PNG with alpha) of 64 x 64 pixels.
void AddOpacities(CDV_VrimObject* object, int64_t& counter)
{
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    AddOpacities(object->GetChild(i), counter);
  if (object->GetChildCount() > 0 || counter++ % 20 != 0)
    return;
  const double alpha = 0.05 * double(1 + (counter / 20) % 20);
  object->SetFillAlpha(alpha);
  object->SetStrokeAlpha(alpha);
}

void AddPictures(CDV_VrimPage* page)
{
  for (int k = 0; k < 20; ++k) {
    CDV_Image picture;
    picture.Create(64, 64, 32, nullptr, false);
    for (uint64_t i = 0; i < picture.m_nByteSize; ++i)
      picture.m_pPixels[i] = static_cast<uint8_t>((i * (k + 3)) % 251);
    const bool jpeg = k % 2 == 0;
    const std::string file = vrimbench::ScratchFolder() + "/pdfpicture" + std::to_string(k) + (jpeg ? ".jpg" : ".png");
    if (jpeg) {
      CDV_JpegSaveOptions options;
      options.Init();
      CDV_ImageJpg::SaveFile(options, picture, CDV_Path(file));
    } else {
      CDV_ImagePng png;
      png.CopyFrom(picture);
      png.SaveFile(CDV_Path(file));
    }
    auto* image = new CDV_VrimObjectImage();
    image->m_pathImageSource = CDV_Path(file);
    image->m_dImageWidth = 64;
    image->m_dImageHeight = 64;
    const double M[9] = {1, 0, 0, 0, 1, 0, 96.0 * k, 48, 1};
    image->SetImageMatrix(M);
    page->GetRoot()->AddChild(image);
  }
}

void AddOpacitiesAndPictures(vrimbench::ExportPage& page)
{
  int64_t counter = 0;
  AddOpacities(page.GetPage()->GetRoot(), counter);
  AddPictures(page.GetPage());
}

void BM_ExportPdf(benchmark::State& state)
{
  RunExport<CDV_VrimObjectExporterPdf>(state, "bench.pdf", AddOpacitiesAndPictures);
}
// Goal: at most 43 ms at 1,000 paths and 4.2 s at 10,000, no more than twelve times apart.
BENCHMARK(BM_ExportPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same PDF page of 1,000, 10,000 and 100,000 paths, once each. Goal: at most x11 per x10
// (counters: processor seconds "s_<paths>", growth "x_<paths>", "exponent" of the last step).
void BM_ExportPdfGrowth(benchmark::State& state)
{
  const std::vector<int64_t> sizes = {1000, 10000, 100000};
  std::vector<double> seconds(sizes.size(), 0.0);
  const CDV_Path path(vrimbench::ScratchFolder() + "/growth.pdf");
  bool ok = true;
  for (auto _ : state)
  {
    for (size_t i = 0; i < sizes.size(); ++i)
    {
      state.PauseTiming();
      vrimbench::ExportPage page(sizes[i], kSeed);
      AddOpacitiesAndPictures(page);
      state.ResumeTiming();
      const double start = vrimbench::ThreadCpuSeconds();
      CDV_VrimExportOptions options;
      CDV_VrimObjectExporterPdf exporter;
      ok = exporter.Export(page.GetDocument(), page.GetPage(), path, &options) && ok;
      seconds[i] += vrimbench::ThreadCpuSeconds() - start;
    }
  }
  if (!ok)
    state.SkipWithError("the export failed");
  for (double& s : seconds)
    s /= static_cast<double>(state.iterations());
  vrimbench::ReportGrowth(state, sizes, seconds);
}
BENCHMARK(BM_ExportPdfGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
