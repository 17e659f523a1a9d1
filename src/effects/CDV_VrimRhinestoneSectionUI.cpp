/*
 * Carries rhinestone fill settings between a CDV_VrimRhinestoneSettings record and the panes that
 * edit them, with one section class per pane on top of a shared base. OnInitDialog attaches the
 * controls and sets them up, LoadSettings fills them from the record, and SaveSettings reads them
 * back, failing when an angle does not parse. Lengths are kept in inches and shown multiplied by
 * m_dFactor, so ApplyDocumentUnits has to set that factor before values are loaded or saved. When
 * an edit ends, OnEndEditing finds the bound field by its native peer and hands its id to the
 * section's OnEditEnd, which tidies the text. The ray section also writes its edits straight into
 * the owner's live settings.
 */
#include "effects/internal/CDV_VrimRhinestoneSectionUI.h"

#include <algorithm>
#include <cmath>

#include "effects/CDV_VrimRhinestoneDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The display kinds SetupField passes to SetDisplayOption: this one for percent and amount fields,
// the signed one for angles, the decimal one for lengths and origin coordinates.
constexpr int64_t kStoneSectionDigits = 4;
constexpr int64_t kStoneSectionSignedDigits = 3;
constexpr int64_t kStoneSectionDecimal = 6;
// The shortest fade length or gap, inches.
constexpr double kStoneSectionMinFade = 0.1;

// The position in this list is the value stored in m_nCentreMode: 0 is the centre, 4 the bottom
// right. Reordering the titles would change what existing records mean.
const char* const kStoneOriginTitles[] = {"Center", "Top, Left", "Top, Right", "Bottom, Left", "Bottom, Right"};

void FillStoneOriginList(CDV_ControlDropList& list)
{
    // Emptied first, so that running InitControls again does not list the titles twice.
    list.ResetContent();
    for (const char* title : kStoneOriginTitles)
        list.AddString(title);
}

// A percent field value clamped to 1..100.
int64_t ClampStonePercent(int64_t percent)
{
    // For example 0 becomes 1 and 250 becomes 100.
    return std::clamp<int64_t>(percent, 1, 100);
}

}  // namespace

// Brings any whole angle into 0..359, so equal directions are stored as the same number.
int64_t NormaliseStoneAngle(int64_t degrees)
{
    // The remainder takes the sign of the dividend in C++, so a negative angle needs one more
    // turn: -45 leaves -45 and becomes 315, 725 leaves 5, and 360 becomes 0.
    const int64_t rest = degrees % 360;
    return rest < 0 ? rest + 360 : rest;
}

void DeclareRhinestoneSectionControllers()
{
    // Each name is declared as a pane controller; a new section view needs its name in this list
    // as well.
    for (const char* name : {kVrimStoneSectionGridView, kVrimStoneSectionLinearView, kVrimStoneSectionContourView,
                             kVrimStoneSectionRayView, kVrimStoneSectionFadeLinearView,
                             kVrimStoneSectionFadeRadialView, kVrimStoneSectionInnerScatterView})
        DeclareNativeControllerClass(name, CDV_ControllerKind::Pane);
}

// ------------------------------------------------------------------------------------ base

CDV_VrimRhinestoneSectionUI::CDV_VrimRhinestoneSectionUI(CDV_VrimRhinestoneDialog* owner) : m_pOwner(owner) {}

CDV_VrimRhinestoneSectionUI::~CDV_VrimRhinestoneSectionUI() = default;

void CDV_VrimRhinestoneSectionUI::LoadSettings(CDV_VrimRhinestoneSettings& /*settings*/) {}

// The base has no fields to read, so saving it counts as a success and leaves the record alone.
bool CDV_VrimRhinestoneSectionUI::SaveSettings(CDV_VrimRhinestoneSettings& /*settings*/)
{
    return true;
}

void CDV_VrimRhinestoneSectionUI::EnableControls(bool /*enable*/) {}

