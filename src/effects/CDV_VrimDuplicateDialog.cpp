/*
 * Runs the two dialogs that copy the selected objects, one in a grid and one around a centre. The
 * shared frame handles preview, undo and closing, while the derived dialogs supply controls,
 * settings and layout through virtual methods. An edited field leads to ReadSettings, then
 * MakeLayout, and the copies go to the workspace overlay as a preview. OK clears the preview,
 * makes the layout again and puts it on the page under one undo action, opened when the dialog
 * object was built. Settings hold distances in inches, and m_dUnitFactor converts them to and from
 * the document's unit.
 */
#include "effects/CDV_VrimDuplicateDialog.h"

#include <cmath>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimMeasureFieldText.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_UiPeerRegistry.h"

const char* const kVrimDuplicateControllerName = "CDVNS_VrimDuplicateWindowController";
const char* const kVrimDuplicateRotatedControllerName = "CDVNS_VrimDuplicateRotatedWindowController";

namespace {

constexpr int kMessageTitleId = 10000;
// Field input kinds: 4 digits, 5 digits, minus and point, 6 digits and point.
constexpr int64_t kInputDigits = 4;
constexpr int64_t kInputSignedDecimal = 5;
constexpr int64_t kInputDecimal = 6;
constexpr double kMaxCount = 1000.0;
// Direction and angle-mode entries.
constexpr int kDirectionNegatedStringId = 1210;
constexpr int kDirectionUnchangedStringId = 1211;
constexpr int kRotateFullTurnStringId = 1209;
constexpr int kRotateCustomStringId = 1053;
// The centre of the rotated copies starts this share of the selection's height below its middle.
constexpr double kRotatedCentreDrop = 0.75;

// One document unit: factor is the number of these units in an inch, and the limits and step are
// in the unit itself.
struct UnitRow
{
    int64_t unit;
    double factor;
    double minimum;
    double maximum;
    double step;
};

// The order is fixed: ApplyDocumentUnits uses the document's m_nMatUnits as the index, so 0 is
// inches, 1 millimetres and 2 centimetres. Row 0 also supplies the first arrow ranges in
// InitControls.
constexpr UnitRow kUnitRows[] = {
    {kDV_MeasureInches, 1.0, -100.0, 100.0, 0.2},
    {kDV_MeasureMillimetres, 25.4, -400.0, 400.0, 5.0},
    {kDV_MeasureCentimetres, 2.54, -200.0, 200.0, 1.0},
};

}  // namespace

// Brings an angle above 360 back into one turn: 725 becomes 5. Values that are not finite become
// 0, and angles up to 360, negative ones included, pass unchanged.
double NormalizeDuplicateAngle(double angle)
{
    if (!std::isfinite(angle))
        return 0.0;
    if (angle > 360.0) {
        angle = std::fmod(angle, 360.0);
        // A whole number of turns stays a full turn, so 720 gives 360 and not 0, which would mean
        // no rotation.
        if (angle == 0.0)
            angle = 360.0;
    }
    return angle;
}

// ------------------------------------------------------------------------------------- frame

CDV_VrimDuplicateDialogFrame::CDV_VrimDuplicateDialogFrame(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page)
    : m_pWorkspace(workspace), m_pPage(page)
{
    // Without a workspace there is no undo action, and later code tests for that. The snapshot is
    // written here because the page must still be unchanged.
    if (m_pWorkspace != nullptr) {
        m_pWorkspace->FinishTools();
        ResetObjectChangeCounter();
        m_pUndoAction = m_pWorkspace->NewUndoAction(CDV_String(kDuplicateUndoStringId).GetBuffer(), 0);
        if (m_pUndoAction != nullptr)
            m_pUndoAction->WriteSnapshotBefore(0);
    }
}

CDV_VrimDuplicateDialogFrame::~CDV_VrimDuplicateDialogFrame()
{
    // Closing the window ends the run without EndWithCode: the preview must not outlive it.
    ClearPreview();
    // EndWithCode sets the pointer to null once it has handed over or deleted the action, so this
    // frees it only when the dialog ended another way.
    delete m_pUndoAction;
}

