// Speed of cut job building: a page of many closed shapes in four fill colours goes through
// collecting, building the colour jobs and finishing them, then each job's objects through the
// cut order (closest to origin, inner paths first, minimised roller movement) into the HP-GL
// builder with a blade of offset 28 and overcut 56. Goal: far inside half a second for 50,000
// vertices (aim: 50 ms), heap peak under 64 MB, near-linear growth.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "cutjob/build/CDV_VrimCutJob.h"
#include "cutjob/build/CDV_VrimCutJobCutter.h"
#include "cutjob/build/CDV_VrimCutObjectSorter.h"
#include "cutjob/build/CDV_VrimHpglCommands.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "support/BenchSupport.h"

using vrimbench::AllocationProbe;

namespace {

constexpr int kVerticesPerShape = 5;

// A cutter of one blade: design units (96 an inch) to device units (1016 an inch).
class BenchCutter : public CDV_VrimCutJobCutter
{
public:
    BenchCutter()
    {
        m_Cut.m_dBladeOffset = 28.0;
        m_Cut.m_dOvercut = 56.0;
    }
    void MapToMachine(double x, double y, double& X, double& Y) override
    {
        X = x * (1016.0 / 96.0);
        Y = y * (1016.0 / 96.0);
    }
    void AdjustMachinePoint(double&, double&) override {}
    int GetOriginCorner() override { return 1; }
    int64_t GetToolCount() override { return 1; }
    int64_t MaterialPresetIndexOf(const CDV_VrimCutMaterialPreset*) override { return -1; }
    const CDV_VrimCutMaterialPreset* MaterialPresetAt(int64_t) override { return nullptr; }
    bool HasSettings() override { return true; }
    CDV_VrimCutterSettingsToolData* GetCutToolData(int64_t) override { return &m_Cut; }
    CDV_VrimCutterSettingsToolData* GetDrawToolData(int64_t) override { return &m_Draw; }
    CDV_VrimCutterSettingsToolData* GetActiveToolData(int64_t) override { return &m_Cut; }
    bool SplitsPenJobs() override { return false; }

    CDV_VrimCutterSettingsToolData m_Cut{nullptr, 0, kVrimToolCut};
    CDV_VrimCutterSettingsToolData m_Draw{nullptr, 0, kVrimToolDraw};
};

// A page of `shapes` closed pentagons, a quarter inch apart on a square grid, in four colours; the
// mat grows with the grid so that the design's density stays the same.
struct BenchPage {
    CDV_VrimDocument doc{nullptr};
    CDV_VrimPage* page = nullptr;

    explicit BenchPage(int shapes)
    {
        page = new CDV_VrimPage(&doc);
        doc.AddPage(page);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(shapes))));
        const double pitch = 0.25 * 96.0;
        doc.m_nMatWidth = doc.m_nMatHeight = static_cast<int64_t>(side * 250 + 1000);
        const double radius = pitch * 0.4;
        const uint32_t colors[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
        for (int i = 0; i < shapes; ++i) {
            auto* o = new CDV_VrimObject();
            const double cx = pitch * (i % side + 0.5), cy = pitch * (i / side + 0.5);
            CDV_VrimPathList& list = o->GetOwnPathList();
            for (int k = 0; k <= kVerticesPerShape; ++k) {
                const double a = 2.0 * M_PI * (k % kVerticesPerShape) / kVerticesPerShape;
                const double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
                if (k == 0)
                    list.MoveTo(0, x, y);
                else
                    list.LineTo(x, y);
            }
            list.EndSubpath(1);
            o->RecomputeBoundsFromPaths();
            o->m_nFillType = 1;
            o->m_clrFill.SetFromRgbValue(colors[i % 4]);
            page->GetRoot()->AddChild(o);
        }
    }
};

// The whole road of one cut: collect, build, finish, then order and encode every job.
int64_t CutOnce(BenchPage& bp, BenchCutter& cutter, CDV_VrimHpglCommandBuilder& builder)
{
    CDV_VrimCutJobList list;
    list.CollectPageObjects(&bp.doc, bp.page, nullptr);
    CDV_VrimCutJobBuildOptions options;
    options.m_nColorJobs = 1;
    list.BuildJobs(options, &cutter);
    CDV_VrimCutJobFinishOptions finish;
    finish.m_pPage = bp.page;
    list.FinishJobs(&cutter, finish);
    CDV_VrimCutOrderSettings order;  // closest to origin, inner first, minimise roller
    int64_t records = 0;
    for (int64_t j = 0; j < list.GetJobCount(); ++j) {
        std::vector<CDV_VrimObject*> objects;
        list.GetJob(j)->CollectObjects(objects, kVrimCollectWithToolData);
        CDV_VrimCutObjectSorter sorter(&bp.doc, &cutter);
        sorter.AddObjects(objects, true);
        sorter.Sort(order);
        builder.Begin();
        sorter.EmitCommands(&cutter, &builder);
        records += builder.GetCommandCount();
    }
    return records;
}

void BM_CutJobToHpgl(benchmark::State& state)
{
    const int vertices = static_cast<int>(state.range(0));
    BenchPage bp(vertices / kVerticesPerShape);
    BenchCutter cutter;
    CDV_VrimHpglCommandBuilder builder(nullptr);
    AllocationProbe probe;
    for (auto _ : state)
        benchmark::DoNotOptimize(CutOnce(bp, cutter, builder));
    probe.Report(state);
    state.SetComplexityN(vertices);
    state.SetItemsProcessed(state.iterations() * vertices);
}
BENCHMARK(BM_CutJobToHpgl)->Arg(1000)->Arg(50000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
