// The wave window: cycles per inch and the crest height (inches in every document unit).
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxWave;

constexpr int64_t kVrimFxTagWaveCycles = DV_FourCC("eCyc");
constexpr int64_t kVrimFxTagWaveAmplitude = DV_FourCC("eAmp");

class CDV_VrimFxDialog_Wave : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_Wave(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_Wave() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnEditEnd(int64_t id) override;

    CDV_VrimFxWave* GetWave() const;

    CDV_ControlEditBox m_editCycles;
    CDV_ControlEditBox m_editAmplitude;
};