void CDV_VrimRhinestoneSectionUI::ApplyDocumentUnits(int64_t units)
{
    // Display units per inch, indexed by the document unit: 0 inches, 1 millimetres, 2
    // centimetres. With 25.4, a stored 2 inches is shown as 50.8.
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    int64_t unit = kDV_MeasureMillimetres;
    if (units >= 0 && units <= 2) {
        m_dFactor = kFactors[units];
        // The measure codes for the fields start at 1 while the document units start at 0.
        unit = units + 1;
    }
    for (CDV_ControlEditBoxMeasure* field : LengthFields())
        field->SetUnit(unit, true);
}

// Goes through the virtual OnEditEnd, so the derived section decides what its own id means. A null
// control gives 0, the same answer as an id nobody handles.
int64_t CDV_VrimRhinestoneSectionUI::OnFieldEvent(CDV_Control* control)
{
    return control ? OnEditEnd(control->GetId()) : 0;
}

int64_t CDV_VrimRhinestoneSectionUI::OnEditEnd(int64_t /*id*/)
{
    return 0;
}

bool CDV_VrimRhinestoneSectionUI::OnInitDialog()
{
    // The members must be tied to their controls before InitControls gives them ranges, arrows and
    // list entries.
    AttachControls();
    InitControls();
    return true;
}

int64_t CDV_VrimRhinestoneSectionUI::OnCommand(int64_t /*id*/, int64_t* /*result*/)
{
    return 0;
}

int64_t CDV_VrimRhinestoneSectionUI::OnEndEditing(CDVNS_Control_Impl* /*focused*/, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    // Only fields registered with Bind can match here. The edited control is compared, not the one
    // that has the focus now, and an edit in another field ends with 0.
    for (CDV_ControlEditBox* field : m_vBound)
        if (field->GetNativePeer() == edited)
            return OnFieldEvent(field);
    return 0;
}

// Gives the field and its spin arrows the same limits and step, so the two cannot disagree. The
// limits are passed as plain numbers, without applying m_dFactor.
void CDV_VrimRhinestoneSectionUI::SetupField(CDV_ControlEditBox& field, int64_t kind, double minimum,
                                             double maximum, double step)
{
    field.SetDisplayOption(kind);
    field.SetRange(minimum, maximum, step);
    field.AttachSpinArrows(minimum, maximum, step);
}

void CDV_VrimRhinestoneSectionUI::SetupAngle(CDV_ControlEditBox& field)
{
    // A leading minus is accepted: -45 is a valid way to type 315.
    SetupField(field, kStoneSectionSignedDigits, 0.0, 360.0, 5.0);
}

// Reads an angle and also rewrites the field with the normalised value, so typing 405 leaves 45 on
// screen. When the text does not parse, both the field and the output stay untouched.
bool CDV_VrimRhinestoneSectionUI::ReadAngle(CDV_ControlEditBox& field, int64_t& degrees)
{
    int64_t value = 0;
    if (!field.GetInt(value))
        return false;
    degrees = NormaliseStoneAngle(value);
    field.SetInt(degrees, false);
    return true;
}

// Converts a displayed length to inches. The output is written only on success, so a caller can
// keep its old value when this returns false.
bool CDV_VrimRhinestoneSectionUI::ReadFadeLength(CDV_ControlEditBoxMeasure& field, double& inches) const
{
    double value = 0.0;
    // The negated comparison also rejects a factor that is not a number, which a plain test for
    // zero or less would let through to the division.
    if (!field.GetDouble(value) || !std::isfinite(value) || !(m_dFactor > 0.0))
        return false;
    inches = value / m_dFactor;
    // Zero and negative entries become 0.1 inch, shown as 2.54 in a millimetre document; a small
    // positive entry such as 0.05 inch is kept.
    if (!(inches > 0.0))
        inches = kStoneSectionMinFade;
    return true;
}

