/*
 * Runs three modal windows that move, rotate and resize the selection of the workspace's current
 * page. A shared base snapshots the transforms and opens an undo action on construction; the
 * derived windows fill their fields, and Apply works from the values recorded at opening, so
 * pressing it repeatedly does not add up. EndWithCode either commits the undo action or restores
 * the snapshot, and the destructor restores it when the window closed without passing through
 * there. Lengths are held in inches and converted at the fields, and the last choices live in one
 * memory shared by the windows.
 */
#include "effects/CDV_VrimObjectTransformDialogs.h"

#include <cmath>
#include <memory>
#include <vector>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimObjectMoveUI.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimMeasureFieldText.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_UiPeerRegistry.h"

// Each name is used twice, to declare the controller class and to open its window, and both uses
// must agree.
const char* const kVrimObjectRotateControllerName = "CDVNS_VrimObjectRotateWindowController";
const char* const kVrimObjectScaleControllerName = "CDVNS_VrimObjectScaleWindowController";

namespace {

constexpr int kMoveUndoStringId = 4057;
constexpr int kRotateUndoStringId = 4060;
constexpr int kMoveToPositionStringId = 1190;
constexpr int kMoveByDistanceStringId = 1191;
constexpr int kRotateStringId = 1021;
constexpr int kRotateAxesStringId = 1022;
// Field input kind: digits, minus sign and decimal point.
constexpr int64_t kInputSignedDecimal = 5;
// These limits bind the spin arrows and count in the unit the field shows, so the same 1000 means
// inches in one document and millimetres in another.
constexpr double kMoveRange = 1000.0;
constexpr double kAngleRange = 360.0;
constexpr double kAngleStep = 5.0;

// One display unit: factor is the number of units in an inch, step is what one spin click adds, in
// that unit.
struct MoveUnitRow
{
    int64_t unit;
    double factor;
    double step;
};

// Indexed directly by the document's m_nMatUnits, so the row order must stay 0 inches, 1
// millimetres, 2 centimetres.
constexpr MoveUnitRow kMoveUnitRows[] = {
    {kDV_MeasureInches, 1.0, 0.25},
    {kDV_MeasureMillimetres, 25.4, 1.0},
    {kDV_MeasureCentimetres, 2.54, 0.5},
};

// Angles have no length unit, hence the factor of 1.
bool ReadNumber(CDV_ControlEditBox& field, double& value)
{
    return ReadMeasureField(field, 1.0, value);
}

}  // namespace

// The static is built on first use and lives until the program ends, so a window opened later
// starts from what the previous one stored.
CDV_VrimTransformDialogMemory& GetTransformDialogMemory()
{
    static CDV_VrimTransformDialogMemory memory;
    return memory;
}

// ------------------------------------------------------------------------------------- frame

CDV_VrimObjectTransformDialog::CDV_VrimObjectTransformDialog(CDV_VrimFxWorkspace* workspace, int undoStringId,
                                                             int64_t applyTag)
    : m_pWorkspace(workspace), m_nApplyTag(applyTag)
{
    if (CDV_VrimSelection* selection = GetSelection())
        selection->SnapshotTransforms();
    // Counting starts at zero here so that EndWithCode can tell whether anything changed while the
    // window was open.
    ResetObjectChangeCounter();
    // Without a workspace there is no undo action; the later code tests the pointer before using
    // it.
    if (m_pWorkspace != nullptr) {
        m_pUndoAction = m_pWorkspace->NewUndoAction(CDV_String(undoStringId).GetBuffer(), 0);
        if (m_pUndoAction != nullptr)
            m_pUndoAction->WriteSnapshotBefore(0);
    }
}

CDV_VrimObjectTransformDialog::~CDV_VrimObjectTransformDialog()
{
    // EndWithCode sets the flag, so a window that ended normally is not rolled back a second time.
    if (!m_bEnded) {
        // The close button: whatever was applied is taken back, as Cancel does.
        if (CDV_VrimSelection* selection = GetSelection()) {
            selection->RestoreTransforms();
            selection->ClearSnapshotFlag();
            selection->ApplyToObjects(0);
        }
        if (m_pWorkspace != nullptr)
            m_pWorkspace->RedrawMat(0);
    }
    // Null after EndWithCode, which has handed the action over or deleted it by then; otherwise
    // the action is still owned here.
    delete m_pUndoAction;
}

CDV_VrimSelection* CDV_VrimObjectTransformDialog::GetSelection() const
{
    // Looked up on every call and not stored; null when the workspace or its current page is
    // missing, which callers must test.
    CDV_VrimPage* page = m_pWorkspace != nullptr ? m_pWorkspace->GetCurrentPage() : nullptr;
    return page != nullptr ? page->GetSelection() : nullptr;
}

bool CDV_VrimObjectTransformDialog::OnInitDialog()
{
    // The order matters: controls must be attached before they are set up, and the combo entries
    // must exist before DataToControls selects one.
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

// Returns 1 for a command handled here and 0 for one it does not know. Derived windows take their
// own controls first and pass the rest on.
int64_t CDV_VrimObjectTransformDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == m_nApplyTag) {
        Apply(true);
    } else if (id == kDV_EndCancel) {
        EndWithCode(kDV_EndCancel);
    } else if (id == kDV_EndOK) {
        // Apply skips the redraw because EndWithCode does it anyway.
        Apply(false);
        EndWithCode(kDV_EndOK);
    } else {
        return 0;
    }
    return 1;
}

