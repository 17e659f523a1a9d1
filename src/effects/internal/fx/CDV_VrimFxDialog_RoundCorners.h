// The round corners window: the corner style list and the radius field. The radius starts from
// the stored "roundedcorner_radius" at every opening and is never written back.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxRoundCorners;

constexpr int64_t kVrimFxTagRoundCornersStyle = DV_FourCC("mCrn");
constexpr int64_t kVrimFxTagRoundCornersRadius = DV_FourCC("eRad");
// The stored starting radius (inches).
extern const char* const kSettingRoundedCornerRadius;  // "roundedcorner_radius"
constexpr double kDefaultRoundedCornerRadius = 0.1;

class CDV_VrimFxDialog_RoundCorners : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_RoundCorners(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_RoundCorners() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    int64_t OnEditEnd(int64_t id) override;
    void SetUnits(int64_t unitIndex) override;
    void OnUnitsChanged(int64_t unit) override;

    CDV_VrimFxRoundCorners* GetRoundCorners() const;

    CDV_ControlDropList m_comboCornerStyle;
    CDV_ControlEditBoxMeasure m_editRadius;
};