bool CDV_VrimDuplicateDialogFrame::OnInitDialog()
{
    // The steps depend on one another: controls are attached, then given their input rules, then
    // filled. They run here and not in the constructor, where virtual calls would not reach the
    // derived dialog.
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

int64_t CDV_VrimDuplicateDialogFrame::OnCommand(int64_t id, int64_t*)
{
    if (id == kDV_EndCancel) {
        ClearPreview();
        EndWithCode(kDV_EndCancel);
    } else if (id == kDV_EndOK) {
        OnOK();
    }
    return 0;
}

// Finds the edit box that owns the native control and treats the end of typing as a change of its
// value. Returns 1 when the field is one that drives the preview.
int64_t CDV_VrimDuplicateDialogFrame::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (edited == nullptr)
        return 0;
    for (CDV_Control* control : GetControls())
        if (control->GetNativePeer() == edited && dynamic_cast<CDV_ControlEditBox*>(control))
            return OnEditEnd(control->GetId()) ? 1 : 0;
    return 0;
}

int64_t CDV_VrimDuplicateDialogFrame::OnStepper(int64_t id, int64_t step)
{
    for (CDV_Control* control : GetControls())
        if (control->GetId() == id)
            if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control)) {
                // The value is stepped first, because OnEditEnd reads the fields again for the
                // preview.
                field->Step(step);
                return OnEditEnd(id) ? 1 : 0;
            }
    return 0;
}

bool CDV_VrimDuplicateDialogFrame::OnEditEnd(int64_t id)
{
    if (!IsPreviewField(id))
        return false;
    UpdatePreview();
    return true;
}

// Points at the selection's own list, not a copy, so its contents change with the selection. Null
// means there is no page or no selection object; an empty selection gives an empty list.
const std::vector<CDV_VrimObject*>* CDV_VrimDuplicateDialogFrame::GetSelectedObjects() const
{
    if (m_pPage == nullptr || m_pPage->GetSelection() == nullptr)
        return nullptr;
    return &m_pPage->GetSelection()->GetObjects();
}

void CDV_VrimDuplicateDialogFrame::ClearPreview()
{
    // The overlay is cleared only if this dialog filled it, so repeated calls do no extra work.
    if (m_bPreviewShown && m_pWorkspace != nullptr)
        m_pWorkspace->ClearOverlay(true);
    m_bPreviewShown = false;
}