void CDV_VrimObjectTransformDialog::ShowChanges()
{
    if (m_pWorkspace == nullptr)
        return;
    m_pWorkspace->RefreshPanels(0);
    m_pWorkspace->RedrawMat(0);
}

// Closes the window and settles the undo action. A commit needs the OK code, at least one counted
// change, an action and a workspace; anything else, including OK with nothing changed, restores
// the snapshot and adds no undo step.
void CDV_VrimObjectTransformDialog::EndWithCode(int64_t code)
{
    CDV_VrimSelection* selection = GetSelection();
    if (code == kDV_EndOK && ReadObjectChangeCounter(true) != 0 && m_pUndoAction != nullptr &&
        m_pWorkspace != nullptr) {
        // The transform items go in before the closing page snapshot and before the snapshot flag
        // is cleared below.
        if (selection != nullptr)
            selection->AddTransformUndoItems(m_pUndoAction);
        m_pUndoAction->WriteSnapshotAfter(0);
        m_pWorkspace->AddUndoAction(m_pUndoAction);
    } else {
        delete m_pUndoAction;
        if (selection != nullptr)
            selection->RestoreTransforms();
    }
    // The action now belongs to the workspace or is gone, so the pointer must not reach the
    // destructor's delete.
    m_pUndoAction = nullptr;
    m_bEnded = true;
    if (selection != nullptr) {
        selection->ClearSnapshotFlag();
        selection->ApplyToObjects(0);
    }
    // The page's box follows the objects moved, turned or sized.
    if (CDV_VrimPage* page = m_pWorkspace != nullptr ? m_pWorkspace->GetCurrentPage() : nullptr)
        if (page->GetRoot())
            page->GetRoot()->RefreshBounds();
    if (m_pWorkspace != nullptr) {
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
    EndDialog(code);
}

// -------------------------------------------------------------------------------------- move

CDV_VrimObjectMoveDialog::CDV_VrimObjectMoveDialog(CDV_VrimFxWorkspace* workspace)
    : CDV_VrimObjectTransformDialog(workspace, kMoveUndoStringId, kDV_ObjectMoveApplyTag)
{
}

CDV_VrimObjectMoveDialog::~CDV_VrimObjectMoveDialog() = default;

bool CDV_VrimObjectMoveDialog::AttachControls()
{
    AttachControl(kDV_ObjectMoveComboTag, &m_comboMove);
    AttachControl(kDV_ObjectMoveEditXTag, &m_editX);
    AttachControl(kDV_ObjectMoveEditYTag, &m_editY);
    return true;
}

bool CDV_VrimObjectMoveDialog::InitControls()
{
    m_comboMove.ResetContent();
    // The entry index is the move mode: 0 moves to a position, 1 moves by a distance. Apply and
    // the remembered choice rely on this order.
    m_comboMove.AddStringId(kMoveToPositionStringId);
    m_comboMove.AddStringId(kMoveByDistanceStringId);
    m_comboMove.SetCurSel(0);
    return true;
}

// Sets the unit of both fields, records where the selection starts and shows that position. A
// missing document counts as unit index 0, inches.
void CDV_VrimObjectMoveDialog::DataToControls()
{
    CDV_VrimDocument* document = m_pWorkspace != nullptr ? m_pWorkspace->GetDocument() : nullptr;
    const int64_t index = document != nullptr ? document->m_nMatUnits : 0;
    for (CDV_ControlEditBoxMeasure* field : {&m_editX, &m_editY}) {
        field->SetDisplayOption(kInputSignedDecimal);
        if (index >= 0 && index <= 2) {
            const MoveUnitRow& row = kMoveUnitRows[index];
            field->SetUnit(row.unit, false);
            field->AttachSpinArrows(-kMoveRange, kMoveRange, row.step);
            m_dUnitFactor = row.factor;
        } else {
            // An index outside the table shows inches and gets no spin arrows.
            field->SetUnit(kDV_MeasureInches, false);
        }
    }
    if (CDV_VrimSelection* selection = GetSelection()) {
        // The start position is read together with a new snapshot, so both describe the same
        // state; moves by a distance are measured from it.
        selection->SnapshotTransforms();
        selection->GetPosition(m_dStartX, m_dStartY);
    }
    m_editX.SetDouble(0, 3, m_dStartX * m_dUnitFactor);
    m_editY.SetDouble(0, 3, m_dStartY * m_dUnitFactor);
    // A starting value only; Apply reads the mode from the combo again.
    m_nMoveMode = 0;
    m_comboMove.SetCurSel(GetTransformDialogMemory().m_nMoveMode);
}

// Reads a length in the shown unit and returns inches: 50.8 in a millimetre field is 50.8 / 25.4 =
// 2. On unreadable input it returns false and leaves the output untouched.
bool CDV_VrimObjectMoveDialog::ReadInches(CDV_ControlEditBoxMeasure& field, double& inches) const
{
    double value = 0.0;
    if (!ReadMeasureField(field, m_dUnitFactor, value))
        return false;
    inches = value / m_dUnitFactor;
    return true;
}

// Rewrites an edited field in its unit with three decimals. True means the id is one of the two
// fields, even if its text could not be read; such text is left as typed. The selection does not
// move until Apply.
bool CDV_VrimObjectMoveDialog::OnEditEnd(int64_t id)
{
    CDV_ControlEditBoxMeasure* field =
        id == kDV_ObjectMoveEditXTag ? &m_editX : id == kDV_ObjectMoveEditYTag ? &m_editY : nullptr;
    if (field == nullptr)
        return false;
    double inches = 0.0;
    if (ReadInches(*field, inches))
        field->SetDouble(0, 3, inches * m_dUnitFactor);
    return true;
}

// Finds the field by its native peer and passes its tag on, so leaving a field and clicking its
// arrows end in the same OnEditEnd.
int64_t CDV_VrimObjectMoveDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (edited == nullptr)
        return 0;
    if (edited == m_editX.GetNativePeer())
        return OnEditEnd(kDV_ObjectMoveEditXTag) ? 1 : 0;
    if (edited == m_editY.GetNativePeer())
        return OnEditEnd(kDV_ObjectMoveEditYTag) ? 1 : 0;
    return 0;
}

