/*
 * Runs the line fill window and its undo step. Opening loads a record from the first fill found in
 * the selection into the fields; ControlsToData turns the fields back into a record, and
 * ApplyPreview puts that record on the selection and redraws. Commands, finished edits and spin
 * steps all lead to UpdatePreview, which does nothing when a field is refused. The constructor
 * must capture the earlier fills and the undo snapshot before a preview can run, because Finish
 * later needs both to decide whether to commit, discard or undo the step. Records hold inches;
 * fields show inches times m_dInchFactor.
 */
#include "effects/CDV_VrimLineFillDialog.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimPathOffsetDialog.h"  // ApplyDistanceUnits
#include "foundation/CDV_Resources.h"
#include "ui/CDV_UiPeerRegistry.h"

// LoadLineFillDefaults and SaveLineFillKeys share these five keys, so a renamed key makes values
// stored under the old name unreachable.
const char* const kSettingLineFillSpacing = "linefill_spacing";
const char* const kSettingLineFillAngle = "linefill_angle";
const char* const kSettingLineFillCrossHatch = "linefill_crosshatch";
const char* const kSettingLineFillAlternate = "linefill_alternate";
const char* const kSettingLineFillOriginal = "linefill_original";

namespace {

// Titles of the pattern kinds, in kind order (outline insets, fading lines, fading circles,
// parallel lines, rays).
constexpr int kLineFillKindTitles[] = {1491, 1487, 1488, 1490, 1492};
// Titles of the centre modes, in mode order (bounds centre, top-left, top-right, bottom-left,
// bottom-right).
constexpr int kLineFillCentreTitles[] = {10048, 10044, 10046, 10050, 10052};
// Input options handed to SetDisplayOption: the first for lengths and centre offsets, the second
// for angle, cross-hatch and percent, which are read back as whole numbers.
constexpr int64_t kLineFillDecimalInput = 6;
constexpr int64_t kLineFillDigitInput = 4;

// The first line fill met among the objects and their descendants, depth first; null for none.
const CDV_VrimLineFillSettings* FirstLineFill(const std::vector<CDV_VrimObject*>& objects)
{
    // An object's own fill wins over its children's, and the children of an earlier object win
    // over a later object itself. The result points at the object's own record, so the caller
    // copies it before a preview can replace it.
    for (CDV_VrimObject* object : objects) {
        if (!object)
            continue;
        if (const CDV_VrimLineFillSettings* own = object->GetLineFill())
            return own;
        if (const CDV_VrimLineFillSettings* inner = FirstLineFill(object->m_vecChildren))
            return inner;
    }
    return nullptr;
}

// Deep copies of the selected objects' own fills, in selection order; descendants are not visited.
// An object without a fill still adds a null entry, so that index i means the same object in two
// copies of one selection. A null selection gives an empty list.
std::vector<std::unique_ptr<CDV_VrimLineFillSettings>> CopyLineFills(CDV_VrimSelection* selection)
{
    std::vector<std::unique_ptr<CDV_VrimLineFillSettings>> copies;
    if (!selection)
        return copies;
    for (CDV_VrimObject* object : selection->GetObjects()) {
        const CDV_VrimLineFillSettings* own = object->GetLineFill();
        copies.push_back(own ? std::make_unique<CDV_VrimLineFillSettings>(*own) : nullptr);
    }
    return copies;
}

// Compares by position, so it relies on the selection keeping its objects and their order since
// the earlier copy was taken. A different object count already counts as a change.
bool LineFillsChanged(const std::vector<std::unique_ptr<CDV_VrimLineFillSettings>>& before,
                      CDV_VrimSelection* selection)
{
    const std::vector<std::unique_ptr<CDV_VrimLineFillSettings>> after = CopyLineFills(selection);
    if (after.size() != before.size())
        return true;
    for (size_t i = 0; i < after.size(); ++i) {
        // The negations turn the two pointers into "has no fill" flags, so this catches a fill
        // gained or lost. Past this line both entries are null or both are set, which is why the
        // next test checks only one of them before dereferencing both.
        if (!after[i] != !before[i])
            return true;
        if (after[i] && (LineFillSettingsDiffer(*after[i], *before[i]) ||
                         after[i]->m_bOwnBounds != before[i]->m_bOwnBounds))
            return true;
    }
    return false;
}

// A length field's value in inches: false when it does not parse, or is 0 or less.
bool ReadLength(CDV_ControlEditBoxMeasure& field, double factor, bool& present, double& inches)
{
    // An empty field is not an error: it returns true with present false, and the caller keeps the
    // length it had. Callers must therefore test present before using inches, which is written
    // only on a successful read.
    CDV_String text;
    present = field.GetTextString(text) > 0;
    if (!present)
        return true;
    double value = 0.0;
    if (!field.GetDouble(value) || !std::isfinite(value) || !(value > 0.0) || !(factor > 0.0))
        return false;
    // Shown units back to inches: with a factor of 25.4, a field reading 50.8 gives 2.
    inches = value / factor;
    return true;
}

}  // namespace

