/*
 * Edits the settings of a rays effect and shows its result as an overlay on the mat. InitControls
 * creates the effect and gives it the selection, DataToControls fills the window from its
 * settings, and the handlers write changes back and refresh the preview if it is automatic. The
 * settings live in the effect itself, so InitControls has to run before the methods that use
 * GetRays. Lengths are stored in inches and multiplied by m_dUnitFactor for display.
 */
#include "effects/internal/fx/CDV_VrimFxDialog_Rays.h"

#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/internal/fx/CDV_VrimFxFieldText.h"
#include "effects/fx/CDV_VrimFxRays.h"

namespace {

// The position in each list is stored directly as m_nKind or m_nOrigin, so reordering the titles
// changes what a stored number selects.
constexpr const char* kKindTitles[] = {"Circle", "Lines", "Radial"};
constexpr const char* kOriginTitles[] = {"Center", "Top, Left", "Top, Right", "Bottom, Left", "Bottom, Right"};
// Whole numbers without sign (angle and count).
constexpr int64_t kWholeUnsigned = 4;

}  // namespace

CDV_VrimFxDialog_Rays::CDV_VrimFxDialog_Rays(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindRays;
}

CDV_VrimFxDialog_Rays::~CDV_VrimFxDialog_Rays() = default;

// Unchecked cast, valid because InitControls replaces m_pFx with a CDV_VrimFxRays.
CDV_VrimFxRays* CDV_VrimFxDialog_Rays::GetRays() const
{
    return static_cast<CDV_VrimFxRays*>(m_pFx);
}

bool CDV_VrimFxDialog_Rays::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagRaysKind, &m_comboKind);
    AttachControl(kVrimFxTagRaysAngleLabel, &m_labelAngle);
    AttachControl(kVrimFxTagRaysAngle, &m_editAngle);
    AttachControl(kVrimFxTagRaysCountLabel, &m_labelCount);
    AttachControl(kVrimFxTagRaysCount, &m_editCount);
    AttachControl(kVrimFxTagRaysWidthLabel, &m_labelWidth);
    AttachControl(kVrimFxTagRaysWidth, &m_editWidth);
    AttachControl(kVrimFxTagRaysColor1, &m_buttonColor1);
    AttachControl(kVrimFxTagRaysColor2, &m_buttonColor2);
    AttachControl(kVrimFxTagRaysOriginLabel, &m_labelOrigin);
    AttachControl(kVrimFxTagRaysOrigin, &m_comboOrigin);
    AttachControl(kVrimFxTagRaysOriginXLabel, &m_labelOriginX);
    AttachControl(kVrimFxTagRaysOriginX, &m_editOriginX);
    AttachControl(kVrimFxTagRaysOriginYLabel, &m_labelOriginY);
    AttachControl(kVrimFxTagRaysOriginY, &m_editOriginY);
    AttachControl(kVrimFxTagRaysInd, &m_checkInd);
    AttachControl(kVrimFxTagRaysKeepOriginals, &m_checkKeepOriginals);
    return true;
}

bool CDV_VrimFxDialog_Rays::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    // The dialog owns its effect, so any earlier one is freed before the pointer is replaced;
    // deleting null does nothing.
    delete m_pFx;
    m_pFx = new CDV_VrimFxRays();
    m_pFx->SetInput(m_pSelection, 0);
    CollectSelectedGroups(m_pSelection, 2);
    // Both lists are emptied first, so a second call does not add the titles twice.
    m_comboKind.ResetContent();
    for (const char* title : kKindTitles)
        m_comboKind.AddString(title);
    m_comboOrigin.ResetContent();
    for (const char* title : kOriginTitles)
        m_comboOrigin.AddString(title);
    SetUpField(m_editAngle, kWholeUnsigned, 0.0, 360.0, 1.0);
    SetUpField(m_editCount, kWholeUnsigned, 1.0, static_cast<double>(kVrimRaysMaxCount), 1.0);
    SetUpField(m_editWidth, kVrimFxFieldDecimal, 0.01, 99.0, 0.2);
    SetUpField(m_editOriginX, kVrimFxFieldDecimal, -99.0, 99.0, 1.0);
    SetUpField(m_editOriginY, kVrimFxFieldDecimal, -99.0, 99.0, 1.0);
    m_checkInd.Show(false);
    return true;
}

// Shows only the fields that the chosen kind uses: width for circles, angle and width for lines,
// angle and count for radial. Hidden fields keep their values, and ControlsToData still reads
// them.
void CDV_VrimFxDialog_Rays::ShowControlsForKind()
{
    const int64_t kind = m_comboKind.GetCurSel();
    const bool angle = kind != kVrimRaysCircle;
    const bool count = kind == kVrimRaysRadial;
    const bool width = kind != kVrimRaysRadial;
    m_labelAngle.Show(angle);
    m_editAngle.Show(angle);
    m_labelCount.Show(count);
    m_editCount.Show(count);
    m_labelWidth.Show(width);
    m_editWidth.Show(width);
}

