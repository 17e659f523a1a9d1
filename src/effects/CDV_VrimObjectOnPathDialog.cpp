/*
 * Moves the options for laying objects along a path between the window's controls and m_settings,
 * and builds the result from them. DataToControls fills the controls and takes the sorted
 * selection into m_Objects, ReadControls brings edits back, and Compute works from both.
 * UpdatePreview and Apply share m_pPreview, so Apply can reuse a preview whose settings are still
 * current. Lengths are stored in inches and converted with m_dUnitFactor only where they enter or
 * leave a control.
 */
#include "effects/CDV_VrimObjectOnPathDialog.h"

#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/internal/CDV_VrimUtilityDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The same tag binds a control in AttachControls and selects its reaction in OnCommand or
// OnEditEnd. An option without a case there, such as the two remove switches, is simply picked up
// by the next ReadControls.
constexpr int64_t kTagStart = DV_FourCC("eStr");
constexpr int64_t kTagRepeatMode = DV_FourCC("mRpt");
constexpr int64_t kTagRepeatCount = DV_FourCC("eRpt");
constexpr int64_t kTagSpacingKind = DV_FourCC("mSpc");
constexpr int64_t kTagSpacing = DV_FourCC("eSpc");
constexpr int64_t kTagAlignment = DV_FourCC("mAln");
constexpr int64_t kTagOffset = DV_FourCC("eOff");
constexpr int64_t kTagCrop = DV_FourCC("mCrp");
constexpr int64_t kTagFollow = DV_FourCC("cFol");
constexpr int64_t kTagStretch = DV_FourCC("cStr");
constexpr int64_t kTagWarp = DV_FourCC("cWrp");
constexpr int64_t kTagReverse = DV_FourCC("cRev");
constexpr int64_t kTagWeld = DV_FourCC("cWld");
constexpr int64_t kTagRemovePath = DV_FourCC("cRmp");
constexpr int64_t kTagRemoveOriginal = DV_FourCC("cRms");
constexpr int64_t kTagAutoPreview = DV_FourCC("cPrv");
constexpr int64_t kTagUpdatePreview = DV_FourCC("bPrv");
constexpr int64_t kWholeNumber = 4;
constexpr int64_t kOnPathSignedDecimal = 5;
constexpr int kOnPathPreviewLayer = 2;

struct OnPathLengthRange
{
    double minimum, maximum, step;
};

// The limits are in the displayed unit and are not conversions of each other: 20 cm and 200 mm are
// both about 7.87 inches, while the inch range goes to 99. Any unit other than 1 or 2 gets the
// inch range.
OnPathLengthRange OnPathRangeForUnit(int64_t unit)
{
    if (unit == 2)
        return {-20.0, 20.0, 0.1};
    if (unit == 1)
        return {-20.0, 200.0, 1.0};
    return {-99.0, 99.0, 0.05};
}

// Both arguments must have the same type, which is why callers cast first. Doubles are compared
// exactly, so even a tiny rounding difference counts as a change.
template <typename T>
bool Assign(T& target, T value)
{
    const bool changed = target != value;
    target = value;
    return changed;
}

}  // namespace

void DeclareObjectOnPathWindowController()
{
    DeclareNativeControllerClass(kObjectOnPathWindowController, CDV_ControllerKind::Window);
}

CDV_VrimObjectOnPathDialog::CDV_VrimObjectOnPathDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimUtilityDialog(workspace, selection)
{
}

CDV_VrimObjectOnPathDialog::~CDV_VrimObjectOnPathDialog() = default;

// Gives 0, the inch setting, when there is no workspace or no document.
int64_t CDV_VrimObjectOnPathDialog::DisplayUnit() const
{
    CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
    return document ? document->m_nMatUnits : 0;
}

