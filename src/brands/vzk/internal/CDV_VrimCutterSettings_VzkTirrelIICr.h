// The Vzk "RX II-CR" record, the two-tool model: tool 0 is the right-hand blade, tool 1 the
// left-hand creasing tool with preset lists of its own. Five quality levels, the second mark set.
#pragma once

#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

class CDV_VrimCutterSettings_VzkTirrelIICr : public CDV_VrimCutterSettings_Vzk
{
public:
    CDV_VrimCutterSettings_VzkTirrelIICr(CDV_VrimCutter* cutter, const char* modelName);

    // Both tools start without blade offset and overcut.
    void InitCutToolData(CDV_VrimCutterSettingsToolData* tool) override;
    void FillCarriageList(CDV_ControlDropList* list) override;
    // The record's choice; on success the preset lists in use follow the tool.
    bool SetCurrentTool(int64_t index) override;
    CDV_VrimBladePresetManager* GetBladePresets(int64_t tool) override;
    CDV_VrimCutMaterialPresetManager* GetMaterialPresets(int64_t tool) override;
    void AddDefaultBladePresets(CDV_VrimBladePresetManager* manager) override { (void)manager; }
    void CreateDefaultMaterialPresets() override;

    CDV_VrimCutMaterialPresetManagerRef m_MaterialPresetsTool1;
    CDV_VrimBladePresetManagerRef m_BladePresetsTool1;
};
