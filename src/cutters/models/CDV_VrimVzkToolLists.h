// The Vzk choice lists that the brand record and the i-Drell record share: blade offset, overcut
// and cut quality are chosen from fixed lists and kept as list indexes in the tool records
// (bl_offi, bl_ovi, qi); the indexes give the millimetres, the drop-list labels and the "TO"
// (blade offset) and "AS" (quality) commands. A record names its quality scale (2, 4 or 5
// levels) and whether its labels carry the unit.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/CDV_VrimCutMaterialPreset.h"

class CDV_ControlDropList;

// The lists themselves.
class CDV_VrimVzkLists
{
public:
    // Millimetres of a blade-offset index (0 outside the list) and of an overcut index.
    static double BladeOffsetMm(int64_t index);
    static double OvercutMm(int64_t index);
    // "TO%.3f;" of the blade-offset index ("TO0.000;" outside the list).
    static void OffsetCommand(int64_t index, CDV_String& out);
    // The name and the "AS" command of a quality index on a scale of 2, 4 or 5 levels; outside
    // the scale an empty name and "AS0.2;".
    static void QualityName(int levels, int64_t index, CDV_String& out);
    static void QualityCommand(int levels, int64_t index, CDV_String& out);
    // The drop-list labels; with `mm` the values carry the unit.
    static void FillOffsetLabels(CDV_ControlDropList* list, bool mm);
    static void FillOvercutLabels(CDV_ControlDropList* list, bool mm);
    static void FillQualityLabels(CDV_ControlDropList* list, int levels);
    // The reset values of a cut tool: blade offset 12, overcut 40 (device units), blade-offset
    // index 2 (0.25 mm), quality and overcut index 0, one pass.
    static void ResetCutTool(CDV_VrimCutterSettingsToolData* tool);
};

template <class Base>
class TDV_VrimVzkToolLists : public Base
{
public:
    using Base::Base;

    int GetQualityLevels() const { return m_nQualityLevels; }

    void InitCutToolData(CDV_VrimCutterSettingsToolData* tool) override
    {
        Base::InitCutToolData(tool);
        CDV_VrimVzkLists::ResetCutTool(tool);
    }
    double BladeOffsetIndexToMm(int64_t index) override { return CDV_VrimVzkLists::BladeOffsetMm(index); }
    double OvercutIndexToMm(int64_t index) override { return CDV_VrimVzkLists::OvercutMm(index); }
    void QualityIndexToText(int64_t index, CDV_String& out) override
    {
        CDV_VrimVzkLists::QualityName(m_nQualityLevels, index, out);
    }
    void FillBladeOffsetList(CDV_ControlDropList* list) override
    {
        CDV_VrimVzkLists::FillOffsetLabels(list, m_bLabelsInMm);
    }
    void FillQualityList(CDV_ControlDropList* list) override
    {
        CDV_VrimVzkLists::FillQualityLabels(list, m_nQualityLevels);
    }
    void FillOvercutList(CDV_ControlDropList* list) override
    {
        CDV_VrimVzkLists::FillOvercutLabels(list, m_bLabelsInMm);
    }
    double GetToolBladeOffsetMm(CDV_VrimCutterSettingsToolData* tool) override
    {
        return tool ? BladeOffsetIndexToMm(tool->m_nBladeOffsetIndex) : 0.0;
    }
    double GetToolOvercutMm(CDV_VrimCutterSettingsToolData* tool) override
    {
        return tool ? OvercutIndexToMm(tool->m_nOvercutIndex) : 0.0;
    }
    int64_t GetToolOvercutDevice(CDV_VrimCutterSettingsToolData* tool) override
    {
        const double mm = GetToolOvercutMm(tool);
        return mm > 0.0 ? static_cast<int64_t>(static_cast<double>(this->m_nUnitsPerInchX) * mm / 25.4) : 0;
    }
    // The index decides (not the stored value); an index beyond the list is no overcut.
    bool HasToolOvercut(CDV_VrimCutterSettingsToolData* tool) override { return GetToolOvercutMm(tool) > 0.0; }
    void GetToolQualityText(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) override
    {
        QualityIndexToText(tool ? tool->m_nQualityIndex : -1, out);
    }
    void GetToolQualityCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) override
    {
        CDV_VrimVzkLists::QualityCommand(m_nQualityLevels, tool ? tool->m_nQualityIndex : -1, out);
    }
    void GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) override
    {
        CDV_VrimVzkLists::OffsetCommand(tool ? tool->m_nBladeOffsetIndex : -1, out);
    }
    void GetToolExtraCommand(CDV_VrimCutterSettingsToolData*, CDV_String& out) override { out.Empty(); }

protected:
    // The constructor steps both records share: model flags 8, the record options, marks read
    // before a print-and-cut job, presets that carry the list indexes instead of values.
    void ApplyVzkOptions()
    {
        this->m_nModelFlags = 8;
        this->m_bHolderFlag = this->m_bNoToolSelect = this->m_bAllowNegativeCoords = this->m_bCustomScorePressure = true;
        this->m_nRegMarkScanFlags = 1;
        this->m_BladePresetsOwn.SetFieldMask(kVrimBladeOffsetIndex | kVrimBladeOvercutIndex);
        const uint64_t values = kVrimPresetBladeOffset | kVrimPresetBladeOffsetIndex | kVrimPresetOvercut |
                                kVrimPresetOvercutIndex | kVrimPresetQuality;
        const uint64_t indexes = kVrimPresetBladeOffsetIndex | kVrimPresetOvercutIndex | kVrimPresetQuality;
        this->m_MaterialPresetsOwn.SetFieldMask((this->m_MaterialPresetsOwn.GetFieldMask() & ~values) | indexes);
    }
    // The SetDefaults groups both records share: laser offset 0 (0x10), 1016 units (0x1), origin
    // offset (0x8), blade compensation (0x2), software speed on (0x1000), cut mode (0x200); the
    // model option 1 and the USB connection on every call; the line at 9600 baud (0x80).
    void SetVzkGroups(uint64_t flags)
    {
        this->m_nDefaultLaserOffsetX = this->m_nDefaultLaserOffsetY = 0;
        if (flags & kVrimDefaultsLaserOffset)
            this->m_nLaserOffsetX = this->m_nLaserOffsetY = 0;
        this->SetHpglGroups(flags, 1016, true);
        this->m_nModelOption = 1;
        this->m_nLastConnection = kVrimLastUsb;
        if (flags & kVrimDefaultsLine)
            this->SetLineDefaults(9600, 4);
    }

    int m_nQualityLevels = 2;
    bool m_bLabelsInMm = false;
};
