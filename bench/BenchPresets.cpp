// Speed of the material preset groups: every cut by material preset files all of the cut's
// objects into groups by tool and preset name.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPresetGroup.h"

namespace {

// Goal: BuildFromObjects over 10,000 objects carrying 50 presets on two tools takes under 5 ms.
void BM_PresetGroupsBuildFromObjects(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<CDV_VrimObject>> owned;
    std::vector<CDV_VrimObject*> objects;
    for (int i = 0; i < count; ++i) {
        auto object = std::make_unique<CDV_VrimObject>();
        const std::string name = "Material preset " + std::to_string(i % 50);
        CDV_VrimCutMaterialPreset preset(name.c_str(), 10 + i % 50, 20, (i % 50) < 5 ? 1 : 0);
        preset.SetBladeOffset(12, true);
        object->SetCutMaterialPreset(&preset);
        object->m_nTool = i % 2;
        objects.push_back(object.get());
        owned.push_back(std::move(object));
    }
    for (auto _ : state) {
        CDV_VrimCutByMaterialPreset::CUT_MATERIAL_PRESET_GROUPS groups;
        groups.BuildFromObjects(objects);
        benchmark::DoNotOptimize(groups.GetMemberCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PresetGroupsBuildFromObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
