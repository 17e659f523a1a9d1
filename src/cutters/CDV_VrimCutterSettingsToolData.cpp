#include "cutters/CDV_VrimCutterSettingsToolData.h"

#include <algorithm>

#include "cutters/CDV_VrimBladePreset.h"
#include "document/CDV_VrimCutMaterialPreset.h"

// The operations that ask the owning settings record are in CDV_VrimCutterSettingsToolDataOwner.cpp.

namespace {

// The values a material preset and a tool record exchange one to one.
struct ToolValue
{
    uint64_t bit;
    int64_t CDV_VrimCutMaterialPreset::*preset;
    int64_t CDV_VrimCutterSettingsToolData::*tool;
};

constexpr ToolValue kToolValues[] = {
    {kVrimPresetPasses, &CDV_VrimCutMaterialPreset::m_nPasses, &CDV_VrimCutterSettingsToolData::m_nPasses},
    {kVrimPresetSpeed, &CDV_VrimCutMaterialPreset::m_nSpeed, &CDV_VrimCutterSettingsToolData::m_nSpeed},
    {kVrimPresetPressure, &CDV_VrimCutMaterialPreset::m_nPressure, &CDV_VrimCutterSettingsToolData::m_nPressure},
    {kVrimPresetSecondPressure, &CDV_VrimCutMaterialPreset::m_nSecondPressure,
     &CDV_VrimCutterSettingsToolData::m_nSecondPressure},
    {kVrimPresetQuality, &CDV_VrimCutMaterialPreset::m_nQualityIndex, &CDV_VrimCutterSettingsToolData::m_nQualityIndex},
    {kVrimPresetMoveSpeed, &CDV_VrimCutMaterialPreset::m_nMoveSpeed, &CDV_VrimCutterSettingsToolData::m_nUpSpeed},
    {kVrimPresetLiftSpeed, &CDV_VrimCutMaterialPreset::m_nLiftSpeed, &CDV_VrimCutterSettingsToolData::m_nLiftSpeed},
    {kVrimPresetPlungeSpeed, &CDV_VrimCutMaterialPreset::m_nPlungeSpeed, &CDV_VrimCutterSettingsToolData::m_nPlungeSpeed},
    {kVrimPresetStartDepth, &CDV_VrimCutMaterialPreset::m_nStartDepth, &CDV_VrimCutterSettingsToolData::m_nDepth0},
    {kVrimPresetEndDepth, &CDV_VrimCutMaterialPreset::m_nEndDepth, &CDV_VrimCutterSettingsToolData::m_nDepth1},
};

}  // namespace

CDV_VrimCutterSettingsToolData::CDV_VrimCutterSettingsToolData(CDV_VrimCutterSettings* owner, int64_t toolIndex,
                                                               int32_t kind)
    : m_nToolIndex(toolIndex), m_pOwner(owner), m_nKind(kind)
{
}

CDV_VrimCutterSettingsToolData::~CDV_VrimCutterSettingsToolData() = default;

void CDV_VrimCutterSettingsToolData::SetKind(int32_t kind)
{
    m_nKind = kind;
}

int32_t CDV_VrimCutterSettingsToolData::GetKind()
{
    return m_nKind;
}

void CDV_VrimCutterSettingsToolData::CopyFrom(const CDV_VrimCutterSettingsToolData& other)
{
    if (this == &other)
        return;
    m_bForceDefaults = other.m_bForceDefaults;
    m_bBladePrompt = other.m_bBladePrompt;
    m_bAutoBlade = other.m_bAutoBlade;
    m_nBladeKind = other.m_nBladeKind;
    m_dBladeOffset = other.m_dBladeOffset;
    m_dOvercut = other.m_dOvercut;
    m_nSpeed = other.m_nSpeed;
    m_nPressure = other.m_nPressure;
    m_nSecondPressure = other.m_nSecondPressure;
    m_nQualityIndex = other.m_nQualityIndex;
    m_nBladeOffsetIndex = other.m_nBladeOffsetIndex;
    m_nOvercutIndex = other.m_nOvercutIndex;
    m_nPasses = other.m_nPasses;
    m_nBladeDepth = other.m_nBladeDepth;
    m_nDepth0 = other.m_nDepth0;
    m_nDepth1 = other.m_nDepth1;
    m_nUpSpeed = other.m_nUpSpeed;
    m_nPlungeSpeed = other.m_nPlungeSpeed;
    m_nLiftSpeed = other.m_nLiftSpeed;
    m_nToolIndex = other.m_nToolIndex;
    m_pOwner = other.m_pOwner;
    m_nKind = other.m_nKind;
    m_pMaterialPreset = other.m_pMaterialPreset;
    m_pBladePreset = other.m_pBladePreset;
}

