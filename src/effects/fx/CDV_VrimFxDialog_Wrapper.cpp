/*
 * Edits the vessel sizes, design offsets and scales of a wrapper effect and keeps them between
 * uses in a settings store. InitControls creates the effect and loads the stored values into it,
 * DataToControls shows them, and ControlsToData reads the fields back and saves them once all are
 * accepted. Settings hold inches and stretch fractions, while the fields show the document's unit
 * and whole percentages. Each size field is read and written according to the mode chosen in its
 * list, so mode and field text have to change together.
 */
#include "effects/fx/CDV_VrimFxDialog_Wrapper.h"

#include <cmath>

#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/internal/fx/CDV_VrimFxFieldText.h"
#include "effects/fx/CDV_VrimFxWrapper.h"

namespace {

// Loading and storing share these names, so changing one makes values saved under the old name
// fall back to the default.
constexpr const char* kKeyTop = "fx_wrapper_td";
constexpr const char* kKeyBottom = "fx_wrapper_bd";
constexpr const char* kKeySlant = "fx_wrapper_sh";
constexpr const char* kKeyOffsetX = "fx_wrapper_x";
constexpr const char* kKeyOffsetY = "fx_wrapper_y";
constexpr const char* kKeyStretchX = "fx_wrapper_w";
constexpr const char* kKeyStretchY = "fx_wrapper_h";
constexpr const char* kKeyTemplate = "fx_wrapper_at";
constexpr const char* kKeyKeep = "fx_wrapper_kp";

// Titles of the modes of the three lists.
constexpr int kTopTitles[] = {1272, 1273, 1274};
constexpr int kBottomTitles[] = {1275, 1276, 1277};
constexpr int kHeightTitles[] = {1278, 1279};

}  // namespace

// Writes the members directly instead of using the setters, so the checks at the end are what
// keeps unusable stored values out of the settings.
void LoadFxWrapperSettings(const CDV_VrimFxSettingsStore* store, CDV_VrimFxWrapperSettings& s)
{
    const CDV_VrimFxWrapperSettings d;
    if (!store) {
        s = d;
        return;
    }
    s.m_dTopDiameter = store->GetDouble(kKeyTop, d.m_dTopDiameter);
    s.m_dBottomDiameter = store->GetDouble(kKeyBottom, d.m_dBottomDiameter);
    s.m_dSlantHeight = store->GetDouble(kKeySlant, d.m_dSlantHeight);
    s.m_dOffsetX = store->GetDouble(kKeyOffsetX, d.m_dOffsetX);
    s.m_dOffsetY = store->GetDouble(kKeyOffsetY, d.m_dOffsetY);
    s.m_dStretchX = store->GetDouble(kKeyStretchX, d.m_dStretchX);
    s.m_dStretchY = store->GetDouble(kKeyStretchY, d.m_dStretchY);
    s.m_bAddTemplate = store->GetBool(kKeyTemplate, d.m_bAddTemplate != 0) ? 1 : 0;
    s.m_bKeepProportions = store->GetBool(kKeyKeep, d.m_bKeepProportions != 0) ? 1 : 0;
    // Stored values that give no vessel fall back to the defaults.
    if (!(s.m_dTopDiameter > 0.0) || !(s.m_dBottomDiameter > 0.0) ||
        !(s.m_dSlantHeight >= std::fabs(s.m_dTopDiameter - s.m_dBottomDiameter) / 2.0) || !(s.m_dSlantHeight > 0.0)) {
        // The three sizes are reset as a set because they depend on each other: the slant must be
        // at least half the difference of the diameters. With diameters 4 and 2 the slant needs at
        // least 1, so a stored 0.5 resets all three.
        s.m_dTopDiameter = d.m_dTopDiameter;
        s.m_dBottomDiameter = d.m_dBottomDiameter;
        s.m_dSlantHeight = d.m_dSlantHeight;
    }
    // The stretches are independent, so each falls back alone. The negated test also catches NaN.
    if (!(s.m_dStretchX > 0.0))
        s.m_dStretchX = d.m_dStretchX;
    if (!(s.m_dStretchY > 0.0))
        s.m_dStretchY = d.m_dStretchY;
}

