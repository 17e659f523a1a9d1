/*
 * Turns path points in space about a centre and brings them back onto the page, either with a
 * perspective division or by dropping the depth. A dialog writes checked values into the settings
 * of its effect, Calculate copies them into the mapper, and TranslateInputs runs the input paths
 * through that mapper's MapPoint. The 3-D rotate dialog pairs a field with a slider for its four
 * values, tied together by a shared index; the perspective dialog has three fields and no sliders.
 * After a value is stored, the dialog asks for a new preview through UpdatePreviewIfAuto.
 */
#include "effects/fx/CDV_VrimFx3dRotate.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "effects/internal/fx/CDV_VrimMatrix4.h"

namespace {

// A turned point nearer the eye than this share of the eye distance has no image.
constexpr double kEyeMargin = 0.001;

// Works in place: x, y and z go in as the point and come out turned.
void Turn(double ax, double ay, double az, double& x, double& y, double& z)
{
    CDV_VrimMatrix4 M;
    Matrix4SetIdentity(M);
    Matrix4RotateXYZ(M, ax, ay, az);
    Matrix4TransformPoint(M, x, y, z);
}

// A refused value leaves the field as it was, so the settings keep their last good angle.
bool StoreFinite(double& field, double value)
{
    if (!std::isfinite(value))
        return false;
    field = value;
    return true;
}

}  // namespace

// fmod keeps the sign of its first argument, so -450 gives -90. A remainder of zero becomes a full
// turn with the old sign, so -720 gives -360 and not 0. Values already within the range, both ends
// included, pass unchanged.
bool FoldAngle360(double& angle)
{
    if (!std::isfinite(angle))
        return false;
    if (angle < -360.0) {
        const double r = std::fmod(angle, 360.0);
        angle = r == 0.0 ? -360.0 : r;
    } else if (angle > 360.0) {
        const double r = std::fmod(angle, 360.0);
        angle = r == 0.0 ? 360.0 : r;
    }
    return true;
}

// ------------------------------------------------------------------------------ 3-D rotate

bool CDV_VrimFx3dRotateSettings::SetAngleX(double degrees)
{
    // The parameter is a copy, so folding does not alter the caller's value.
    return FoldAngle360(degrees) && StoreFinite(m_dAngleX, degrees);
}

bool CDV_VrimFx3dRotateSettings::SetAngleY(double degrees)
{
    return FoldAngle360(degrees) && StoreFinite(m_dAngleY, degrees);
}

bool CDV_VrimFx3dRotateSettings::SetAngleZ(double degrees)
{
    return FoldAngle360(degrees) && StoreFinite(m_dAngleZ, degrees);
}

bool CDV_VrimFx3dRotateSettings::SetPerspective(double perspective)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(perspective >= 0.0 && perspective <= 100.0))
        return false;
    m_dPerspective = perspective;
    return true;
}

CDV_VrimTranslateCurve_3dRotate::~CDV_VrimTranslateCurve_3dRotate() = default;

// Worked case: with S = 200 and perspective 50, D = 100 + 100 = 200. A turned point at x offset 50
// and depth 50 lands at 50 · 200 / 250 = 40, while at depth -50 it lands at about 66.7. Points at
// depth 0 keep their size.
bool CDV_VrimTranslateCurve_3dRotate::MapPoint(double& outX, double& outY, double x, double y)
{
    double rx = x - m_centre.x, ry = y - m_centre.y, rz = 0.0;
    Turn(m_dAngleX, m_dAngleY, m_dAngleZ, rx, ry, rz);
    // The field is public and can be set without SetPerspective; above 100 the eye distance would
    // drop below S / 2.
    if (m_dPerspective > 100.0)
        m_dPerspective = 100.0;
    // Flat drawing needs its own branch: the formula below would still put the eye at 1.5 · S for
    // a perspective of 0, which shrinks and enlarges points.
    if (m_dPerspective == 0.0) {
        outX = rx + m_centre.x;
        outY = ry + m_centre.y;
        return true;
    }
    // m_bounds is in inches and the turned point in page units, so S is scaled to match rz.
    const double S = std::max(m_bounds.maxX - m_bounds.minX, m_bounds.maxY - m_bounds.minY) * g_dUnitsPerInch;
    const double D = S * 0.5 + ((100.0 - m_dPerspective) / 100.0) * S;
    const double w = rz + D;
    // For D = 200 the limit is 0.2. The negated test also catches NaN. The outputs still receive
    // the flat turned point, but false tells the caller that it is no true image.
    if (!(w > kEyeMargin * D)) {
        outX = rx + m_centre.x;
        outY = ry + m_centre.y;
        return false;
    }
    outX = rx * D / w + m_centre.x;
    outY = ry * D / w + m_centre.y;
    return true;
}

