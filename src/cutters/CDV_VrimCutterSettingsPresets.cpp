// The tool records and the preset managers of a settings record.
#include <cstring>
#include <memory>

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_NumberText.h"
#include "ui/CDV_ControlDropList.h"

namespace {

constexpr int kPresetUnitMm = 1;

// Whether a user preset equal to `preset` in type and values is held, under its own name or
// under the name a load gave it to keep it apart from a built-in one ("name *", "name **", ...).
bool HoldsUserPreset(CDV_VrimCutMaterialPresetManager& manager, const CDV_VrimCutMaterialPreset& preset)
{
    const size_t length = std::strlen(preset.GetName());
    manager.SetListKind(0);
    for (int i = 0; i < manager.GetUserViewCount(); ++i) {
        const CDV_VrimCutMaterialPreset* held = manager.GetUserPreset(i);
        if (!held || held->m_nType != preset.m_nType)
            continue;
        const char* name = held->GetName();
        if (std::strncmp(name, preset.GetName(), length) != 0)
            continue;
        const char* rest = name + length;
        if (*rest != '\0' && !(rest[0] == ' ' && std::strspn(rest + 1, "*") == std::strlen(rest + 1)))
            continue;
        // The values compare under the held name.
        std::unique_ptr<CDV_VrimCutMaterialPreset> probe(preset.Clone());
        probe->m_strName.Assign(held->m_strName);
        if (held->IsEqualValues(*probe) && probe->IsEqualValues(*held))
            return true;
    }
    return false;
}

bool HoldsUserPreset(CDV_VrimBladePresetManager& manager, const CDV_VrimBladePreset& preset)
{
    for (int i = 0; i < manager.GetUserCount(); ++i) {
        const CDV_VrimBladePreset* held = manager.GetUserPreset(i);
        if (held && held->m_nType == preset.m_nType && held->IsEqual(preset) && preset.IsEqual(*held))
            return true;
    }
    return false;
}

// The path of a preset file in the folder; false without a folder, so that no preset file is
// ever read or written beside the working folder.
bool PresetFilePath(const CDV_String& fileName, const CDV_Path& folder, CDV_Path& path)
{
    if (folder.IsEmpty())
        return false;
    path.SetChildPath(fileName.GetBuffer(), folder, 0);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- tools

double CDV_VrimCutterSettings::GetToolBladeOffsetMm(CDV_VrimCutterSettingsToolData* tool)
{
    return tool ? FromDeviceX(kPresetUnitMm, tool->m_dBladeOffset) : 0.0;
}

void CDV_VrimCutterSettings::SetToolBladeOffsetMm(CDV_VrimCutterSettingsToolData* tool, double mm)
{
    if (tool)
        tool->m_dBladeOffset = ToDeviceX(kPresetUnitMm, mm);
}

double CDV_VrimCutterSettings::GetToolOvercutMm(CDV_VrimCutterSettingsToolData* tool)
{
    return tool ? FromDeviceX(kPresetUnitMm, tool->m_dOvercut) : 0.0;
}

void CDV_VrimCutterSettings::SetToolOvercutMm(CDV_VrimCutterSettingsToolData* tool, double mm)
{
    if (tool)
        tool->m_dOvercut = ToDeviceX(kPresetUnitMm, mm);
}

int64_t CDV_VrimCutterSettings::GetToolOvercutDevice(CDV_VrimCutterSettingsToolData* tool)
{
    return tool ? static_cast<int64_t>(tool->m_dOvercut) : 0;
}

bool CDV_VrimCutterSettings::HasToolOvercut(CDV_VrimCutterSettingsToolData* tool)
{
    return tool && tool->m_dOvercut > 0.0;
}

void CDV_VrimCutterSettings::GetToolQualityText(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
    out.Assign(Int64ToText(tool ? tool->m_nQualityIndex : 0).c_str());
}

void CDV_VrimCutterSettings::GetToolQualityCommand(CDV_VrimCutterSettingsToolData*, CDV_String& out) { out.Empty(); }
void CDV_VrimCutterSettings::GetToolOffsetCommand(CDV_VrimCutterSettingsToolData*, CDV_String& out) { out.Empty(); }
void CDV_VrimCutterSettings::GetToolExtraCommand(CDV_VrimCutterSettingsToolData*, CDV_String& out) { out.Empty(); }

bool CDV_VrimCutterSettings::SetCurrentTool(int64_t index)
{
    if (index < 0 || index >= m_nToolCount)
        return false;
    m_ToolData.SetCurrentTool(index);
    return true;
}

int64_t CDV_VrimCutterSettings::GetCurrentTool() { return m_ToolData.GetCurrentTool(); }

CDV_VrimCutterSettingsToolData* CDV_VrimCutterSettings::GetCutTool(int64_t index)
{
    return index >= 0 && index < m_ToolData.GetToolCount() ? m_ToolData.GetCutTool(index) : nullptr;
}

CDV_VrimCutterSettingsToolData* CDV_VrimCutterSettings::GetDrawTool(int64_t index)
{
    return index >= 0 && index < m_ToolData.GetToolCount() ? m_ToolData.GetDrawTool(index) : nullptr;
}

void CDV_VrimCutterSettings::RebuildToolData() { m_ToolData.RebuildToolData(); }

// ---------------------------------------------------------------- preset managers

CDV_VrimBladePresetManager* CDV_VrimCutterSettings::GetBladePresets(int64_t) { return &m_BladePresetsOwn; }
CDV_VrimBladePresetManager* CDV_VrimCutterSettings::GetBladePresetManager() { return m_pBladePresets; }

CDV_VrimBladePreset* CDV_VrimCutterSettings::GetCurrentBladePreset()
{
    CDV_VrimBladePresetManager* manager = GetBladePresetManager();
    return manager ? manager->GetCurrentPreset() : nullptr;
}

CDV_VrimCutMaterialPresetManager* CDV_VrimCutterSettings::GetMaterialPresetManager() { return m_pMaterialPresets; }
CDV_VrimCutMaterialPresetManager* CDV_VrimCutterSettings::GetMaterialPresets(int64_t) { return &m_MaterialPresetsOwn; }

void CDV_VrimCutterSettings::CreateDefaultBladePresets() { AddDefaultBladePresets(&m_BladePresetsOwn); }

void CDV_VrimCutterSettings::AddDefaultBladePresets(CDV_VrimBladePresetManager* manager)
{
    if (!manager)
        return;
    manager->AddBuiltInPreset(new CDV_VrimBladePreset("Blade", m_nDefaultBladeOffset, m_nDefaultOvercut,
                                                      kVrimBladeOffset | kVrimBladeOvercut, kVrimToolCut),
                              true);
    manager->AddBuiltInPreset(new CDV_VrimBladePreset("Pen", 0, 0, kVrimBladeOffset | kVrimBladeOvercut, kVrimToolDraw),
                              false);
}

void CDV_VrimCutterSettings::CreateDefaultMaterialPresets() { AddDefaultMaterialPresets(&m_MaterialPresetsOwn); }

void CDV_VrimCutterSettings::AddDefaultMaterialPresets(CDV_VrimCutMaterialPresetManager* manager)
{
    AddDefaultCutPresets(manager);
    ApplyDefaultsToCustomPresets(m_nDefaultCutSpeed, m_nDefaultCutForce, m_nDefaultPenSpeed, m_nDefaultPenForce,
                                 m_nDefaultScorePressure);
}

void CDV_VrimCutterSettings::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
    if (!manager)
        return;
    auto* cut = new CDV_VrimCutMaterialPreset("Cut", m_nDefaultCutSpeed, m_nDefaultCutForce, kVrimToolCut);
    if (m_bPresetMoveSpeed)
        cut->SetMoveSpeed(m_nDefaultCutSpeed, true);
    if (!manager->AddBuiltInPreset(cut, true))
        delete cut;
    auto* pen = new CDV_VrimCutMaterialPreset("Pen", m_nDefaultPenSpeed, m_nDefaultPenForce, kVrimToolDraw);
    if (m_bPresetMoveSpeed)
        pen->SetMoveSpeed(m_nDefaultPenSpeed, true);
    pen->SetHolder(m_BladePresetsOwn.GetDrawCustomPreset(), true);
    if (!manager->AddBuiltInPreset(pen, false))
        delete pen;
}

void CDV_VrimCutterSettings::ApplyDefaultsToCustomPresets(int64_t cutSpeed, int64_t cutForce, int64_t penSpeed,
                                                          int64_t penForce, int64_t scorePressure)
{
    CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresetManager();
    if (!manager)
        return;
    if (CDV_VrimCutMaterialPreset* cut = manager->GetCutCustomPreset()) {
        cut->SetSpeed(cutSpeed, true);
        if (m_bPresetMoveSpeed)
            cut->SetMoveSpeed(cutSpeed, true);
        cut->SetPressure(cutForce, true);
        if (m_bCustomScorePressure)
            cut->SetSecondPressure(scorePressure, true);
        CDV_VrimBladePreset* blade = m_BladePresetsOwn.GetCurrentPreset();
        if (!blade || blade->m_nType != kVrimToolCut)
            blade = m_BladePresetsOwn.GetCutCustomPreset();
        cut->SetHolder(blade, true);
    }
    if (CDV_VrimCutMaterialPreset* draw = manager->GetDrawCustomPreset()) {
        draw->SetSpeed(penSpeed, true);
        if (m_bPresetMoveSpeed)
            draw->SetMoveSpeed(penSpeed, true);
        draw->SetPressure(penForce, true);
        draw->SetHolder(m_BladePresetsOwn.GetDefaultDrawPreset(), true);
    }
}

// ---------------------------------------------------------------- drop lists

void CDV_VrimCutterSettings::FillMaterialPresetList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresetManager();
    if (!manager)
        return;
    manager->SetListKind(0);
    const int builtIn = manager->GetBuiltInViewCount();
    const int total = builtIn + 2 + manager->GetUserViewCount();
    for (int position = 0; position < total; ++position)
        if (CDV_VrimCutMaterialPreset* preset = manager->GetPreset(position))
            list->AddString(preset->GetName());
}