// Sizes are saved as diameters and slant height whatever modes the lists show. The modes
// themselves are not saved, so a new dialog starts with mode 0 in each list.
void StoreFxWrapperSettings(CDV_VrimFxSettingsStore* store, const CDV_VrimFxWrapperSettings& s)
{
    if (!store)
        return;
    store->SetDouble(kKeyTop, s.m_dTopDiameter);
    store->SetDouble(kKeyBottom, s.m_dBottomDiameter);
    store->SetDouble(kKeySlant, s.m_dSlantHeight);
    store->SetDouble(kKeyOffsetX, s.m_dOffsetX);
    store->SetDouble(kKeyOffsetY, s.m_dOffsetY);
    store->SetDouble(kKeyStretchX, s.m_dStretchX);
    store->SetDouble(kKeyStretchY, s.m_dStretchY);
    store->SetBool(kKeyTemplate, s.m_bAddTemplate != 0);
    store->SetBool(kKeyKeep, s.m_bKeepProportions != 0);
}

CDV_VrimFxDialog_Wrapper::CDV_VrimFxDialog_Wrapper(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection)
{
    m_nFxKind = kVrimFxKindWrapper;
}

CDV_VrimFxDialog_Wrapper::~CDV_VrimFxDialog_Wrapper() = default;

// Valid only after InitControls, since the cast does not check what m_pFx holds.
CDV_VrimFxWrapper* CDV_VrimFxDialog_Wrapper::GetWrapper() const
{
    return static_cast<CDV_VrimFxWrapper*>(m_pFx);
}

bool CDV_VrimFxDialog_Wrapper::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kVrimFxTagWrapTop, &m_editTopDiameter);
    AttachControl(kVrimFxTagWrapBottom, &m_editBottomDiameter);
    AttachControl(kVrimFxTagWrapHeight, &m_editHeight);
    AttachControl(kVrimFxTagWrapTopMode, &m_comboTopDiameter);
    AttachControl(kVrimFxTagWrapBottomMode, &m_comboBottomDiameter);
    AttachControl(kVrimFxTagWrapHeightMode, &m_comboHeight);
    AttachControl(kVrimFxTagWrapAddTemplate, &m_checkAddTemplate);
    AttachControl(kVrimFxTagWrapOffsetX, &m_editXOffset);
    AttachControl(kVrimFxTagWrapOffsetY, &m_editYOffset);
    AttachControl(kVrimFxTagWrapScaleX, &m_editXScale);
    AttachControl(kVrimFxTagWrapScaleY, &m_editYScale);
    AttachControl(kVrimFxTagWrapKeepProportions, &m_checkKeepProportions);
    return true;
}

bool CDV_VrimFxDialog_Wrapper::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    AdoptEffect(new CDV_VrimFxWrapper());
    for (CDV_ControlEditBoxMeasure* f : {&m_editTopDiameter, &m_editBottomDiameter, &m_editHeight})
        SetUpField(*f, kVrimFxFieldDecimal, 0.01, 100.0, 0.25);
    for (CDV_ControlEditBoxMeasure* f : {&m_editXOffset, &m_editYOffset})
        SetUpField(*f, kVrimFxFieldDecimalSigned, -100.0, 100.0, 0.1);
    for (CDV_ControlEditBoxMeasure* f : {&m_editXScale, &m_editYScale}) {
        SetUpField(*f, 4, 0.0, 300.0, 5.0);
        // The scale fields stay in percent for good, which is why OnUnitsChanged leaves them out.
        f->SetUnit(kDV_MeasurePercent, false);
    }
    m_comboTopDiameter.ResetContent();
    for (int id : kTopTitles)
        m_comboTopDiameter.AddStringId(id);
    m_comboBottomDiameter.ResetContent();
    for (int id : kBottomTitles)
        m_comboBottomDiameter.AddStringId(id);
    m_comboHeight.ResetContent();
    for (int id : kHeightTitles)
        m_comboHeight.AddStringId(id);
    // Loading has to follow AdoptEffect, because the values go straight into the new effect's
    // settings.
    LoadFxWrapperSettings(m_pWorkspace ? m_pWorkspace->GetFxSettings() : nullptr, GetWrapper()->m_settings);
    return true;
}

