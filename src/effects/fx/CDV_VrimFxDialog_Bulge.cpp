/*
 * Edits a bulge effect, which has an offset and a curve for each of four edges and a link mode for
 * each pair of opposite edges. EdgeOf maps a field id to the fields and settings of its edge, and
 * the showing and storing code is built on that. Offsets are lengths and are converted with
 * m_dUnitFactor; curves are plain whole numbers in the fields. In a linked pair the top or left
 * edge leads, and the fields of the bottom or right edge are disabled and only show values.
 * InitControls must have created the effect before the settings are used.
 */
#include "effects/internal/fx/CDV_VrimFxDialog_Bulge.h"

#include "effects/internal/fx/CDV_VrimFxBulge.h"
#include "effects/internal/fx/CDV_VrimFxFieldText.h"

// Bundles the two fields of an edge with pointers into the live settings, so reading through them
// gives the current values even after a setter has run. It owns nothing and must not outlive the
// effect. Null pointers mean that the id belongs to no edge.
struct CDV_VrimFxDialog_Bulge::Edge
{
    CDV_ControlEditBoxMeasure* offsetField = nullptr;
    CDV_ControlEditBox* curveField = nullptr;
    double* offset = nullptr;
    double* curve = nullptr;
};

CDV_VrimFxDialog_Bulge::CDV_VrimFxDialog_Bulge(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindBulge;
}

CDV_VrimFxDialog_Bulge::~CDV_VrimFxDialog_Bulge() = default;

CDV_VrimFxBulge* CDV_VrimFxDialog_Bulge::GetBulge() const
{
    return static_cast<CDV_VrimFxBulge*>(m_pFx);
}

// The offset id and the curve id of an edge give the same result, so either can stand for the
// whole edge. Callers with an arbitrary id must test offsetField before using the rest.
CDV_VrimFxDialog_Bulge::Edge CDV_VrimFxDialog_Bulge::EdgeOf(int64_t id)
{
    CDV_VrimFxBulgeSettings& s = GetBulge()->m_settings;
    if (id == kVrimFxTagBulgeTopOffset || id == kVrimFxTagBulgeTopCurve)
        return {&m_editTopOffset, &m_editTopCurve, &s.m_dTopOffset, &s.m_dTopCurve};
    if (id == kVrimFxTagBulgeBottomOffset || id == kVrimFxTagBulgeBottomCurve)
        return {&m_editBottomOffset, &m_editBottomCurve, &s.m_dBottomOffset, &s.m_dBottomCurve};
    if (id == kVrimFxTagBulgeLeftOffset || id == kVrimFxTagBulgeLeftCurve)
        return {&m_editLeftOffset, &m_editLeftCurve, &s.m_dLeftOffset, &s.m_dLeftCurve};
    if (id == kVrimFxTagBulgeRightOffset || id == kVrimFxTagBulgeRightCurve)
        return {&m_editRightOffset, &m_editRightCurve, &s.m_dRightOffset, &s.m_dRightCurve};
    return {};
}

// Needs a filled edge, since the pointers are used without a test. The cast cuts the fraction off
// the curve, so 37.9 shows as 37.
void CDV_VrimFxDialog_Bulge::ShowEdge(const Edge& edge)
{
    edge.offsetField->SetDouble(0, 1, *edge.offset * m_dUnitFactor);
    ShowFxWholeNumber(*edge.curveField, static_cast<int64_t>(*edge.curve));
}

bool CDV_VrimFxDialog_Bulge::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagBulgeTopOffset, &m_editTopOffset);
    AttachControl(kVrimFxTagBulgeTopCurve, &m_editTopCurve);
    AttachControl(kVrimFxTagBulgeBottomOffset, &m_editBottomOffset);
    AttachControl(kVrimFxTagBulgeBottomCurve, &m_editBottomCurve);
    AttachControl(kVrimFxTagBulgeLeftOffset, &m_editLeftOffset);
    AttachControl(kVrimFxTagBulgeLeftCurve, &m_editLeftCurve);
    AttachControl(kVrimFxTagBulgeRightOffset, &m_editRightOffset);
    AttachControl(kVrimFxTagBulgeRightCurve, &m_editRightCurve);
    AttachControl(kVrimFxTagBulgeTopLink, &m_comboTopBottom);
    AttachControl(kVrimFxTagBulgeLeftLink, &m_comboLeftRight);
    return true;
}