CDV_VrimFx3dRotate::~CDV_VrimFx3dRotate() = default;

// MapPoint sees only the mapper's own fields, so a changed setting takes effect at the next
// Calculate.
bool CDV_VrimFx3dRotate::Calculate()
{
    m_mapper.m_dAngleX = m_settings.m_dAngleX;
    m_mapper.m_dAngleY = m_settings.m_dAngleY;
    m_mapper.m_dAngleZ = m_settings.m_dAngleZ;
    m_mapper.m_dPerspective = m_settings.m_dPerspective;
    TranslateInputs(m_mapper);
    return true;
}

// ------------------------------------------------------------------------------ perspective

bool CDV_VrimFxPerspectiveSettings::SetAngleX(double degrees)
{
    // No folding here, unlike the 3-D rotate settings: 450 is stored as 450.
    return StoreFinite(m_dAngleX, degrees);
}

bool CDV_VrimFxPerspectiveSettings::SetAngleY(double degrees)
{
    return StoreFinite(m_dAngleY, degrees);
}

bool CDV_VrimFxPerspectiveSettings::SetAngleZ(double degrees)
{
    return StoreFinite(m_dAngleZ, degrees);
}

CDV_VrimTranslateCurve_Perspective::~CDV_VrimTranslateCurve_Perspective() = default;

// Gives the same point as the 3-D rotate mapper does at perspective 0.
bool CDV_VrimTranslateCurve_Perspective::MapPoint(double& outX, double& outY, double x, double y)
{
    double rx = x - m_centre.x, ry = y - m_centre.y, rz = 0.0;
    Turn(m_dAngleX, m_dAngleY, m_dAngleZ, rx, ry, rz);
    outX = rx + m_centre.x;
    outY = ry + m_centre.y;
    return true;
}

CDV_VrimFxPerspective::~CDV_VrimFxPerspective() = default;

bool CDV_VrimFxPerspective::Calculate()
{
    m_mapper.m_dAngleX = m_settings.m_dAngleX;
    m_mapper.m_dAngleY = m_settings.m_dAngleY;
    m_mapper.m_dAngleZ = m_settings.m_dAngleZ;
    TranslateInputs(m_mapper);
    return true;
}

// ------------------------------------------------------------------------------ 3-D rotate dialog

namespace {

constexpr int kPerspectiveIndex = 3;
// Both tables share one index with Field, Slider, Store and Value: 0 to 2 are the X, Y and Z
// angles, 3 is the perspective. Reordering one means reordering them all.
const int64_t kFieldIds[4] = {DV_FourCC("eOfx"), DV_FourCC("eOfy"), DV_FourCC("eOfz"), DV_FourCC("ePer")};
const int64_t kSliderIds[4] = {DV_FourCC("sOfx"), DV_FourCC("sOfy"), DV_FourCC("sOfz"), DV_FourCC("sPer")};

}  // namespace

CDV_VrimFxDialog_3dRotate::CDV_VrimFxDialog_3dRotate(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKind3dRotate;
}