int64_t CDV_VrimObjectMoveDialog::OnStepper(int64_t id, int64_t step)
{
    CDV_ControlEditBox* field =
        id == kDV_ObjectMoveEditXTag ? &m_editX : id == kDV_ObjectMoveEditYTag ? &m_editY : nullptr;
    if (field == nullptr)
        return 0;
    // The step changes the field first; OnEditEnd then reads and formats the result.
    field->Step(step);
    return OnEditEnd(id) ? 1 : 0;
}

// Moves the selection to the typed position or by the typed distance. Both fields must be
// readable, otherwise neither the selection nor the remembered values change.
void CDV_VrimObjectMoveDialog::Apply(bool show)
{
    double x = 0.0, y = 0.0;
    if (!ReadInches(m_editX, x) || !ReadInches(m_editY, y))
        return;
    const int64_t selected = m_comboMove.GetCurSel();
    // Any combo result other than 1, including no choice, counts as moving to a position.
    m_nMoveMode = selected == 1 ? 1 : 0;
    if (CDV_VrimSelection* selection = GetSelection()) {
        // The distance is added to the position at opening, not to the current one: with a start
        // of 3 and a distance of 1, each Apply lands on 4.
        if (m_nMoveMode == 1)
            selection->MoveTo(m_dStartX + x, m_dStartY + y);
        else
            selection->MoveTo(x, y);
    }
    if (show) {
        m_editX.SetDouble(0, 3, x * m_dUnitFactor);
        m_editY.SetDouble(0, 3, y * m_dUnitFactor);
        ShowChanges();
    }
    CDV_VrimTransformDialogMemory& memory = GetTransformDialogMemory();
    // The lengths are remembered in inches, independent of the unit shown.
    memory.m_nMoveMode = m_nMoveMode;
    memory.m_dMoveX = x;
    memory.m_dMoveY = y;
}

// ------------------------------------------------------------------------------------ rotate

CDV_VrimObjectRotateDialog::CDV_VrimObjectRotateDialog(CDV_VrimFxWorkspace* workspace)
    : CDV_VrimObjectTransformDialog(workspace, kRotateUndoStringId, kVrimObjectRotateApplyTag)
{
}

CDV_VrimObjectRotateDialog::~CDV_VrimObjectRotateDialog() = default;

bool CDV_VrimObjectRotateDialog::AttachControls()
{
    AttachControl(kVrimObjectRotateComboTag, &m_comboRotate);
    AttachControl(kVrimObjectRotateAngleTag, &m_editAngle);
    AttachControl(kVrimObjectRotateSkewTag, &m_editSkew);
    return true;
}

bool CDV_VrimObjectRotateDialog::InitControls()
{
    for (CDV_ControlEditBox* field : {&m_editAngle, &m_editSkew}) {
        field->SetDisplayOption(kInputSignedDecimal);
        field->AttachSpinArrows(-kAngleRange, kAngleRange, kAngleStep);
    }
    m_comboRotate.ResetContent();
    // Entry 0 turns by one angle, entry 1 takes a separate skew angle; the index is the rotate
    // mode used by Apply.
    m_comboRotate.AddStringId(kRotateStringId);
    m_comboRotate.AddStringId(kRotateAxesStringId);
    m_comboRotate.SetCurSel(0);
    return true;
}

// Takes the selection's centre as the pivot and fills the fields with the last angles used.
// Nothing turns until Apply.
void CDV_VrimObjectRotateDialog::DataToControls()
{
    if (CDV_VrimSelection* selection = GetSelection()) {
        selection->SnapshotTransforms();
        selection->GetCenter(m_dCenterX, m_dCenterY);
        selection->SetRotateOrigin(m_dCenterX, m_dCenterY);
    }
    const CDV_VrimTransformDialogMemory& memory = GetTransformDialogMemory();
    m_nRotateMode = memory.m_nRotateMode;
    // The combo must be set first, because UpdateSkewField reads the mode from it.
    m_comboRotate.SetCurSel(m_nRotateMode);
    UpdateSkewField();
    m_editAngle.SetDouble(0, 2, false, memory.m_dRotateAngle);
    m_editSkew.SetDouble(0, 2, false, memory.m_dSkewAngle);
}

// The skew field is shown only for entry 1.
void CDV_VrimObjectRotateDialog::UpdateSkewField()
{
    m_editSkew.Show(m_comboRotate.GetCurSel() == 1);
}