// Starts from a new record and replaces just the five values that have keys, so the other settings
// keep what a new record holds. A null store changes nothing.
void LoadLineFillDefaults(const CDV_VrimFxSettingsStore* store)
{
    if (!store)
        return;
    CDV_VrimLineFillSettings current;
    const double spacing = store->GetDouble(kSettingLineFillSpacing, current.m_dSpacing);
    const double angle = store->GetDouble(kSettingLineFillAngle, current.m_dAngle);
    // A stored infinity or NaN is dropped and the new record's value stays, so it cannot spread
    // into later fills.
    if (std::isfinite(spacing))
        current.m_dSpacing = spacing;
    if (std::isfinite(angle))
        current.m_dAngle = angle;
    current.m_nHatchCount = store->GetInteger(kSettingLineFillCrossHatch, current.m_nHatchCount);
    current.m_bAlternate = store->GetBool(kSettingLineFillAlternate, current.m_bAlternate != 0) ? 1 : 0;
    current.m_bKeepOutline = store->GetBool(kSettingLineFillOriginal, current.m_bKeepOutline != 0) ? 1 : 0;
    StoreLineFillDefaults(current);
}

// Writes the counterparts of what LoadLineFillDefaults reads. Spacing goes out in inches, whatever
// unit the window shows, so a later change of units does not alter its meaning.
void SaveLineFillKeys(CDV_VrimFxSettingsStore* store, const CDV_VrimLineFillSettings& settings)
{
    if (!store)
        return;
    store->SetDouble(kSettingLineFillSpacing, settings.m_dSpacing);
    store->SetDouble(kSettingLineFillAngle, settings.m_dAngle);
    store->SetInteger(kSettingLineFillCrossHatch, settings.m_nHatchCount);
    store->SetBool(kSettingLineFillAlternate, settings.m_bAlternate != 0);
    store->SetBool(kSettingLineFillOriginal, settings.m_bKeepOutline != 0);
}

void DeclareLineFillWindowController()
{
    DeclareNativeControllerClass(kVrimLineFillWindowController, CDV_ControllerKind::Window);
}

CDV_VrimLineFillDialog::CDV_VrimLineFillDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : m_pSelection(selection), m_pWorkspace(workspace)
{
    // Must come before any preview: Finish compares these copies with the fills at OK to tell
    // whether the objects really changed.
    m_vBefore = CopyLineFills(m_pSelection);
    if (!m_pWorkspace)
        return;
    m_pWorkspace->FinishTools();
    ResetObjectChangeCounter();
    std::string name;
    // When the text is not found, the step is named by its string number, so it never goes without
    // a name.
    if (!LookupLocalizedString(kVrimLineFillUndoName, name))
        name = std::to_string(kVrimLineFillUndoName);
    m_pUndoAction = m_pWorkspace->NewUndoAction(name.c_str(), 0);
    // The step records the selected objects' appearance; until OK the page's snapshot is kept
    // as well, so that Cancel brings it back however many previews changed the objects.
    if (m_pUndoAction) {
        if (m_pSelection)
            m_pSelection->AddAppearanceUndoItems(m_pUndoAction);
        m_pUndoAction->WriteSnapshotBefore(0);
        m_pUndoAction->CreateTempFile();
    }
}

