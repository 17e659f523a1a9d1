// SVG import of a seeded drawing of N paths: half star polygons (3 to 12 points), half closed
// loops of 3 to 8 cubics, radius 4 to 15 mm, filled with a 0.25 stroke; 10 of every 100 in a
// transformed group and 2 % with a transform of their own; the page 20·sqrt(N) mm a side. The
// file is imported and every object's bounds are read. The second argument puts an id on every
// element (as drawing programs write them).
//
// Goals: the 100,000-path file (about 36 MB) in at most 4.6 s and 480 MB (aim: 1 s), and ten
// times the paths no more than about ten times the time. With ids on every element the
// 100,000-path file takes at most 250 MB, and at most 10 % more time than without. Side by side
// with Inkscape (the rows without ids, when /usr/bin/inkscape is installed): "inkscape_ms" is
// the processor time Inkscape takes to open the same file and measure it (--query-width) less
// its start on a drawing of one line, "ours_ms" the processor time of one import, each the best
// of two runs, and "vs_inkscape" theirs over ours; goal at least 10 at 100,000 paths.
//
// Pattern fills: a page of 2000 by 2000 units filled with a pattern of 8 by 8 units whose tile
// holds six shapes (62,500 tiles, 394,000 objects when laid out as objects). With the program's
// pattern objects (second argument 1) the pattern becomes one pattern fill: goal under 2 s.
// Without them (0) the tiles stand in, the copies of each content shape one object (at most
// kMaxPatternTiles tiles: this page has more, and stays unfilled).
//
// Minified paths: a seeded drawing of 10,000 shapes (circles and ellipses of arcs, rounded
// rectangles, stars, cubic loops, quadratic waves, rings), written once plainly and once as SVG
// optimisers write it (relative commands, numbers run together, arc flags without separators).
// Goal: the minified file within 10 % of the plain one's time (the counter "vs_plain" is the ratio
// of the minified run to the plain run before it; read it from the minified row).
//
// Drawing: a letter page of 1 mm tiles turned by 30 degrees, imported once and drawn as the
// mat draws it (96 pixels an inch, the tiles rendered anew each time). Goal: under 100 ms.
//
// Long text: a text of N glyphs in lines of 20 spans of 10 characters (every line a span with a
// place of its own, a chunk centred on its anchor; the spans between in two fills and weights),
// laid out by the program's text objects. Goal: ten times the glyphs no more than about eleven
// times the time.
//
// Many patterned shapes: 100 shapes (rectangles and ellipses) on a 400 by 400 mm page, each
// filled with one of four patterns of 1 mm tiles (user space; turned through a second pattern
// that refers to the first; in the box's units with its content in them; a viewBox), some shapes
// turned themselves: every shape one pattern fill. Goal: under 1 s (about 40,000 tiles each,
// 4 million as objects).
#include <benchmark/benchmark.h>

#include "BenchImportLoop.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "ui/CDV_DrawContext.h"
#include "support/RunCommand.h"
#include "support/SvgShapeFiles.h"
#include "text/CDV_VrimTextObjectRegistration.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr const char* kInkscape = "/usr/bin/inkscape";

// The processor seconds (user and system) of one run of the command, its output thrown away;
// negative when it cannot be run or fails.
double ProcessorSecondsOfCommand(std::vector<std::string> args)
{
  const auto used = [] {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
  };
  const double before = used();
  if (vrimtest::RunCommand(std::move(args)) != 0)
    return -1.0;
  return used() - before;
}

// What Inkscape takes to open the file (asked for the drawing's width, so that it reads the whole
// drawing and measures it), less what it takes for a drawing of one line: its own start. The
// best of two runs each; negative when Inkscape is missing or fails.
double InkscapeOpenSeconds(const std::string& file)
{
  if (access(kInkscape, X_OK) != 0)
    return -1.0;
  const std::string empty = vrimbench::ScratchFolder() + "/one_line.svg";
  std::ofstream(empty, std::ios::binary)
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><path d=\"M0 0L5 5\"/></svg>\n";
  const auto best = [](const std::string& svg) {
    double out = -1.0;
    for (int i = 0; i < 2; ++i)
    {
      const double s = ProcessorSecondsOfCommand({kInkscape, "--query-width", svg});
      if (s >= 0 && (out < 0 || s < out))
        out = s;
    }
    return out;
  };
  const double start = best(empty), whole = best(file);
  return start >= 0 && whole >= 0 ? std::max(0.0, whole - start) : -1.0;
}