// Rewrites a fade field with the value that saving would use, or leaves it as typed when it cannot
// be read. Any id other than the percent one must come with a measure field, because the cast
// below is not checked.
void CDV_VrimRhinestoneSectionUI::CorrectFadeField(int64_t id, CDV_ControlEditBox& field, int decimals)
{
    if (id == kVrimStoneTagFadePercent) {
        int64_t percent = 0;
        if (field.GetInt(percent))
            field.SetInt(ClampStonePercent(percent), false);
        return;
    }
    // The trip through inches applies the same minimum as SaveSettings, and multiplying by the
    // factor brings the result back to the shown unit.
    double inches = 0.0;
    if (ReadFadeLength(static_cast<CDV_ControlEditBoxMeasure&>(field), inches))
        field.SetDouble(0, decimals, false, inches * m_dFactor);
}

// Reads the origin piece by piece and cannot fail: whatever is unreadable keeps the value already
// in the record. The mode is stored before the factor is checked, so it survives even when the
// coordinates cannot be converted.
void CDV_VrimRhinestoneSectionUI::ReadOrigin(CDV_ControlDropList& list, CDV_ControlEditBoxMeasure& x,
                                             CDV_ControlEditBoxMeasure& y, CDV_VrimRhinestoneSettings& settings) const
{
    // A negative index means that no entry is selected.
    const int64_t origin = list.GetCurSel();
    if (origin >= 0)
        settings.m_nCentreMode = origin;
    double value = 0.0;
    if (!(m_dFactor > 0.0))
        return;
    if (x.GetDouble(value) && std::isfinite(value))
        settings.m_dCentreX = value / m_dFactor;
    if (y.GetDouble(value) && std::isfinite(value))
        settings.m_dCentreY = value / m_dFactor;
}

// ------------------------------------------------------------------------------------ grid

bool CDV_VrimRhinestoneSectionUI_Grid::AttachControls()
{
    AttachControl(kVrimStoneTagAngleLabel, &m_staticAngle);
    AttachControl(kVrimStoneTagAngle, &m_editAngle);
    AttachControl(kVrimStoneTagStagger, &m_checkStagger);
    return true;
}

bool CDV_VrimRhinestoneSectionUI_Grid::InitControls()
{
    SetupAngle(m_editAngle);
    Bind(&m_editAngle);
    return true;
}

void CDV_VrimRhinestoneSectionUI_Grid::LoadSettings(CDV_VrimRhinestoneSettings& settings)
{
    m_editAngle.SetInt(settings.m_nAngle, false);
    m_checkStagger.SetCheck(settings.m_bStagger);
}

bool CDV_VrimRhinestoneSectionUI_Grid::SaveSettings(CDV_VrimRhinestoneSettings& settings)
{
    // Stored before the angle is checked, so the record may already hold the new stagger when this
    // returns false.
    settings.m_bStagger = m_checkStagger.GetCheck() != 0;
    int64_t angle = 0;
    if (!ReadAngle(m_editAngle, angle))
        return false;
    settings.m_nAngle = angle;
    return true;
}

void CDV_VrimRhinestoneSectionUI_Grid::EnableControls(bool enable)
{
    m_editAngle.Enable(enable);
    m_checkStagger.Enable(enable);
}

// Returns 1 for its own field even when the text does not parse, since the edit has still been
// dealt with.
int64_t CDV_VrimRhinestoneSectionUI_Grid::OnEditEnd(int64_t id)
{
    if (id != kVrimStoneTagAngle)
        return 0;
    int64_t angle = 0;
    // Called for its effect on the field; the angle itself reaches the record through
    // SaveSettings.
    ReadAngle(m_editAngle, angle);
    return 1;
}

// ---------------------------------------------------------------------------------- linear

bool CDV_VrimRhinestoneSectionUI_Linear::AttachControls()
{
    AttachControl(kVrimStoneTagAngleLabel, &m_staticAngle);
    AttachControl(kVrimStoneTagAngle, &m_editAngle);
    return true;
}

bool CDV_VrimRhinestoneSectionUI_Linear::InitControls()
{
    // The field is set up but not bound here, unlike in the grid, which fits SaveSettings leaving
    // the typed text alone.
    SetupAngle(m_editAngle);
    return true;
}

void CDV_VrimRhinestoneSectionUI_Linear::LoadSettings(CDV_VrimRhinestoneSettings& settings)
{
    m_editAngle.SetInt(settings.m_nAngle, false);
}