int64_t CDV_VrimObjectRotateDialog::OnStepper(int64_t id, int64_t step)
{
    CDV_ControlEditBox* field =
        id == kVrimObjectRotateAngleTag ? &m_editAngle : id == kVrimObjectRotateSkewTag ? &m_editSkew : nullptr;
    if (field == nullptr)
        return 0;
    field->Step(step);
    return 1;
}

int64_t CDV_VrimObjectRotateDialog::OnCommand(int64_t id, int64_t* result)
{
    // Changing the mode only shows or hides the skew field; the selection waits for Apply.
    if (id == kVrimObjectRotateComboTag) {
        UpdateSkewField();
        return 1;
    }
    return CDV_VrimObjectTransformDialog::OnCommand(id, result);
}

// Turns the selection from its snapshot state, so the angle is absolute for this window: applying
// 30 and then 45 gives 45, not 75.
void CDV_VrimObjectRotateDialog::Apply(bool show)
{
    const int64_t selected = m_comboRotate.GetCurSel();
    const int64_t mode = selected == 1 ? 1 : 0;
    double angle = 0.0, skew = 0.0;
    if (!ReadNumber(m_editAngle, angle))
        return;
    // The skew field is hidden in mode 0, so unreadable text there must not block a plain
    // rotation; in mode 1 it stops the Apply.
    if (!ReadNumber(m_editSkew, skew)) {
        if (mode == 1)
            return;
        skew = 0.0;
    }
    m_nRotateMode = mode;
    if (CDV_VrimSelection* selection = GetSelection()) {
        // The saved state holds the objects' own origins: the selection's centre is set again.
        selection->RestoreTransforms();
        selection->SetRotateOrigin(m_dCenterX, m_dCenterY);
        selection->SetTransformMode(static_cast<int>(mode));
        // Both calls take the typed angles with the sign reversed: 30 in the field is passed as
        // -30.
        if (mode == 1) {
            selection->RotateAxes(-angle, -skew);
        } else {
            selection->Rotate(-angle);
        }
    }
    // A plain rotation copies its angle into the hidden skew field, so switching to entry 1 starts
    // with two equal angles.
    if (mode == 0) {
        skew = angle;
        m_editSkew.SetDouble(0, 2, false, angle);
    }
    if (show)
        ShowChanges();
    CDV_VrimTransformDialogMemory& memory = GetTransformDialogMemory();
    memory.m_nRotateMode = m_nRotateMode;
    memory.m_dRotateAngle = angle;
    memory.m_dSkewAngle = skew;
}

// ------------------------------------------------------------------------------------- scale

namespace {

constexpr int kScaleUndoStringId = 4059;
constexpr int kScaleBySizeStringId = 1188;
constexpr int kScaleByPercentStringId = 1189;
// The arrows stop above zero; a zero or negative size that is typed in is replaced later, when the
// size is applied.
constexpr double kScaleSizeMinimum = 0.1;
constexpr double kScaleSizeMaximum = 1000.0;
constexpr double kScalePercentMinimum = 1.0;
constexpr double kScalePercentMaximum = 1000.0;
constexpr double kScalePercentStep = 5.0;

// Strokes keep their width unless the setting is on; a missing workspace or settings store counts
// as off.
bool ScaleStroke(CDV_VrimFxWorkspace* workspace)
{
    CDV_VrimFxSettingsStore* settings = workspace != nullptr ? workspace->GetFxSettings() : nullptr;
    return settings != nullptr && settings->GetBool("scale_stroke", false);
}

}  // namespace

CDV_VrimObjectScaleDialog::CDV_VrimObjectScaleDialog(CDV_VrimFxWorkspace* workspace)
    : CDV_VrimObjectTransformDialog(workspace, kScaleUndoStringId, kVrimObjectScaleApplyTag)
{
}

CDV_VrimObjectScaleDialog::~CDV_VrimObjectScaleDialog() = default;

bool CDV_VrimObjectScaleDialog::AttachControls()
{
    AttachControl(kVrimObjectScaleKindTag, &m_comboScale);
    AttachControl(kVrimObjectScaleWidthTag, &m_editW);
    AttachControl(kVrimObjectScaleHeightTag, &m_editH);
    AttachControl(kVrimObjectScaleKeepTag, &m_checkKeepProportions);
    AttachControl(kVrimObjectScaleAllPagesTag, &m_checkApplyToAllPages);
    AttachControl(kVrimObjectScaleEachTag, &m_checkApplyIndividually);
    return true;
}

bool CDV_VrimObjectScaleDialog::InitControls()
{
    m_comboScale.ResetContent();
    m_comboScale.AddStringId(kScaleBySizeStringId);
    m_comboScale.AddStringId(kScaleByPercentStringId);
    m_comboScale.SetCurSel(0);
    return true;
}

// Takes the position and size of each selected object in inches. The object pointers are borrowed,
// so the objects must outlive the list.
std::vector<CDV_VrimObjectScaleDialog::InitialBounds> CDV_VrimObjectScaleDialog::RecordBounds(CDV_VrimSelection* selection)
{
    std::vector<InitialBounds> bounds;
    if (selection == nullptr)
        return bounds;
    // Bounds are in document units: if an inch had 72 of them, a box from 144 to 288 would give
    // left 2 and width 2.
    const double u = GetUnitsPerInch();
    for (CDV_VrimObject* object : selection->GetObjects()) {
        const CDV_Box2d& b = object->GetBounds();
        bounds.push_back({object, b.minX / u, b.minY / u, (b.maxX - b.minX) / u, (b.maxY - b.minY) / u});
    }
    return bounds;
}

