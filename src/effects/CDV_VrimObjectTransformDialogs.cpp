#include "effects/CDV_VrimObjectTransformDialogs.h"

#include "document/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimObjectMoveUI.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimMeasureFieldText.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_UiPeerRegistry.h"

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
constexpr double kMoveRange = 1000.0;
constexpr double kAngleRange = 360.0;
constexpr double kAngleStep = 5.0;

struct MoveUnitRow
{
    int64_t unit;
    double factor;
    double step;
};

constexpr MoveUnitRow kMoveUnitRows[] = {
    {kDV_MeasureInches, 1.0, 0.25},
    {kDV_MeasureMillimetres, 25.4, 1.0},
    {kDV_MeasureCentimetres, 2.54, 0.5},
};

bool ReadNumber(CDV_ControlEditBox& field, double& value)
{
    return ReadMeasureField(field, 1.0, value);
}

}  // namespace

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
    ResetObjectChangeCounter();
    if (m_pWorkspace != nullptr) {
        m_pUndoAction = m_pWorkspace->NewUndoAction(CDV_String(undoStringId).GetBuffer(), 0);
        if (m_pUndoAction != nullptr)
            m_pUndoAction->WriteSnapshotBefore(0);
    }
}

CDV_VrimObjectTransformDialog::~CDV_VrimObjectTransformDialog()
{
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
    delete m_pUndoAction;
}

CDV_VrimSelection* CDV_VrimObjectTransformDialog::GetSelection() const
{
    CDV_VrimPage* page = m_pWorkspace != nullptr ? m_pWorkspace->GetCurrentPage() : nullptr;
    return page != nullptr ? page->GetSelection() : nullptr;
}

bool CDV_VrimObjectTransformDialog::OnInitDialog()
{
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

int64_t CDV_VrimObjectTransformDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == m_nApplyTag) {
        Apply(true);
    } else if (id == kDV_EndCancel) {
        EndWithCode(kDV_EndCancel);
    } else if (id == kDV_EndOK) {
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
    m_pWorkspace->UpdatePanels(0);
    m_pWorkspace->RedrawMat(0);
}

void CDV_VrimObjectTransformDialog::EndWithCode(int64_t code)
{
    CDV_VrimSelection* selection = GetSelection();
    if (code == kDV_EndOK && ReadObjectChangeCounter(true) != 0 && m_pUndoAction != nullptr &&
        m_pWorkspace != nullptr) {
        if (selection != nullptr)
            selection->AddTransformUndoItems(m_pUndoAction);
        m_pUndoAction->WriteSnapshotAfter(0);
        m_pWorkspace->AddUndoAction(m_pUndoAction);
    } else {
        delete m_pUndoAction;
        if (selection != nullptr)
            selection->RestoreTransforms();
    }
    m_pUndoAction = nullptr;
    m_bEnded = true;
    if (selection != nullptr) {
        selection->ClearSnapshotFlag();
        selection->ApplyToObjects(0);
    }
    if (m_pWorkspace != nullptr) {
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->UpdatePanels(0);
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
    m_comboMove.AddStringId(kMoveToPositionStringId);
    m_comboMove.AddStringId(kMoveByDistanceStringId);
    m_comboMove.SetCurSel(0);
    return true;
}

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
            field->SetUnit(kDV_MeasureInches, false);
        }
    }
    if (CDV_VrimSelection* selection = GetSelection()) {
        selection->SnapshotTransforms();
        selection->GetPosition(m_dStartX, m_dStartY);
    }
    m_editX.SetDouble(0, 3, m_dStartX * m_dUnitFactor);
    m_editY.SetDouble(0, 3, m_dStartY * m_dUnitFactor);
    m_nMoveMode = 0;
    m_comboMove.SetCurSel(GetTransformDialogMemory().m_nMoveMode);
}

bool CDV_VrimObjectMoveDialog::ReadInches(CDV_ControlEditBoxMeasure& field, double& inches) const
{
    double value = 0.0;
    if (!ReadMeasureField(field, m_dUnitFactor, value))
        return false;
    inches = value / m_dUnitFactor;
    return true;
}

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
    field->Step(step);
    return OnEditEnd(id) ? 1 : 0;
}

void CDV_VrimObjectMoveDialog::Apply(bool show)
{
    double x = 0.0, y = 0.0;
    if (!ReadInches(m_editX, x) || !ReadInches(m_editY, y))
        return;
    const int64_t selected = m_comboMove.GetCurSel();
    m_nMoveMode = selected == 1 ? 1 : 0;
    if (CDV_VrimSelection* selection = GetSelection()) {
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
    m_comboRotate.AddStringId(kRotateStringId);
    m_comboRotate.AddStringId(kRotateAxesStringId);
    m_comboRotate.SetCurSel(0);
    return true;
}

void CDV_VrimObjectRotateDialog::DataToControls()
{
    if (CDV_VrimSelection* selection = GetSelection()) {
        selection->SnapshotTransforms();
        selection->GetCenter(m_dCenterX, m_dCenterY);
        selection->SetRotateOrigin(m_dCenterX, m_dCenterY);
    }
    const CDV_VrimTransformDialogMemory& memory = GetTransformDialogMemory();
    m_nRotateMode = memory.m_nRotateMode;
    m_comboRotate.SetCurSel(m_nRotateMode);
    UpdateSkewField();
    m_editAngle.SetDouble(0, 2, false, memory.m_dRotateAngle);
    m_editSkew.SetDouble(0, 2, false, memory.m_dSkewAngle);
}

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
    if (id == kVrimObjectRotateComboTag) {
        UpdateSkewField();
        return 1;
    }
    return CDV_VrimObjectTransformDialog::OnCommand(id, result);
}

void CDV_VrimObjectRotateDialog::Apply(bool show)
{
    const int64_t selected = m_comboRotate.GetCurSel();
    const int64_t mode = selected == 1 ? 1 : 0;
    double angle = 0.0, skew = 0.0;
    if (!ReadNumber(m_editAngle, angle))
        return;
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
        if (mode == 1) {
            selection->RotateAxes(-angle, -skew);
        } else {
            selection->Rotate(-angle);
        }
    }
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

// ---------------------------------------------------------------------------------- showing

void DeclareObjectTransformWindows()
{
    DeclareObjectMoveWindowController();
    DeclareNativeControllerClass(kVrimObjectRotateControllerName, CDV_ControllerKind::Window);
    DeclareNativeControllerClass(kVrimObjectScaleControllerName, CDV_ControllerKind::Window);
}

int64_t ShowObjectTransformDialog(bool rotate, CDV_VrimFxWorkspace* workspace, CDV_AppInstance* instance,
                                  void* parent)
{
    if (workspace == nullptr || workspace->GetCurrentPage() == nullptr)
        return 0;
    DeclareObjectTransformWindows();
    workspace->FinishTools();
    if (rotate) {
        CDV_VrimObjectRotateDialog dialog(workspace);
        return dialog.DoModal(instance, kVrimObjectRotateControllerName, parent, kVrimObjectRotateDialogId, nullptr);
    }
    CDV_VrimObjectMoveDialog dialog(workspace);
    return dialog.DoModal(instance, kDV_ObjectMoveControllerClass, parent, kDV_ObjectMoveDialogId, nullptr);
}