// The index is not checked and must be 0 to 3. The returned pointer refers to a member, so it
// outlives the local array.
CDV_ControlEditBox* CDV_VrimFxDialog_3dRotate::Field(int index)
{
    CDV_ControlEditBox* fields[4] = {&m_editX, &m_editY, &m_editZ, &m_editPerspective};
    return fields[index];
}

CDV_ControlSlider* CDV_VrimFxDialog_3dRotate::Slider(int index)
{
    CDV_ControlSlider* sliders[4] = {&m_sliderX, &m_sliderY, &m_sliderZ, &m_sliderPerspective};
    return sliders[index];
}

// index is written only on a match. Field and slider ids both match, so callers compare again to
// learn which of the two it was.
bool CDV_VrimFxDialog_3dRotate::FindPair(int64_t id, int& index) const
{
    for (int i = 0; i < 4; ++i)
        if (kFieldIds[i] == id || kSliderIds[i] == id) {
            index = i;
            return true;
        }
    return false;
}

bool CDV_VrimFxDialog_3dRotate::Store(int index, double value)
{
    CDV_VrimFx3dRotate* fx = GetRotate();
    if (!fx)
        return false;
    switch (index) {
    case 0:
        return fx->m_settings.SetAngleX(value);
    case 1:
        return fx->m_settings.SetAngleY(value);
    case 2:
        return fx->m_settings.SetAngleZ(value);
    default:
        return fx->m_settings.SetPerspective(value);
    }
}

double CDV_VrimFxDialog_3dRotate::Value(int index) const
{
    const CDV_VrimFx3dRotate* fx = GetRotate();
    if (!fx)
        return 0.0;
    const double values[4] = {fx->m_settings.m_dAngleX, fx->m_settings.m_dAngleY, fx->m_settings.m_dAngleZ,
                              fx->m_settings.m_dPerspective};
    return values[index];
}

bool CDV_VrimFxDialog_3dRotate::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    for (int i = 0; i < 4; ++i) {
        AttachControl(kFieldIds[i], Field(i));
        AttachControl(kSliderIds[i], Slider(i));
    }
    return true;
}

bool CDV_VrimFxDialog_3dRotate::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    // GetRotate casts m_pFx without a check, so the effect adopted here must be of this type.
    AdoptEffect(new CDV_VrimFx3dRotate());
    for (int i = 0; i < 3; ++i) {
        SetUpField(*Field(i), kVrimFxFieldWholeSigned, -360.0, 360.0, 10.0);
        Slider(i)->SetRange(-360, 360, true);
    }
    SetUpField(m_editPerspective, kVrimFxFieldDecimal, 0.0, 360.0, 5.0);
    m_sliderPerspective.SetRange(0, 100, true);
    return true;
}

void CDV_VrimFxDialog_3dRotate::DataToControls()
{
    SetUnits(GetDocumentUnitIndex());
    for (int i = 0; i < 4; ++i) {
        // The cast cuts towards zero: a stored 12.7 is shown as 12, and -12.7 as -12.
        const int64_t value = static_cast<int64_t>(Value(i));
        Field(i)->SetInt(value, false);
        Slider(i)->SetPos(value, true);
    }
    UpdatePreviewIfAuto();
}

bool CDV_VrimFxDialog_3dRotate::ControlsToData()
{
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        int64_t value = 0;
        // Whole angles are finite and get folded, so with an effect present only the perspective
        // can be refused, for example 150. A field that cannot be read is skipped and its setting
        // kept.
        if (Field(i)->GetInt(value) && !Store(i, static_cast<double>(value)) && i == kPerspectiveIndex)
            ok = false;
    }
    return ok;
}

