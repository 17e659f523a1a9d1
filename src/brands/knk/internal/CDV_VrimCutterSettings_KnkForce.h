// The settings class of the KNK Force: a two-tool record (tool 1 uses mirrors of the record's
// preset managers) whose machine drives its tools on a Z axis, talks over TCP only and reads its
// marks either by hand or, with the auto-scan layout 11, with its camera.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/models/CDV_VrimTwoToolSettings.h"

class CDV_VrimCutterSettings_KnkForce : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>
{
public:
    // The snapshot of a cancelled dialog; it keeps what the base snapshot keeps.
    class SAVE_STATE_KNKFORCE : public SAVE_STATE
    {
    };

    // The mark layout read with the camera.
    static constexpr int32_t kAutoScanLayout = 11;
    // The Z-axis travel from which the tool surface height is taken, in depth steps.
    static constexpr int64_t kDepthTravel = 670;
    static constexpr int64_t kZSpeedChoices = 40;

    CDV_VrimCutterSettings_KnkForce(CDV_VrimCutter* cutter, const char* modelName);
    ~CDV_VrimCutterSettings_KnkForce() override;

    int64_t GetRegMarkMode() override;
    CDV_VrimRegMarksBase* GetRegMarks() override;
    void FillFirstDepthList(CDV_ControlDropList* list) override;
    void FillSecondDepthList(CDV_ControlDropList* list) override;
    void FillLiftSpeedList(CDV_ControlDropList* list) override;
    void FillPlungeSpeedList(CDV_ControlDropList* list) override;
    void FillDownSpeedList(CDV_ControlDropList* list) override;
    void FillUpSpeedList(CDV_ControlDropList* list) override;
    void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
    void ApplyDefaultsToCustomPresets(int64_t cutSpeed, int64_t cutForce, int64_t penSpeed, int64_t penForce,
                                      int64_t scorePressure) override;
    bool ReadSettingsAttributes(const CDV_XmlAttributeList& attributes) override;
    SAVE_STATE* CreateSaveState() override;

    CDV_VrimRegMarksBase* GetFirstRegMarks() const { return m_pMarks.get(); }
    CDV_VrimRegMarksBase* GetScanRegMarks() const { return m_pScanMarks.get(); }

private:
    void FillDepthChoices(CDV_ControlDropList* list);
    static void FillZSpeedChoices(CDV_ControlDropList* list);

    std::unique_ptr<CDV_VrimRegMarksBase> m_pScanMarks;
};