CDV_VrimLineFillDialog::~CDV_VrimLineFillDialog()
{
    // Non-null only when the window goes away without Finish; Finish clears the pointer after
    // handing over or deleting the step, so it is not deleted twice.
    delete m_pUndoAction;
}

// Binds each layout tag to its member. OnEndEditing later recognises a field by its native peer,
// so an edit field has to be bound here as well as listed there and in FieldOf.
bool CDV_VrimLineFillDialog::AttachControls()
{
    AttachControl(kVrimLineFillTagType, &m_comboType);
    AttachControl(kVrimLineFillTagFadeGapLabel, &m_staticFadeGap);
    AttachControl(kVrimLineFillTagFadeGap, &m_editFadeGap);
    AttachControl(kVrimLineFillTagFadePercentLabel, &m_staticFadePercent);
    AttachControl(kVrimLineFillTagFadePercent, &m_editFadePercent);
    AttachControl(kVrimLineFillTagFadeLengthLabel, &m_staticFadeLength);
    AttachControl(kVrimLineFillTagFadeLength, &m_editFadeLength);
    AttachControl(kVrimLineFillTagUpdate, &m_buttonUpdatePreview);
    AttachControl(kVrimLineFillTagAlternate, &m_checkAlternateLineDirection);
    AttachControl(kVrimLineFillTagKeepOutline, &m_checkKeepOriginalOutline);
    AttachControl(kVrimLineFillTagSpacingLabel, &m_staticLineSpacing);
    AttachControl(kVrimLineFillTagSpacing, &m_editLineSpacing);
    AttachControl(kVrimLineFillTagAngleLabel, &m_staticAngle);
    AttachControl(kVrimLineFillTagAngle, &m_editAngle);
    AttachControl(kVrimLineFillTagHatchLabel, &m_staticCrossHatch);
    AttachControl(kVrimLineFillTagHatch, &m_editCrossHatch);
    AttachControl(kVrimLineFillTagEachObject, &m_checkEachObject);
    AttachControl(kVrimLineFillTagCentreLabel, &m_staticCentre);
    AttachControl(kVrimLineFillTagCentre, &m_comboCentre);
    AttachControl(kVrimLineFillTagCentreXLabel, &m_staticCentreX);
    AttachControl(kVrimLineFillTagCentreX, &m_editCentreX);
    AttachControl(kVrimLineFillTagCentreYLabel, &m_staticCentreY);
    AttachControl(kVrimLineFillTagCentreY, &m_editCentreY);
    AttachControl(kVrimLineFillTagAutoPreview, &m_checkAutoPreview);
    return true;
}

bool CDV_VrimLineFillDialog::InitControls()
{
    // The titles are added in kind order and mode order, so a list index is the stored m_nKind or
    // m_nOrigin with no mapping table between. Clearing first keeps a second call from doubling
    // the entries.
    m_comboType.ResetContent();
    for (int title : kLineFillKindTitles)
        m_comboType.AddStringId(title);
    m_comboCentre.ResetContent();
    for (int title : kLineFillCentreTitles)
        m_comboCentre.AddStringId(title);
    struct FieldRange
    {
        CDV_ControlEditBox* field;
        int64_t input;
        double minimum, maximum, step;
    };
    const FieldRange ranges[] = {
        {&m_editLineSpacing, kLineFillDecimalInput, 0.001, 99.0, 0.1},
        {&m_editAngle, kLineFillDigitInput, 0.0, 360.0, 5.0},
        {&m_editCrossHatch, kLineFillDigitInput, 0.0, 10.0, 1.0},
        {&m_editFadeGap, kLineFillDecimalInput, 0.001, 99.0, 0.1},
        {&m_editFadePercent, kLineFillDigitInput, 1.0, 99.0, 1.0},
        {&m_editFadeLength, kLineFillDecimalInput, 1.0, 99.0, 1.0},
        {&m_editCentreX, kLineFillDecimalInput, 1.0, 99.0, 1.0},
        {&m_editCentreY, kLineFillDecimalInput, 1.0, 99.0, 1.0},
    };
    // The typed range and the spin arrows get the same limits and step, so the two ways of
    // changing a value agree.
    for (const FieldRange& r : ranges) {
        r.field->SetDisplayOption(r.input);
        r.field->SetRange(r.minimum, r.maximum, r.step);
        r.field->AttachSpinArrows(r.minimum, r.maximum, r.step);
    }
    return true;
}