bool CDV_VrimRhinestoneSectionUI_Linear::SaveSettings(CDV_VrimRhinestoneSettings& settings)
{
    // The field keeps what was typed; only the record gets the normalised angle.
    int64_t angle = 0;
    if (!m_editAngle.GetInt(angle))
        return false;
    settings.m_nAngle = NormaliseStoneAngle(angle);
    return true;
}

void CDV_VrimRhinestoneSectionUI_Linear::EnableControls(bool enable)
{
    m_editAngle.Enable(enable);
}

// ------------------------------------------------------------------------------------- ray

bool CDV_VrimRhinestoneSectionUI_Ray::AttachControls()
{
    AttachControl(kVrimStoneTagAngleLabel, &m_staticAngle);
    AttachControl(kVrimStoneTagAngle, &m_editAngle);
    AttachControl(kVrimStoneTagOriginLabel, &m_staticOrigin);
    AttachControl(kVrimStoneTagOrigin, &m_comboOrigin);
    AttachControl(kVrimStoneTagOriginXLabel, &m_staticOriginX);
    AttachControl(kVrimStoneTagOriginX, &m_editOriginX);
    AttachControl(kVrimStoneTagOriginYLabel, &m_staticOriginY);
    AttachControl(kVrimStoneTagOriginY, &m_editOriginY);
    return true;
}

bool CDV_VrimRhinestoneSectionUI_Ray::InitControls()
{
    SetupAngle(m_editAngle);
    FillStoneOriginList(m_comboOrigin);
    SetupField(m_editOriginX, kStoneSectionDecimal, 1.0, 99.0, 1.0);
    SetupField(m_editOriginY, kStoneSectionDecimal, 1.0, 99.0, 1.0);
    Bind(&m_editAngle);
    Bind(&m_editOriginX);
    Bind(&m_editOriginY);
    return true;
}

// Changes the record as well as the controls: an angle of 0 is replaced in settings itself, so the
// caller sees 15 afterwards.
void CDV_VrimRhinestoneSectionUI_Ray::LoadSettings(CDV_VrimRhinestoneSettings& settings)
{
    // Rays need a step between them: a record without one gets 15 degrees.
    if (settings.m_nAngle == 0)
        settings.m_nAngle = 15;
    m_editAngle.SetInt(settings.m_nAngle, false);
    m_comboOrigin.SetCurSel(settings.m_nCentreMode);
    m_editOriginX.SetDouble(0, 2, settings.m_dCentreX * m_dFactor);
    m_editOriginY.SetDouble(0, 2, settings.m_dCentreY * m_dFactor);
}

bool CDV_VrimRhinestoneSectionUI_Ray::SaveSettings(CDV_VrimRhinestoneSettings& settings)
{
    int64_t angle = 0;
    // A bad angle ends the save before the origin is touched, so the record stays as it was.
    if (!ReadAngle(m_editAngle, angle))
        return false;
    settings.m_nAngle = angle;
    ReadOrigin(m_comboOrigin, m_editOriginX, m_editOriginY, settings);
    return true;
}

void CDV_VrimRhinestoneSectionUI_Ray::EnableControls(bool enable)
{
    m_editAngle.Enable(enable);
    m_comboOrigin.Enable(enable);
    m_editOriginX.Enable(enable);
    m_editOriginY.Enable(enable);
}

// Normalises the angle or reformats a coordinate and copies the result into the owner's live
// settings at once. Without an owner only the field is updated.
int64_t CDV_VrimRhinestoneSectionUI_Ray::OnEditEnd(int64_t id)
{
    CDV_VrimRhinestoneSettings* live = m_pOwner ? &m_pOwner->GetLiveSettings() : nullptr;
    if (id == kVrimStoneTagAngle) {
        int64_t angle = 0;
        if (ReadAngle(m_editAngle, angle) && live)
            live->m_nAngle = angle;
        return 1;
    }
    if (id != kVrimStoneTagOriginX && id != kVrimStoneTagOriginY)
        return 0;
    // Both coordinates share one path; the id picks the field here and the matching record member
    // below.
    CDV_ControlEditBoxMeasure& field = id == kVrimStoneTagOriginX ? m_editOriginX : m_editOriginY;
    double value = 0.0;
    // Unreadable input still counts as handled, but neither the live record nor the field changes.
    if (!field.GetDouble(value) || !std::isfinite(value) || !(m_dFactor > 0.0))
        return 1;
    // The conditional yields the member itself, so the assignment lands in the chosen coordinate.
    // In a millimetre document 50.8 is stored as 2 inches.
    if (live)
        (id == kVrimStoneTagOriginX ? live->m_dCentreX : live->m_dCentreY) = value / m_dFactor;
    // The field gets the value in the shown unit, not the inches just stored.
    field.SetDouble(0, 2, value);
    return 1;
}

