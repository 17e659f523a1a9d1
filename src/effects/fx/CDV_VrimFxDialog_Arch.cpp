/*
 * Edits the width, height, offset, position and alignment of an arch effect and previews the
 * result. InitControls creates the effect and hands it to the base dialog, so the methods that
 * reach the settings through GetArch need it to have run first. The settings keep lengths in the
 * unit whose factor is 1.0; they are multiplied by m_dUnitFactor for display and divided by it
 * when read back. OnEditEnd stores a single field, while ControlsToData takes the fields and both
 * lists together.
 */
#include "effects/internal/fx/CDV_VrimFxDialog_Arch.h"

#include "effects/internal/fx/CDV_VrimFxArch.h"

CDV_VrimFxDialog_Arch::CDV_VrimFxDialog_Arch(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    // This is a member of the base class, so it can't go in the initializer list.
    m_nFxKind = kVrimFxKindArch;
}

CDV_VrimFxDialog_Arch::~CDV_VrimFxDialog_Arch() = default;

CDV_VrimFxArch* CDV_VrimFxDialog_Arch::GetArch() const
{
    // The unchecked cast holds because InitControls adopts nothing but a CDV_VrimFxArch; before
    // that the result is null.
    return static_cast<CDV_VrimFxArch*>(m_pFx);
}

bool CDV_VrimFxDialog_Arch::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagArchWidth, &m_editWidth);
    AttachControl(kVrimFxTagArchHeight, &m_editHeight);
    AttachControl(kVrimFxTagArchPosition, &m_comboPosition);
    AttachControl(kVrimFxTagArchOffset, &m_editOffset);
    AttachControl(kVrimFxTagArchAlignment, &m_comboAlignment);
    return true;
}

bool CDV_VrimFxDialog_Arch::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxArch());
    SetUpField(m_editWidth, kVrimFxFieldDecimal, 0.01, 100.0, 0.25);
    SetUpField(m_editHeight, kVrimFxFieldDecimal, 0.01, 100.0, 0.25);
    SetUpField(m_editOffset, kVrimFxFieldDecimalSigned, -100.0, 100.0, 0.25);
    // Emptying the list first keeps a repeated call from doubling the entries. The list index is
    // stored as the setting, so the string ids must stay in the order of the position values 0 to
    // 3.
    m_comboPosition.ResetContent();
    for (int i = 0; i < 4; ++i)
        m_comboPosition.AddStringId(kVrimFxStringArchPositionFirst + i);
    m_comboAlignment.ResetContent();
    for (int i = 0; i < 2; ++i)
        m_comboAlignment.AddStringId(kVrimFxStringArchAlignmentFirst + i);
    return true;
}

void CDV_VrimFxDialog_Arch::DataToControls()
{
    // This must come first because it sets the factor used below: a stored width of 2.0 shows as
    // 50.8 with the factor 25.4.
    SetUnits(GetDocumentUnitIndex());
    const CDV_VrimFxArchSettings& s = GetArch()->m_settings;
    m_comboPosition.SetCurSel(s.m_nArchPosition);
    m_comboAlignment.SetCurSel(s.m_nArchAlignment);
    m_editWidth.SetDouble(0, 3, s.m_dArchWidth * m_dUnitFactor);
    m_editHeight.SetDouble(0, 3, s.m_dArchHeight * m_dUnitFactor);
    m_editOffset.SetDouble(0, 3, s.m_dArchOffset * m_dUnitFactor);
    UpdatePreviewIfAuto();
}

// Answers false only when the width or height setter refuses the value. A field without a readable
// number keeps its old setting and counts as success, and any id other than width and height is
// treated as the offset.
bool CDV_VrimFxDialog_Arch::StoreField(int64_t id)
{
    CDV_VrimFxArchSettings& s = GetArch()->m_settings;
    double value = 0.0;
    if (id == kVrimFxTagArchWidth)
        return !m_editWidth.GetDouble(value) || SetPositiveValue(s, value / m_dUnitFactor);
    if (id == kVrimFxTagArchHeight)
        return !m_editHeight.GetDouble(value) || s.SetArchHeight(value / m_dUnitFactor);
    if (m_editOffset.GetDouble(value))
        s.SetArchOffset(value / m_dUnitFactor);
    return true;
}

bool CDV_VrimFxDialog_Arch::ControlsToData()
{
    // A refused width or height ends the call before the offset and the lists are taken.
    if (!StoreField(kVrimFxTagArchWidth) || !StoreField(kVrimFxTagArchHeight))
        return false;
    StoreField(kVrimFxTagArchOffset);
    CDV_VrimFxArchSettings& s = GetArch()->m_settings;
    // A negative index means nothing is selected, and the setting then stays as it is.
    if (m_comboPosition.GetCurSel() >= 0)
        s.SetArchPosition(static_cast<int32_t>(m_comboPosition.GetCurSel()));
    if (m_comboAlignment.GetCurSel() >= 0)
        s.SetArchAlignment(static_cast<int32_t>(m_comboAlignment.GetCurSel()));
    return true;
}

int64_t CDV_VrimFxDialog_Arch::OnCommand(int64_t id, int64_t* result)
{
    if (const int64_t handled = CDV_VrimFxDialog::OnCommand(id, result))
        return handled;
    // The lists are read when the data is taken.
    return id == kVrimFxTagArchPosition || id == kVrimFxTagArchAlignment ? 1 : 0;
}

int64_t CDV_VrimFxDialog_Arch::OnEditEnd(int64_t id)
{
    // Foreign ids must be stopped here, since StoreField would take them for the offset.
    if (id != kVrimFxTagArchWidth && id != kVrimFxTagArchHeight && id != kVrimFxTagArchOffset)
        return 0;
    if (!StoreField(id))
        return 0;
    UpdatePreviewIfAuto();
    return 1;
}

void CDV_VrimFxDialog_Arch::OnUnitsChanged(int64_t unit)
{
    for (CDV_ControlEditBoxMeasure* field : {&m_editWidth, &m_editHeight, &m_editOffset})
        field->SetUnit(unit, true);
}
