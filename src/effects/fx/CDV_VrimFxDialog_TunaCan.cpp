/*
 * Edits the tilt and diameter of a tuna can effect, which InitControls creates and m_pFx holds.
 * DataToControls sizes the can from the selection's width, then shows both values. Later edits go
 * through the settings' setters, and a diameter they refuse stops the edit or the confirmation.
 * The diameter is kept in inches and scaled by m_dUnitFactor for display, whereas the tilt is
 * never scaled.
 */
#include "effects/internal/fx/CDV_VrimFxDialog_TunaCan.h"

#include "effects/internal/fx/CDV_VrimFxTunaCan.h"

CDV_VrimFxDialog_TunaCan::CDV_VrimFxDialog_TunaCan(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindTunaCan;
}

CDV_VrimFxDialog_TunaCan::~CDV_VrimFxDialog_TunaCan() = default;

CDV_VrimFxTunaCan* CDV_VrimFxDialog_TunaCan::GetTunaCan() const
{
    return static_cast<CDV_VrimFxTunaCan*>(m_pFx);
}

bool CDV_VrimFxDialog_TunaCan::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagTunaTilt, &m_editAngle);
    AttachControl(kVrimFxTagTunaDiameter, &m_editDiameter);
    return true;
}

bool CDV_VrimFxDialog_TunaCan::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxTunaCan());
    SetUpField(m_editAngle, kVrimFxFieldDecimalSigned, -360.0, 360.0, 1.0);
    SetUpField(m_editDiameter, kVrimFxFieldDecimal, 0.01, 100.0, 1.0);
    return true;
}

void CDV_VrimFxDialog_TunaCan::DataToControls()
{
    SetUnits(GetDocumentUnitIndex());
    CDV_VrimFxTunaCanSettings& s = GetTunaCan()->m_settings;
    // Only the width counts, with a tenth added: a selection 3 inches wide gives a diameter of
    // 3.3, shown as 83.82 in millimetres.
    const CDV_Box2d& box = GetTunaCan()->GetBoundsInches();
    // A selection without width would give a can without diameter.
    if (!s.SetDiameter(1.1 * (box.maxX - box.minX)))
        s.SetDiameter(kVrimFxTunaFallbackDiameter);
    m_editAngle.SetDouble(0, 1, false, s.m_dTilt);
    m_editDiameter.SetDouble(0, 3, s.m_dDiameter * m_dUnitFactor);
    UpdatePreviewIfAuto();
}

bool CDV_VrimFxDialog_TunaCan::ControlsToData()
{
    CDV_VrimFxTunaCanSettings& s = GetTunaCan()->m_settings;
    double value = 0.0;
    // The result of SetTilt is ignored, so a tilt cannot make this method fail.
    if (m_editAngle.GetDouble(value))
        s.SetTilt(value);
    if (m_editDiameter.GetDouble(value) && !s.SetDiameter(value / m_dUnitFactor))
        return false;
    return true;
}

int64_t CDV_VrimFxDialog_TunaCan::OnEditEnd(int64_t id)
{
    CDV_VrimFxTunaCanSettings& s = GetTunaCan()->m_settings;
    double value = 0.0;
    if (id == kVrimFxTagTunaTilt) {
        if (m_editAngle.GetDouble(value))
            s.SetTilt(value);
    } else if (id == kVrimFxTagTunaDiameter) {
        if (m_editDiameter.GetDouble(value)) {
            if (!s.SetDiameter(value / m_dUnitFactor))
                return 0;
            // Rewriting the field from the settings shows the stored diameter with three decimals.
            // A refused entry has returned 0 before this and stays in the field as typed.
            m_editDiameter.SetDouble(0, 3, s.m_dDiameter * m_dUnitFactor);
        }
    } else {
        return 0;
    }
    UpdatePreviewIfAuto();
    return 1;
}

void CDV_VrimFxDialog_TunaCan::OnUnitsChanged(int64_t unit)
{
    m_editDiameter.SetUnit(unit, true);
}
