// The family operations that reach the preset managers of the current settings record.
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"

CDV_VrimCutMaterialPresetManager* CDV_VrimCutter::GetMaterialPresetManager() { return nullptr; }
CDV_VrimCutMaterialPresetManager* CDV_VrimCutter::GetMaterialPresetManager2() { return GetMaterialPresetManager(); }
CDV_VrimCutMaterialPresetManager* CDV_VrimCutter::GetMaterialPresetManager3() { return GetMaterialPresetManager(); }
void CDV_VrimCutter::ReservedOperation() {}
CDV_VrimCutMaterialPreset* CDV_VrimCutter::GetCurrentMaterialPreset() { return nullptr; }
CDV_VrimCutMaterialPreset* CDV_VrimCutter::GetMaterialPreset(int64_t) { return nullptr; }
int64_t CDV_VrimCutter::FindMaterialPresetIndex(CDV_VrimCutMaterialPreset*) { return -1; }
int64_t CDV_VrimCutter::MatchMaterialPresetIndex(CDV_VrimCutMaterialPreset*) { return -1; }
CDV_VrimCutMaterialPreset* CDV_VrimCutter::GetCutCustomPreset() { return nullptr; }
CDV_VrimCutMaterialPreset* CDV_VrimCutter::GetDrawCustomPreset() { return nullptr; }
CDV_VrimBladePresetManager* CDV_VrimCutter::GetBladePresetManager() { return nullptr; }
int64_t CDV_VrimCutter::FindBladePresetIndex(const char*, bool) { return -1; }
CDV_VrimBladePreset* CDV_VrimCutter::GetBladePreset(int64_t) { return nullptr; }
CDV_VrimBladePreset* CDV_VrimCutter::GetCurrentBladePreset() { return nullptr; }