bool CDV_VrimFxDialog_Bulge::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxBulge());
    for (CDV_ControlEditBoxMeasure* field : {&m_editTopOffset, &m_editBottomOffset, &m_editLeftOffset, &m_editRightOffset})
        SetUpField(*field, kVrimFxFieldDecimalSigned, -100.0, 100.0, 0.1);
    for (CDV_ControlEditBox* field : {&m_editTopCurve, &m_editBottomCurve, &m_editLeftCurve, &m_editRightCurve})
        SetUpField(*field, kVrimFxFieldWholeSigned, 0.0, 100.0, 5.0);
    for (CDV_ControlDropList* list : {&m_comboTopBottom, &m_comboLeftRight}) {
        list->ResetContent();
        // The list index is the link mode: 0 leaves the two edges free, 1 and 2 link them.
        for (int mode = 0; mode < 3; ++mode)
            list->AddStringId(kVrimFxStringBulgeLinkFirst + mode);
    }
    return true;
}

void CDV_VrimFxDialog_Bulge::DataToControls()
{
    // Sets the factor that ShowEdge multiplies the offsets by, so it must come before the loop.
    SetUnits(GetDocumentUnitIndex());
    // The offset ids are enough, because ShowEdge also writes the curve of the same edge.
    for (int64_t id : {kVrimFxTagBulgeTopOffset, kVrimFxTagBulgeBottomOffset, kVrimFxTagBulgeLeftOffset,
                       kVrimFxTagBulgeRightOffset})
        ShowEdge(EdgeOf(id));
    const CDV_VrimFxBulgeSettings& s = GetBulge()->m_settings;
    m_comboTopBottom.SetCurSel(s.m_nTopBottomLink);
    m_comboLeftRight.SetCurSel(s.m_nLeftRightLink);
    // The link handlers read the lists, so the selections above must be set first. They bring the
    // second edges' fields into the right state; false holds back their previews, leaving a single
    // one at the end.
    OnTopBottomLinkChanged(false);
    OnLeftRightLinkChanged(false);
    UpdatePreviewIfAuto();
}

// Answers false, with nothing stored, for an id of no edge or a field without a readable number.
// The results of the setters are not looked at.
bool CDV_VrimFxDialog_Bulge::StoreField(int64_t id)
{
    CDV_VrimFxBulgeSettings& s = GetBulge()->m_settings;
    const Edge edge = EdgeOf(id);
    if (!edge.offsetField)
        return false;
    const bool bOffset = id == kVrimFxTagBulgeTopOffset || id == kVrimFxTagBulgeBottomOffset ||
                         id == kVrimFxTagBulgeLeftOffset || id == kVrimFxTagBulgeRightOffset;
    double value = 0.0;
    if (!(bOffset ? edge.offsetField->GetDouble(value) : edge.curveField->GetDouble(value)))
        return false;
    // Only offsets depend on the unit: with the factor 2.54 an offset of 5.08 is stored as 2.0,
    // while a curve of 50 stays 50.
    if (bOffset)
        value /= m_dUnitFactor;
    if (id == kVrimFxTagBulgeTopOffset)
        s.SetTopOffset(value);
    else if (id == kVrimFxTagBulgeTopCurve)
        s.SetTopCurve(value);
    else if (id == kVrimFxTagBulgeBottomOffset)
        s.SetBottomOffset(value);
    else if (id == kVrimFxTagBulgeBottomCurve)
        s.SetBottomCurve(value);
    else if (id == kVrimFxTagBulgeLeftOffset)
        s.SetLeftOffset(value);
    else if (id == kVrimFxTagBulgeLeftCurve)
        s.SetLeftCurve(value);
    else if (id == kVrimFxTagBulgeRightOffset)
        s.SetRightOffset(value);
    else
        s.SetRightCurve(value);
    return true;
}