// Returns 1 once the id is one of this dialog's fields, even if its text is unreadable or refused;
// 0 means the id is not a field here.
int64_t CDV_VrimFxDialog_3dRotate::OnEditEnd(int64_t id)
{
    int index = 0;
    if (!FindPair(id, index) || kFieldIds[index] != id)
        return 0;
    double value = 0.0;
    // The perspective may carry a fraction, while angles are read as whole numbers.
    if (index == kPerspectiveIndex) {
        if (!Field(index)->GetDouble(value))
            return 1;
    } else {
        int64_t whole = 0;
        if (!Field(index)->GetInt(whole))
            return 1;
        value = static_cast<double>(whole);
    }
    if (!Store(index, value))
        return 1;
    // Reads the value back instead of using the typed one, since storing may have folded it: 450
    // puts the slider at 90.
    Slider(index)->SetPos(static_cast<int64_t>(Value(index)), true);
    UpdatePreviewIfAuto();
    return 1;
}

int64_t CDV_VrimFxDialog_3dRotate::OnCommand(int64_t id, int64_t* result)
{
    if (CDV_VrimFxDialog::OnCommand(id, result))
        return 1;
    int index = 0;
    if (!FindPair(id, index) || kSliderIds[index] != id)
        return 0;
    const int64_t value = Slider(index)->GetPos();
    // Slider positions lie within the ranges set in InitControls, which the setters take
    // unchanged, so field and setting agree.
    Field(index)->SetInt(value, false);
    if (Store(index, static_cast<double>(value)))
        UpdatePreviewIfAuto();
    return 1;
}

// ------------------------------------------------------------------------------ perspective dialog

CDV_VrimFxDialog_Perspective::CDV_VrimFxDialog_Perspective(CDV_VrimFxWorkspace* workspace,
                                                           CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindPerspective;
}

bool CDV_VrimFxDialog_Perspective::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    // Reuses the first three field ids of the 3-D rotate dialog.
    AttachControl(kFieldIds[0], &m_editX);
    AttachControl(kFieldIds[1], &m_editY);
    AttachControl(kFieldIds[2], &m_editZ);
    return true;
}

bool CDV_VrimFxDialog_Perspective::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxPerspective());
    for (CDV_ControlEditBox* field : {&m_editX, &m_editY, &m_editZ})
        SetUpField(*field, kVrimFxFieldDecimalSigned, -360.0, 360.0, 1.0);
    return true;
}

void CDV_VrimFxDialog_Perspective::DataToControls()
{
    SetUnits(GetDocumentUnitIndex());
    if (CDV_VrimFxPerspective* fx = GetPerspective()) {
        m_editX.SetDouble(0, 3, false, fx->m_settings.m_dAngleX);
        m_editY.SetDouble(0, 3, false, fx->m_settings.m_dAngleY);
        m_editZ.SetDouble(0, 3, false, fx->m_settings.m_dAngleZ);
    }
    UpdatePreviewIfAuto();
}

// The field is recognised by its address, and anything other than X or Y is stored as the Z angle,
// so pass only the three members. False means no effect, unreadable text or a value that is not
// finite.
bool CDV_VrimFxDialog_Perspective::StoreField(CDV_ControlEditBox& field)
{
    CDV_VrimFxPerspective* fx = GetPerspective();
    double value = 0.0;
    if (!fx || !field.GetDouble(value))
        return false;
    if (&field == &m_editX)
        return fx->m_settings.SetAngleX(value);
    if (&field == &m_editY)
        return fx->m_settings.SetAngleY(value);
    return fx->m_settings.SetAngleZ(value);
}

// Fields that fail to store are passed over; their settings keep the earlier angle and the result
// is still true.
bool CDV_VrimFxDialog_Perspective::ControlsToData()
{
    for (CDV_ControlEditBox* field : {&m_editX, &m_editY, &m_editZ})
        StoreField(*field);
    return true;
}

// A matching id is answered with 1 even when nothing was stored, but the preview is refreshed only
// after a successful store.
int64_t CDV_VrimFxDialog_Perspective::OnEditEnd(int64_t id)
{
    for (CDV_ControlEditBox* field : {&m_editX, &m_editY, &m_editZ})
        if (field->GetId() == id) {
            if (StoreField(*field))
                UpdatePreviewIfAuto();
            return 1;
        }
    return 0;
}
