// Speed of the text library: listing the system's fonts (reported per 100 fonts), and the glyph
// and typing cases below.
#include <benchmark/benchmark.h>

#include <vector>

#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimPlatformFont.h"

namespace {

// ---- Fonts ----

// Lists the installed fonts afresh (fontconfig's list read again) and makes a font record of
// each; the "per100" counter is the time for 100 fonts.
void BM_EnumerateSystemFonts(benchmark::State& state)
{
    int64_t fonts = 0;
    for (auto _ : state) {
        ReloadSystemFonts();
        CDV_VrimFontList list;
        list.LoadSystemFonts(false);
        list.SortAndRemoveDuplicates();
        fonts = list.GetCount(kVrimFontListAll);
        benchmark::DoNotOptimize(fonts);
    }
    state.counters["fonts"] = static_cast<double>(fonts);
    // Seconds per iteration scaled to 100 fonts.
    state.counters["per100"] = benchmark::Counter(fonts > 0 ? 100.0 / static_cast<double>(fonts) : 0.0,
                                                  benchmark::Counter::kAvgIterationsRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnumerateSystemFonts)->Unit(benchmark::kMillisecond);

// Resolving a system font by PostScript name once the list is known.
void BM_ResolveSystemFont(benchmark::State& state)
{
    for (auto _ : state) {
        CDV_VrimFont font;
        benchmark::DoNotOptimize(font.SetSystemFontByName("DejaVuSans"));
    }
}
BENCHMARK(BM_ResolveSystemFont)->Unit(benchmark::kMicrosecond);

// ---- Glyphs and typing ----
// (building 10,000 glyphs; typing into a 2,000-character, 40-line text)

}  // namespace