// Index 1 gives the factor 25.4, so a stored width of 2 is shown as 50.8. An index outside 0 to 2
// labels the fields as inches and keeps the previous factor.
void CDV_VrimFxDialog_Rays::SetUnits(int64_t unitIndex)
{
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    const int64_t unit = unitIndex >= 0 && unitIndex <= 2 ? unitIndex + 1 : kDV_MeasureInches;
    if (unitIndex >= 0 && unitIndex <= 2)
        m_dUnitFactor = kFactors[unitIndex];
    for (CDV_ControlEditBoxMeasure* f : {&m_editOriginX, &m_editOriginY, &m_editWidth})
        f->SetUnit(unit, true);
}

// Deliberately empty override: the units of these fields are set by SetUnits, which DataToControls
// calls.
void CDV_VrimFxDialog_Rays::OnUnitsChanged(int64_t)
{
}

void CDV_VrimFxDialog_Rays::DataToControls()
{
    // Sets the factor that the origin and width lines below multiply by, so it has to come first.
    SetUnits(GetDocumentUnitIndex());
    CDV_VrimFxRaysSettings& s = GetRays()->m_settings;
    m_comboKind.SetCurSel(s.m_nKind);
    ShowControlsForKind();
    ShowFxWholeNumber(m_editAngle, s.m_nAngle);
    ShowFxWholeNumber(m_editCount, s.m_nCount);
    m_comboOrigin.SetCurSel(s.m_nOrigin);
    m_editOriginX.SetDouble(0, 3, s.m_dOriginX * m_dUnitFactor);
    m_editOriginY.SetDouble(0, 3, s.m_dOriginY * m_dUnitFactor);
    m_editWidth.SetDouble(0, 3, s.m_dWidth * m_dUnitFactor);
    // Colour 1 is the first selected object's fill.
    CDV_Color fill;
    // With nothing selected, colour 1 keeps the value already in the settings.
    if (m_pSelection && !m_pSelection->GetObjects().empty()) {
        m_pSelection->GetObjects().front()->GetFillColor(fill);
        s.m_color1 = fill;
    }
    CDV_Color white;
    white.SetStandardColor(0);
    s.m_color2 = white;
    // Colour 2 is white unless colour 1 is white as well; then another standard colour is taken so
    // that the two differ. Colour 2 is chosen anew on each call, replacing an earlier choice.
    if (!(s.m_color1 != white))
        s.m_color2.SetStandardColor(1);
    m_buttonColor1.SetColor(s.m_color1);
    m_buttonColor2.SetColor(s.m_color2);
    m_checkKeepOriginals.SetCheck(s.m_bKeepOriginals != 0);
    // Comes last, so that an automatic preview is calculated from the finished colours and
    // settings.
    UpdatePreviewIfAuto();
}

// Unreadable fields and empty list selections keep their stored values. A refused count or width
// returns false at once: what was stored before that point stays, and what follows is not read. A
// refused width, for instance, leaves kind and origin updated but not the colours.
bool CDV_VrimFxDialog_Rays::ControlsToData()
{
    CDV_VrimFxRaysSettings& s = GetRays()->m_settings;
    int64_t whole = 0;
    if (ReadFxWholeNumber(m_editAngle, whole))
        s.SetAngle(whole);
    if (ReadFxWholeNumber(m_editCount, whole) && !s.SetCount(whole))
        return false;
    if (m_comboKind.GetCurSel() >= 0)
        s.m_nKind = m_comboKind.GetCurSel();
    if (m_comboOrigin.GetCurSel() >= 0)
        s.m_nOrigin = m_comboOrigin.GetCurSel();
    double value = 0.0;
    if (m_editOriginX.GetDouble(value))
        s.m_dOriginX = value / m_dUnitFactor;
    if (m_editOriginY.GetDouble(value))
        s.m_dOriginY = value / m_dUnitFactor;
    if (m_editWidth.GetDouble(value) && !s.SetWidth(value / m_dUnitFactor))
        return false;
    s.m_bKeepOriginals = m_checkKeepOriginals.GetCheck() != 0 ? 1 : 0;
    s.m_color1 = m_buttonColor1.GetColor();
    s.m_color2 = m_buttonColor2.GetColor();
    return true;
}