int64_t CDV_VrimRhinestoneSectionUI_Ray::OnCommand(int64_t id, int64_t* /*result*/)
{
    if (id != kVrimStoneTagOrigin)
        return 0;
    OnOriginChanged();
    return 1;
}

void CDV_VrimRhinestoneSectionUI_Ray::OnOriginChanged()
{
    // With nothing selected the index is negative and the live mode keeps its last value.
    const int64_t origin = m_comboOrigin.GetCurSel();
    if (m_pOwner && origin >= 0)
        m_pOwner->GetLiveSettings().m_nCentreMode = origin;
}

// ----------------------------------------------------------------------------- linear fade

bool CDV_VrimRhinestoneSectionUI_FadeLinear::AttachControls()
{
    AttachControl(kVrimStoneTagAngleLabel, &m_staticAngle);
    AttachControl(kVrimStoneTagAngle, &m_editAngle);
    AttachControl(kVrimStoneTagFadeLengthLabel, &m_staticFadeLength);
    AttachControl(kVrimStoneTagFadeLength, &m_editFadeLength);
    AttachControl(kVrimStoneTagFadeGapLabel, &m_staticFadeGap);
    AttachControl(kVrimStoneTagFadeGap, &m_editFadeGap);
    AttachControl(kVrimStoneTagFadePercentLabel, &m_staticFadePercent);
    AttachControl(kVrimStoneTagFadePercent, &m_editFadePercent);
    return true;
}

bool CDV_VrimRhinestoneSectionUI_FadeLinear::InitControls()
{
    SetupAngle(m_editAngle);
    SetupField(m_editFadeLength, kStoneSectionDecimal, 0.001, 99.0, 0.1);
    SetupField(m_editFadeGap, kStoneSectionDecimal, 0.001, 99.0, 0.1);
    SetupField(m_editFadePercent, kStoneSectionDigits, 1.0, 100.0, 1.0);
    // Binding is what lets OnEndEditing find these fields and reach the corrections in OnEditEnd.
    for (CDV_ControlEditBox* field :
         std::initializer_list<CDV_ControlEditBox*>{&m_editAngle, &m_editFadeLength, &m_editFadeGap, &m_editFadePercent})
        Bind(field);
    return true;
}

void CDV_VrimRhinestoneSectionUI_FadeLinear::LoadSettings(CDV_VrimRhinestoneSettings& settings)
{
    m_editAngle.SetInt(settings.m_nAngle, false);
    m_editFadeLength.SetDouble(0, 3, settings.m_dFadeLength * m_dFactor);
    m_editFadeGap.SetDouble(0, 3, settings.m_dFadeGap * m_dFactor);
    m_editFadePercent.SetInt(settings.m_nFadePercent, false);
}

// Only the angle can make the save fail. An unreadable length, gap or percent is skipped and the
// record keeps its earlier value.
bool CDV_VrimRhinestoneSectionUI_FadeLinear::SaveSettings(CDV_VrimRhinestoneSettings& settings)
{
    int64_t angle = 0;
    if (!ReadAngle(m_editAngle, angle))
        return false;
    settings.m_nAngle = angle;
    double inches = 0.0;
    if (ReadFadeLength(m_editFadeLength, inches))
        settings.m_dFadeLength = inches;
    // Reusing the variable is harmless: it is read only after a successful call, which has just
    // overwritten it.
    if (ReadFadeLength(m_editFadeGap, inches))
        settings.m_dFadeGap = inches;
    int64_t percent = 0;
    if (m_editFadePercent.GetInt(percent))
        settings.m_nFadePercent = ClampStonePercent(percent);
    return true;
}