// Gives both boxes the document's unit, arrows and factor. Also called when leaving percent mode,
// which had replaced the unit and the arrows.
void CDV_VrimObjectScaleDialog::SetSizeUnits()
{
    CDV_VrimDocument* document = m_pWorkspace != nullptr ? m_pWorkspace->GetDocument() : nullptr;
    const int64_t index = document != nullptr ? document->m_nMatUnits : 0;
    for (CDV_ControlEditBoxMeasure* field : {&m_editW, &m_editH}) {
        if (index >= 0 && index <= 2) {
            const MoveUnitRow& row = kMoveUnitRows[index];
            field->SetUnit(row.unit, false);
            field->AttachSpinArrows(kScaleSizeMinimum, kScaleSizeMaximum, row.step);
            m_dUnitFactor = row.factor;
        } else {
            field->SetUnit(kDV_MeasureInches, false);
            // The factor must match the inches now shown, as later reads divide by it.
            m_dUnitFactor = 1.0;
        }
    }
}

// Records the size, position and object boxes that every later Apply starts from, then shows the
// size and restores the remembered mode.
void CDV_VrimObjectScaleDialog::DataToControls()
{
    CDV_VrimSelection* selection = GetSelection();
    m_vInitialBounds = RecordBounds(selection);
    if (selection != nullptr) {
        selection->SnapshotTransforms();
        selection->GetSize(m_dInitialW, m_dInitialH);
        selection->GetPosition(m_dInitialX, m_dInitialY);
    }
    m_dCurrentW = m_dInitialW;
    m_dCurrentH = m_dInitialH;
    SetSizeUnits();
    m_editW.SetDouble(0, 3, m_dInitialW * m_dUnitFactor);
    m_editH.SetDouble(0, 3, m_dInitialH * m_dUnitFactor);
    const CDV_VrimTransformDialogMemory& memory = GetTransformDialogMemory();
    // The boxes hold sizes at this point, so the kind must be 0 before ChangeKind runs. A
    // remembered percent mode then converts those sizes to 100 percent; for kind 0 the call
    // returns at once.
    m_nScaleKind = 0;
    m_comboScale.SetCurSel(memory.m_nScaleKind == 1 ? 1 : 0);
    ChangeKind(memory.m_nScaleKind == 1 ? 1 : 0);
    m_checkKeepProportions.SetCheck(memory.m_bScaleKeepProportions);
}

// Percentages are read without a unit factor. The result depends on m_nScaleKind, which must
// therefore describe what the boxes currently show.
bool CDV_VrimObjectScaleDialog::ReadBox(CDV_ControlEditBoxMeasure& box, double& value)
{
    return ReadMeasureField(box, m_nScaleKind == 1 ? 1.0 : m_dUnitFactor, value);
}

// Converts both boxes between sizes and percentages of the opening size, and records the new
// values as the last ones. The selection itself is not resized.
void CDV_VrimObjectScaleDialog::ChangeKind(int64_t kind)
{
    if (kind == m_nScaleKind)
        return;
    double w = 0.0, h = 0.0;
    const bool readW = ReadBox(m_editW, w), readH = ReadBox(m_editH, h);
    const bool keep = m_checkKeepProportions.GetCheck() != 0;
    if (kind == 1) {
        // For a width of 4 inches at opening, 50.8 millimetres is 2 inches and so 50 percent. An
        // unreadable box or an opening size of 0 gives 100, which also avoids dividing by zero.
        double pw = readW && m_dInitialW > 0 ? w / m_dUnitFactor / m_dInitialW * 100.0 : 100.0;
        double ph = readH && m_dInitialH > 0 ? h / m_dUnitFactor / m_dInitialH * 100.0 : 100.0;
        // With proportions kept, the width's percentage decides both.
        if (keep)
            ph = pw;
        for (CDV_ControlEditBoxMeasure* field : {&m_editW, &m_editH}) {
            field->SetUnit(kDV_MeasurePercent, false);
            field->AttachSpinArrows(kScalePercentMinimum, kScalePercentMaximum, kScalePercentStep);
        }
        m_editW.SetDouble(0, 3, pw);
        m_editH.SetDouble(0, 3, ph);
        m_dLastPercentW = pw;
        m_dLastPercentH = ph;
    } else {
        // The way back: 50 percent of 4 inches in millimetres is 25.4 * 4 * 50 / 100 = 50.8. An
        // unreadable box counts as 100 percent.
        const double sw = m_dUnitFactor * m_dInitialW * (readW ? w : 100.0) / 100.0;
        const double sh = m_dUnitFactor * m_dInitialH * (readH ? h : 100.0) / 100.0;
        SetSizeUnits();
        m_editW.SetDouble(0, 3, sw);
        m_editH.SetDouble(0, 3, sh);
        m_dLastSizeW = sw;
        m_dLastSizeH = sh;
    }
    // Set last, because the ReadBox calls above still needed the old kind.
    m_nScaleKind = kind;
}