void CDV_VrimLineFillDialog::SetUnits(int64_t unit)
{
    // The old factor is taken before the loop because each pass overwrites m_dInchFactor; every
    // field has to be given the same starting factor, not the one the previous field returned.
    const double factor = m_dInchFactor;
    for (CDV_ControlEditBoxMeasure* field :
         {&m_editLineSpacing, &m_editFadeGap, &m_editFadeLength, &m_editCentreX, &m_editCentreY})
        m_dInchFactor = ApplyDistanceUnits(*field, unit, factor);
}

void CDV_VrimLineFillDialog::ShowFieldsForStyle()
{
    // The choice in the list decides, not m_settings, so the layout follows a new choice before
    // the record is read. With nothing chosen the fields stay as they are.
    const int64_t style = m_comboType.GetCurSel();
    if (style < 0 || style > 4)
        return;
    // Columns: spacing, cross-hatch, angle, fade values, centre.
    static constexpr bool kShown[5][5] = {
        {true, false, false, false, false},
        {false, false, true, true, false},
        {false, false, false, true, true},
        {true, true, true, false, false},
        {false, false, true, false, true},
    };
    // Style 1, for instance, shows the angle and the fade values, while style 3 shows spacing,
    // cross-hatch and angle. Hidden fields keep their contents, and ControlsToData still reads
    // them.
    const bool* row = kShown[style];
    m_staticLineSpacing.Show(row[0]);
    m_editLineSpacing.Show(row[0]);
    m_staticCrossHatch.Show(row[1]);
    m_editCrossHatch.Show(row[1]);
    m_staticAngle.Show(row[2]);
    m_editAngle.Show(row[2]);
    // The list type is spelled out because labels and edit fields have different pointer types,
    // from which the compiler could not deduce a common element type.
    for (CDV_Control* control : std::initializer_list<CDV_Control*>{&m_staticFadeGap, &m_editFadeGap,
                                                                    &m_staticFadePercent, &m_editFadePercent,
                                                                    &m_staticFadeLength, &m_editFadeLength})
        control->Show(row[3]);
    for (CDV_Control* control : std::initializer_list<CDV_Control*>{
             &m_staticCentre, &m_comboCentre, &m_staticCentreX, &m_editCentreX, &m_staticCentreY, &m_editCentreY})
        control->Show(row[4]);
    // Rays need an angle step: a field reading 0 would draw one ray only.
    if (style == kVrimLineFillRadial && m_editAngle.GetIntValue() == 0)
        m_editAngle.SetInt(5, false);
}