void CDV_VrimRhinestoneSectionUI_FadeLinear::EnableControls(bool enable)
{
    m_editAngle.Enable(enable);
    m_editFadeLength.Enable(enable);
    m_editFadeGap.Enable(enable);
    m_editFadePercent.Enable(enable);
}

int64_t CDV_VrimRhinestoneSectionUI_FadeLinear::OnEditEnd(int64_t id)
{
    // Receives the angle from ReadAngle and is then dropped; only the rewritten field matters
    // here.
    int64_t angle = 0;
    switch (id) {
    case kVrimStoneTagAngle: ReadAngle(m_editAngle, angle); return 1;
    case kVrimStoneTagFadeLength: CorrectFadeField(id, m_editFadeLength, 3); return 1;
    case kVrimStoneTagFadeGap: CorrectFadeField(id, m_editFadeGap, 3); return 1;
    // The decimals argument has no effect for this id, because the percent branch returns before
    // using it.
    case kVrimStoneTagFadePercent: CorrectFadeField(id, m_editFadePercent, 0); return 1;
    default: return 0;
    }
}

// ----------------------------------------------------------------------------- radial fade

bool CDV_VrimRhinestoneSectionUI_FadeRadial::AttachControls()
{
    AttachControl(kVrimStoneTagFadeLengthLabel, &m_staticFadeLength);
    AttachControl(kVrimStoneTagFadeLength, &m_editFadeLength);
    AttachControl(kVrimStoneTagFadeGapLabel, &m_staticFadeGap);
    AttachControl(kVrimStoneTagFadeGap, &m_editFadeGap);
    AttachControl(kVrimStoneTagFadePercentLabel, &m_staticFadePercent);
    AttachControl(kVrimStoneTagFadePercent, &m_editFadePercent);
    AttachControl(kVrimStoneTagOriginLabel, &m_staticOrigin);
    AttachControl(kVrimStoneTagOrigin, &m_comboOrigin);
    AttachControl(kVrimStoneTagOriginXLabel, &m_staticOriginX);
    AttachControl(kVrimStoneTagOriginX, &m_editOriginX);
    AttachControl(kVrimStoneTagOriginYLabel, &m_staticOriginY);
    AttachControl(kVrimStoneTagOriginY, &m_editOriginY);
    return true;
}

bool CDV_VrimRhinestoneSectionUI_FadeRadial::InitControls()
{
    SetupField(m_editFadeLength, kStoneSectionDecimal, 0.001, 99.0, 0.1);
    SetupField(m_editFadeGap, kStoneSectionDecimal, 0.001, 99.0, 0.1);
    SetupField(m_editFadePercent, kStoneSectionDigits, 1.0, 100.0, 1.0);
    FillStoneOriginList(m_comboOrigin);
    SetupField(m_editOriginX, kStoneSectionDecimal, 1.0, 99.0, 1.0);
    SetupField(m_editOriginY, kStoneSectionDecimal, 1.0, 99.0, 1.0);
    for (CDV_ControlEditBox* field : std::initializer_list<CDV_ControlEditBox*>{
             &m_editFadeLength, &m_editFadeGap, &m_editFadePercent, &m_editOriginX, &m_editOriginY})
        Bind(field);
    return true;
}

void CDV_VrimRhinestoneSectionUI_FadeRadial::LoadSettings(CDV_VrimRhinestoneSettings& settings)
{
    // Two decimals, as in this section's OnEditEnd, so a field keeps the same format after an
    // edit; the linear fade uses three in both places.
    m_editFadeLength.SetDouble(0, 2, settings.m_dFadeLength * m_dFactor);
    m_editFadeGap.SetDouble(0, 2, settings.m_dFadeGap * m_dFactor);
    m_editFadePercent.SetInt(settings.m_nFadePercent, false);
    m_comboOrigin.SetCurSel(settings.m_nCentreMode);
    m_editOriginX.SetDouble(0, 2, settings.m_dCentreX * m_dFactor);
    m_editOriginY.SetDouble(0, 2, settings.m_dCentreY * m_dFactor);
}

