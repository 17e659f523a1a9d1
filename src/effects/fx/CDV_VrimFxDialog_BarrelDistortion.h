// The barrel distortion window: the strength in whole percent.
#pragma once

#include "effects/fx/CDV_VrimFxDialog.h"
#include "effects/internal/fx/CDV_VrimFxFieldText.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_UiTypes.h"

class CDV_VrimFxBarrelDistortion;

// AttachControl ties the strength field to this id, and OnEditEnd recognises the field by it.
constexpr int64_t kVrimFxTagBarrelStrength = DV_FourCC("eThr");

class CDV_VrimFxDialog_BarrelDistortion : public CDV_VrimFxDialog
{
public:
    CDV_VrimFxDialog_BarrelDistortion(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimFxDialog_BarrelDistortion() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    int64_t OnEditEnd(int64_t id) override;

    // Null until InitControls has created the effect; the base dialog owns the object.
    CDV_VrimFxBarrelDistortion* GetBarrel() const;

    CDV_ControlEditBox m_editThreshold;

private:
    // Writes the stored strength into the field, also to replace a refused entry.
    void ShowStrength();
};