void CDV_VrimLineFillDialog::DataToControls()
{
    CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
    // Units come first, since the lengths written below are multiplied by the factor this sets.
    SetUnits(document ? document->m_nMatUnits : 0);
    m_settings = CDV_VrimLineFillSettings();
    if (m_pSelection)
        if (const CDV_VrimLineFillSettings* found = FirstLineFill(m_pSelection->GetObjects()))
            m_settings = *found;
    // An extent of 0 stands for "not chosen yet" and becomes the diagonal of the selection: a
    // selection of 3 by 4 gives 5.
    if (m_settings.m_dFresnelExtent == 0.0 && m_pSelection) {
        double w = 0.0, h = 0.0;
        m_pSelection->GetSize(w, h);
        m_settings.m_dFresnelExtent = std::sqrt(w * w + h * h);
    }
    m_comboType.SetCurSel(m_settings.m_nKind);
    m_comboCentre.SetCurSel(m_settings.m_nOrigin);
    m_editCentreX.SetInt(0, false);
    m_editCentreY.SetInt(0, false);
    m_editFadeGap.SetDouble(0, 3, m_settings.m_dFresnelStart * m_dInchFactor);
    m_editFadeLength.SetDouble(0, 3, m_settings.m_dFresnelExtent * m_dInchFactor);
    m_editLineSpacing.SetDouble(0, 3, m_settings.m_dSpacing * m_dInchFactor);
    m_editFadePercent.SetInt(static_cast<int64_t>(m_settings.m_dFresnelGrowth), false);
    m_editAngle.SetInt(static_cast<int64_t>(m_settings.m_dAngle), false);
    m_editCrossHatch.SetInt(m_settings.m_nHatchCount, false);
    // Has to follow both the kind selection and the angle above: it reads the chosen kind and may
    // replace an angle of 0 with 5, which a later SetInt would overwrite.
    ShowFieldsForStyle();
    m_checkAlternateLineDirection.SetCheck(m_settings.m_bAlternate != 0);
    m_checkKeepOriginalOutline.SetCheck(m_settings.m_bKeepOutline != 0);
    m_checkEachObject.SetCheck(m_settings.m_bOwnBounds != 0);
    m_checkAutoPreview.SetCheck(m_bAutoPreview);
    // Applies the loaded record directly, without reading the fields back. It still counts as
    // applied, so Cancel straight after opening has something to undo.
    if (m_bAutoPreview)
        ApplyPreview();
}

bool CDV_VrimLineFillDialog::ControlsToData()
{
    // Every field is checked before the record changes, so a refused field leaves it whole.
    CDV_VrimLineFillSettings next = m_settings;
    const int64_t style = m_comboType.GetCurSel();
    if (style >= 0 && style <= 4)
        next.m_nKind = static_cast<int32_t>(style);
    bool present = false;
    double inches = 0.0;
    // Each length has three outcomes: a bad value refuses the whole record, an empty field keeps
    // the earlier length, and a positive number replaces it.
    if (!ReadLength(m_editLineSpacing, m_dInchFactor, present, inches))
        return false;
    if (present)
        next.m_dSpacing = inches;
    if (!ReadLength(m_editFadeGap, m_dInchFactor, present, inches))
        return false;
    if (present)
        next.m_dFresnelStart = inches;
    int64_t whole = 0;
    if (m_editFadePercent.GetInt(whole))
        next.m_dFresnelGrowth = static_cast<double>(std::clamp<int64_t>(whole, 0, 100));
    if (!ReadLength(m_editFadeLength, m_dInchFactor, present, inches))
        return false;
    if (present)
        next.m_dFresnelExtent = inches;
    // Full turns are removed from 360 upwards: 360 becomes 0 and 725 becomes 5. Smaller values
    // pass unchanged.
    if (m_editAngle.GetInt(whole))
        next.m_dAngle = static_cast<double>(whole >= 360 ? whole % 360 : whole);
    if (m_editCrossHatch.GetInt(whole))
        next.m_nHatchCount = std::clamp<int64_t>(whole, 0, 10);
    next.m_bAlternate = m_checkAlternateLineDirection.GetCheck() ? 1 : 0;
    next.m_bKeepOutline = m_checkKeepOriginalOutline.GetCheck() ? 1 : 0;
    next.m_bOwnBounds = m_checkEachObject.GetCheck() ? 1 : 0;
    const int64_t centre = m_comboCentre.GetCurSel();
    if (centre >= 0 && centre <= 4)
        next.m_nOrigin = centre;
    // Offsets do not go through ReadLength because zero and negative values are valid here. An
    // unreadable offset keeps the earlier one and does not refuse the record.
    double offset = 0.0;
    if (m_dInchFactor > 0.0) {
        if (m_editCentreX.GetDouble(offset) && std::isfinite(offset))
            next.m_dOriginX = offset / m_dInchFactor;
        if (m_editCentreY.GetDouble(offset) && std::isfinite(offset))
            next.m_dOriginY = offset / m_dInchFactor;
    }
    // The only write to the member, reached after the last possible refusal.
    m_settings = next;
    return true;
}