std::string CDV_VrimCutterSettings::BladePresetLabel(const CDV_VrimBladePreset& preset)
{
    if (!m_bShowBladeValues)
        return preset.GetName();
    if (preset.Has(kVrimBladeOffset)) {
        const double offset = FromDeviceX(kPresetUnitMm, static_cast<double>(preset.m_nBladeOffset));
        if (preset.Has(kVrimBladeOvercut))
            return FormatCLocale("%s (%.2f mm, %.2f mm)", preset.GetName(), offset,
                                 FromDeviceX(kPresetUnitMm, static_cast<double>(preset.m_nOvercut)));
        return FormatCLocale("%s (%.2f mm)", preset.GetName(), offset);
    }
    if (preset.Has(kVrimBladeOffsetIndex)) {
        const double offset = BladeOffsetIndexToMm(preset.m_nBladeOffsetIndex);
        if (preset.Has(kVrimBladeOvercutIndex))
            return FormatCLocale("%s (%.2f mm, %.2f mm)", preset.GetName(), offset,
                                 OvercutIndexToMm(preset.m_nOvercutIndex));
        return FormatCLocale("%s (%.2f mm)", preset.GetName(), offset);
    }
    return preset.GetName();
}

void CDV_VrimCutterSettings::FillBladePresetList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    CDV_VrimBladePresetManager* manager = GetBladePresetManager();
    if (!manager)
        return;
    for (int i = 0; i < manager->GetBuiltInCount(); ++i)
        if (CDV_VrimBladePreset* preset = manager->GetBuiltInPreset(i))
            list->AddString(BladePresetLabel(*preset).c_str());
    if (!m_bListUserBladePresets)
        return;
    if (CDV_VrimBladePreset* custom = manager->GetCutCustomPreset())
        list->AddString(custom->GetName());
    for (int i = 0; i < manager->GetUserCount(); ++i)
        if (CDV_VrimBladePreset* preset = manager->GetUserPreset(i))
            list->AddString(BladePresetLabel(*preset).c_str());
}

