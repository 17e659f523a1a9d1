// The family operations that reach the preset managers of the current settings record.
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/CDV_VrimCutMaterialPreset.h"

// The material operations below all go through this getter, so their answers follow the current
// sub-model: after another one is selected, a position or preset pointer obtained earlier may
// belong to a different manager. Null when there is no current settings record.
CDV_VrimCutMaterialPresetManager* CDV_VrimCutter::GetMaterialPresetManager()
{
    CDV_VrimCutterSettings* settings = GetCurrentSettings();
    return settings ? settings->GetMaterialPresetManager() : nullptr;
}

CDV_VrimCutMaterialPresetManager* CDV_VrimCutter::GetMaterialPresetManager2() { return GetMaterialPresetManager(); }
CDV_VrimCutMaterialPresetManager* CDV_VrimCutter::GetMaterialPresetManager3() { return GetMaterialPresetManager(); }
void CDV_VrimCutter::ReservedOperation() {}

CDV_VrimCutMaterialPreset* CDV_VrimCutter::GetCurrentMaterialPreset()
{
    CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresetManager();
    return manager ? manager->GetCurrentPreset() : nullptr;
}

// The position is narrowed to int before the manager sees it, so it must fit one; no range check
// is made here.
CDV_VrimCutMaterialPreset* CDV_VrimCutter::GetMaterialPreset(int64_t position)
{
    CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresetManager();
    return manager ? manager->GetPreset(static_cast<int>(position)) : nullptr;
}

// Answers -1 for a null preset, a missing manager or no match. The manager's result decides, not
// the position it may have written.
int64_t CDV_VrimCutter::FindMaterialPresetIndex(CDV_VrimCutMaterialPreset* preset)
{
    CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresetManager();
    if (!manager || !preset)
        return -1;
    int position = -1;
    return manager->FindMatchingListed(preset, 0xffff, &position) ? position : -1;
}

// Uses a different manager search and a different mask from FindMaterialPresetIndex, so the two
// can give different answers for the same preset and should not be swapped.
int64_t CDV_VrimCutter::MatchMaterialPresetIndex(CDV_VrimCutMaterialPreset* preset)
{
    CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresetManager();
    if (!manager || !preset)
        return -1;
    int position = -1;
    return manager->FindMatchingPreset(preset, 0x10001, &position) ? position : -1;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutter::GetCutCustomPreset()
{
    CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresetManager();
    return manager ? manager->GetCutCustomPreset() : nullptr;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutter::GetDrawCustomPreset()
{
    CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresetManager();
    return manager ? manager->GetDrawCustomPreset() : nullptr;
}

// The blade side mirrors the material side: the manager comes from the current settings record,
// and its absence turns into null or -1 in the methods below.
CDV_VrimBladePresetManager* CDV_VrimCutter::GetBladePresetManager()
{
    CDV_VrimCutterSettings* settings = GetCurrentSettings();
    return settings ? settings->GetBladePresetManager() : nullptr;
}

int64_t CDV_VrimCutter::FindBladePresetIndex(const char* name, bool modelDefined)
{
    CDV_VrimBladePresetManager* manager = GetBladePresetManager();
    if (!manager || !name)
        return -1;
    int position = -1;
    // Built-in and user presets are searched separately, so a name that only a user preset has is
    // not found with `modelDefined` set. The caller has to keep that flag together with the name.
    CDV_VrimBladePreset* found =
        modelDefined ? manager->FindBuiltInByName(name, &position) : manager->FindUserByName(name, &position);
    return found ? position : -1;
}

CDV_VrimBladePreset* CDV_VrimCutter::GetBladePreset(int64_t position)
{
    CDV_VrimBladePresetManager* manager = GetBladePresetManager();
    return manager ? manager->GetPreset(static_cast<int>(position)) : nullptr;
}

CDV_VrimBladePreset* CDV_VrimCutter::GetCurrentBladePreset()
{
    CDV_VrimBladePresetManager* manager = GetBladePresetManager();
    return manager ? manager->GetCurrentPreset() : nullptr;
}