// Settles who owns the undo action: after OK with copies made, the workspace receives it; in every
// other case it is deleted. The pointer is then null, so the destructor cannot free it again.
void CDV_VrimDuplicateDialogFrame::EndWithCode(int64_t code)
{
    // A run that made no copy leaves no step behind.
    if (code == kDV_EndOK && m_bMadeCopies && m_pUndoAction != nullptr && m_pWorkspace != nullptr) {
        // The items (the copies added, the sources deleted) are written to the action's file:
        // Undo and Redo replay them from there.
        m_pUndoAction->DeleteTempFile();
        m_pUndoAction->WriteSnapshotAfter(0);
        m_pWorkspace->AddUndoAction(m_pUndoAction);
    } else {
        delete m_pUndoAction;
    }
    m_pUndoAction = nullptr;
    if (m_pWorkspace != nullptr) {
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
    EndDialog(code);
}

// Tries the present settings without touching the page: the layout is built, its objects are
// deleted at once, and the result tells whether it could be made.
bool CDV_VrimDuplicateDialogFrame::CheckLayout()
{
    const std::vector<CDV_VrimObject*>* selected = GetSelectedObjects();
    if (selected == nullptr || !ReadSettings(false))
        return false;
    std::vector<CDV_VrimObject*> scratch;
    const bool made = MakeLayout(*selected, scratch);
    for (CDV_VrimObject* copy : scratch)
        delete copy;
    return made;
}

void CDV_VrimDuplicateDialogFrame::UpdatePreview()
{
    // Reading comes before clearing, so an invalid count leaves the last good preview on screen.
    if (!ReadSettings(true))
        return;
    ClearPreview();
    const std::vector<CDV_VrimObject*>* selected = GetSelectedObjects();
    if (selected == nullptr || m_pWorkspace == nullptr)
        return;
    // Very large totals are not previewed; OK asks before making them.
    if (CountLayout(selected->size()) > kDuplicateConfirmTotal)
        return;
    std::vector<CDV_VrimObject*> scratch;
    if (!MakeLayout(*selected, scratch))
        return;
    for (CDV_VrimObject* copy : scratch)
        m_pWorkspace->AddOverlayObject(copy, GetPreviewLayer());
    m_bPreviewShown = true;
    m_pWorkspace->RedrawMat(0);
}

// Makes the copies for good. Invalid settings or a refused warning return to the open dialog with
// the page unchanged but the preview gone. When no layout can be made, the page is left alone and
// the dialog still closes.
void CDV_VrimDuplicateDialogFrame::OnOK()
{
    ClearPreview();
    if (!ReadSettings(false))
        return;
    const std::vector<CDV_VrimObject*>* selected = GetSelectedObjects();
    if (selected != nullptr && CountLayout(selected->size()) > kDuplicateConfirmTotal) {
        CDV_MessageBoxContext context;
        context.Init(nullptr, 0, 0);
        CDV_MessageBox box(GetOwner(), kDV_MessageBoxNoYes | kDV_MessageBoxWarning, nullptr, &context);
        box.ShowId(kMessageTitleId, kDuplicateManyCopiesStringId,
                   static_cast<long long>(CountLayout(selected->size())));
        if (context.m_nAnswer != kDV_EndOK)
            return;
    }
    if (selected != nullptr && m_pPage != nullptr) {
        // A real copy is needed, because DeselectAll below changes the list that selected points
        // to.
        const std::vector<CDV_VrimObject*> sources = *selected;
        std::vector<CDV_VrimObject*> results;
        if (MakeLayout(sources, results)) {
            m_pPage->GetSelection()->DeselectAll();
            // The first copies of the layout lie where their sources are: unless the copies are
            // grouped, the sources stay in their place with their names instead of them.
            const bool keepSources = !GroupsCopies() && results.size() >= sources.size();
            // For 2 sources and 12 results, the first 2 results are deleted and 10 are added
            // beside the untouched sources. The size test also keeps the erase below within the
            // vector. Grouped results are all added, and the sources are deleted afterwards.
            if (keepSources) {
                for (size_t i = 0; i < sources.size(); ++i)
                    delete results[i];
                results.erase(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(sources.size()));
            }
            for (CDV_VrimObject* result : results)
                m_pPage->AddObject(result, 0, m_pUndoAction);
            // A layout no larger than the sources has nothing left after the erase, so EndWithCode
            // drops the undo action.
            m_bMadeCopies = !results.empty();
            // Adding and deleting both receive the undo action, so one Undo covers the whole
            // replacement.
            if (!keepSources)
                for (CDV_VrimObject* source : sources)
                    m_pPage->DeleteObject(source, nullptr, m_pUndoAction);
            if (m_pWorkspace != nullptr)
                m_pWorkspace->RedrawMat(0);
        }
    }
    EndWithCode(kDV_EndOK);
}

// Sets a field's unit and limits and stores the factor that ReadSettings and ShowMeasure use. It
// must therefore run before a distance is shown. Without a document the unit is inches.
void CDV_VrimDuplicateDialogFrame::ApplyDocumentUnits(CDV_ControlEditBoxMeasure& field)
{
    CDV_VrimDocument* document = m_pWorkspace != nullptr ? m_pWorkspace->GetDocument() : nullptr;
    const int64_t index = document != nullptr ? document->m_nMatUnits : 0;
    // An unknown unit index falls back to inches and leaves the range and the factor as they were.
    if (index < 0 || index > 2) {
        field.SetUnit(kDV_MeasureInches, false);
        return;
    }
    const UnitRow& row = kUnitRows[index];
    field.SetUnit(row.unit, false);
    field.SetRange(row.minimum, row.maximum, row.step);
    m_dUnitFactor = row.factor;
}

// The result is in the document's unit, and callers divide by m_dUnitFactor to get inches: 50.8 in
// millimetres is stored as 2. Unreadable text counts as 1 in the document's unit.
double CDV_VrimDuplicateDialogFrame::ReadMeasure(CDV_ControlEditBoxMeasure& field) const
{
    double value = 1.0;
    if (!ReadMeasureField(field, m_dUnitFactor, value))
        return 1.0;
    return value;
}

int64_t CDV_VrimDuplicateDialogFrame::ReadWhole(CDV_ControlEditBox& field)
{
    int64_t value = 0;
    // Unreadable text becomes 0, which the callers reject together with other counts below 1.
    if (!field.GetInt(value))
        return 0;
    return value;
}

// The reverse of the division in ReadSettings: 2 inches are shown as 50.8 in a millimetre
// document.
void CDV_VrimDuplicateDialogFrame::ShowMeasure(CDV_ControlEditBoxMeasure& field, double inches)
{
    field.SetDouble(0, 3, inches * m_dUnitFactor);
}

// -------------------------------------------------------------------------------------- grid

CDV_VrimDuplicateDialog::CDV_VrimDuplicateDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page)
    : CDV_VrimDuplicateDialogFrame(workspace, page)
{
}

