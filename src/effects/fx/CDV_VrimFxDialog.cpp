/*
 * Maps effect kinds to their commands, window names and dialog factories, and provides the base
 * dialog that runs an effect. The dialog takes a snapshot when constructed, shows results as an
 * overlay through UpdatePreview, and changes the document in OnOK. EndWithCode then either hands
 * the undo action to the workspace or replays it to restore the earlier state. ShowFxDialog
 * deletes the dialog it is given, along with the effect and any undo action still held.
 */
#include "effects/fx/CDV_VrimFxDialog.h"

#include <map>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/internal/fx/CDV_VrimFx.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_UiPeerRegistry.h"

// ------------------------------------------------------------------------------ kind table

namespace {

struct FxKindEntry
{
    int32_t kind;
    int64_t command;  // 0: no workspace command opens it
    const char* controller;  // null: no window controller
    const char* layout;  // the layout tests show a commandless kind with
};

constexpr FxKindEntry kFxKinds[] = {
    {kVrimFxKind3dRotate, DV_FourCC("mO3r"), "CDVNS_VrimFx3dRotateWindowController", nullptr},
    {kVrimFxKindArch, DV_FourCC("mOAr"), "IDD_TOOLS_FX_ARCH", nullptr},
    {kVrimFxKindBarrelDistortion, DV_FourCC("mOBr"), "CDVNS_VrimFxBarrelDistortionWindowController", nullptr},
    {kVrimFxKindBridgeWarp, DV_FourCC("mObW"), "CDVNS_VrimFxBridgeWarpWindowController", nullptr},
    {kVrimFxKindBulge, DV_FourCC("mOBl"), "CDVNS_VrimFxBulgeWindowController", nullptr},
    {kVrimFxKindCastShadow, DV_FourCC("mOcs"), "CDVNS_VrimFxCastShadowWindowController", nullptr},
    {kVrimFxKindDropShadow, DV_FourCC("mOds"), "CDVNS_VrimFxDropShadowWindowController", nullptr},
    {kVrimFxKindPerspective, DV_FourCC("mOPr"), "IDD_TOOLS_FX_PERSPECTIVE", nullptr},
    {kVrimFxKindRandomEdge, 0, nullptr, "CDVNS_VrimFxRandomEdgeWindowController"},
    {kVrimFxKindRays, DV_FourCC("mORy"), "CDVNS_VrimFxRaysWindowController", nullptr},
    {kVrimFxKindRoundCorners, DV_FourCC("mNrd"), "CDVNS_VrimFxRoundCornersWindowController", nullptr},
    {kVrimFxKindSphericalMap, 0, nullptr, "CDVNS_VrimFxSphericalMapWindowController"},
    {kVrimFxKindTitleCrawl, DV_FourCC("mOTc"), "CDVNS_VrimFxTitleCrawlWindowController", nullptr},
    {kVrimFxKindTunaCan, DV_FourCC("mOTu"), "CDVNS_VrimFxTunaCanWindowController", nullptr},
    {kVrimFxKindWave, DV_FourCC("mOWv"), "CDVNS_VrimFxWaveWindowController", nullptr},
    {kVrimFxKindWrapper, DV_FourCC("mOWr"), "CDVNS_VrimFxWrapperWindowController", nullptr},
    {kVrimFxKindNest, DV_FourCC("mONs"), "CDVNS_VrimFxNestWindowController", nullptr},
};

const FxKindEntry* FindKind(int32_t kind)
{
    for (const FxKindEntry& entry : kFxKinds)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

// The map is created on first use, so registration works even from static initialisers that run
// before this file's own.
std::map<int32_t, CDV_VrimFxDialogFactory>& Factories()
{
    static std::map<int32_t, CDV_VrimFxDialogFactory> factories;
    return factories;
}

}  // namespace

const char* GetFxControllerName(int32_t kind)
{
    const FxKindEntry* entry = FindKind(kind);
    return entry ? entry->controller : nullptr;
}

const char* GetFxLayoutName(int32_t kind)
{
    const FxKindEntry* entry = FindKind(kind);
    if (!entry)
        return nullptr;
    // Kinds without a window controller fall back to the layout name; ShowFxDialog asks only for
    // the controller and doesn't open them.
    return entry->controller ? entry->controller : entry->layout;
}

int64_t GetFxDialogId(int32_t kind)
{
    // The nesting window shares its dialog id with the mirror window.
    return kind == kVrimFxKindNest ? 2230 : kVrimFxDialogId;
}

int32_t GetFxKindOfCommand(int64_t command)
{
    // Kinds without a command store 0, so that value is skipped; otherwise command 0 would match
    // the first of them.
    for (const FxKindEntry& entry : kFxKinds)
        if (entry.command != 0 && entry.command == command)
            return entry.kind;
    return 0;
}

// A later registration replaces the earlier one, and a null factory removes the kind.
void RegisterFxDialogKind(int32_t kind, CDV_VrimFxDialogFactory factory)
{
    if (factory)
        Factories()[kind] = factory;
    else
        Factories().erase(kind);
}

CDV_VrimFxDialog* NewFxDialog(int32_t kind, CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
{
    auto found = Factories().find(kind);
    if (found == Factories().end() || !found->second)
        return nullptr;
    return found->second(workspace, selection);
}

// Takes ownership: the dialog is deleted on every path, also when its kind has no controller and
// it is never shown. The caller must not touch the pointer afterwards. The result is 0 if nothing
// was shown.
int64_t ShowFxDialog(CDV_VrimFxDialog* dialog, CDV_AppInstance* instance, void* parent)
{
    if (!dialog)
        return 0;
    const char* controller = GetFxControllerName(dialog->GetFxKind());
    int64_t code = 0;
    if (controller)
        code = dialog->DoModal(instance, controller, parent, GetFxDialogId(dialog->GetFxKind()), nullptr);
    CDV_Dialog::DeleteDialog(dialog);
    return code;
}

void DeclareFxWindowControllers()
{
    for (const FxKindEntry& entry : kFxKinds) {
        if (entry.controller)
            DeclareNativeControllerClass(entry.controller, CDV_ControllerKind::Window);
        if (entry.layout)
            DeclareNativeControllerClass(entry.layout, CDV_ControllerKind::Window);
    }
}

// ------------------------------------------------------------------------------ dialog

CDV_VrimFxDialog::CDV_VrimFxDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : m_pSelection(selection), m_pWorkspace(workspace)
{
    ResetObjectChangeCounter();
    if (m_pWorkspace)
        m_pUndoAction = m_pWorkspace->NewUndoAction("FX", 0);
    // Written before any effect is adopted, so that it holds the state to which a cancel returns.
    if (m_pUndoAction)
        m_pUndoAction->WriteSnapshotBefore(kUndoPageSnapshot);
}

CDV_VrimFxDialog::~CDV_VrimFxDialog()
{
    delete m_pFx;
    m_pFx = nullptr;
    delete m_pUndoAction;
    m_pUndoAction = nullptr;
}

// Takes ownership of the effect, which must not be the one already held, since that is deleted
// first. Null just drops the current effect.
void CDV_VrimFxDialog::AdoptEffect(CDV_VrimFx* effect)
{
    delete m_pFx;
    m_pFx = effect;
    if (m_pFx)
        m_pFx->SetInput(m_pSelection, kVrimFxInputFlatten);
    CollectSelectedGroups(m_pSelection, 2);
}

bool CDV_VrimFxDialog::IsAutoUpdate() const
{
    return m_pWorkspace && ReadFxAutoUpdate(m_pWorkspace->GetFxSettings());
}

void CDV_VrimFxDialog::UpdatePreviewIfAuto()
{
    if (IsAutoUpdate())
        UpdatePreview();
}

int64_t CDV_VrimFxDialog::GetDocumentUnitIndex() const
{
    CDV_VrimDocument* document = m_pWorkspace ? m_pWorkspace->GetDocument() : nullptr;
    return document ? document->m_nMatUnits : 0;
}

void CDV_VrimFxDialog::SetUpField(CDV_ControlEditBox& field, int64_t inputKind, double minimum, double maximum,
                                  double step)
{
    field.SetDisplayOption(inputKind);
    field.SetRange(minimum, maximum, step);
    // The arrows get the same limits and step as the field, so stepping can't go past what typing
    // allows.
    field.AttachSpinArrows(minimum, maximum, step);
}

bool CDV_VrimFxDialog::AttachControls()
{
    AttachControl(DV_FourCC("cUpd"), &m_checkAutoPreview);
    AttachControl(DV_FourCC("bUpd"), &m_buttonUpdatePreview);
    AttachControl(kDV_EndOK, &m_buttonOk);
    AttachControl(kDV_EndCancel, &m_buttonCancel);
    return true;
}

bool CDV_VrimFxDialog::InitControls()
{
    m_checkAutoPreview.SetCheck(IsAutoUpdate());
    return true;
}

void CDV_VrimFxDialog::DataToControls()
{
}

bool CDV_VrimFxDialog::ControlsToData()
{
    return true;
}

bool CDV_VrimFxDialog::OnInitDialog()
{
    // The order matters: controls have to be attached before they are given their state, and the
    // data goes in last.
    AttachControls();
    InitControls();
    DataToControls();
    return true;
}

int64_t CDV_VrimFxDialog::OnCommand(int64_t id, int64_t*)
{
    if (id == DV_FourCC("bUpd"))
        OnUpdate();
    else if (id == DV_FourCC("cUpd"))
        OnAutoUpdate();
    else if (id == kDV_EndCancel) {
        // The dialog ends only if the handler agrees; OnOK refuses when ControlsToData rejects the
        // input, and the window then stays open.
        if (OnCancel())
            EndWithCode(kDV_EndCancel);
    } else if (id == kDV_EndOK) {
        if (OnOK())
            EndWithCode(kDV_EndOK);
    } else {
        return 0;
    }
    return 1;
}

int64_t CDV_VrimFxDialog::OnSize(int64_t, int64_t)
{
    // The layouts grow the controls with the window themselves.
    return 0;
}

int64_t CDV_VrimFxDialog::OnStepper(int64_t id, int64_t step)
{
    for (CDV_Control* control : GetControls())
        if (control->GetId() == id)
            if (auto* field = dynamic_cast<CDV_ControlEditBox*>(control)) {
                field->Step(step);
                OnStepper(field);
                return 1;
            }
    return 0;
}

int64_t CDV_VrimFxDialog::OnEndEditing(CDVNS_Control_Impl*, CDVNS_Control_Impl* edited)
{
    if (!edited)
        return 0;
    // Translates the native control back to its id. Only edit boxes count; for others the result
    // is 0.
    for (CDV_Control* control : GetControls())
        if (control->GetNativePeer() == edited && dynamic_cast<CDV_ControlEditBox*>(control))
            return OnEditEnd(control->GetId());
    return 0;
}

int64_t CDV_VrimFxDialog::OnEditEnd(int64_t)
{
    return 0;
}

// Every code other than OK is treated as a cancel.
void CDV_VrimFxDialog::EndWithCode(int64_t code)
{
    if (code == kDV_EndOK) {
        // Once handed over, the action belongs to the workspace; the pointer is cleared so that
        // the destructor doesn't delete it.
        if (m_pUndoAction && m_pWorkspace)
            m_pWorkspace->AddUndoAction(m_pUndoAction);
        else
            delete m_pUndoAction;
        m_pUndoAction = nullptr;
    } else {
        // The before-snapshot brings back the pages, and with them the baked transforms. An
        // action whose snapshot could not be written is dropped without replaying it.
        if (m_pUndoAction && !m_pUndoAction->HasWriteFailed())
            m_pUndoAction->Undo();
        delete m_pUndoAction;
        m_pUndoAction = nullptr;
        if (m_pWorkspace)
            m_pWorkspace->RedrawMat(0);
    }
    // The workspace is told before EndDialog, after the undo action has been settled either way.
    if (m_pWorkspace)
        m_pWorkspace->OnEffectDialogEnd(code);
    EndDialog(code);
}

void CDV_VrimFxDialog::OnStepper(CDV_Control* control)
{
    if (control)
        OnEditEnd(control->GetId());
}

void CDV_VrimFxDialog::SetUnits(int64_t unitIndex)
{
    // Units per inch: index 0 is inches, 1 millimetres, 2 centimetres. OnUnitsChanged receives the
    // index plus one, so index 1 sets 25.4 and passes 2.
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    if (unitIndex >= 0 && unitIndex <= 2) {
        m_dUnitFactor = kFactors[unitIndex];
        OnUnitsChanged(unitIndex + 1);
    } else {
        OnUnitsChanged(1);
    }
}

void CDV_VrimFxDialog::OnUnitsChanged(int64_t)
{
}

void CDV_VrimFxDialog::OnAutoUpdate()
{
    // Only stores the choice; the preview is not redrawn here.
    if (m_pWorkspace)
        WriteFxAutoUpdate(m_pWorkspace->GetFxSettings(), m_checkAutoPreview.GetCheck() != 0);
}

bool CDV_VrimFxDialog::OnOK()
{
    // Comes before anything is changed, so rejected input leaves the selection and the document as
    // they were.
    if (!ControlsToData())
        return false;
    if (m_pSelection)
        m_pSelection->DeselectAll();
    if (m_pFx) {
        // Calculated afresh, because the last preview may predate the present field values when
        // automatic update is off. Results are refitted before Apply, a step the preview leaves
        // out.
        m_pFx->Calculate();
        m_pFx->RefitResults();
        m_pFx->Apply();
    }
    if (m_pUndoAction)
        m_pUndoAction->WriteSnapshotAfter(kUndoPageSnapshot);
    if (m_pWorkspace) {
        m_pWorkspace->ClearOverlay(true);
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
    return true;
}

bool CDV_VrimFxDialog::OnCancel()
{
    // Removes only the preview; the document itself is restored in EndWithCode.
    if (m_pWorkspace) {
        m_pWorkspace->ClearOverlay(true);
        m_pWorkspace->RedrawMat(0);
    }
    return true;
}

void CDV_VrimFxDialog::OnUpdate()
{
    if (ControlsToData())
        UpdatePreview();
}

void CDV_VrimFxDialog::UpdatePreview()
{
    // Counts requests, including those made while no effect is set.
    ++m_nPreviews;
    if (!m_pFx)
        return;
    m_pFx->Calculate();
    CDV_VrimObjectGroup* group = m_pFx->BuildPreview(0);
    if (m_pWorkspace) {
        // The old preview goes first, so that previews don't pile up in the overlay.
        m_pWorkspace->ClearOverlay(true);
        m_pWorkspace->AddOverlayObject(group, 2);
        m_pWorkspace->RedrawMat(2);
    } else {
        // Without a workspace nobody takes the group over, so it is deleted here.
        delete group;
    }
}