// Formats the edited box, stores its value as the last one and, with proportions kept, works out
// the other box. False only for an id that is neither box.
bool CDV_VrimObjectScaleDialog::OnEditEnd(int64_t id)
{
    const bool width = id == kVrimObjectScaleWidthTag;
    if (!width && id != kVrimObjectScaleHeightTag)
        return false;
    CDV_ControlEditBoxMeasure& field = width ? m_editW : m_editH;
    CDV_ControlEditBoxMeasure& other = width ? m_editH : m_editW;
    double value = 0.0;
    if (!ReadBox(field, value))
        return true;
    const bool percent = m_nScaleKind == 1;
    // Percentages show two decimals, sizes three.
    field.SetDouble(0, percent ? 2 : 3, value);
    (width ? (percent ? m_dLastPercentW : m_dLastSizeW) : (percent ? m_dLastPercentH : m_dLastSizeH)) = value;
    if (m_checkKeepProportions.GetCheck() == 0)
        return true;
    // Keeping proportions in percent mode simply means the same percentage on both axes.
    if (percent) {
        other.SetDouble(0, 2, value);
        (width ? m_dLastPercentH : m_dLastPercentW) = value;
        return true;
    }
    // For a selection of 4 by 2 inches, a typed width of 203.2 millimetres is 8 inches; 8 * 2 / 4
    // = 4 inches, so the height box shows 101.6.
    const double edited = width ? m_dInitialW : m_dInitialH;
    const double across = width ? m_dInitialH : m_dInitialW;
    // When objects are sized individually, the aspect of the whole selection says nothing about
    // each one, so the other box stays. The second test keeps a zero extent out of the division.
    if (m_checkApplyIndividually.GetCheck() != 0 || !(edited > 0))
        return true;
    // The aspect of the selection as it was when the window opened.
    const double shown = m_dUnitFactor * (value / m_dUnitFactor * across) / edited;
    other.SetDouble(0, 3, shown);
    (width ? m_dLastSizeH : m_dLastSizeW) = shown;
    return true;
}

int64_t CDV_VrimObjectScaleDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (edited == nullptr)
        return 0;
    if (edited == m_editW.GetNativePeer())
        return OnEditEnd(kVrimObjectScaleWidthTag) ? 1 : 0;
    if (edited == m_editH.GetNativePeer())
        return OnEditEnd(kVrimObjectScaleHeightTag) ? 1 : 0;
    return 0;
}

int64_t CDV_VrimObjectScaleDialog::OnStepper(int64_t id, int64_t step)
{
    CDV_ControlEditBox* field =
        id == kVrimObjectScaleWidthTag ? &m_editW : id == kVrimObjectScaleHeightTag ? &m_editH : nullptr;
    if (field == nullptr)
        return 0;
    // The arrows go through OnEditEnd too, so the other box follows a step as it follows typing.
    field->Step(step);
    return OnEditEnd(id) ? 1 : 0;
}

int64_t CDV_VrimObjectScaleDialog::OnCommand(int64_t id, int64_t* result)
{
    if (id == kVrimObjectScaleKindTag) {
        // Switching the kind only converts the boxes.
        ChangeKind(m_comboScale.GetCurSel() == 1 ? 1 : 0);
        return 1;
    }
    if (id == kVrimObjectScaleKeepTag || id == kVrimObjectScaleAllPagesTag || id == kVrimObjectScaleEachTag)
        return 1;  // read when the change is applied
    return CDV_VrimObjectTransformDialog::OnCommand(id, result);
}

namespace
{
// Resizes the selection with the window's proportions choice; the objects keep their own flags.
void ResizeKeepingFlags(CDV_VrimSelection& selection, bool keep, bool stroke, double w, double h)
{
    // The flags are saved by position in the selection, so entry i must still be the same object
    // after the resize.
    std::vector<bool> own;
    for (CDV_VrimObject* object : selection.GetObjects()) {
        own.push_back(object->GetKeepAspectRatio());
        object->SetKeepAspectRatio(keep, false);
    }
    selection.Resize(keep, stroke, w, h);
    // Both lengths are checked, so a list that became shorter during Resize is not read past its
    // end.
    for (size_t i = 0; i < own.size() && i < selection.GetObjects().size(); ++i)
        selection.GetObjects()[i]->SetKeepAspectRatio(own[i], false);
}
}  // namespace

// Sizes each object on its own and puts it back at its recorded corner. Percentages refer to the
// recorded box, so 50 percent of a 4 inch object stays 2 inches however often it is applied. Sizes
// arrive in inches.
void CDV_VrimObjectScaleDialog::ApplyEach(const std::vector<InitialBounds>& bounds, double percentW,
                                          double percentH, double sizeW, double sizeH, bool keep)
{
    for (const InitialBounds& b : bounds) {
        double w = m_nScaleKind == 1 ? percentW / 100.0 * b.width : sizeW;
        double h = m_nScaleKind == 1 ? percentH / 100.0 * b.height : sizeH;
        // A size of 0 stands for an unreadable box here; that axis then takes the recorded extent.
        if (!(w > 0))
            w = b.width;
        if (!(h > 0))
            h = b.height;
        // The window's choice holds for this resize; the object keeps its own flag.
        const bool own = b.object->GetKeepAspectRatio();
        b.object->SetKeepAspectRatio(keep, false);
        b.object->SetSize(w, h);
        b.object->SetKeepAspectRatio(own, false);
        // The position is set after the size, so that the resize cannot leave the object away from
        // its recorded corner.
        b.object->SetPosition(b.left, b.top);
    }
}