// Computes the value for every mode of the field, then picks one by index. A mode outside the
// array leaves the field unchanged, as does an id that is not a size field.
void CDV_VrimFxDialog_Wrapper::ShowSize(int64_t id)
{
    const CDV_VrimFxWrapperSettings& s = GetWrapper()->m_settings;
    const double f = m_dUnitFactor;
    if (id == kVrimFxTagWrapTop) {
        const double v[] = {s.GetTopDiameter(), s.GetTopRadius(), s.GetTopCircumference()};
        if (m_nTopMode >= 0 && m_nTopMode <= 2)
            m_editTopDiameter.SetDouble(0, 3, v[m_nTopMode] * f);
    } else if (id == kVrimFxTagWrapBottom) {
        const double v[] = {s.GetBottomDiameter(), s.GetBottomRadius(), s.GetBottomCircumference()};
        if (m_nBottomMode >= 0 && m_nBottomMode <= 2)
            m_editBottomDiameter.SetDouble(0, 3, v[m_nBottomMode] * f);
    } else if (id == kVrimFxTagWrapHeight) {
        const double v[] = {s.GetSlantHeight(), s.GetVerticalHeight()};
        if (m_nHeightMode >= 0 && m_nHeightMode <= 1)
            m_editHeight.SetDouble(0, 3, v[m_nHeightMode] * f);
    }
}

// Uses the mode as an index into a table of setters, so the order of each table must match the
// mode numbers and the value arrays in ShowSize. The id is not checked: anything but top or bottom
// is treated as the height.
bool CDV_VrimFxDialog_Wrapper::StoreSize(int64_t id)
{
    CDV_VrimFxWrapperSettings& s = GetWrapper()->m_settings;
    CDV_ControlEditBoxMeasure* field = id == kVrimFxTagWrapTop      ? &m_editTopDiameter
                                       : id == kVrimFxTagWrapBottom ? &m_editBottomDiameter
                                                                    : &m_editHeight;
    double value = 0.0;
    if (!field->GetDouble(value))
        return false;
    // Setters take inches: 101.6 typed in millimetres becomes 4.
    value /= m_dUnitFactor;
    using Setter = bool (CDV_VrimFxWrapperSettings::*)(double);
    static constexpr Setter kTop[] = {&CDV_VrimFxWrapperSettings::SetTopDiameter,
                                      &CDV_VrimFxWrapperSettings::SetTopRadius,
                                      &CDV_VrimFxWrapperSettings::SetTopCircumference};
    static constexpr Setter kBottom[] = {&CDV_VrimFxWrapperSettings::SetBottomDiameter,
                                         &CDV_VrimFxWrapperSettings::SetBottomRadius,
                                         &CDV_VrimFxWrapperSettings::SetBottomCircumference};
    static constexpr Setter kHeight[] = {&CDV_VrimFxWrapperSettings::SetSlantHeight,
                                         &CDV_VrimFxWrapperSettings::SetVerticalHeight};
    // The range tests come first, so a mode outside the table never indexes it. Such a mode stores
    // nothing and still counts as success.
    if (id == kVrimFxTagWrapTop)
        return m_nTopMode < 0 || m_nTopMode > 2 || (s.*kTop[m_nTopMode])(value);
    if (id == kVrimFxTagWrapBottom)
        return m_nBottomMode < 0 || m_nBottomMode > 2 || (s.*kBottom[m_nBottomMode])(value);
    return m_nHeightMode < 0 || m_nHeightMode > 1 || (s.*kHeight[m_nHeightMode])(value);
}

