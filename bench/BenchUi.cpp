// Speed of the drawing context (plain cairo, no window layer): re-creating a context on every
// layout pass, and the pixel exchange with bitmaps and thumbnails; and the property panel's
// refresh of its sections for a large selection, and the layer list's rebuild and paint.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/CDV_Path.h"
#include "support/BenchSupport.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "ui/CDV_ControlScrollView.h"
#include "workspace/sections/CDV_VrimControlLayers.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

using vrimbench::AllocationProbe;

using vrimbench::ScratchFolder;

namespace {

// A 32-bit context of the size with something drawn on it.
void MakePicture(CDV_DrawContext& dc, int64_t width, int64_t height)
{
    dc.Create(width, height, 1);
    dc.FillRect(DV_REALRECT{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)}, 0xFFFFFFu);
    dc.SetColor(0x3060C0u);
    dc.SetLineWidth(3.0);
    for (int i = 0; i < 40; i++) {
        dc.MoveTo(0.0, i * height / 40.0);
        dc.LineTo(static_cast<double>(width), (40 - i) * height / 40.0);
    }
    dc.Flush();
}

// ---------------------------------------------------------------------------------------------
// Goal: re-creating a context at an unchanged size is free, so owners call Create on every
// layout pass. Compare "same size" (a layout pass) with "new size" (a real resize) at the size
// of a large canvas view.
void BM_DrawContextCreateSameSize(benchmark::State& state)
{
    CDV_DrawContext dc;
    dc.Create(1920, 1080, 1);
    AllocationProbe probe;
    for (auto _ : state)
        benchmark::DoNotOptimize(dc.Create(1920, 1080, 1));
    probe.Report(state);
}
BENCHMARK(BM_DrawContextCreateSameSize);

void BM_DrawContextCreateNewSize(benchmark::State& state)
{
    CDV_DrawContext dc;
    int64_t width = 1920;
    AllocationProbe probe;
    for (auto _ : state) {
        width = width == 1920 ? 1919 : 1920;
        benchmark::DoNotOptimize(dc.Create(width, 1080, 1));
    }
    probe.Report(state);
}
BENCHMARK(BM_DrawContextCreateNewSize);

// Goal: pixel copies work row by row on raw bytes with no per-pixel calls. A 2000 x 1500 surface
// (an A4 preview at about 180 dpi) into a new bitmap and a bitmap back into the surface; bytes
// per second count the 32-bit pixels copied.
void BM_DrawContextCreateImage(benchmark::State& state)
{
    CDV_DrawContext dc;
    MakePicture(dc, 2000, 1500);
    for (auto _ : state) {
        std::unique_ptr<CDV_Image> image(dc.CreateImage());
        benchmark::DoNotOptimize(image.get());
    }
    state.SetBytesProcessed(state.iterations() * 2000 * 1500 * 4);
}
BENCHMARK(BM_DrawContextCreateImage)->Unit(benchmark::kMillisecond);

void BM_DrawContextDrawImage(benchmark::State& state)
{
    const int bits = static_cast<int>(state.range(0));
    CDV_DrawContext source;
    MakePicture(source, 2000, 1500);
    std::unique_ptr<CDV_Image> image(source.CreateImage());
    CDV_Image picture;
    if (bits == 24) {
        // The same picture as a 24-bit bitmap (three bytes a pixel, no alpha).
        picture.Create(2000, 1500, 24, nullptr, false);
        const uint8_t* from = image->GetPixels();
        uint8_t* to = picture.GetPixels();
        for (int64_t i = 0; i < 2000 * 1500; i++) {
            to[3 * i] = from[4 * i];
            to[3 * i + 1] = from[4 * i + 1];
            to[3 * i + 2] = from[4 * i + 2];
        }
    }
    const CDV_Image& drawn = bits == 24 ? picture : *image;
    CDV_DrawContext dc;
    dc.Create(2000, 1500, 1);
    AllocationProbe probe;
    for (auto _ : state) {
        dc.DrawImage(drawn, 0, 0, false);
        benchmark::ClobberMemory();
    }
    probe.Report(state);
    state.SetBytesProcessed(state.iterations() * 2000 * 1500 * 4);
}
BENCHMARK(BM_DrawContextDrawImage)->Arg(32)->Arg(24)->Unit(benchmark::kMillisecond);

