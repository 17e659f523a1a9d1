// Speed of project files (the current format): writing and reading designs of N objects, and
// the compact point text of large path lists.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_Point.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "projectfile/CDV_VrimJurnV4.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/CDV_VrimThumbnailFrame.h"
#include "support/BenchSupport.h"

using vrimbench::ScratchFolder;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A document of one page holding `objects` shapes (rounded tags with a circular hole, about 30
// points each) laid out on the mat, plus, when `tracePoints` is positive, one traced outline
// of that many points (lines and cubics).
void FillDocument(CDV_VrimDocument& document, int objects, int tracePoints)
{
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  for (int i = 0; i < objects; i++)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    const double x = 96.0 * (i % 40) * 1.2 + 0.123 * i;
    const double y = 96.0 * (i / 40 % 20) * 1.2 + 0.0371 * i;
    shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + 90.5, y + 60.25}, 12.0, 12.0);
    shape->GetOwnPathList().AddCircle(CDV_Box2d{x + 10.0, y + 25.0, x + 20.0, y + 35.0});
    shape->RecomputeBoundsFromPaths();
    page->GetRoot()->AddChild(shape);
  }
  if (tracePoints > 0)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    const int segments = tracePoints / 2;
    list.MoveTo(0, 1500.0, 600.0);
    for (int i = 1; i <= segments; i++)
    {
      const double a = 2.0 * kPi * i / segments;
      const double r = 900.0 + 55.5 * std::sin(37.0 * a);
      const double px = 1500.0 + r * std::sin(a);
      const double py = 1500.0 - r * std::cos(a);
      if (i % 3)
        list.LineTo(px, py);
      else
        list.CurveTo(px - 1.25, py - 0.75, px - 0.5, py - 1.5, px, py);
    }
    list.EndSubpath(1);
    shape->RecomputeBoundsFromPaths();
    page->GetRoot()->AddChild(shape);
  }
}

int64_t FileSize(const std::string& path)
{
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<int64_t>(size);
}

// ---------------------------------------------------------------------------------------------
// Writing and reading a design of N objects (no fixed figure is set; bytes per second are the
// file's bytes). Goal for the point text: it is scanned once, character by character, with no
// per-point allocation; the point records are made in blocks of up to 512, so the
// "allocs/iter" counter of the read stays near the objects and subpaths (a few per object)
// rather than the points.
void BM_ProjectWrite(benchmark::State& state)
{
  const int objects = static_cast<int>(state.range(0));
  const int tracePoints = static_cast<int>(state.range(1));
  CDV_VrimDocument document(nullptr);
  FillDocument(document, objects, tracePoints);
  const std::string file = ScratchFolder() + "/write-" + std::to_string(objects) + ".jurn6";
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_VrimJurnV6 jurn;
    if (!jurn.Write(CDV_Path(file), &document, kVrimJurnWriteNoPreview))
      state.SkipWithError("write failed");
  }
  probe.Report(state);
  state.counters["file_kB"] = static_cast<double>(FileSize(file)) / 1024.0;
  state.SetBytesProcessed(state.iterations() * FileSize(file));
  state.SetItemsProcessed(state.iterations() * (objects + (tracePoints > 0 ? 1 : 0)));
}
BENCHMARK(BM_ProjectWrite)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({0, 100000})
    ->Unit(benchmark::kMillisecond);

