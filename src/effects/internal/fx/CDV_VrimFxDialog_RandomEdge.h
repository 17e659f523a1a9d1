// The random edge window: the largest push and the step length (inches).
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxRandomEdge;

constexpr int64_t kVrimFxTagRandomMaximum = DV_FourCC("eMax");
constexpr int64_t kVrimFxTagRandomFrequency = DV_FourCC("eFrq");

class CDV_VrimFxDialog_RandomEdge : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_RandomEdge(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_RandomEdge() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnEditEnd(int64_t id) override;

    CDV_VrimFxRandomEdge* GetRandomEdge() const;

    CDV_ControlEditBoxMeasure m_editMaximum;
    CDV_ControlEditBoxMeasure m_editFrequency;

private:
    // Reads the field into its setting; a refused value puts the setting back into the field.
    bool StoreField(int64_t id);
};