// Goal: the thumbnail path avoids a temporary file by encoding into a growing memory buffer.
// A 1600 x 1200 design view saved as a 240 x 240 thumbnail (scaled and sharpened).
void BM_DrawContextSaveThumbnail(benchmark::State& state)
{
    CDV_DrawContext dc;
    MakePicture(dc, 1600, 1200);
    const CDV_Path path((ScratchFolder() + "/thumbnail.png").c_str());
    for (auto _ : state) {
        if (!dc.SaveThumbnailPng(path, 240, 240))
            state.SkipWithError("thumbnail not written");
    }
}
BENCHMARK(BM_DrawContextSaveThumbnail)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Goal (one core): the property panel's Refresh (Document, Text, Appearance, Style, Position and
// Size re-reading the selection) within 16 ms for 10,000 selected shapes, so that a selection
// change never costs a frame.
void BM_PropertiesRefresh(benchmark::State& state)
{
    InstallSelectionHooks();
    CDV_VrimWorkspaceUI workspace;
    auto* document = new CDV_VrimDocument(workspace.GetDataList());
    document->AddPage(new CDV_VrimPage(document));
    workspace.GetDataList()->AddDocument(document, 0);
    document->SetMatUnits(kVrimUnitsMillimetres);
    CDV_VrimPage* page = document->GetCurrentPage();
    const double k = g_dUnitsPerInch;
    const int64_t count = state.range(0);
    for (int64_t i = 0; i < count; ++i) {
        auto* shape = new CDV_VrimObject();
        shape->m_nKind = kVrimKindShape;
        const double left = static_cast<double>(i % 100) * 0.1;
        const double top = static_cast<double>(i / 100) * 0.1;
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + 0.08) * k, (top + 0.08) * k});
        page->AddObject(shape, 0, nullptr);
        page->GetSelection()->AddObject(shape, false, false);
    }
    CDV_VrimPropertiesUI4* properties = workspace.GetProperties();
    for (auto _ : state)
        properties->Refresh();
    state.counters["objects"] = static_cast<double>(page->GetSelection()->GetCount());
}
BENCHMARK(BM_PropertiesRefresh)->Arg(10000)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Goal (one core): the layer list's rebuild and paint after RefreshLayersPanel, for a list 600
// points high over 10,000 top-level objects and an opened folder of 1,000, within 16 ms.
void BM_LayerListRebuildAndPaint(benchmark::State& state)
{
    InstallSelectionHooks();
    CDV_VrimWorkspaceUI workspace;
    auto* document = new CDV_VrimDocument(workspace.GetDataList());
    document->AddPage(new CDV_VrimPage(document));
    workspace.GetDataList()->AddDocument(document, 0);
    CDV_VrimPage* page = document->GetCurrentPage();
    const double k = g_dUnitsPerInch;
    auto newShape = [k](int64_t i) {
        auto* shape = new CDV_VrimObject();
        shape->m_nKind = kVrimKindShape;
        const double left = static_cast<double>(i % 100) * 0.1;
        const double top = static_cast<double>(i / 100) * 0.1;
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + 0.08) * k, (top + 0.08) * k});
        shape->SetName(("Shape " + std::to_string(i)).c_str());
        return shape;
    };
    auto* folder = new CDV_VrimObjectGroupFolder();
    for (int64_t i = 0; i < 1000; ++i)
        folder->AddChild(newShape(i));
    folder->m_bExpanded = 1;
    const int64_t count = state.range(0);
    for (int64_t i = 0; i < count; ++i)
        page->AddObject(newShape(i), 0, nullptr);
    page->AddObject(folder, 0, nullptr);
    CDV_ControlScrollView scroll;
    scroll.SetDetachedVisibleSize(300, 600);
    CDV_VrimControlLayers list(&workspace);
    list.AttachScrollView(&scroll);
    list.OnInit();
    for (auto _ : state)
    {
        list.InvalidateRows();
        list.CountRowsBelow(0, true);
        list.DrawRows();
    }
    state.counters["rows"] = static_cast<double>(list.GetRowCount());
}
BENCHMARK(BM_LayerListRebuildAndPaint)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
