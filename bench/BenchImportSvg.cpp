// SVG import of a seeded drawing of N paths: half star polygons (3 to 12 points), half closed
// loops of 3 to 8 cubics, radius 4 to 15 mm, filled with a 0.25 stroke; 10 of every 100 in a
// transformed group and 2 % with a transform of their own; the page 20·sqrt(N) mm a side. The
// file is imported and every object's bounds are read. The second argument puts an id on every
// element (as drawing programs write them).
//
// Goals: the 100,000-path file (about 28 MB) in at most 4.6 s and 480 MB (aim: 1 s), and ten
// times the paths no more than about ten times the time. With ids on every element the
// 100,000-path file takes at most 250 MB, and at most 10 % more time than without.
//
// Pattern fills: a page of 2000 by 2000 units filled with a pattern of 8 by 8 units whose tile
// holds six shapes (62,500 tiles, 394,000 objects when laid out as objects). With the program's
// pattern objects (second argument 1) the pattern becomes one pattern fill: goal under 2 s.
// Without them (0) the tiles are objects, at most kMaxPatternTiles of them.
#include <benchmark/benchmark.h>

#include "BenchImportLoop.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

void BM_ImportSvgFile(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const bool ids = state.range(1) != 0;
    ImportScratchFileEachIteration<CDV_VrimObjectImporterSvg>(
        state, "paths" + std::to_string(n) + (ids ? "ids" : "") + ".svg", SeededSvgDrawing(n, ids));
}
BENCHMARK(BM_ImportSvgFile)
    ->ArgNames({"paths", "ids"})
    ->ArgsProduct({{10000, 100000}, {0, 1}})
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

}  // namespace