// The order matters: controls are bound before they are set up, and the lists need their entries
// before DataToControls can select one.
bool CDV_VrimLineFillDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

// Expects m_settings to be up to date and reads no field. m_bApplied tells Finish that the objects
// were touched, so it is set only when there is a selection to change.
void CDV_VrimLineFillDialog::ApplyPreview()
{
    if (m_pSelection) {
        m_pSelection->SetLineFill(&m_settings);
        m_bApplied = true;
    }
    if (m_pWorkspace)
        m_pWorkspace->RedrawMat(0);
}

// False means that a field was refused; the objects and m_settings are then as before.
bool CDV_VrimLineFillDialog::UpdatePreview()
{
    if (!ControlsToData())
        return false;
    ApplyPreview();
    return true;
}

bool CDV_VrimLineFillDialog::EndWith()
{
    return UpdatePreview();
}

void CDV_VrimLineFillDialog::PreviewWhenAuto()
{
    if (m_bAutoPreview)
        UpdatePreview();
}

// Returns 1 for a command handled here, even when the preview was refused, and 0 for an unknown
// id.
int64_t CDV_VrimLineFillDialog::OnCommand(int64_t id, int64_t* /*result*/)
{
    switch (id) {
    case kVrimLineFillTagUpdate:
        UpdatePreview();
        return 1;
    case kVrimLineFillTagEachObject:
    case kVrimLineFillTagKeepOutline:
    case kVrimLineFillTagCentre:
        PreviewWhenAuto();
        return 1;
    case kVrimLineFillTagAutoPreview:
        // Switching the box on previews at once; switching it off leaves the last preview on the
        // objects until OK or Cancel.
        m_bAutoPreview = m_checkAutoPreview.GetCheck() != 0;
        PreviewWhenAuto();
        return 1;
    case kVrimLineFillTagType:
        // Runs before the preview so that the angle it may correct for rays is the one
        // ControlsToData reads.
        ShowFieldsForStyle();
        m_bAutoPreview = m_checkAutoPreview.GetCheck() != 0;
        PreviewWhenAuto();
        return 1;
    case kVrimLineFillTagAlternate:
        // Read by the next preview or OK.
        return 1;
    case kDV_EndCancel:
        Finish(kDV_EndCancel);
        return 1;
    case kDV_EndOK:
        // A refused field skips Finish, so the window stays open with the undo step still pending.
        if (EndWith())
            Finish(kDV_EndOK);
        return 1;
    default:
        return 0;
    }
}

// The one map from tag to edit field, shared by edit end, spin steps and focus changes. Null means
// that the id is not an edit field.
CDV_ControlEditBox* CDV_VrimLineFillDialog::FieldOf(int64_t id)
{
    switch (id) {
    case kVrimLineFillTagSpacing: return &m_editLineSpacing;
    case kVrimLineFillTagFadeGap: return &m_editFadeGap;
    case kVrimLineFillTagFadeLength: return &m_editFadeLength;
    case kVrimLineFillTagCentreX: return &m_editCentreX;
    case kVrimLineFillTagCentreY: return &m_editCentreY;
    case kVrimLineFillTagAngle: return &m_editAngle;
    case kVrimLineFillTagHatch: return &m_editCrossHatch;
    case kVrimLineFillTagFadePercent: return &m_editFadePercent;
    default: return nullptr;
    }
}