CDV_VrimDuplicateDialog::~CDV_VrimDuplicateDialog() = default;

bool CDV_VrimDuplicateDialog::AttachControls()
{
    AttachControl(kVrimDuplicateTagColumns, &m_editColumns);
    AttachControl(kVrimDuplicateTagRows, &m_editRows);
    AttachControl(kVrimDuplicateTagHSpacing, &m_editHSpacing);
    AttachControl(kVrimDuplicateTagVSpacing, &m_editVSpacing);
    AttachControl(kVrimDuplicateTagGroup, &m_checkGroup);
    return true;
}

bool CDV_VrimDuplicateDialog::InitControls()
{
    for (CDV_ControlEditBox* field : {&m_editColumns, &m_editRows}) {
        field->SetDisplayOption(kInputDigits);
        field->AttachSpinArrows(1.0, kMaxCount, 1.0);
    }
    for (CDV_ControlEditBoxMeasure* field : {&m_editHSpacing, &m_editVSpacing}) {
        field->SetDisplayOption(kInputSignedDecimal);
        // These inch limits are a starting point; DataToControls replaces them when it applies the
        // document's unit.
        field->AttachSpinArrows(kUnitRows[0].minimum, kUnitRows[0].maximum, kUnitRows[0].step);
    }
    return true;
}

void CDV_VrimDuplicateDialog::DataToControls()
{
    if (m_pPage != nullptr) {
        // The selection is put into page order before any layout is made, and MakeLayout later
        // receives the objects in that order.
        m_pPage->RenumberObjects();
        if (m_pPage->GetSelection() != nullptr)
            m_pPage->GetSelection()->SortByPageOrder();
    }
    // The units come first because ShowMeasure multiplies by the factor they set.
    ApplyDocumentUnits(m_editHSpacing);
    ApplyDocumentUnits(m_editVSpacing);
    m_editColumns.SetInt(m_settings.m_nColumns, false);
    m_editRows.SetInt(m_settings.m_nRows, false);
    ShowMeasure(m_editHSpacing, m_settings.m_dHSpacing);
    ShowMeasure(m_editVSpacing, m_settings.m_dVSpacing);
    m_checkGroup.SetCheck(m_settings.m_bGroup != 0);
}

// Both counts are checked before anything is stored, so a failed read shows a message and leaves
// m_settings as it was. With normalize set, the spacings are written back to their fields, as the
// preview asks; OK and CheckLayout leave the text alone.
bool CDV_VrimDuplicateDialog::ReadSettings(bool normalize)
{
    const int64_t columns = ReadWhole(m_editColumns);
    if (columns < 1) {
        ShowMessageBoxId(GetOwner(), kMessageTitleId, kDuplicateColumnsStringId);
        return false;
    }
    const int64_t rows = ReadWhole(m_editRows);
    if (rows < 1) {
        ShowMessageBoxId(GetOwner(), kMessageTitleId, kDuplicateRowsStringId);
        return false;
    }
    m_settings.m_nRows = rows;
    m_settings.m_nColumns = columns;
    m_settings.m_dHSpacing = ReadMeasure(m_editHSpacing) / m_dUnitFactor;
    m_settings.m_dVSpacing = ReadMeasure(m_editVSpacing) / m_dUnitFactor;
    m_settings.m_bGroup = m_checkGroup.GetCheck() != 0 ? 1 : 0;
    if (normalize) {
        ShowMeasure(m_editHSpacing, m_settings.m_dHSpacing);
        ShowMeasure(m_editVSpacing, m_settings.m_dVSpacing);
    }
    return true;
}

bool CDV_VrimDuplicateDialog::MakeLayout(const std::vector<CDV_VrimObject*>& objects,
                                         std::vector<CDV_VrimObject*>& out)
{
    return MakeGridDuplicates(objects, out, m_settings);
}

// Multiplies as doubles, because the product of three large counts could overflow int64_t. 20
// rows, 30 columns and 4 objects give 2400.
int64_t CDV_VrimDuplicateDialog::CountLayout(size_t objects) const
{
    const double total = static_cast<double>(m_settings.m_nRows) * static_cast<double>(m_settings.m_nColumns) *
                         static_cast<double>(objects);
    // Above 9.0e18, just under the int64_t limit of about 9.22e18, the largest integer is
    // returned, since converting a double out of range is undefined.
    return total > 9.0e18 ? INT64_MAX : static_cast<int64_t>(total);
}