void CDV_VrimCutterSettingsToolData::ApplyMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
{
    if (!preset)
        return;
    if (preset->Has(kVrimPresetBladeDepth))
        m_nBladeDepth = preset->m_nBladeDepth;
    if (preset->Has(kVrimPresetBladeOffset))
        m_dBladeOffset = static_cast<double>(preset->m_nBladeOffset);
    else if (preset->Has(kVrimPresetBladeOffsetIndex))
        m_nBladeOffsetIndex = preset->m_nBladeOffsetIndex;
    if (preset->Has(kVrimPresetOvercut))
        m_dOvercut = static_cast<double>(preset->m_nOvercut);
    else if (preset->Has(kVrimPresetOvercutIndex))
        m_nOvercutIndex = preset->m_nOvercutIndex;
    for (const ToolValue& v : kToolValues)
        if (preset->Has(v.bit))
            this->*v.tool = preset->*v.preset;
    if (preset->Has(kVrimPresetHolder))
        ChooseBladePresetFor(*preset);
}

void CDV_VrimCutterSettingsToolData::StoreToMaterialPreset(CDV_VrimCutMaterialPreset* preset, bool all)
{
    if (!preset)
        return;
    auto wants = [&](uint64_t bit) { return all || preset->Has(bit); };
    if (wants(kVrimPresetBladeDepth))
        preset->m_nBladeDepth = m_nBladeDepth;
    // The index forms only where the preset does not carry the value form.
    if (wants(kVrimPresetBladeOffset))
        preset->m_nBladeOffset = static_cast<int64_t>(m_dBladeOffset);
    if (!preset->Has(kVrimPresetBladeOffset) && preset->Has(kVrimPresetBladeOffsetIndex))
        preset->m_nBladeOffsetIndex = m_nBladeOffsetIndex;
    if (wants(kVrimPresetOvercut))
        preset->m_nOvercut = static_cast<int64_t>(m_dOvercut);
    if (!preset->Has(kVrimPresetOvercut) && preset->Has(kVrimPresetOvercutIndex))
        preset->m_nOvercutIndex = m_nOvercutIndex;
    for (const ToolValue& v : kToolValues)
        if (wants(v.bit))
            preset->*v.preset = this->*v.tool;
}

void CDV_VrimCutterSettingsToolData::ApplyBladePreset(const CDV_VrimBladePreset* bladePreset)
{
    if (!bladePreset)
        return;
    if (bladePreset->m_nType == 0 || bladePreset->m_nType == 1)
        m_nKind = bladePreset->m_nType;
    if (bladePreset->Has(kVrimBladeOffset))
        m_dBladeOffset = static_cast<double>(bladePreset->m_nBladeOffset);
    else if (bladePreset->Has(kVrimBladeOffsetIndex))
        m_nBladeOffsetIndex = bladePreset->m_nBladeOffsetIndex;
    if (bladePreset->Has(kVrimBladeOvercut))
        m_dOvercut = static_cast<double>(bladePreset->m_nOvercut);
    else if (bladePreset->Has(kVrimBladeOvercutIndex))
        m_nOvercutIndex = bladePreset->m_nOvercutIndex;
    m_bAutoBlade = bladePreset->Has(kVrimBladeAuto);
    m_nBladeKind = bladePreset->Has(kVrimBladeRotary)      ? 1
                   : bladePreset->Has(kVrimBladeDebossing) ? 2
                   : bladePreset->Has(kVrimBladeEngraving) ? 3
                                                           : 0;
}

void CDV_VrimCutterSettingsToolData::StoreToBladePreset(CDV_VrimBladePreset* bladePreset)
{
    if (!bladePreset)
        return;
    if (m_nKind == 0 || m_nKind == 1)
        bladePreset->m_nType = m_nKind;
    if (bladePreset->Has(kVrimBladeOffset))
        bladePreset->m_nBladeOffset = static_cast<int64_t>(m_dBladeOffset);
    else if (bladePreset->Has(kVrimBladeOffsetIndex))
        bladePreset->m_nBladeOffsetIndex = m_nBladeOffsetIndex;
    if (bladePreset->Has(kVrimBladeOvercut))
        bladePreset->m_nOvercut = static_cast<int64_t>(m_dOvercut);
    else if (bladePreset->Has(kVrimBladeOvercutIndex))
        bladePreset->m_nOvercutIndex = m_nOvercutIndex;
}

CDV_VrimCutMaterialPreset* CDV_VrimCutterSettingsToolData::GetMaterialPreset()
{
    return m_pMaterialPreset;
}

void CDV_VrimCutterSettingsToolData::SetMaterialPreset(CDV_VrimCutMaterialPreset* preset)
{
    m_pMaterialPreset = preset;
    ApplyMaterialPreset(preset);
}

CDV_VrimBladePreset* CDV_VrimCutterSettingsToolData::GetBladePreset()
{
    return m_pBladePreset;
}