// With `newDocument` the document is taken as made for the read, as when a project is opened:
// the file is parsed as it is read. Otherwise (a read into an open document) it is parsed whole
// before the document changes.
void ReadProject(benchmark::State& state, bool newDocument)
{
  const int objects = static_cast<int>(state.range(0));
  const int tracePoints = static_cast<int>(state.range(1));
  const std::string file =
      ScratchFolder() + "/read-" + std::to_string(objects) + "-" + std::to_string(tracePoints) + ".jurn6";
  int64_t points = 0;
  {
    CDV_VrimDocument document(nullptr);
    FillDocument(document, objects, tracePoints);
    CDV_VrimJurnV6 jurn;
    if (!jurn.Write(CDV_Path(file), &document, kVrimJurnWriteNoPreview))
    {
      state.SkipWithError("write failed");
      return;
    }
    for (CDV_VrimObject* o : document.GetCurrentPage()->GetRoot()->m_vecChildren)
      points += o->GetOwnPathList().GetTotalPointCount();
  }
  vrimbench::SettleFreedMemory();
  int64_t documentBytes = 0;
  vrimbench::AllocationProbe probe;
  double closing = 0.0;
  for (auto _ : state)
  {
    const int64_t liveBefore = vrimbench::LiveBytes();
    auto document = std::make_unique<CDV_VrimDocument>(nullptr);
    CDV_VrimJurnV6 jurn;
    jurn.SetReadsIntoNewDocument(newDocument);
    if (!jurn.Read(CDV_Path(file), document.get(), 0) || document->GetPageCount() != 1)
      state.SkipWithError("read failed");
    // Closing the document is timed apart (reported as "close_ms"), with the allocator's merging
    // of the blocks it freed.
    state.PauseTiming();
    documentBytes = vrimbench::LiveBytes() - liveBefore;
    const auto start = std::chrono::steady_clock::now();
    document.reset();
    vrimbench::SettleFreedMemory();
    closing += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  probe.Report(state);
  state.counters["close_ms"] = benchmark::Counter(closing, benchmark::Counter::kAvgIterations);
  state.counters["document_kB"] = static_cast<double>(documentBytes) / 1024.0;
  state.counters["points"] = static_cast<double>(points);
  state.counters["file_kB"] = static_cast<double>(FileSize(file)) / 1024.0;
  state.SetBytesProcessed(state.iterations() * FileSize(file));
  state.SetItemsProcessed(state.iterations() * (objects + (tracePoints > 0 ? 1 : 0)));
}
void BM_ProjectRead(benchmark::State& state)
{
  ReadProject(state, true);
}
BENCHMARK(BM_ProjectRead)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({0, 100000})
    ->Unit(benchmark::kMillisecond);

void BM_ProjectReadIntoOpenDocument(benchmark::State& state)
{
  ReadProject(state, false);
}
BENCHMARK(BM_ProjectReadIntoOpenDocument)->Args({1000, 0})->Args({10000, 0})->Unit(benchmark::kMillisecond);

// Pages the thread has touched for the first time so far (each a fault the kernel serves).
long MinorFaults()
{
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// The processor time of libxml2's own parse of the file, in blocks of 64 KB as the reader feeds
// it and with its options, calling nothing back and building nothing: what any read through the
// parser costs before a single object is made.
double BareParseSeconds(const std::string& file)
{
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  xmlSAXHandler handler;
  std::memset(&handler, 0, sizeof handler);
  handler.initialized = XML_SAX2_MAGIC;
  const double start = vrimbench::ThreadCpuSeconds();
  xmlParserCtxtPtr context = xmlCreatePushParserCtxt(&handler, nullptr, nullptr, 0, nullptr);
  if (!context)
    return 0.0;
  xmlCtxtUseOptions(context,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE | XML_PARSE_NOBLANKS);
  constexpr size_t kBlock = 64 * 1024;
  bool wellFormed = true;
  for (size_t at = 0; wellFormed && at < bytes.size(); at += kBlock)
  {
    const size_t length = std::min(kBlock, bytes.size() - at);
    wellFormed = xmlParseChunk(context, bytes.data() + at, static_cast<int>(length), 0) == 0;
  }
  wellFormed = wellFormed && xmlParseChunk(context, nullptr, 0, 1) == 0 && context->wellFormed;
  xmlFreeParserCtxt(context);
  const double spent = vrimbench::ThreadCpuSeconds() - start;
  return wellFormed ? spent : 0.0;
}

// Reading against writing, in processor time, at 10,000 and 100,000 objects: each iteration
// writes the design, opens it as a project (a document made for the read) and reads it into an
// open document. Goal: each read costs at most 1.2 times the write ("open_ratio" and
// "into_ratio"; "write_ms", "open_ms" and "into_ms" are the costs of one iteration).
// "parse_ratio" is libxml2's bare parse of the same file against the write (BareParseSeconds):
// of the 1.2, what is left for making the objects is 1.2 less that. "open_faults" and
// "into_faults" count the pages each read touched first: with a single iteration (100,000
// objects) the open is the process's first read and pays for every page of its document.
void BM_ProjectReadWriteRatio(benchmark::State& state)
{
  const int objects = static_cast<int>(state.range(0));
  CDV_VrimDocument document(nullptr);
  FillDocument(document, objects, 0);
  const std::string file = ScratchFolder() + "/ratio-" + std::to_string(objects) + ".jurn6";
  double writing = 0.0, opening = 0.0, intoOpen = 0.0, parsing = 0.0;
  long openFaults = 0, intoFaults = 0;
  const auto readOnce = [&](bool newDocument) {
    auto target = std::make_unique<CDV_VrimDocument>(nullptr);
    CDV_VrimJurnV6 jurn;
    jurn.SetReadsIntoNewDocument(newDocument);
    const long faultsBefore = MinorFaults();
    const double start = vrimbench::ThreadCpuSeconds();
    const bool ok = jurn.Read(CDV_Path(file), target.get(), 0) && target->GetPageCount() == 1 &&
                    target->GetCurrentPage()->GetRoot()->GetChildCount() == objects;
    const double spent = vrimbench::ThreadCpuSeconds() - start;
    (newDocument ? openFaults : intoFaults) += MinorFaults() - faultsBefore;
    // Closing the document is not part of the read.
    state.PauseTiming();
    target.reset();
    vrimbench::SettleFreedMemory();
    state.ResumeTiming();
    if (!ok)
      state.SkipWithError("read failed");
    return spent;
  };
  for (auto _ : state)
  {
    CDV_VrimJurnV6 jurn;
    const double start = vrimbench::ThreadCpuSeconds();
    if (!jurn.Write(CDV_Path(file), &document, kVrimJurnWriteNoPreview))
      state.SkipWithError("write failed");
    writing += vrimbench::ThreadCpuSeconds() - start;
    opening += readOnce(true);
    intoOpen += readOnce(false);
    state.PauseTiming();
    parsing += BareParseSeconds(file);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["write_ms"] = 1000.0 * writing / n;
  state.counters["open_ms"] = 1000.0 * opening / n;
  state.counters["into_ms"] = 1000.0 * intoOpen / n;
  state.counters["open_ratio"] = writing > 0.0 ? opening / writing : 0.0;
  state.counters["into_ratio"] = writing > 0.0 ? intoOpen / writing : 0.0;
  state.counters["parse_ms"] = 1000.0 * parsing / n;
  state.counters["parse_ratio"] = writing > 0.0 ? parsing / writing : 0.0;
  state.counters["open_faults"] = static_cast<double>(openFaults) / n;
  state.counters["into_faults"] = static_cast<double>(intoFaults) / n;
  state.counters["file_kB"] = static_cast<double>(FileSize(file)) / 1024.0;
}
BENCHMARK(BM_ProjectReadWriteRatio)->Arg(10000)->Arg(100000)->MinTime(2.0)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Version 4: a project of 10,000 shapes of 20 points each, written and read (aim: 200 ms each).
void FillVersionFourDocument(CDV_VrimDocument& document, int objects)
{
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  for (int i = 0; i < objects; i++)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    const double cx = 2.0 * (i % 100) + 1.0, cy = 2.0 * (i / 100) + 1.0;
    list.MoveTo(0, cx + 0.75, cy);
    for (int k = 1; k < 20; k++)
      list.LineTo(cx + 0.75 * std::cos(2.0 * kPi * k / 20), cy + 0.75 * std::sin(2.0 * kPi * k / 20));
    list.EndSubpath(1);
    shape->RecomputeBoundsFromPaths();
    page->GetRoot()->AddChild(shape);
  }
}

void BM_ProjectV4Write(benchmark::State& state)
{
  const int objects = static_cast<int>(state.range(0));
  CDV_VrimDocument document(nullptr);
  FillVersionFourDocument(document, objects);
  const std::string file = ScratchFolder() + "/write-" + std::to_string(objects) + ".jurn4";
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    CDV_VrimJurnV4 jurn;
    if (!jurn.Write(CDV_Path(file), &document, kVrimJurnWriteNoPreview))
      state.SkipWithError("write failed");
  }
  probe.Report(state);
  state.counters["file_kB"] = static_cast<double>(FileSize(file)) / 1024.0;
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_ProjectV4Write)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ProjectV4Read(benchmark::State& state)
{
  const int objects = static_cast<int>(state.range(0));
  const std::string file = ScratchFolder() + "/read-" + std::to_string(objects) + ".jurn4";
  {
    CDV_VrimDocument document(nullptr);
    FillVersionFourDocument(document, objects);
    CDV_VrimJurnV4 jurn;
    if (!jurn.Write(CDV_Path(file), &document, kVrimJurnWriteNoPreview))
    {
      state.SkipWithError("write failed");
      return;
    }
  }
  int64_t documentBytes = 0;
  vrimbench::AllocationProbe probe;
  for (auto _ : state)
  {
    const int64_t liveBefore = vrimbench::LiveBytes();
    auto document = std::make_unique<CDV_VrimDocument>(nullptr);
    CDV_VrimJurnV4 jurn;
    if (!jurn.Read(CDV_Path(file), document.get(), 0) || document->GetPageCount() != 1)
      state.SkipWithError("read failed");
    state.PauseTiming();
    documentBytes = vrimbench::LiveBytes() - liveBefore;
    document.reset();
    vrimbench::SettleFreedMemory();
    state.ResumeTiming();
  }
  probe.Report(state);
  state.counters["document_kB"] = static_cast<double>(documentBytes) / 1024.0;
  state.counters["file_kB"] = static_cast<double>(FileSize(file)) / 1024.0;
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_ProjectV4Read)->Arg(10000)->Unit(benchmark::kMillisecond);

// Recovery copy of the current page, as the undo manager writes it every 16 actions: the page
// file of a 10,000-object page. Goal: below 100 ms.
void BM_RecoveryCopyPage(benchmark::State& state)
{
  const int objects = static_cast<int>(state.range(0));
  CDV_VrimDocument document(nullptr);
  FillDocument(document, objects, 0);
  const std::string file = ScratchFolder() + "/_sa_1_0";
  CDV_VrimAutoSave record;
  for (auto _ : state)
  {
    if (!record.WritePageFile(document.GetCurrentPage(), &document, CDV_Path(file)))
      state.SkipWithError("write failed");
  }
  state.counters["file_kB"] = static_cast<double>(FileSize(file)) / 1024.0;
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_RecoveryCopyPage)->Arg(10000)->Unit(benchmark::kMillisecond);

// The recovery copy as the recovery timer and the undo trigger write it: the whole document as a
// project file and its index, into the document's folder, for a one-page document of 10,000,
// 20,000 and 100,000 objects, with the program's project preview installed. Goal: no slower than
// the page file of the same page (BM_RecoveryCopyPage); below the 0.3 s a user feels as a stall
// every time the timer fires at 20,000 objects, below 1 s at 100,000.
void BM_RecoveryCopyDocument(benchmark::State& state)
{
  InstallVrimProjectPreview();
  const int objects = static_cast<int>(state.range(0));
  CDV_VrimDocument document(nullptr);
  FillDocument(document, objects, 0);
  CDV_UndoManager_Vrim manager(&document, 0);
  CDV_VrimAutoSave record;
  record.Init(&manager);
  for (auto _ : state)
  {
    if (!record.WriteAutoSaveIndex(&document, kDV_AutoSaveAllPages))
      state.SkipWithError("write failed");
  }
  CDV_Path copy;
  copy.SetChildPath(kDV_AutoSaveDocumentName, manager.GetDocumentFolder());
  state.counters["file_kB"] = static_cast<double>(FileSize(copy.GetPathString())) / 1024.0;
  state.SetItemsProcessed(state.iterations() * objects);
  record.DeleteCopy();
}
BENCHMARK(BM_RecoveryCopyDocument)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
