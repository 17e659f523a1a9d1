/*
 * Edits the two lengths of a random edge effect, maximum and frequency, and refreshes the preview
 * when automatic preview is on. InitControls creates the effect, and the other methods then read
 * and write its settings through GetRandomEdge. Settings are kept without the unit factor, while
 * the fields show them multiplied by it.
 */
#include "effects/internal/fx/CDV_VrimFxDialog_RandomEdge.h"

#include "effects/internal/fx/CDV_VrimFxRandomEdge.h"

CDV_VrimFxDialog_RandomEdge::CDV_VrimFxDialog_RandomEdge(CDV_VrimFxWorkspace* workspace,
                                                         CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindRandomEdge;
}

CDV_VrimFxDialog_RandomEdge::~CDV_VrimFxDialog_RandomEdge() = default;

// The cast is unchecked and relies on m_pFx holding the effect adopted in InitControls, which
// therefore has to run before DataToControls or StoreField.
CDV_VrimFxRandomEdge* CDV_VrimFxDialog_RandomEdge::GetRandomEdge() const
{
    return static_cast<CDV_VrimFxRandomEdge*>(m_pFx);
}

bool CDV_VrimFxDialog_RandomEdge::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagRandomMaximum, &m_editMaximum);
    AttachControl(kVrimFxTagRandomFrequency, &m_editFrequency);
    return true;
}

bool CDV_VrimFxDialog_RandomEdge::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxRandomEdge());
    SetUpField(m_editMaximum, kVrimFxFieldDecimal, 0.01, 100.0, 0.1);
    SetUpField(m_editFrequency, kVrimFxFieldDecimal, 0.01, 100.0, 0.1);
    return true;
}

void CDV_VrimFxDialog_RandomEdge::DataToControls()
{
    const CDV_VrimFxRandomEdgeSettings& s = GetRandomEdge()->m_settings;
    m_editMaximum.SetDouble(0, 2, s.m_dMaximum * m_dUnitFactor);
    m_editFrequency.SetDouble(0, 2, s.m_dFrequency * m_dUnitFactor);
    UpdatePreviewIfAuto();
}

// Returns false only when the setter refuses the value; the field then shows the stored value
// again. Unreadable text counts as success and changes nothing. With a factor of 25.4, an entry of
// 12.7 is offered to the setter as 0.5.
bool CDV_VrimFxDialog_RandomEdge::StoreField(int64_t id)
{
    CDV_VrimFxRandomEdgeSettings& s = GetRandomEdge()->m_settings;
    const bool bMaximum = id == kVrimFxTagRandomMaximum;
    CDV_ControlEditBoxMeasure& field = bMaximum ? m_editMaximum : m_editFrequency;
    double value = 0.0;
    if (!field.GetDouble(value))
        return true;
    value /= m_dUnitFactor;
    if (bMaximum ? s.SetMaximum(value) : s.SetFrequency(value))
        return true;
    field.SetDouble(0, 2, (bMaximum ? s.m_dMaximum : s.m_dFrequency) * m_dUnitFactor);
    return false;
}

// A refused maximum ends the check at once, so the frequency field is not read.
bool CDV_VrimFxDialog_RandomEdge::ControlsToData()
{
    return StoreField(kVrimFxTagRandomMaximum) && StoreField(kVrimFxTagRandomFrequency);
}

int64_t CDV_VrimFxDialog_RandomEdge::OnEditEnd(int64_t id)
{
    if (id != kVrimFxTagRandomMaximum && id != kVrimFxTagRandomFrequency)
        return 0;
    // A refused value returns 0, as a foreign id does, and leaves the preview alone.
    if (!StoreField(id))
        return 0;
    UpdatePreviewIfAuto();
    return 1;
}