// The group box is not among these fields: it decides how the copies are joined when OK is
// pressed.
bool CDV_VrimDuplicateDialog::IsPreviewField(int64_t id) const
{
    return id == kVrimDuplicateTagColumns || id == kVrimDuplicateTagRows || id == kVrimDuplicateTagHSpacing ||
           id == kVrimDuplicateTagVSpacing;
}

// ----------------------------------------------------------------------------------- rotated

CDV_VrimRotatedDuplicateDialog::CDV_VrimRotatedDuplicateDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page)
    : CDV_VrimDuplicateDialogFrame(workspace, page)
{
}

CDV_VrimRotatedDuplicateDialog::~CDV_VrimRotatedDuplicateDialog() = default;

bool CDV_VrimRotatedDuplicateDialog::AttachControls()
{
    AttachControl(kVrimDuplicateTagCopies, &m_editTotalCopies);
    AttachControl(kVrimDuplicateTagDirection, &m_comboDirection);
    AttachControl(kVrimDuplicateTagRotateMode, &m_comboRotate);
    AttachControl(kVrimDuplicateTagAngle, &m_editRotate);
    AttachControl(kVrimDuplicateTagHSpacing, &m_editRotateHOffset);
    AttachControl(kVrimDuplicateTagVSpacing, &m_editRotateVOffset);
    AttachControl(kVrimDuplicateTagGroup, &m_checkGroup);
    return true;
}

bool CDV_VrimRotatedDuplicateDialog::InitControls()
{
    m_editTotalCopies.SetDisplayOption(kInputDigits);
    m_editTotalCopies.AttachSpinArrows(1.0, kMaxCount, 1.0);
    m_editRotate.SetDisplayOption(kInputDecimal);
    m_editRotate.AttachSpinArrows(1.0, 360.0, 1.0);
    for (CDV_ControlEditBoxMeasure* field : {&m_editRotateHOffset, &m_editRotateVOffset}) {
        field->SetDisplayOption(kInputSignedDecimal);
        field->AttachSpinArrows(kUnitRows[0].minimum, kUnitRows[0].maximum, kUnitRows[0].step);
    }
    // Entry positions are stored as settings values, so their order matters: for direction 0 is
    // negated and 1 unchanged, for the angle mode 0 is a full turn and 1 a custom angle.
    m_comboDirection.ResetContent();
    m_comboDirection.AddStringId(kDirectionNegatedStringId);
    m_comboDirection.AddStringId(kDirectionUnchangedStringId);
    m_comboDirection.SetCurSel(0);
    m_comboRotate.ResetContent();
    m_comboRotate.AddStringId(kRotateFullTurnStringId);
    m_comboRotate.AddStringId(kRotateCustomStringId);
    m_comboRotate.SetCurSel(0);
    return true;
}

void CDV_VrimRotatedDuplicateDialog::DataToControls()
{
    ApplyDocumentUnits(m_editRotateHOffset);
    ApplyDocumentUnits(m_editRotateVOffset);
    const std::vector<CDV_VrimObject*>* selected = GetSelectedObjects();
    CDV_VrimDuplicateBounds bounds;
    // The starting vertical offset follows the selection: a height of 4 gives 0.75 * 4 = 3.
    // Without bounds the value already in the settings stays.
    if (selected != nullptr && GetDuplicateBounds(*selected, bounds))
        m_settings.m_dVOffset = kRotatedCentreDrop * (bounds.bottom - bounds.top);
    m_editTotalCopies.SetInt(m_settings.m_nCount, false);
    m_comboDirection.SetCurSel(m_settings.m_nDirection);
    m_comboRotate.SetCurSel(m_settings.m_nAngleMode);
    m_editRotate.SetDouble(0, 2, false, m_settings.m_dAngle);
    // The angle can be typed only in custom mode; ReadSettings repeats this after a mode change.
    m_editRotate.Enable(m_settings.m_nAngleMode == 1);
    ShowMeasure(m_editRotateHOffset, m_settings.m_dHOffset);
    ShowMeasure(m_editRotateVOffset, m_settings.m_dVOffset);
    m_checkGroup.SetCheck(m_settings.m_bGroup != 0);
}

// Choosing a list entry does not pass through OnEditEnd, so both lists refresh the preview here;
// other commands go to the frame.
int64_t CDV_VrimRotatedDuplicateDialog::OnCommand(int64_t id, int64_t* result)
{
    if (id == kVrimDuplicateTagDirection || id == kVrimDuplicateTagRotateMode) {
        UpdatePreview();
        return 0;
    }
    return CDV_VrimDuplicateDialogFrame::OnCommand(id, result);
}