// Returns 0 for a foreign id or for a refused count or width, without touching the preview.
// Unreadable text changes no setting but still counts as handled and returns 1.
int64_t CDV_VrimFxDialog_Rays::OnEditEnd(int64_t id)
{
    CDV_VrimFxRaysSettings& s = GetRays()->m_settings;
    int64_t whole = 0;
    double value = 0.0;
    if (id == kVrimFxTagRaysAngle) {
        if (ReadFxWholeNumber(m_editAngle, whole))
            s.SetAngle(whole);
    } else if (id == kVrimFxTagRaysCount) {
        if (ReadFxWholeNumber(m_editCount, whole) && !s.SetCount(whole))
            return 0;
    } else if (id == kVrimFxTagRaysWidth) {
        if (m_editWidth.GetDouble(value)) {
            if (!s.SetWidth(value / m_dUnitFactor))
                return 0;
            // Shows what the setter actually stored, converted back to the displayed unit.
            m_editWidth.SetDouble(0, 3, s.m_dWidth * m_dUnitFactor);
        }
    } else if (id == kVrimFxTagRaysOriginX || id == kVrimFxTagRaysOriginY) {
        CDV_ControlEditBoxMeasure& field = id == kVrimFxTagRaysOriginX ? m_editOriginX : m_editOriginY;
        // A reference to the chosen coordinate lets one branch serve both axes. With a factor of
        // 25.4, an entry of 50.8 is stored as 2 and then shown again from the stored value.
        double& target = id == kVrimFxTagRaysOriginX ? s.m_dOriginX : s.m_dOriginY;
        if (field.GetDouble(value) && std::isfinite(value)) {
            target = value / m_dUnitFactor;
            field.SetDouble(0, 3, target * m_dUnitFactor);
        }
    } else {
        return 0;
    }
    UpdatePreviewIfAuto();
    return 1;
}

int64_t CDV_VrimFxDialog_Rays::OnCommand(int64_t id, int64_t* result)
{
    // The base class has first claim on a command; only what it leaves unhandled, by returning 0,
    // is compared with the ids below.
    if (const int64_t handled = CDV_VrimFxDialog::OnCommand(id, result))
        return handled;
    if (id == kVrimFxTagRaysColor1)
        OnColor1Changed();
    else if (id == kVrimFxTagRaysColor2)
        OnColor2Changed();
    else if (id == kVrimFxTagRaysInd)
        OnIndFlagChanged();
    else if (id == kVrimFxTagRaysKeepOriginals)
        OnKeepOriginalsChanged();
    else if (id == kVrimFxTagRaysOrigin)
        OnOriginChanged();
    else if (id == kVrimFxTagRaysKind)
        OnKindChanged();
    else
        return 0;
    return 1;
}

// The fields are switched even when no entry is selected, but a negative index is not stored, so
// the previous kind stays in force.
void CDV_VrimFxDialog_Rays::OnKindChanged()
{
    ShowControlsForKind();
    if (m_comboKind.GetCurSel() >= 0)
        GetRays()->m_settings.m_nKind = m_comboKind.GetCurSel();
    UpdatePreviewIfAuto();
}

void CDV_VrimFxDialog_Rays::OnOriginChanged()
{
    if (m_comboOrigin.GetCurSel() >= 0)
        GetRays()->m_settings.m_nOrigin = m_comboOrigin.GetCurSel();
    UpdatePreviewIfAuto();
}

// InitControls hides this check box, so the flag changes only if its command still arrives.
void CDV_VrimFxDialog_Rays::OnIndFlagChanged()
{
    GetRays()->m_settings.m_bInd = m_checkInd.GetCheck() != 0 ? 1 : 0;
    UpdatePreviewIfAuto();
}

void CDV_VrimFxDialog_Rays::OnKeepOriginalsChanged()
{
    GetRays()->m_settings.m_bKeepOriginals = m_checkKeepOriginals.GetCheck() != 0 ? 1 : 0;
    UpdatePreviewIfAuto();
}

// Compares first, so picking the same colour again does not calculate the rays a second time.
// OnColor2Changed works the same way.
void CDV_VrimFxDialog_Rays::OnColor1Changed()
{
    CDV_VrimFxRaysSettings& s = GetRays()->m_settings;
    if (m_buttonColor1.GetColor() != s.m_color1) {
        s.m_color1 = m_buttonColor1.GetColor();
        UpdatePreviewIfAuto();
    }
}

void CDV_VrimFxDialog_Rays::OnColor2Changed()
{
    CDV_VrimFxRaysSettings& s = GetRays()->m_settings;
    if (m_buttonColor2.GetColor() != s.m_color2) {
        s.m_color2 = m_buttonColor2.GetColor();
        UpdatePreviewIfAuto();
    }
}

// Calculates the rays and puts them on the mat as an overlay; the selected objects are not
// replaced here.
void CDV_VrimFxDialog_Rays::UpdatePreview()
{
    ++m_nPreviews;
    CDV_VrimFxRays* rays = GetRays();
    if (!rays)
        return;
    rays->Calculate();
    // The folder now belongs to this method, which is why it is deleted when there is no workspace
    // to show it.
    CDV_VrimObjectGroupFolder* folder = rays->ReleaseResult();
    if (!m_pWorkspace) {
        delete folder;
        return;
    }
    // The old overlay is cleared before the new one is added, so previews do not pile up. If the
    // calculation gave no folder, the old preview still disappears and the mat is redrawn.
    m_pWorkspace->ClearOverlay(true);
    if (folder)
        m_pWorkspace->AddOverlayObject(folder, 0);
    m_pWorkspace->RedrawMat(2);
}