// ---------------------------------------------------------------- preset files

bool CDV_VrimCutterSettings::LoadBladePresets(const CDV_Path& folder)
{
    CDV_VrimBladePresetManager* manager = GetBladePresetManager();
    if (!manager)
        return false;
    // A second load finds the built-in presets there already.
    if (m_BladePresetsOwn.GetBuiltInCount() == 0)
        CreateDefaultBladePresets();
    CDV_Path path;
    CDV_VrimBladePresetManager loaded("");
    if (PresetFilePath(m_strBladePresetFile, folder, path) && loaded.Load(path, false)) {
        manager->SetName(loaded.GetName().GetBuffer());
        // The file's presets that the manager holds already (an earlier load) are not added again.
        for (int i = 0; i < loaded.GetUserCount(); ++i) {
            CDV_VrimBladePreset* preset = loaded.GetUserPreset(i);
            if (!preset || HoldsUserPreset(*manager, *preset))
                continue;
            auto* copy = new CDV_VrimBladePreset();
            copy->CopyFrom(*preset);
            copy->m_bBuiltIn = false;
            if (!manager->AddUserPreset(copy))
                delete copy;
        }
    }
    return true;
}

bool CDV_VrimCutterSettings::SaveBladePresets(const CDV_Path& folder)
{
    CDV_VrimBladePresetManager* manager = GetBladePresetManager();
    if (!manager)
        return false;
    CDV_Path path;
    return PresetFilePath(m_strBladePresetFile, folder, path) && manager->Save(path, false);
}

