// Speed of digital content files: loading a design whose object is a group of many shapes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_Point.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "support/BenchSupport.h"

using vrimbench::ScratchFolder;

namespace {

// Writes a design file whose contents object is a group of `objects` rectangles.
std::string WriteDesign(int objects)
{
    const std::string file = ScratchFolder() + "/group-" + std::to_string(objects) + ".vrim";
    auto* group = new CDV_VrimObjectGroup();
    for (int i = 0; i < objects; i++) {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        const double x = 12.0 * (i % 100);
        const double y = 12.0 * (i / 100);
        shape->GetOwnPathList().AddRoundedRectangle(CDV_Box2d{x, y, x + 10.5, y + 8.25}, 2.0, 2.0);
        shape->RecomputeBoundsFromPaths();
        group->AddChild(shape);
    }
    CDV_VrimDigiFile digi;
    digi.SetHeader(new CDV_VrimDigiFile_TagHeader());
    auto* contents = new CDV_VrimDigiFile_TagContents();
    contents->SetObject(group);
    digi.SetContents(contents);
    digi.SaveToFile(CDV_Path(file), 0, nullptr);
    return file;
}

void BM_DigiLoadGroup(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const CDV_Path path(WriteDesign(objects));
    vrimbench::AllocationProbe probe;
    int64_t children = 0;
    for (auto _ : state) {
        CDV_VrimDigiFile_TagContents loader;
        std::unique_ptr<CDV_VrimObject> object(loader.LoadObject(path));
        children = object ? object->GetChildCount() : -1;
        benchmark::DoNotOptimize(object.get());
    }
    probe.Report(state);
    state.counters["children"] = static_cast<double>(children);
}
BENCHMARK(BM_DigiLoadGroup)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