// Succeeds whatever the fields hold: an unreadable one keeps its old setting, and the rest are
// still taken.
bool CDV_VrimFxDialog_Bulge::ControlsToData()
{
    for (int64_t id : {kVrimFxTagBulgeTopOffset, kVrimFxTagBulgeTopCurve, kVrimFxTagBulgeBottomOffset,
                       kVrimFxTagBulgeBottomCurve, kVrimFxTagBulgeLeftOffset, kVrimFxTagBulgeLeftCurve,
                       kVrimFxTagBulgeRightOffset, kVrimFxTagBulgeRightCurve})
        StoreField(id);
    return true;
}

int64_t CDV_VrimFxDialog_Bulge::OnCommand(int64_t id, int64_t* result)
{
    if (const int64_t handled = CDV_VrimFxDialog::OnCommand(id, result))
        return handled;
    if (id == kVrimFxTagBulgeTopLink)
        OnTopBottomLinkChanged();
    else if (id == kVrimFxTagBulgeLeftLink)
        OnLeftRightLinkChanged();
    else
        return 0;
    return 1;
}

int64_t CDV_VrimFxDialog_Bulge::OnEditEnd(int64_t id)
{
    if (!EdgeOf(id).offsetField)
        return 0;
    // When the text can't be read, the settings and the second edge's fields stay as they are, but
    // the edit still counts as handled and the preview follows.
    if (StoreField(id)) {
        // A linked second edge follows at once.
        if (id == kVrimFxTagBulgeTopOffset || id == kVrimFxTagBulgeTopCurve)
            ShowEdge(EdgeOf(kVrimFxTagBulgeBottomOffset));
        else if (id == kVrimFxTagBulgeLeftOffset || id == kVrimFxTagBulgeLeftCurve)
            ShowEdge(EdgeOf(kVrimFxTagBulgeRightOffset));
    }
    UpdatePreviewIfAuto();
    return 1;
}

void CDV_VrimFxDialog_Bulge::OnUnitsChanged(int64_t unit)
{
    for (CDV_ControlEditBoxMeasure* field : {&m_editTopOffset, &m_editBottomOffset, &m_editLeftOffset, &m_editRightOffset})
        field->SetUnit(unit, true);
}

// Stores the chosen mode and adapts the bottom edge's fields to it. With no selection nothing
// changes. Passing false for refresh leaves the preview to the caller.
void CDV_VrimFxDialog_Bulge::OnTopBottomLinkChanged(bool refresh)
{
    const int64_t mode = m_comboTopBottom.GetCurSel();
    if (mode < 0)
        return;
    GetBulge()->m_settings.SetTopBottomLink(mode);
    const bool bFree = mode == 0;
    m_editBottomOffset.Enable(bFree);
    m_editBottomCurve.Enable(bFree);
    // The bottom edge is shown again after the mode is stored, since linking may have changed its
    // values. A free edge keeps its values, so its fields need no new text.
    if (!bFree)
        ShowEdge(EdgeOf(kVrimFxTagBulgeBottomOffset));
    if (refresh)
        UpdatePreviewIfAuto();
}

// Works like the top and bottom link, with the left edge leading and the right edge's fields
// disabled in any mode but 0.
void CDV_VrimFxDialog_Bulge::OnLeftRightLinkChanged(bool refresh)
{
    const int64_t mode = m_comboLeftRight.GetCurSel();
    if (mode < 0)
        return;
    GetBulge()->m_settings.SetLeftRightLink(mode);
    const bool bFree = mode == 0;
    m_editRightOffset.Enable(bFree);
    m_editRightCurve.Enable(bFree);
    if (!bFree)
        ShowEdge(EdgeOf(kVrimFxTagBulgeRightOffset));
    if (refresh)
        UpdatePreviewIfAuto();
}