// The update button has no member here because it holds no value; its tag is only handled in
// OnCommand.
bool CDV_VrimObjectOnPathDialog::AttachControls()
{
    AttachControl(kTagStart, &m_editStartOffset);
    AttachControl(kTagRepeatMode, &m_comboRepeat);
    AttachControl(kTagRepeatCount, &m_editRepeat);
    AttachControl(kTagSpacingKind, &m_comboSpacing);
    AttachControl(kTagSpacing, &m_editSpacing);
    AttachControl(kTagAlignment, &m_comboAlignment);
    AttachControl(kTagOffset, &m_editOffset);
    AttachControl(kTagCrop, &m_comboCrop);
    AttachControl(kTagFollow, &m_checkFollowPath);
    AttachControl(kTagStretch, &m_checkStretchToPath);
    AttachControl(kTagWarp, &m_checkWarpToPath);
    AttachControl(kTagReverse, &m_checkReversePath);
    AttachControl(kTagWeld, &m_checkWeld);
    AttachControl(kTagRemovePath, &m_checkRemovePath);
    AttachControl(kTagRemoveOriginal, &m_checkRemoveOriginal);
    AttachControl(kTagAutoPreview, &m_checkAutoPreview);
    return true;
}

bool CDV_VrimObjectOnPathDialog::InitControls()
{
    m_comboRepeat.ResetContent();
    m_comboRepeat.AddStringId(1367);
    m_comboRepeat.AddStringId(1368);
    m_comboSpacing.ResetContent();
    // This list has a single entry and stays hidden; ReadControls does not read it.
    m_comboSpacing.AddString("Length");
    m_comboSpacing.Show(false);
    m_comboAlignment.ResetContent();
    // The position in a list is the value stored in the settings: DataToControls selects by it and
    // ReadControls stores it back. Reordering these ids would change the meaning of existing
    // settings.
    for (int id : {1366, 1365, 1364})
        m_comboAlignment.AddStringId(id);
    m_comboCrop.ResetContent();
    for (int id : {1131, 1362, 1363})
        m_comboCrop.AddStringId(id);
    m_editRepeat.SetDisplayOption(kWholeNumber);
    m_editRepeat.SetRange(0.0, 100.0, 1.0);
    m_editRepeat.AttachSpinArrows(0.0, 100.0, 1.0);
    // The limits are fixed for the unit found here, while DataToControls sets the unit and the
    // factor. A change of unit therefore needs both methods to run again.
    const OnPathLengthRange range = OnPathRangeForUnit(DisplayUnit());
    for (CDV_ControlEditBoxMeasure* field : {&m_editStartOffset, &m_editSpacing, &m_editOffset}) {
        field->SetDisplayOption(kOnPathSignedDecimal);
        field->SetRange(range.minimum, range.maximum, range.step);
        field->AttachSpinArrows(range.minimum, range.maximum, range.step);
    }
    return true;
}

void CDV_VrimObjectOnPathDialog::DataToControls()
{
    // Cleared first so that a missing selection leaves an empty list instead of the previous
    // objects. The sort matters because the first entry is treated as the path from here on.
    m_Objects.clear();
    if (m_pSelection) {
        m_Objects = m_pSelection->GetObjects();
        CDV_VrimObject::SortObjectPointers(m_Objects);
    }
    const int64_t unit = DisplayUnit();
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    // The check keeps the index inside the three-entry table: 0 is inches, 1 millimetres, 2
    // centimetres.
    if (unit >= 0 && unit <= 2)
        m_dUnitFactor = kFactors[unit];
    for (CDV_ControlEditBoxMeasure* field : {&m_editStartOffset, &m_editSpacing, &m_editOffset})
        field->SetUnit(unit >= 0 && unit <= 2 ? unit + 1 : 1, false);
    // Stored inches become display values: 0.5 with a factor of 25.4 is shown as 12.7, and
    // ReadControls divides by the same factor.
    m_editStartOffset.SetDouble(0, 3, m_settings.m_dStartOffset * m_dUnitFactor);
    m_editSpacing.SetDouble(0, 3, m_settings.m_dSpacing * m_dUnitFactor);
    m_editOffset.SetDouble(0, 3, m_settings.m_dOffset * m_dUnitFactor);
    m_editRepeat.SetDouble(0, 0, false, static_cast<double>(m_settings.m_nRepeatCount));
    m_comboRepeat.SetCurSel(m_settings.m_nRepeatMode);
    m_comboAlignment.SetCurSel(m_settings.m_nAlignment);
    m_comboCrop.SetCurSel(m_settings.m_nCrop);
    m_checkFollowPath.SetCheck(m_settings.m_bFollowPath != 0);
    m_checkStretchToPath.SetCheck(m_settings.m_bStretchToPath != 0);
    m_checkWarpToPath.SetCheck(m_settings.m_bWarpToPath != 0);
    m_checkReversePath.SetCheck(m_settings.m_bReversePath != 0);
    m_checkWeld.SetCheck(m_settings.m_bWeld != 0);
    m_checkRemovePath.SetCheck(m_settings.m_bRemovePath != 0);
    m_checkRemoveOriginal.SetCheck(m_settings.m_bRemoveOriginal != 0);
    m_checkAutoPreview.SetCheck(m_bAutoPreview != 0);
    // The count only has a meaning in repeat mode 0, so its field is hidden otherwise. OnCommand
    // applies the same rule when the mode changes.
    m_editRepeat.Show(m_settings.m_nRepeatMode == 0);
}

