// The tuna can window: the tilt of the view and the can's diameter, which starts at 1.1 times
// the selection's width.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxTunaCan;

constexpr int64_t kVrimFxTagTunaTilt = DV_FourCC("eAng");
constexpr int64_t kVrimFxTagTunaDiameter = DV_FourCC("eDia");
// The diameter (inches) of a selection without width.
constexpr double kVrimFxTunaFallbackDiameter = 1.0;

class CDV_VrimFxDialog_TunaCan : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_TunaCan(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_TunaCan() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnEditEnd(int64_t id) override;
    void OnUnitsChanged(int64_t unit) override;

    CDV_VrimFxTunaCan* GetTunaCan() const;

    CDV_ControlEditBox m_editAngle;
    CDV_ControlEditBoxMeasure m_editDiameter;
};
