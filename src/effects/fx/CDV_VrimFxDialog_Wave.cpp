/*
 * Edits the cycle count and amplitude of a wave effect that InitControls creates. Both numbers
 * pass between fields and settings without unit conversion, so no unit handling is needed here.
 * Values are stored through setters that can refuse them, and the preview is updated only after an
 * accepted edit.
 */
#include "effects/internal/fx/CDV_VrimFxDialog_Wave.h"

#include "effects/fx/CDV_VrimFxWave.h"

CDV_VrimFxDialog_Wave::CDV_VrimFxDialog_Wave(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindWave;
}

CDV_VrimFxDialog_Wave::~CDV_VrimFxDialog_Wave() = default;

CDV_VrimFxWave* CDV_VrimFxDialog_Wave::GetWave() const
{
    return static_cast<CDV_VrimFxWave*>(m_pFx);
}

bool CDV_VrimFxDialog_Wave::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagWaveCycles, &m_editCycles);
    AttachControl(kVrimFxTagWaveAmplitude, &m_editAmplitude);
    return true;
}

bool CDV_VrimFxDialog_Wave::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxWave());
    SetUpField(m_editCycles, kVrimFxFieldDecimal, 0.01, 100.0, 0.1);
    SetUpField(m_editAmplitude, kVrimFxFieldDecimalSigned, -100.0, 100.0, 0.1);
    return true;
}

void CDV_VrimFxDialog_Wave::DataToControls()
{
    const CDV_VrimFxWaveSettings& s = GetWave()->m_settings;
    m_editCycles.SetDouble(0, 1, false, s.m_dCycles);
    m_editAmplitude.SetDouble(0, 1, false, s.m_dAmplitude);
    UpdatePreviewIfAuto();
}

bool CDV_VrimFxDialog_Wave::ControlsToData()
{
    CDV_VrimFxWaveSettings& s = GetWave()->m_settings;
    double value = 0.0;
    // Empty fields keep their stored values. A refused cycle count fails the whole call before the
    // amplitude is read, while a refused amplitude is ignored.
    if (m_editCycles.GetDouble(value) && !s.SetCycles(value))
        return false;
    if (m_editAmplitude.GetDouble(value))
        s.SetAmplitude(value);
    return true;
}

int64_t CDV_VrimFxDialog_Wave::OnEditEnd(int64_t id)
{
    CDV_VrimFxWaveSettings& s = GetWave()->m_settings;
    double value = 0.0;
    if (id == kVrimFxTagWaveCycles) {
        // This is stricter than ControlsToData: an empty field also returns 0 and skips the
        // preview, and the same holds for the amplitude.
        if (!m_editCycles.GetDouble(value) || !s.SetCycles(value))
            return 0;
    } else if (id == kVrimFxTagWaveAmplitude) {
        if (!m_editAmplitude.GetDouble(value) || !s.SetAmplitude(value))
            return 0;
    } else {
        return 0;
    }
    UpdatePreviewIfAuto();
    return 1;
}