bool CDV_VrimCutterSettings::LoadMaterialPresets(const CDV_Path& folder)
{
    if (m_MaterialPresetsOwn.GetBuiltInCount() == 0)
        CreateDefaultMaterialPresets();
    else
        ApplyDefaultsToCustomPresets(m_nDefaultCutSpeed, m_nDefaultCutForce, m_nDefaultPenSpeed, m_nDefaultPenForce,
                                     m_nDefaultScorePressure);
    CDV_Path path;
    CDV_VrimCutMaterialPresetManager loaded("");
    if (PresetFilePath(m_strMaterialPresetFile, folder, path) && loaded.Load(path, false)) {
        m_MaterialPresetsOwn.SetName(loaded.GetName().GetBuffer());
        loaded.SetListKind(0);
        for (int i = 0; i < loaded.GetUserViewCount(); ++i) {
            CDV_VrimCutMaterialPreset* preset = loaded.GetUserPreset(i);
            if (!preset || HoldsUserPreset(m_MaterialPresetsOwn, *preset))
                continue;
            CDV_VrimCutMaterialPreset* copy = preset->Clone();
            if (!m_MaterialPresetsOwn.AddUserPreset(copy, kVrimPresetMakeUnique | kVrimPresetRepeatOnMirrors))
                delete copy;
        }
    }
    m_MaterialPresetsOwn.SetListKind(0);
    RestoreState();
    return true;
}

bool CDV_VrimCutterSettings::SaveMaterialPresets(const CDV_Path& folder)
{
    CDV_Path path;
    return PresetFilePath(m_strMaterialPresetFile, folder, path) && m_MaterialPresetsOwn.Save(path, false);
}
