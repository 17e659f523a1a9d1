// The tool record operations that ask the owning settings record.
#include "cutters/CDV_VrimCutterSettingsToolData.h"

#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/CDV_VrimCutterSettings.h"

namespace {
constexpr int kOwnerUnitMm = 1;
}

// The record keeps the offset as the owner's ToDeviceX returns it, and GetBladeOffsetMm undoes
// that with the same unit code, so the two must change together. With no owner the call changes
// nothing.
void CDV_VrimCutterSettingsToolData::SetBladeOffsetMm(double mm)
{
    if (m_pOwner)
        m_dBladeOffset = m_pOwner->ToDeviceX(kOwnerUnitMm, mm);
}

double CDV_VrimCutterSettingsToolData::GetBladeOffsetMm()
{
    // Without an owner the answer is 0.0, which a caller cannot tell from a real offset of zero.
    return m_pOwner ? m_pOwner->FromDeviceX(kOwnerUnitMm, m_dBladeOffset) : 0.0;
}

double CDV_VrimCutterSettingsToolData::GetBladeOffsetIndexMm()
{
    return m_pOwner ? m_pOwner->BladeOffsetIndexToMm(m_nBladeOffsetIndex) : 0.0;
}

void CDV_VrimCutterSettingsToolData::SetOvercutMm(double mm)
{
    if (m_pOwner)
        m_dOvercut = m_pOwner->ToDeviceX(kOwnerUnitMm, mm);
}

double CDV_VrimCutterSettingsToolData::GetOvercutMm()
{
    return m_pOwner ? m_pOwner->FromDeviceX(kOwnerUnitMm, m_dOvercut) : 0.0;
}

double CDV_VrimCutterSettingsToolData::GetOvercutIndexMm()
{
    return m_pOwner ? m_pOwner->OvercutIndexToMm(m_nOvercutIndex) : 0.0;
}

// Tries the built-in holder named by the preset, then a listed blade that matches this record's
// values, then the default blade for the preset's type.
void CDV_VrimCutterSettingsToolData::ChooseBladePresetFor(const CDV_VrimCutMaterialPreset& preset)
{
    CDV_VrimBladePresetManager* blades = m_pOwner ? m_pOwner->GetBladePresets(0) : nullptr;
    if (!blades)
        return;
    CDV_VrimBladePreset* found = nullptr;
    if (preset.m_bHolderBuiltIn)
        found = blades->FindBuiltInByName(preset.m_strHolder.GetBuffer(), nullptr);
    if (!found) {
        CDV_VrimBladePreset probe;
        // The preset only decides whether indexes or lengths are compared. The compared values are
        // this record's own, so they must be set before this call.
        if (preset.Has(kVrimPresetBladeOffsetIndex) || preset.Has(kVrimPresetOvercutIndex)) {
            probe.m_nFlags = kVrimBladeOffsetIndex | kVrimBladeOvercutIndex;
            probe.m_nBladeOffsetIndex = m_nBladeOffsetIndex;
            probe.m_nOvercutIndex = m_nOvercutIndex;
        } else {
            probe.m_nFlags = kVrimBladeOffset | kVrimBladeOvercut;
            // The cast drops the fraction: a stored 12.9 is looked up as 12.
            probe.m_nBladeOffset = static_cast<int64_t>(m_dBladeOffset);
            probe.m_nOvercut = static_cast<int64_t>(m_dOvercut);
        }
        probe.m_nType = preset.m_nType;
        found = blades->FindMatchingListed(&probe, nullptr);
    }
    // Type 1 accepts only a type 1 blade, and any other type only a type 0 blade. A holder found
    // by name is replaced too when its type differs.
    if (preset.m_nType == 1) {
        if (!found || found->m_nType != 1)
            found = blades->GetDefaultDrawPreset();
    } else if (!found || found->m_nType != 0) {
        found = blades->GetDefaultCutPreset();
    }
    SetBladePreset(found);
}

int CDV_VrimCutterSettingsToolData::FindMaterialPresetPosition()
{
    CDV_VrimCutMaterialPresetManager* manager = m_pOwner ? m_pOwner->GetMaterialPresetManager() : nullptr;
    // Stays -1 when there is no owner or no manager.
    int position = -1;
    if (manager)
        manager->FindMatchingPreset(m_pMaterialPreset, 0x10001, &position);
    return position;
}

int CDV_VrimCutterSettingsToolData::FindBladePresetPosition()
{
    CDV_VrimBladePresetManager* manager = m_pOwner ? m_pOwner->GetBladePresetManager() : nullptr;
    int position = -1;
    if (manager)
        manager->FindMatchingPreset(m_pBladePreset, 0x10001, &position);
    return position;
}

void CDV_VrimCutterSettingsToolDataManager::RebuildToolData()
{
    // Without an owner the list is resized to no tools.
    ResizeTools(m_pOwner ? m_pOwner->m_nToolCount : 0);
}

void CDV_VrimCutterSettingsToolDataManager::ResetRecord(CDV_VrimCutterSettingsToolData* record)
{
    if (!m_pOwner)
        return;
    if (record->m_nKind == kVrimToolDraw)
        m_pOwner->InitDrawToolData(record);
    else
        m_pOwner->InitCutToolData(record);
}

