// Material and blade preset files may come from another machine or another user: both readers
// take the same input, with a mirror attached, and what they read is listed, matched and written
// out again.
#include <cstdio>
#include <string>

#include "FuzzInputFile.h"
#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "foundation/CDV_Path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    if (file.Path().empty())
        return 0;
    const CDV_Path input(file.Path().c_str());
    const std::string output = file.Path() + ".out";

    CDV_VrimCutMaterialPresetManager materials;
    CDV_VrimCutMaterialPresetManagerRef materialMirror("", &materials);
    materials.AddBuiltInPreset(new CDV_VrimCutMaterialPreset("Cut", 20, 10, 0), true);
    if (materials.Load(input, false)) {
        materials.SetListKind(0);
        for (int i = 0; materials.GetPreset(i); ++i)
            materials.FindMatchingPreset(materials.GetPreset(i), 0x10001, nullptr);
        materials.SelectByIndex(materials.GetFirstUserIndex());
        materials.Save(CDV_Path(output.c_str()), true);
        materials.RemoveUserPreset(0, 0x3);
    }

    CDV_VrimBladePresetManager blades;
    CDV_VrimBladePresetManagerRef bladeMirror("", &blades);
    blades.AddBuiltInPreset(new CDV_VrimBladePreset("Blade", 12, 40, 3, 0), true);
    if (blades.Load(input, false)) {
        for (int i = 0; i < blades.GetUserCount(); ++i)
            blades.FindMatchingPreset(blades.GetUserPreset(i), 0x10000, nullptr);
        bladeMirror.SelectByIndex(blades.GetCutCustomIndex() + 1);
        blades.Save(CDV_Path(output.c_str()), true);
        blades.RemoveUserPreset(0);
    }
    std::remove(output.c_str());
    return 0;
}