void CDV_VrimCutterSettingsToolData::SetBladePreset(CDV_VrimBladePreset* bladePreset)
{
    m_pBladePreset = bladePreset;
    ApplyBladePreset(bladePreset);
}

// ---------------------------------------------------------------------------------------------
// The manager

CDV_VrimCutterSettingsToolDataManager::CDV_VrimCutterSettingsToolDataManager(CDV_VrimCutterSettings* owner)
    : m_pOwner(owner)
{
}

CDV_VrimCutterSettingsToolDataManager::~CDV_VrimCutterSettingsToolDataManager()
{
    ClearToolData();
}

void CDV_VrimCutterSettingsToolDataManager::ForEachTool()
{
    for (size_t i = 0; i < m_vecCutTools.size(); ++i)
        OnTool(m_vecCutTools[i], static_cast<int>(i));
    for (size_t i = 0; i < m_vecDrawTools.size(); ++i)
        OnTool(m_vecDrawTools[i], static_cast<int>(i));
}

void CDV_VrimCutterSettingsToolDataManager::OnTool(CDV_VrimCutterSettingsToolData*, int) {}

void CDV_VrimCutterSettingsToolDataManager::OnToolsChanged() {}

void CDV_VrimCutterSettingsToolDataManager::ClearToolData()
{
    for (auto* list : {&m_vecCutTools, &m_vecDrawTools}) {
        for (CDV_VrimCutterSettingsToolData* record : *list)
            delete record;
        list->clear();
    }
    m_vecSelectors.clear();
}

namespace {

CDV_VrimCutterSettingsToolData* RecordOrFirst(const std::vector<CDV_VrimCutterSettingsToolData*>& list, int64_t i)
{
    if (list.empty())
        return nullptr;
    return i >= 0 && i < static_cast<int64_t>(list.size()) ? list[i] : list[0];
}

}  // namespace

CDV_VrimCutterSettingsToolData* CDV_VrimCutterSettingsToolDataManager::GetCutTool(int64_t i)
{
    return RecordOrFirst(m_vecCutTools, i);
}

CDV_VrimCutterSettingsToolData* CDV_VrimCutterSettingsToolDataManager::GetDrawTool(int64_t i)
{
    return RecordOrFirst(m_vecDrawTools, i);
}

void CDV_VrimCutterSettingsToolDataManager::SetToolSelector(int64_t i, int32_t selector)
{
    if (i < 0 || i >= static_cast<int64_t>(m_vecSelectors.size()))
        return;
    m_vecSelectors[i] = selector;
    m_nCurrentTool = i;
}

int32_t CDV_VrimCutterSettingsToolDataManager::GetToolSelector(int64_t i) const
{
    return i >= 0 && i < static_cast<int64_t>(m_vecSelectors.size()) ? m_vecSelectors[i] : -1;
}

CDV_VrimCutterSettingsToolData* CDV_VrimCutterSettingsToolDataManager::GetActiveTool(int64_t i)
{
    if (i < 0 || i >= static_cast<int64_t>(m_vecSelectors.size()))
        return nullptr;
    return m_vecSelectors[i] == 1 ? RecordOrFirst(m_vecDrawTools, i) : RecordOrFirst(m_vecCutTools, i);
}

CDV_VrimCutterSettingsToolData* CDV_VrimCutterSettingsToolDataManager::CloneToolData(
    const CDV_VrimCutterSettingsToolData& record)
{
    auto* copy = new CDV_VrimCutterSettingsToolData(record.m_pOwner, record.m_nToolIndex, record.m_nKind);
    copy->CopyFrom(record);
    return copy;
}

void CDV_VrimCutterSettingsToolDataManager::ResizeTools(int64_t count)
{
    if (count < 0)
        count = 0;
    const size_t wanted = static_cast<size_t>(count);
    for (auto* list : {&m_vecCutTools, &m_vecDrawTools}) {
        while (list->size() > wanted) {
            delete list->back();
            list->pop_back();
        }
    }
    const size_t before = m_vecSelectors.size();
    m_vecSelectors.resize(std::min(before, wanted));
    for (size_t i = 0; i < wanted; ++i) {
        if (i >= m_vecCutTools.size()) {
            auto* record = new CDV_VrimCutterSettingsToolData(m_pOwner, static_cast<int64_t>(i), kVrimToolCut);
            m_vecCutTools.push_back(record);
            ResetRecord(record);
        }
        if (i >= m_vecDrawTools.size()) {
            auto* record = new CDV_VrimCutterSettingsToolData(m_pOwner, static_cast<int64_t>(i), kVrimToolDraw);
            m_vecDrawTools.push_back(record);
            ResetRecord(record);
        }
        if (i >= m_vecSelectors.size())
            m_vecSelectors.push_back(i == 1 ? 1 : 0);
    }
}