// Has no failing path: each value that cannot be read leaves its record entry unchanged, and the
// result is true either way.
bool CDV_VrimRhinestoneSectionUI_FadeRadial::SaveSettings(CDV_VrimRhinestoneSettings& settings)
{
    double inches = 0.0;
    if (ReadFadeLength(m_editFadeLength, inches))
        settings.m_dFadeLength = inches;
    if (ReadFadeLength(m_editFadeGap, inches))
        settings.m_dFadeGap = inches;
    int64_t percent = 0;
    if (m_editFadePercent.GetInt(percent))
        settings.m_nFadePercent = ClampStonePercent(percent);
    ReadOrigin(m_comboOrigin, m_editOriginX, m_editOriginY, settings);
    return true;
}

void CDV_VrimRhinestoneSectionUI_FadeRadial::EnableControls(bool enable)
{
    // The list spells out the base pointer type because edit boxes and a drop list have no common
    // type the compiler could deduce.
    for (CDV_Control* control : std::initializer_list<CDV_Control*>{
             &m_editFadeLength, &m_editFadeGap, &m_editFadePercent, &m_comboOrigin, &m_editOriginX, &m_editOriginY})
        control->Enable(enable);
}

// Works on the fields alone; the values enter the record when SaveSettings runs.
int64_t CDV_VrimRhinestoneSectionUI_FadeRadial::OnEditEnd(int64_t id)
{
    double value = 0.0;
    switch (id) {
    case kVrimStoneTagFadeLength: CorrectFadeField(id, m_editFadeLength, 2); return 1;
    case kVrimStoneTagFadeGap: CorrectFadeField(id, m_editFadeGap, 2); return 1;
    case kVrimStoneTagFadePercent: CorrectFadeField(id, m_editFadePercent, 0); return 1;
    case kVrimStoneTagOriginX:
        // A coordinate is only reformatted to two decimals, with no minimum applied as there is
        // for the fade fields. It stays in the shown unit, so m_dFactor is not needed.
        if (m_editOriginX.GetDouble(value))
            m_editOriginX.SetDouble(0, 2, value);
        return 1;
    case kVrimStoneTagOriginY:
        if (m_editOriginY.GetDouble(value))
            m_editOriginY.SetDouble(0, 2, value);
        return 1;
    default: return 0;
    }
}

int64_t CDV_VrimRhinestoneSectionUI_FadeRadial::OnCommand(int64_t id, int64_t* /*result*/)
{
    // Only a change in the origin list is handled; other ids return 0.
    if (id != kVrimStoneTagOrigin)
        return 0;
    OnOriginChanged();
    return 1;
}

// --------------------------------------------------------------------------- inner scatter

bool CDV_VrimRhinestoneSectionUI_InnerScatter::AttachControls()
{
    AttachControl(kVrimStoneTagScatterLengthLabel, &m_staticLength);
    AttachControl(kVrimStoneTagScatterLength, &m_editLength);
    AttachControl(kVrimStoneTagScatterStartLabel, &m_staticStart);
    AttachControl(kVrimStoneTagScatterStart, &m_editStart);
    AttachControl(kVrimStoneTagScatterAmountLabel, &m_staticAmount);
    AttachControl(kVrimStoneTagScatterAmount, &m_editAmount);
    return true;
}

bool CDV_VrimRhinestoneSectionUI_InnerScatter::InitControls()
{
    // Both lengths get the same limits and step as the fade lengths, and the amount those of the
    // fade percent. No field is bound in this method.
    SetupField(m_editLength, kStoneSectionDecimal, 0.001, 99.0, 0.1);
    SetupField(m_editStart, kStoneSectionDecimal, 0.001, 99.0, 0.1);
    SetupField(m_editAmount, kStoneSectionDigits, 1.0, 100.0, 1.0);
    return true;
}