// The processor seconds of the best of two imports of the file, as the loop imports it.
double ImportProcessorSeconds(const std::string& file)
{
  double out = -1.0;
  for (int i = 0; i < 2; ++i)
  {
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    {
      CDV_VrimObjectImporterSvg importer;
      std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(file), 0));
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
      benchmark::DoNotOptimize(result.get());
    }
    const double s = static_cast<double>(b.tv_sec - a.tv_sec) + 1e-9 * static_cast<double>(b.tv_nsec - a.tv_nsec);
    if (out < 0 || s < out)
      out = s;
  }
  return out;
}

void BM_ImportSvgFile(benchmark::State& state)
{
  const int n = static_cast<int>(state.range(0));
  const bool ids = state.range(1) != 0;
  const std::string name = "paths" + std::to_string(n) + (ids ? "ids" : "") + ".svg";
  ImportScratchFileEachIteration<CDV_VrimObjectImporterSvg>(state, name, SeededSvgDrawing(n, ids));
  // Side by side with Inkscape on the same file (the rows without ids): its time to open the
  // file and ours to import it, both in processor seconds, and their ratio.
  if (ids)
    return;
  const std::string file = vrimbench::ScratchFolder() + "/" + name;
  const double theirs = InkscapeOpenSeconds(file);
  if (theirs < 0)
    return;
  const double ours = ImportProcessorSeconds(file);
  state.counters["inkscape_ms"] = 1000.0 * theirs;
  state.counters["ours_ms"] = 1000.0 * ours;
  state.counters["vs_inkscape"] = ours > 0 ? theirs / ours : 0.0;
}
BENCHMARK(BM_ImportSvgFile)
    ->ArgNames({"paths", "ids"})
    ->ArgsProduct({{10000, 20000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

double g_plainShapesSeconds = 0.0;  // the last plain run's time per import

void BM_ImportSvgMinifiedShapes(benchmark::State& state)
{
  const bool minified = state.range(1) != 0;
  const int n = static_cast<int>(state.range(0));
  const std::string path =
      vrimbench::ScratchFolder() + "/shapes" + std::to_string(n) + (minified ? "min" : "") + ".svg";
  {
    std::ofstream out(path, std::ios::binary);
    out << vrimtest::SeededSvgShapes(n, minified);
  }
  vrimbench::AllocationProbe probe;
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state)
  {
    CDV_VrimObjectImporterSvg importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(path), 0));
    benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() /
                         static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  probe.Report(state);
  if (!minified)
    g_plainShapesSeconds = seconds;
  else if (g_plainShapesSeconds > 0)
    state.counters["vs_plain"] = seconds / g_plainShapesSeconds;
}
BENCHMARK(BM_ImportSvgMinifiedShapes)
    ->ArgNames({"shapes", "minified"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

std::string MakePatternSvg()
{
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"2000\">\n"
         "<defs><pattern id=\"bricks\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">"
         "<rect width=\"3.5\" height=\"1.5\" fill=\"#a33\"/><rect x=\"4\" width=\"3.5\" height=\"1.5\" fill=\"#a33\"/>"
         "<rect x=\"2\" y=\"2\" width=\"3.5\" height=\"1.5\" fill=\"#933\"/>"
         "<circle cx=\"2\" cy=\"6\" r=\"1\" fill=\"#555\"/><circle cx=\"6\" cy=\"6\" r=\"1\" fill=\"#555\"/>"
         "<path d=\"M0 4 L8 4 L8 4.5 L0 4.5 Z\" fill=\"#777\"/></pattern></defs>\n"
         "<rect width=\"2000\" height=\"2000\" fill=\"url(#bricks)\"/>\n</svg>\n";
}

void BM_ImportSvgPattern(benchmark::State& state)
{
  const bool patternObjects = state.range(0) != 0;
  const CDV_VrimObjectHooks saved = GetObjectHooks();
  if (patternObjects)
    InstallPatternObjectHooks();
  ImportScratchFileEachIteration<CDV_VrimObjectImporterSvg>(
      state, std::string("pattern") + (patternObjects ? "fill" : "tiles") + ".svg", MakePatternSvg());
  GetObjectHooks() = saved;
}
BENCHMARK(BM_ImportSvgPattern)->ArgNames({"pattern_objects"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

std::string MakeManyPatternsSvg(int shapes)
{
  std::string text =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"400mm\" "
      "height=\"400mm\" viewBox=\"0 0 400 400\">\n<defs>"
      "<pattern id=\"dots\" patternUnits=\"userSpaceOnUse\" width=\"1\" height=\"1\"><circle cx=\"0.5\" "
      "cy=\"0.5\" r=\"0.3\" fill=\"#33c\"/><rect width=\"0.2\" height=\"1\" fill=\"#c33\"/></pattern>"
      "<pattern id=\"turned\" xlink:href=\"#dots\" patternTransform=\"rotate(30) scale(1.2)\"/>"
      "<pattern id=\"box\" width=\"0.025\" height=\"0.025\" patternContentUnits=\"objectBoundingBox\">"
      "<rect width=\"0.0125\" height=\"0.0125\" fill=\"#3c3\"/></pattern>"
      "<pattern id=\"fitted\" patternUnits=\"userSpaceOnUse\" width=\"1\" height=\"1\" viewBox=\"0 0 10 10\">"
      "<path d=\"M0 0 L10 5 L0 10 Z\" fill=\"#cc3\"/></pattern></defs>\n";
  const char* const paints[] = {"dots", "turned", "box", "fitted"};
  const int side = static_cast<int>(std::ceil(std::sqrt(double(shapes))));
  for (int i = 0; i < shapes; ++i)
  {
    const double x = 40.0 * (i % side), y = 40.0 * (i / side);
    char element[320];
    if (i % 2 == 0)
      std::snprintf(element, sizeof element,
                    "<rect x=\"%g\" y=\"%g\" width=\"36\" height=\"36\" fill=\"url(#%s)\"%s/>\n", x, y, paints[i % 4],
                    i % 10 == 0 ? " transform=\"rotate(5)\"" : "");
    else
      std::snprintf(element, sizeof element, "<ellipse cx=\"%g\" cy=\"%g\" rx=\"18\" ry=\"14\" fill=\"url(#%s)\"/>\n",
                    x + 18, y + 18, paints[i % 4]);
    text += element;
  }
  return text + "</svg>\n";
}

void BM_ImportSvgManyPatterns(benchmark::State& state)
{
  const int shapes = static_cast<int>(state.range(0));
  const CDV_VrimObjectHooks saved = GetObjectHooks();
  InstallPatternObjectHooks();
  ImportScratchFileEachIteration<CDV_VrimObjectImporterSvg>(state, "patterns" + std::to_string(shapes) + ".svg",
                                                            MakeManyPatternsSvg(shapes));
  GetObjectHooks() = saved;
}
void BM_DrawTurnedPagePattern(benchmark::State& state)
{
  const CDV_VrimObjectHooks saved = GetObjectHooks();
  InstallPatternObjectHooks();
  const std::string text =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8.5in\" height=\"11in\" viewBox=\"0 0 215.9 279.4\">"
      "<defs><pattern id=\"mm\" patternUnits=\"userSpaceOnUse\" width=\"1\" height=\"1\" "
      "patternTransform=\"rotate(30)\"><rect width=\"0.5\" height=\"0.5\" fill=\"#c33\"/></pattern></defs>"
      "<rect width=\"215.9\" height=\"279.4\" fill=\"url(#mm)\"/></svg>";
  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> page(
      importer.ImportFromMemory(text.data(), text.size(), kDV_SvgImportKeepPosition | kDV_SvgImportAt96));
  CDV_DrawContext ctx;
  if (!page || page->GetChildCount() != 1 || !ctx.Create(816, 1056, 1))
  {
    state.SkipWithError("the page did not import");
    GetObjectHooks() = saved;
    return;
  }
  CDV_VrimObject* shape = page->GetChild(0);
  int64_t round = 0;
  for (auto _ : state)
  {
    ctx.Clear();
    // A new opacity each time: the tiles are rendered anew.
    shape->SetFillAlpha(++round % 2 ? 1.0 : 0.999);
    shape->Draw(&ctx, kVrimDrawFill | kVrimDrawChildren, nullptr, nullptr);
    ctx.Flush();
  }
  GetObjectHooks() = saved;
}
BENCHMARK(BM_DrawTurnedPagePattern)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ImportSvgManyPatterns)->ArgNames({"shapes"})->Arg(100)->Unit(benchmark::kMillisecond);

std::string LongTextSvg(int glyphs)
{
  const int spans = glyphs / 10, lines = (spans + 19) / 20;
  std::string body;
  body.reserve(static_cast<size_t>(glyphs) * 6);
  body += "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"" +
          std::to_string(lines * 20 + 40) +
          "\"><text x=\"1000\" y=\"30\" font-family=\"DejaVu Sans\" font-size=\"16\" text-anchor=\"middle\">";
  for (int i = 0; i < spans; ++i)
  {
    if (i % 20 == 0)
      body += "<tspan x=\"1000\" y=\"" + std::to_string(30 + i / 20 * 20) + "\">";
    body += i % 2 ? "<tspan fill=\"#c33\" font-weight=\"bold\">Cut a line</tspan>" : "<tspan>Weed it up</tspan>";
    if (i % 20 == 19 || i == spans - 1)
      body += "</tspan>\n";
  }
  return body + "</text></svg>\n";
}

void BM_ImportSvgLongText(benchmark::State& state)
{
  const int glyphs = static_cast<int>(state.range(0));
  SetSvgTextRunMeasurer(NewVrimTextRunMeasured);
  ImportScratchFileEachIteration<CDV_VrimObjectImporterSvg>(state, "text" + std::to_string(glyphs) + ".svg",
                                                            LongTextSvg(glyphs));
  SetSvgTextRunMaker(nullptr);
  state.counters["glyphs"] = glyphs;
}
BENCHMARK(BM_ImportSvgLongText)->ArgNames({"glyphs"})->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The growth of the long text's import from 10,000 to 100,000 glyphs: both files are imported in
// each iteration, and the counter `growth` is the larger one's processor time over the smaller
// one's. Goal: at most 11.
void BM_ImportSvgLongTextGrowth(benchmark::State& state)
{
  const int sizes[2] = {10000, 100000};
  std::string paths[2];
  for (int k = 0; k < 2; ++k)
  {
    paths[k] = vrimbench::ScratchFolder() + "/text" + std::to_string(sizes[k]) + ".svg";
    std::ofstream out(paths[k], std::ios::binary);
    out << LongTextSvg(sizes[k]);
  }
  SetSvgTextRunMeasurer(NewVrimTextRunMeasured);
  double seconds[2] = {0.0, 0.0};
  for (auto _ : state)
    for (int k = 0; k < 2; ++k)
    {
      const std::clock_t start = std::clock();
      CDV_VrimObjectImporterSvg importer;
      std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(paths[k]), 0));
      benchmark::DoNotOptimize(result ? SumBounds(result.get()) : 0.0);
      seconds[k] += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
  SetSvgTextRunMaker(nullptr);
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_10000"] = seconds[0] / n * 1e3;
  state.counters["ms_100000"] = seconds[1] / n * 1e3;
  state.counters["growth"] = seconds[0] > 0.0 ? seconds[1] / seconds[0] : 0.0;
}
BENCHMARK(BM_ImportSvgLongTextGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
