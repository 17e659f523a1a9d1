// The brand record of the Vzk cutters and the base of its model records. Blade offset, overcut
// and cut quality are chosen from fixed lists and kept as list indexes in the tool records; the
// indexes become the "AS" (quality) and "TO" (blade offset) commands the Vzk devices send. A model
// record names its quality scale (two, four or five levels), whether it offers the TCP
// connection and which of the two sensor mark sets it reads (the second also reads a printed job
// code).
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

class CDV_VrimRegMarksBase;

class CDV_VrimCutterSettings_Vzk : public CDV_VrimCutterSettings_Hpgl
{
public:
    CDV_VrimCutterSettings_Vzk(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_Vzk() override;

    // Only the groups the flags name are reset (the laser default, the model option and the
    // connections on every call).
    void SetDefaults(uint64_t flags) override;
    // Blade offset 12, overcut 40 (device units) and blade-offset index 2 (0.25 mm).
    void InitCutToolData(CDV_VrimCutterSettingsToolData* tool) override;
    int64_t GetRegMarkMode() override { return 2; }
    CDV_VrimRegMarksBase* GetRegMarks() override;
    double BladeOffsetIndexToMm(int64_t index) override { return BladeOffsetMm(index); }
    double OvercutIndexToMm(int64_t index) override { return OvercutMm(index); }
    void QualityIndexToText(int64_t index, CDV_String& out) override;
    void GetConnectionTypeList(std::vector<int64_t>& types) override;
    void FillBladeOffsetList(CDV_ControlDropList* list) override { FillOffsetLabels(list, false); }
    void FillQualityList(CDV_ControlDropList* list) override { FillQualityLabels(list, m_nQualityLevels); }
    void FillOvercutList(CDV_ControlDropList* list) override { FillOvercutLabels(list, false); }
    double GetToolBladeOffsetMm(CDV_VrimCutterSettingsToolData* tool) override;
    double GetToolOvercutMm(CDV_VrimCutterSettingsToolData* tool) override;
    int64_t GetToolOvercutDevice(CDV_VrimCutterSettingsToolData* tool) override;
    bool HasToolOvercut(CDV_VrimCutterSettingsToolData* tool) override;
    void GetToolQualityText(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) override;
    void GetToolQualityCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) override;
    void GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) override;
    void GetToolExtraCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out) override;
    void CreateDefaultBladePresets() override;
    void CreateDefaultMaterialPresets() override;

    CDV_VrimRegMarksBase* GetFirstRegMarks() const { return m_pMarks.get(); }
    CDV_VrimRegMarksBase* GetSecondRegMarks() const { return m_pMarks2.get(); }
    int GetQualityLevels() const { return m_nQualityLevels; }

    // ---- the lists, shared with the i-Drell record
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
    // The three blade presets (the third named by `drawNameId`) and the nine cut material presets
    // of the brand, the fourth made current when `fourthCurrent`.
    static void AddBrandBladePresets(CDV_VrimBladePresetManager* manager, int drawNameId);
    static void AddBrandCutPresets(CDV_VrimCutMaterialPresetManager* manager, bool fourthCurrent);

protected:
    // The quality scale, the TCP connection and the second mark set of a model record.
    void SetModelTraits(int qualityLevels, bool tcp, bool secondMarks);
    // The "Pen" preset held by the draw preset of the record's blade presets.
    void AddPenPreset(CDV_VrimCutMaterialPresetManager* manager, bool current);

    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks2;
    int m_nQualityLevels = 2;
    bool m_bTcpConnection = false;
    bool m_bSecondMarks = false;
};