void CDV_VrimFxDialog_Wrapper::ShowOffset(CDV_ControlEditBoxMeasure& field, double value)
{
    field.SetDouble(0, 3, value * m_dUnitFactor);
}

void CDV_VrimFxDialog_Wrapper::ShowScale(CDV_ControlEditBoxMeasure& field, double value)
{
    // Rounding matters because the product can fall just short of the whole number: 0.29 * 100.0
    // is slightly below 29 and would be cut to 28.
    ShowFxWholeNumber(field, static_cast<int64_t>(std::lround(value * 100.0)));
}

bool CDV_VrimFxDialog_Wrapper::ReadPercent(CDV_ControlEditBoxMeasure& field, double& value)
{
    int64_t whole = 0;
    // On failure value keeps what the caller had in it.
    if (!ReadFxWholeNumber(field, whole))
        return false;
    value = static_cast<double>(whole);
    return true;
}

void CDV_VrimFxDialog_Wrapper::DataToControls()
{
    // The unit factor must be current before any size or offset is shown, since both are
    // multiplied by it.
    SetUnits(GetDocumentUnitIndex());
    const CDV_VrimFxWrapperSettings& s = GetWrapper()->m_settings;
    m_comboTopDiameter.SetCurSel(m_nTopMode);
    m_comboBottomDiameter.SetCurSel(m_nBottomMode);
    m_comboHeight.SetCurSel(m_nHeightMode);
    for (int64_t id : {kVrimFxTagWrapTop, kVrimFxTagWrapBottom, kVrimFxTagWrapHeight})
        ShowSize(id);
    ShowOffset(m_editXOffset, s.m_dOffsetX);
    ShowOffset(m_editYOffset, s.m_dOffsetY);
    ShowScale(m_editXScale, s.m_dStretchX);
    ShowScale(m_editYScale, s.m_dStretchY);
    m_checkKeepProportions.SetCheck(s.m_bKeepProportions != 0);
    m_checkAddTemplate.SetCheck(s.m_bAddTemplate != 0);
    UpdatePreviewIfAuto();
}

bool CDV_VrimFxDialog_Wrapper::ControlsToData()
{
    // Unlike the offsets and scales below, an empty size field fails the call. Sizes stored before
    // the failing one stay in the settings.
    for (int64_t id : {kVrimFxTagWrapTop, kVrimFxTagWrapBottom, kVrimFxTagWrapHeight})
        if (!StoreSize(id))
            return false;
    CDV_VrimFxWrapperSettings& s = GetWrapper()->m_settings;
    s.m_bAddTemplate = m_checkAddTemplate.GetCheck() != 0 ? 1 : 0;
    double value = 0.0;
    if (m_editXOffset.GetDouble(value))
        s.SetOffsetX(value / m_dUnitFactor);
    if (m_editYOffset.GetDouble(value))
        s.SetOffsetY(value / m_dUnitFactor);
    // A field showing 150 sets a stretch of 1.5.
    if (ReadPercent(m_editXScale, value) && !s.SetStretchX(value / 100.0))
        return false;
    if (ReadPercent(m_editYScale, value) && !s.SetStretchY(value / 100.0))
        return false;
    s.m_bKeepProportions = m_checkKeepProportions.GetCheck() != 0 ? 1 : 0;
    // Reached only when no field was refused, so a failed confirmation leaves the saved values
    // alone.
    StoreFxWrapperSettings(m_pWorkspace ? m_pWorkspace->GetFxSettings() : nullptr, s);
    return true;
}

