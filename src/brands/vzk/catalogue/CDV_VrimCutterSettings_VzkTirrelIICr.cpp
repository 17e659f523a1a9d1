#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkTirrelIICr.h"

#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

CDV_VrimCutterSettings_VzkTirrelIICr::CDV_VrimCutterSettings_VzkTirrelIICr(CDV_VrimCutter* cutter,
                                                                           const char* modelName)
    : CDV_VrimCutterSettings_Vzk(cutter, modelName), m_MaterialPresetsTool1("", &m_MaterialPresetsOwn),
      m_BladePresetsTool1("", &m_BladePresetsOwn)
{
    SetModelTraits(5, false, true);
    m_nToolCount = 2;
    m_bFirstToolPenJobsOnly = true;
    m_nCapabilities |= 0x10000;
}

void CDV_VrimCutterSettings_VzkTirrelIICr::InitCutToolData(CDV_VrimCutterSettingsToolData* tool)
{
    CDV_VrimCutterSettings_Vzk::InitCutToolData(tool);
    if (!tool)
        return;
    tool->m_dBladeOffset = tool->m_dOvercut = 0.0;
    tool->m_nBladeOffsetIndex = 0;
}

void CDV_VrimCutterSettings_VzkTirrelIICr::FillCarriageList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("1 (right)");
    list->AddString("2 (left-Creasing)");
}

bool CDV_VrimCutterSettings_VzkTirrelIICr::SetCurrentTool(int64_t index)
{
    if (!CDV_VrimCutterSettings_Vzk::SetCurrentTool(index))
        return false;
    m_pMaterialPresets = GetMaterialPresets(index);
    m_pBladePresets = GetBladePresets(index);
    return true;
}

CDV_VrimBladePresetManager* CDV_VrimCutterSettings_VzkTirrelIICr::GetBladePresets(int64_t tool)
{
    return tool == 1 ? static_cast<CDV_VrimBladePresetManager*>(&m_BladePresetsTool1) : &m_BladePresetsOwn;
}

CDV_VrimCutMaterialPresetManager* CDV_VrimCutterSettings_VzkTirrelIICr::GetMaterialPresets(int64_t tool)
{
    return tool == 1 ? static_cast<CDV_VrimCutMaterialPresetManager*>(&m_MaterialPresetsTool1) : &m_MaterialPresetsOwn;
}

void CDV_VrimCutterSettings_VzkTirrelIICr::CreateDefaultMaterialPresets()
{
    AddBrandCutPresets(&m_MaterialPresetsOwn, true);
    AddPenPreset(&m_MaterialPresetsOwn, true);
    AddBrandCutPresets(&m_MaterialPresetsTool1, false);
    AddPenPreset(&m_MaterialPresetsTool1, true);
    auto* creasing = new CDV_VrimCutMaterialPreset("Creasing", 10, 40, kVrimToolDraw);
    creasing->SetBladeOffsetIndex(0, true);
    creasing->SetOvercutIndex(0, true);
    creasing->SetPasses(0, false);
    creasing->SetCreasing(true, true);
    creasing->SetHolder(m_BladePresetsOwn.GetDefaultDrawPreset(), true);
    if (!m_MaterialPresetsTool1.AddBuiltInPreset(creasing, true))
        delete creasing;
    ApplyDefaultsToCustomPresets(5, 14, 5, 14, 0);
}