// Resizes the objects one by one or the selection as a whole, always from the extents at opening,
// then reads the real size back into the boxes.
void CDV_VrimObjectScaleDialog::Apply(bool show)
{
    CDV_VrimSelection* selection = GetSelection();
    if (selection == nullptr)
        return;
    const bool keep = m_checkKeepProportions.GetCheck() != 0;
    const bool percent = m_nScaleKind == 1;
    double a = 0.0, b = 0.0;
    const bool readA = ReadBox(m_editW, a), readB = ReadBox(m_editH, b);
    CDV_VrimTransformDialogMemory& memory = GetTransformDialogMemory();
    // The kind and the proportions choice are remembered even if a box turns out to be unreadable.
    memory.m_nScaleKind = m_nScaleKind;
    memory.m_bScaleKeepProportions = keep;
    if (m_checkApplyIndividually.GetCheck() != 0) {
        // An unreadable percentage falls back to the last valid one; an unreadable size becomes 0,
        // which ApplyEach replaces with the object's own extent.
        double pw = readA ? a : m_dLastPercentW, ph = readB ? b : m_dLastPercentH;
        double sw = readA ? a / m_dUnitFactor : 0.0, sh = readB ? b / m_dUnitFactor : 0.0;
        // With last values of 100 and 100, boxes of 150 and 90 differ by 50 and 10, so 150 is used
        // for both. On a tie the width leads.
        if (keep && percent) {
            // The percentage that changed more since the last Apply leads both.
            const double lead = std::fabs(pw - m_dLastPercentW) >= std::fabs(ph - m_dLastPercentH) ? pw : ph;
            pw = ph = lead;
            m_editW.SetDouble(0, 2, lead);
            m_editH.SetDouble(0, 2, lead);
            m_dLastPercentW = m_dLastPercentH = lead;
        } else if (keep) {
            m_editW.SetDouble(0, 3, sw * m_dUnitFactor);
            m_editH.SetDouble(0, 3, sh * m_dUnitFactor);
            m_dLastSizeW = sw * m_dUnitFactor;
            m_dLastSizeH = sh * m_dUnitFactor;
        }
        ApplyEach(m_vInitialBounds, pw, ph, sw, sh, keep);
    } else {
        // Computed from the opening size: 150 percent of 4 inches is 6, and a second Apply gives 6
        // again.
        double w = percent ? (readA ? a : 0.0) / 100.0 * m_dInitialW : (readA ? a / m_dUnitFactor : 0.0);
        double h = percent ? (readB ? b : 0.0) / 100.0 * m_dInitialH : (readB ? b / m_dUnitFactor : 0.0);
        // Zero, negative or unreadable input keeps the opening extent on that axis. The negated
        // comparison also catches a NaN.
        if (!(w > 0))
            w = m_dInitialW;
        if (!(h > 0))
            h = m_dInitialH;
        memory.m_dScaleWidth = w;
        memory.m_dScaleHeight = h;
        ResizeKeepingFlags(*selection, keep, ScaleStroke(m_pWorkspace), w, h);
        // Returns the selection to where it stood at opening, since this window changes size and
        // not place.
        selection->MoveTo(m_dInitialX, m_dInitialY);
    }
    // The size is read back because keeping proportions can give another result than the one asked
    // for. EndWithCode derives the factors for the other pages from it.
    selection->GetSize(m_dCurrentW, m_dCurrentH);
    if (percent) {
        m_editW.SetDouble(0, 2, m_dInitialW > 0 ? m_dCurrentW / m_dInitialW * 100.0 : 100.0);
        m_editH.SetDouble(0, 2, m_dInitialH > 0 ? m_dCurrentH / m_dInitialH * 100.0 : 100.0);
    } else if (m_checkApplyIndividually.GetCheck() == 0) {
        // Skipped for individual sizes: the boxes then hold the size wanted for one object, not
        // the extent of the selection.
        m_editW.SetDouble(0, 3, m_dCurrentW * m_dUnitFactor);
        m_editH.SetDouble(0, 3, m_dCurrentH * m_dUnitFactor);
    }
    if (show)
        ShowChanges();
}