int64_t CDV_VrimFxDialog_Wrapper::OnCommand(int64_t id, int64_t* result)
{
    if (const int64_t handled = CDV_VrimFxDialog::OnCommand(id, result))
        return handled;
    CDV_VrimFxWrapperSettings& s = GetWrapper()->m_settings;
    if (id == kVrimFxTagWrapAddTemplate) {
        s.m_bAddTemplate = m_checkAddTemplate.GetCheck() != 0 ? 1 : 0;
        UpdatePreviewIfAuto();
        return 1;
    }
    if (id == kVrimFxTagWrapKeepProportions) {
        // Only the flag changes here and no stretch is adjusted, so the preview is not updated.
        s.m_bKeepProportions = m_checkKeepProportions.GetCheck() != 0 ? 1 : 0;
        return 1;
    }
    // Ties each mode list to its size field and to the member holding the mode, so that one loop
    // serves all three.
    struct ModeList
    {
        int64_t listId;
        int64_t fieldId;
        CDV_ControlDropList* list;
        int64_t* mode;
    };
    for (const ModeList& m : {ModeList{kVrimFxTagWrapTopMode, kVrimFxTagWrapTop, &m_comboTopDiameter, &m_nTopMode},
                              ModeList{kVrimFxTagWrapBottomMode, kVrimFxTagWrapBottom, &m_comboBottomDiameter, &m_nBottomMode},
                              ModeList{kVrimFxTagWrapHeightMode, kVrimFxTagWrapHeight, &m_comboHeight, &m_nHeightMode}}) {
        if (id != m.listId)
            continue;
        // The field has to be read before the mode changes, because its text still means the old
        // mode. If it reads 4 as a diameter and the user picks radius, 4 goes to SetTopDiameter
        // first, and only then does ShowSize print the radius. In the other order, 4 would be
        // stored as a radius.
        StoreSize(m.fieldId);  // a refusal keeps the stored size
        const int64_t mode = m.list->GetCurSel();
        // With nothing selected the mode stays, and the field is simply shown again.
        if (mode >= 0)
            *m.mode = mode;
        ShowSize(m.fieldId);
        return 1;
    }
    return 0;
}

int64_t CDV_VrimFxDialog_Wrapper::OnEditEnd(int64_t id)
{
    CDV_VrimFxWrapperSettings& s = GetWrapper()->m_settings;
    double value = 0.0;
    if (id == kVrimFxTagWrapTop || id == kVrimFxTagWrapBottom || id == kVrimFxTagWrapHeight) {
        if (!StoreSize(id))
            return 0;
        // Shows the stored size again with three decimals. A refused or empty entry has already
        // returned 0 and is left in the field.
        ShowSize(id);
    } else if (id == kVrimFxTagWrapOffsetX || id == kVrimFxTagWrapOffsetY) {
        CDV_ControlEditBoxMeasure& field = id == kVrimFxTagWrapOffsetX ? m_editXOffset : m_editYOffset;
        if (field.GetDouble(value)) {
            if (id == kVrimFxTagWrapOffsetX)
                s.SetOffsetX(value / m_dUnitFactor);
            else
                s.SetOffsetY(value / m_dUnitFactor);
        }
        // Redrawn even when the field was empty, which brings the stored offset back.
        ShowOffset(field, id == kVrimFxTagWrapOffsetX ? s.m_dOffsetX : s.m_dOffsetY);
    } else if (id == kVrimFxTagWrapScaleX || id == kVrimFxTagWrapScaleY) {
        const bool bX = id == kVrimFxTagWrapScaleX;
        if (ReadPercent(bX ? m_editXScale : m_editYScale, value)) {
            if (!(bX ? s.SetStretchX(value / 100.0) : s.SetStretchY(value / 100.0)))
                return 0;
            // With proportions kept, the other axis is shown again from the settings, so its field
            // follows whatever the setter left there.
            if (s.m_bKeepProportions)
                ShowScale(bX ? m_editYScale : m_editXScale, bX ? s.m_dStretchY : s.m_dStretchX);
        }
    } else {
        return 0;
    }
    UpdatePreviewIfAuto();
    return 1;
}

void CDV_VrimFxDialog_Wrapper::OnUnitsChanged(int64_t unit)
{
    for (CDV_ControlEditBoxMeasure* f :
         {&m_editTopDiameter, &m_editBottomDiameter, &m_editHeight, &m_editXOffset, &m_editYOffset})
        f->SetUnit(unit, true);
}
