/*
 * Edits the one setting of the barrel distortion, a whole-number strength, and previews the
 * result. InitControls must run first, because the other methods reach the strength through the
 * effect it creates. The strength is not a length, so neither showing nor storing it involves the
 * unit factor.
 */
#include "effects/fx/CDV_VrimFxDialog_BarrelDistortion.h"

#include "effects/fx/CDV_VrimFxBarrelDistortion.h"

CDV_VrimFxDialog_BarrelDistortion::CDV_VrimFxDialog_BarrelDistortion(CDV_VrimFxWorkspace* workspace,
                                                                     CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindBarrelDistortion;
}

CDV_VrimFxDialog_BarrelDistortion::~CDV_VrimFxDialog_BarrelDistortion() = default;

CDV_VrimFxBarrelDistortion* CDV_VrimFxDialog_BarrelDistortion::GetBarrel() const
{
    return static_cast<CDV_VrimFxBarrelDistortion*>(m_pFx);
}

bool CDV_VrimFxDialog_BarrelDistortion::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagBarrelStrength, &m_editThreshold);
    return true;
}

bool CDV_VrimFxDialog_BarrelDistortion::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxBarrelDistortion());
    SetUpField(m_editThreshold, kVrimFxFieldWholeSigned, -100.0, 100.0, 1.0);
    return true;
}

void CDV_VrimFxDialog_BarrelDistortion::ShowStrength()
{
    ShowFxWholeNumber(m_editThreshold, GetBarrel()->m_settings.m_nStrength);
}

void CDV_VrimFxDialog_BarrelDistortion::DataToControls()
{
    ShowStrength();
    UpdatePreviewIfAuto();
}

// Fails only when the setter refuses the number; an unreadable field leaves the strength unchanged
// and still succeeds.
bool CDV_VrimFxDialog_BarrelDistortion::ControlsToData()
{
    int64_t value = 0;
    if (ReadFxWholeNumber(m_editThreshold, value) && !GetBarrel()->m_settings.SetStrength(value))
        return false;
    return true;
}

int64_t CDV_VrimFxDialog_BarrelDistortion::OnEditEnd(int64_t id)
{
    if (id != kVrimFxTagBarrelStrength)
        return 0;
    int64_t value = 0;
    // Unlike in ControlsToData, an unreadable field answers 0 here, and no preview follows.
    if (!ReadFxWholeNumber(m_editThreshold, value))
        return 0;
    if (!GetBarrel()->m_settings.SetStrength(value)) {
        // Puts the stored strength back over the refused entry, so field and effect agree again.
        ShowStrength();
        return 0;
    }
    UpdatePreviewIfAuto();
    return 1;
}