// Tidies the finished field, then previews. Text that does not parse counts as handled but starts
// no preview.
int64_t CDV_VrimLineFillDialog::OnEditEnd(int64_t id)
{
    CDV_ControlEditBox* field = FieldOf(id);
    if (!field)
        return 0;
    double value = 0.0;
    int64_t whole = 0;
    switch (id) {
    // Angle and cross-hatch are only checked for a readable number; wrapping and clamping wait for
    // ControlsToData, so the typed text stays.
    case kVrimLineFillTagAngle:
    case kVrimLineFillTagHatch:
        if (!field->GetInt(whole))
            return 1;
        break;
    case kVrimLineFillTagFadePercent:
        if (!field->GetInt(whole))
            return 1;
        // The clamped value is written back, so typing 150 shows 100.
        field->SetInt(std::clamp<int64_t>(whole, 0, 100), false);
        break;
    default:
        if (!field->GetDouble(value))
            return 1;
        // Rewrites the text in the field's number format. A length of 0 gets through here, but
        // ControlsToData then refuses it and no preview follows.
        field->SetDouble(0, 3, false, value);
        break;
    }
    PreviewWhenAuto();
    return 1;
}

// After the step it takes the same path as a typed value, so the tidying and the automatic preview
// apply to the arrows too.
int64_t CDV_VrimLineFillDialog::OnStepper(int64_t id, int64_t step)
{
    CDV_ControlEditBox* field = FieldOf(id);
    if (!field)
        return 0;
    field->Step(step);
    return OnEditEnd(id);
}

int64_t CDV_VrimLineFillDialog::OnEndEditing(CDVNS_Control_Impl* /*focused*/, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    // Finds the field whose peer lost the focus. Each id listed must have a case in FieldOf,
    // because its result is used here without a null test.
    for (int64_t id : {kVrimLineFillTagSpacing, kVrimLineFillTagFadeGap, kVrimLineFillTagFadeLength,
                       kVrimLineFillTagCentreX, kVrimLineFillTagCentreY, kVrimLineFillTagAngle,
                       kVrimLineFillTagHatch, kVrimLineFillTagFadePercent})
        if (FieldOf(id)->GetNativePeer() == edited)
            return OnEditEnd(id);
    return 0;
}

// The common end for OK, Cancel and the close button. The undo step is committed on OK with a real
// change, deleted unused when there is nothing to record, and otherwise undone and then deleted.
void CDV_VrimLineFillDialog::Finish(int64_t code)
{
    // Without a preview or an OK that reached the selection the objects are untouched, so Cancel
    // need not restore anything.
    bool keepStep = m_bApplied;
    if (code == kDV_EndOK) {
        // The values are remembered only now: previews and Cancel leave the next defaults alone.
        StoreLineFillDefaults(m_settings);
        if (m_pWorkspace)
            SaveLineFillKeys(m_pWorkspace->GetFxSettings(), m_settings);
        // OK on objects that already had exactly these settings records no step.
        keepStep = keepStep && LineFillsChanged(m_vBefore, m_pSelection);
    }
    // Without a change there is nothing to record or to take back.
    if (!keepStep) {
        // Dropped without Undo: either nothing was applied, or the fills on the objects equal the
        // earlier ones. The null pointer then sends an OK into the else branch below, where
        // deleting null does nothing.
        delete m_pUndoAction;
        m_pUndoAction = nullptr;
    }
    if (code == kDV_EndOK && m_pUndoAction && m_pWorkspace) {
        // The temporary file served only a possible Cancel, so it goes before the after-state is
        // written. AddUndoAction then takes the step over, and it must not be deleted here.
        m_pUndoAction->DeleteTempFile();
        m_pUndoAction->WriteSnapshotAfter(0);
        m_pWorkspace->AddUndoAction(m_pUndoAction);
    } else {
        // Undo has to run before the delete, since the step itself holds what is needed to bring
        // the earlier appearance back.
        if (m_pUndoAction && !m_pUndoAction->HasWriteFailed())
            m_pUndoAction->Undo();
        delete m_pUndoAction;
    }
    // Cleared on both paths, so the destructor leaves a committed step alone.
    m_pUndoAction = nullptr;
    if (m_pWorkspace) {
        // Redraws after the commit or the undo, so that the page and panels show the final state
        // before the dialog ends.
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
    EndDialog(code);
}

// Closing the window counts as Cancel, so previews are taken back.
bool CDV_VrimLineFillDialog::OnClose()
{
    Finish(kDV_EndCancel);
    return true;
}