// On OK with the all-pages box checked, repeats the change on the other pages before the base
// closes the window. The counter test means that a window that changed nothing leaves those pages
// alone.
void CDV_VrimObjectScaleDialog::EndWithCode(int64_t code)
{
    CDV_VrimDocument* document = m_pWorkspace != nullptr ? m_pWorkspace->GetDocument() : nullptr;
    CDV_VrimPage* current = m_pWorkspace != nullptr ? m_pWorkspace->GetCurrentPage() : nullptr;
    if (code == kDV_EndOK && m_pUndoAction != nullptr && document != nullptr && ReadObjectChangeCounter(false) != 0 &&
        m_checkApplyToAllPages.GetCheck() != 0) {
        // Every other page's top-level objects take the same change, in the same undo step.
        const bool keep = m_checkKeepProportions.GetCheck() != 0;
        const bool each = m_checkApplyIndividually.GetCheck() != 0;
        double a = 0.0, b = 0.0;
        const bool readA = ReadBox(m_editW, a), readB = ReadBox(m_editH, b);
        // The factors come from the size really reached: 4 inches grown to 6 gives 1.5, so a 2
        // inch wide selection on another page becomes 3 inches. An opening extent of 0 gives 1, no
        // change.
        const double fw = m_dInitialW > 0 ? m_dCurrentW / m_dInitialW : 1.0;
        const double fh = m_dInitialH > 0 ? m_dCurrentH / m_dInitialH : 1.0;
        for (CDV_VrimPage* page : document->m_vecPages) {
            CDV_VrimSelection* selection = page != nullptr ? page->GetSelection() : nullptr;
            // The current page already took the change in Apply and would otherwise be scaled
            // twice.
            if (page == nullptr || page == current || selection == nullptr)
                continue;
            // Selecting everything lets the page's own selection carry the resize, the move and
            // the undo items.
            page->SelectAll(true);
            if (selection->IsEmpty())
                continue;
            // The snapshot must precede the resize, as the undo items added below need the state
            // before it.
            selection->SnapshotTransforms();
            if (each) {
                // The boxes are recorded afresh for this page; m_vInitialBounds describes objects
                // of the current page only.
                ApplyEach(RecordBounds(selection), readA ? a : m_dLastPercentW, readB ? b : m_dLastPercentH,
                          readA ? a / m_dUnitFactor : 0.0, readB ? b / m_dUnitFactor : 0.0, keep);
            } else {
                double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
                // Read before the resize so that MoveTo can put the selection back afterwards.
                selection->GetPosition(x, y);
                selection->GetSize(w, h);
                ResizeKeepingFlags(*selection, keep, ScaleStroke(m_pWorkspace), w * fw, h * fh);
                selection->MoveTo(x, y);
            }
            selection->AddTransformUndoItems(m_pUndoAction);
            selection->ClearSnapshotFlag();
            selection->ApplyToObjects(0);
        }
    }
    // Must come last: the base commits or deletes the undo action and clears the pointer, so the
    // other pages' items have to be in it by now.
    CDV_VrimObjectTransformDialog::EndWithCode(code);
}

// ---------------------------------------------------------------------------------- showing

void DeclareObjectTransformWindows()
{
    DeclareObjectMoveWindowController();
    DeclareNativeControllerClass(kVrimObjectRotateControllerName, CDV_ControllerKind::Window);
    DeclareNativeControllerClass(kVrimObjectScaleControllerName, CDV_ControllerKind::Window);
}

namespace {

// Runs a made transform window modally over the workspace's current page and deletes it; the
// end code, or 0 without a window or page.
template <class Dialog>
int64_t RunTransformWindow(Dialog* dialog, CDV_VrimFxWorkspace* workspace, CDV_AppInstance* instance, void* parent,
                           const char* controller, int64_t dialogId)
{
    // Ownership is taken before the checks, so an early return deletes the window too. Its
    // destructor then restores the selection if the window never ended properly.
    std::unique_ptr<Dialog> owned(dialog);
    if (owned == nullptr || workspace == nullptr || workspace->GetCurrentPage() == nullptr)
        return 0;
    // The controller classes are declared before DoModal names one of them.
    DeclareObjectTransformWindows();
    return owned->DoModal(instance, controller, parent, dialogId, nullptr);
}

}  // namespace

CDV_VrimObjectScaleDialog* NewObjectScaleDialog(CDV_VrimFxWorkspace* workspace)
{
    // The constructor snapshots the selection at once, so the window should be made just before it
    // is run. A null result can go straight to RunScaleDialog, which returns 0 for it.
    return workspace != nullptr ? new CDV_VrimObjectScaleDialog(workspace) : nullptr;
}

CDV_VrimObjectMoveDialog* NewObjectMoveDialog(CDV_VrimFxWorkspace* workspace)
{
    return workspace != nullptr ? new CDV_VrimObjectMoveDialog(workspace) : nullptr;
}

CDV_VrimObjectRotateDialog* NewObjectRotateDialog(CDV_VrimFxWorkspace* workspace)
{
    return workspace != nullptr ? new CDV_VrimObjectRotateDialog(workspace) : nullptr;
}

int64_t RunScaleDialog(CDV_VrimObjectScaleDialog* dialog, CDV_VrimFxWorkspace* workspace, CDV_AppInstance* instance,
                       void* parent)
{
    // The dialog is deleted by the time this returns, so the caller must not use or delete the
    // pointer afterwards; the move and rotate versions behave the same.
    return RunTransformWindow(dialog, workspace, instance, parent, kVrimObjectScaleControllerName,
                              kVrimObjectScaleDialogId);
}

int64_t RunMoveDialog(CDV_VrimObjectMoveDialog* dialog, CDV_VrimFxWorkspace* workspace, CDV_AppInstance* instance,
                      void* parent)
{
    return RunTransformWindow(dialog, workspace, instance, parent, kDV_ObjectMoveControllerClass,
                              kDV_ObjectMoveDialogId);
}

int64_t RunRotateDialog(CDV_VrimObjectRotateDialog* dialog, CDV_VrimFxWorkspace* workspace, CDV_AppInstance* instance,
                        void* parent)
{
    return RunTransformWindow(dialog, workspace, instance, parent, kVrimObjectRotateControllerName,
                              kVrimObjectRotateDialogId);
}
