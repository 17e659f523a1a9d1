// Speed of template page generation: a 10,000-row CSV file feeds three bound texts; every page
// of the run holds 50 copies of the template (5 columns by 10 rows), so 200 pages take every
// row once. The "rows" counter is the rate of CSV rows filled per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "online/CDV_VrimTemplateInstall.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"
#include "text/CDV_VrimObjectGroupText.h"

namespace {

// Must be a whole multiple of kCopiesPerPage: the page count comes from integer division, so a
// remainder would leave rows unfilled while the "rows" counter still claimed them.
constexpr int kRows = 10000;
constexpr int kCopiesPerPage = 50;

// Returns the path of the new file, or an empty string when it cannot be created or fully written.
// Row 3, for example, reads "Name 3,Street 21,10003". The file stays on disk until the caller
// unlinks it.
std::string WriteCsv()
{
    char name[] = "/tmp/vrimbench-XXXXXX";
    // mkstemp replaces the X's in place, so the buffer has to be a writable array and holds the
    // real path afterwards.
    const int fd = mkstemp(name);
    if (fd < 0)
        return {};
    std::string text;
    for (int i = 0; i < kRows; ++i)
        text += "Name " + std::to_string(i) + ",Street " + std::to_string(i * 7) + "," + std::to_string(10000 + i) + "\n";
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok ? std::string(name) : std::string();
}

CDV_VrimObjectGroupText* NewText(CDV_VrimFont& font, const char* characters, CDV_VrimTemplateDataSource* source,
                                 double y)
{
    auto* text = new CDV_VrimObjectGroupText;
    for (const char* c = characters; *c; ++c) {
        auto* glyph = new CDV_VrimObjectGlyph;
        CDV_VrimGlyphParams params;
        // One byte becomes one character code, so the text must be plain ASCII; a UTF-8 sequence
        // would be split into several glyphs.
        params.m_nCharacter = static_cast<uint16_t>(*c);
        params.m_pFont = &font;
        params.m_dSize = 0.2;
        glyph->SetGlyph(params);
        text->TypeGlyph(glyph, nullptr);
        text->ApplyRequestedSize(glyph);
    }
    text->SetDataSource(source);
    text->SetDataSourceUse(1);
    text->SetPosition(0, y);
    return text;
}

void BM_GenerateFromCsv(benchmark::State& state)
{
    // The glyph parameters point at this object, so it is declared ahead of the document and
    // outlives it.
    CDV_VrimFont font;
    if (!font.LoadFromFile(CDV_Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))) {
        state.SkipWithError("DejaVu Sans is not installed");
        return;
    }
    const std::string csvPath = WriteCsv();
    InstallTemplateDataSources();
    GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int flags, int attributes) {
        return source ? source->Clone(flags, attributes) : nullptr;
    };
    auto document = std::make_unique<CDV_VrimDocument>(nullptr);
    auto* templatePage = new CDV_VrimPage(document.get());
    document->AddPage(templatePage);
    CDV_VrimTemplateDataSourceList* list = VrimTemplateSourcesOf(document.get());
    auto* file = new CDV_VrimTemplateDataSourceFileCsv;
    file->Load(CDV_Path(csvPath), CDV_VrimCsvSeparator(), false);
    // The three numbers match the three fields WriteCsv puts in a row; all three sources share the
    // one loaded file, and the texts sit at y 0.3, 0.6 and 0.9.
    for (int column = 1; column <= 3; ++column) {
        auto* source = new CDV_VrimTemplateDataSourceCsv;
        source->SetName(("column" + std::to_string(column)).c_str());
        source->SetFile(file);
        source->SetAutoIncrement(true);
        source->m_nStartColumnNumber = static_cast<uint64_t>(column);
        list->Add(source, false);
        templatePage->GetRoot()->AddChild(NewText(font, "Template value", source, 0.3 * column));
    }
    CDV_VrimTemplateDataSourceSettings& settings = document->m_templateSettings;
    // Columns times rows must equal kCopiesPerPage (5 x 10 = 50), or the 200 pages would no longer
    // match the 10,000 rows.
    settings.SetColumns(5);
    settings.SetRows(10);
    settings.SetPageCount(kRows / kCopiesPerPage);
    CDV_VrimTemplateDataSourceUtils utils;
    for (auto _ : state) {
        for (int64_t page = 0; page < settings.m_nPageCount; ++page) {
            document->SetCurrentPageIndex(0);
            // The built page is freed at the end of each pass, so its destruction is timed too and
            // the pages do not pile up in memory.
            std::unique_ptr<CDV_VrimPage> built(utils.BuildPreviewPage(document.get(), page));
            benchmark::DoNotOptimize(built.get());
        }
    }
    // The library multiplies the value by the iterations and divides by the time: a pass of 2 s
    // would show 5,000 rows per second.
    state.counters["rows"] = benchmark::Counter(static_cast<double>(kRows),
                                                benchmark::Counter::kIsIterationInvariantRate);
    document.reset();
    unlink(csvPath.c_str());
}
// A single iteration already walks all the pages; the fixed count stops the library from repeating
// it to fill its minimum time.
BENCHMARK(BM_GenerateFromCsv)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