// A count below 1 is refused before any setting changes. The mode is applied next, because it
// decides whether the angle field is the user's or is refilled from the settings. Distances are
// stored in inches, as in the grid dialog.
bool CDV_VrimRotatedDuplicateDialog::ReadSettings(bool normalize)
{
    const int64_t copies = ReadWhole(m_editTotalCopies);
    if (copies < 1) {
        ShowMessageBoxId(GetOwner(), kMessageTitleId, kDuplicateColumnsStringId);
        return false;
    }
    m_settings.m_nCount = copies;
    const int64_t mode = m_comboRotate.GetCurSel();
    const int64_t direction = m_comboDirection.GetCurSel();
    // Any choice other than entry 1, including no choice at all, counts as entry 0.
    m_settings.SetAngleMode(mode == 1 ? 1 : 0);
    m_settings.m_nDirection = direction == 1 ? 1 : 0;
    m_editRotate.Enable(m_settings.m_nAngleMode == 1);
    // In full-turn mode the field is overwritten before it is read, so text typed earlier in
    // custom mode does not become the angle.
    if (m_settings.m_nAngleMode == 0)
        m_editRotate.SetDouble(0, 2, false, m_settings.m_dAngle);
    double angle = 0.0;
    if (!m_editRotate.GetDouble(angle))
        angle = 0.0;
    // A typed 725 is stored as 5, and unreadable text as 0.
    angle = NormalizeDuplicateAngle(angle);
    m_settings.m_dHOffset = ReadMeasure(m_editRotateHOffset) / m_dUnitFactor;
    m_settings.m_dVOffset = ReadMeasure(m_editRotateVOffset) / m_dUnitFactor;
    m_settings.m_dAngle = angle;
    m_settings.m_bGroup = m_checkGroup.GetCheck() != 0 ? 1 : 0;
    if (normalize) {
        ShowMeasure(m_editRotateHOffset, m_settings.m_dHOffset);
        ShowMeasure(m_editRotateVOffset, m_settings.m_dVOffset);
    }
    return true;
}

bool CDV_VrimRotatedDuplicateDialog::MakeLayout(const std::vector<CDV_VrimObject*>& objects,
                                                std::vector<CDV_VrimObject*>& out)
{
    return MakeRotatedDuplicates(objects, out, m_settings);
}

int64_t CDV_VrimRotatedDuplicateDialog::CountLayout(size_t objects) const
{
    // Uses doubles and the same upper limit as the grid count: 100 copies of 3 objects give 300.
    const double total = static_cast<double>(m_settings.m_nCount) * static_cast<double>(objects);
    return total > 9.0e18 ? INT64_MAX : static_cast<int64_t>(total);
}

// The direction and mode lists are absent because OnCommand already updates the preview for them.
bool CDV_VrimRotatedDuplicateDialog::IsPreviewField(int64_t id) const
{
    return id == kVrimDuplicateTagCopies || id == kVrimDuplicateTagAngle || id == kVrimDuplicateTagHSpacing ||
           id == kVrimDuplicateTagVSpacing;
}

// ---------------------------------------------------------------------------------- showing

void DeclareDuplicateWindows()
{
    DeclareNativeControllerClass(kVrimDuplicateControllerName, CDV_ControllerKind::Window);
    DeclareNativeControllerClass(kVrimDuplicateRotatedControllerName, CDV_ControllerKind::Window);
}

// Runs the chosen dialog modally and returns the result of DoModal, or 0 at once when there is no
// page. The workspace may be null, in which case there is neither preview nor undo.
int64_t ShowDuplicateDialog(bool rotated, CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page,
                            CDV_AppInstance* instance, void* parent)
{
    if (page == nullptr)
        return 0;
    // The controller class names are declared before DoModal is asked to open a window by one of
    // them.
    DeclareDuplicateWindows();
    if (rotated) {
        // The dialog lives on the stack, so its destructor removes a remaining preview and frees
        // an unused undo action as soon as DoModal returns.
        CDV_VrimRotatedDuplicateDialog dialog(workspace, page);
        return dialog.DoModal(instance, kVrimDuplicateRotatedControllerName, parent, kVrimDuplicateRotatedDialogId,
                              nullptr);
    }
    CDV_VrimDuplicateDialog dialog(workspace, page);
    return dialog.DoModal(instance, kVrimDuplicateControllerName, parent, kVrimDuplicateDialogId, nullptr);
}