bool CDV_VrimObjectOnPathDialog::OnInitDialog()
{
    // The order is fixed: controls must be attached before they are set up, and the lists need
    // their entries before DataToControls can select one.
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

bool CDV_VrimObjectOnPathDialog::ReadControls()
{
    CDV_VrimObjectOnPathSettings& s = m_settings;
    // Results are gathered with |=, which evaluates its right side each time. A short-circuiting
    // || would stop copying values after the first change.
    bool changed = false;
    auto list = [&](CDV_ControlDropList& combo, int& target) {
        const int64_t index = combo.GetCurSel();
        // A negative index means that nothing is selected; the setting then keeps its value.
        if (index >= 0)
            changed |= Assign(target, static_cast<int>(index));
    };
    list(m_comboRepeat, s.m_nRepeatMode);
    list(m_comboAlignment, s.m_nAlignment);
    list(m_comboCrop, s.m_nCrop);
    double value = 0.0;
    // The cast cuts off decimals, so 3.9 becomes 3. A field that gives no number leaves the count
    // as it was.
    if (m_editRepeat.GetDouble(value))
        changed |= Assign(s.m_nRepeatCount, static_cast<int64_t>(value));
    auto length = [&](CDV_ControlEditBoxMeasure& field, double& target) {
        double v = 0.0;
        // The factor test prevents a division by zero; an unreadable field leaves its length
        // untouched.
        if (field.GetDouble(v) && m_dUnitFactor > 0.0)
            changed |= Assign(target, v / m_dUnitFactor);
    };
    length(m_editStartOffset, s.m_dStartOffset);
    length(m_editSpacing, s.m_dSpacing);
    length(m_editOffset, s.m_dOffset);
    auto check = [&](CDV_ControlCheckBox& box, uint8_t& target) {
        changed |= Assign(target, static_cast<uint8_t>(box.GetCheck() ? 1 : 0));
    };
    check(m_checkFollowPath, s.m_bFollowPath);
    check(m_checkStretchToPath, s.m_bStretchToPath);
    check(m_checkWarpToPath, s.m_bWarpToPath);
    check(m_checkReversePath, s.m_bReversePath);
    check(m_checkWeld, s.m_bWeld);
    check(m_checkRemovePath, s.m_bRemovePath);
    check(m_checkRemoveOriginal, s.m_bRemoveOriginal);
    return changed;
}

// Relies on the order of m_Objects, path first. The result can be null, which both callers test.
CDV_VrimObject* CDV_VrimObjectOnPathDialog::Compute()
{
    CDV_VrimObjectUtilsObjectOnPath utility;
    utility.AddInputs(m_Objects, 0);
    return utility.PlaceOnPath(m_settings);
}

void CDV_VrimObjectOnPathDialog::UpdatePreview()
{
    ReadControls();
    // Has to come before the assignment below, which would otherwise overwrite the pointer to the
    // old preview.
    ClearPreview();
    m_pPreview = Compute();
    if (!m_pPreview || !m_pWorkspace)
        return;
    // The overlay only shows the path and the preview; the page and the dialog keep them.
    if (CDV_VrimPage* page = m_pWorkspace->GetCurrentPage()) {
        if (!m_Objects.empty())
            page->AddOverlayObject(m_Objects.front(), kOnPathPreviewLayer, false);
        page->AddOverlayObject(m_pPreview, kOnPathPreviewLayer, false);
    }
    m_pWorkspace->RedrawMat(0);
}

bool CDV_VrimObjectOnPathDialog::Apply()
{
    // An unchanged preview is used as the result. After a change it is dropped, and the test below
    // depends on ClearPreview leaving m_pPreview null.
    if (ReadControls())
        ClearPreview();
    if (!m_pPreview)
        m_pPreview = Compute();
    CDV_VrimPage* page = m_pWorkspace ? m_pWorkspace->GetCurrentPage() : nullptr;
    // Returning false keeps the window open, since OnCommand calls Finish only after a successful
    // Apply.
    if (!m_pPreview || !page)
        return false;
    m_pWorkspace->ClearOverlay(false);
    const std::vector<CDV_VrimObject*> objects = m_Objects;
    if (m_pSelection)
        m_pSelection->DeselectAll();
    std::vector<bool> remove(objects.size(), false);
    // The flags run parallel to objects: entry 0 is the path, the rest are originals. With three
    // objects and only the path to be removed they are true, false, false. With fewer than two
    // objects nothing is removed.
    if (objects.size() >= 2)
        for (size_t i = 0; i < objects.size(); ++i)
            remove[i] = i == 0 ? m_settings.m_bRemovePath != 0 : m_settings.m_bRemoveOriginal != 0;
    // The member is emptied before the hand-over, so later preview clean-up in the dialog cannot
    // touch an object that now belongs to the result.
    CDV_VrimObject* result = m_pPreview;
    m_pPreview = nullptr;
    PutUtilityResult(m_pWorkspace, page, objects, remove, result, m_pUndoAction);
    return true;
}

int64_t CDV_VrimObjectOnPathDialog::OnEditEnd(int64_t id)
{
    if (id == kTagRepeatCount || id == kTagSpacing || id == kTagStart || id == kTagOffset) {
        if (m_bAutoPreview)
            UpdatePreview();
        // The edit counts as handled even with automatic preview off; the value is then read at
        // the next update or OK.
        return 1;
    }
    return 0;
}

int64_t CDV_VrimObjectOnPathDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    // The event names only the native control, so its peer is looked up among the attached
    // controls to recover the tag.
    for (CDV_Control* control : GetControls())
        if (control->GetNativePeer() == edited)
            return OnEditEnd(control->GetId());
    return 0;
}

int64_t CDV_VrimObjectOnPathDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kTagUpdatePreview:
        UpdatePreview();
        return 1;
    case kTagFollow:
    case kTagReverse:
    case kTagStretch:
    case kTagWeld:
    case kTagWarp:
    case kTagAlignment:
    case kTagCrop:
        if (m_bAutoPreview)
            UpdatePreview();
        return 1;
    case kTagAutoPreview:
        // This switch is not part of m_settings, so ReadControls does not copy it and it must be
        // taken over here.
        m_bAutoPreview = m_checkAutoPreview.GetCheck() ? 1 : 0;
        if (m_bAutoPreview)
            UpdatePreview();
        return 1;
    case kTagRepeatMode:
        m_editRepeat.Show(m_comboRepeat.GetCurSel() == 0);
        if (m_bAutoPreview)
            UpdatePreview();
        return 1;
    case kDV_EndCancel:
        Finish(kDV_EndCancel);
        return 1;
    case kDV_EndOK:
        if (Apply())
            Finish(kDV_EndOK);
        return 1;
    default:
        return 0;
    }
}
