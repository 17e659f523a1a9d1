// Speed of the text library: listing the system's fonts (reported per 100 fonts), and the glyph
// and typing cases below.
#include <benchmark/benchmark.h>

#include <vector>

#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"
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
    // Seconds per iteration scaled to 100 fonts (the inverted rate of fonts / 100).
    state.counters["per100"] = benchmark::Counter(static_cast<double>(fonts) / 100.0,
                                                  benchmark::Counter::kIsIterationInvariantRate |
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

// Builds 10,000 DejaVu Sans glyphs (the printable ASCII letters in turn) from one font record, as
// an import or a long paste does; goal 0.5 s for the lot.
void BM_Build10000Glyphs(benchmark::State& state)
{
    CDV_VrimFont font;
    if (!font.SetSystemFontByName("DejaVuSans")) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    for (auto _ : state) {
        int64_t built = 0;
        for (int i = 0; i < 10000; ++i) {
            CDV_VrimObjectGlyph glyph;
            CDV_VrimGlyphParams params;
            params.m_nCharacter = static_cast<uint16_t>(33 + i % 94);
            params.m_pFont = &font;
            built += glyph.SetGlyph(params) ? 1 : 0;
        }
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_Build10000Glyphs)->Unit(benchmark::kMillisecond);

// Types one character into the middle of a 2,000-character text of 40 lines (the glyph built
// beforehand, as the text tool has it ready); goal 5 ms. The character is taken out again
// outside the timing.
void BM_TypeIntoLongText(benchmark::State& state)
{
    CDV_VrimFont font;
    if (!font.SetSystemFontByName("DejaVuSans")) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    auto glyphOf = [&font](uint16_t character) {
        auto* glyph = new CDV_VrimObjectGlyph();
        CDV_VrimGlyphParams params;
        params.m_nCharacter = character;
        params.m_pFont = &font;
        params.m_dSize = 0.25;
        glyph->SetGlyph(params);
        return glyph;
    };
    CDV_VrimObjectGroupText text;
    for (int line = 0; line < 40; ++line)
        for (int i = 0; i < 50; ++i) {
            CDV_VrimObjectGlyph* glyph = glyphOf(i == 49 ? 10 : static_cast<uint16_t>(i % 7 == 6 ? 32 : 97 + i % 26));
            text.TypeGlyph(glyph, nullptr);
            text.ApplyRequestedSize(glyph);
        }
    for (auto _ : state) {
        state.PauseTiming();
        CDV_VrimObjectGlyph* glyph = glyphOf('x');
        text.SetCursor(1000);
        state.ResumeTiming();
        text.TypeGlyph(glyph, nullptr);
        text.ApplyRequestedSize(glyph);
        state.PauseTiming();
        text.DeleteText(kVrimDeleteBackward, nullptr);
        state.ResumeTiming();
    }
    state.counters["glyphs"] = static_cast<double>(text.GetChildCount());
}
BENCHMARK(BM_TypeIntoLongText)->Unit(benchmark::kMillisecond);

}  // namespace
