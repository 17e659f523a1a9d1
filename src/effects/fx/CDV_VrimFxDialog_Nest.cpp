/*
 * Turns the window's fields into an arrangement of parts and finally into moved objects on the
 * page. Handlers store input in m_settings, m_nest prepares parts from it, and the passes run on
 * the worker thread. Update and OK share that path, and m_worker.m_bFlag1 tells OnNestWorkDone
 * whether to refresh the preview or to apply. An OK with no run pending and unchanged settings
 * skips the passes and applies what m_nest already holds. m_pNestAction spans one OK: it takes its
 * first snapshot before objects move and ends up handed to the workspace or deleted.
 */
#include "effects/fx/CDV_VrimFxDialog_Nest.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_MessageBox.h"
#include "ui/CDV_ProgressHUD.h"

const char* const kVrimNestControllerName = "CDVNS_VrimFxNestWindowController";

namespace {

// AttachControls binds these ids to the member controls, and the ids of fields, check boxes and
// buttons come back through OnEditEnd and OnCommand.
constexpr int64_t kTagPreview = DV_FourCC("uPrv");
constexpr int64_t kTagPreviewScroll = DV_FourCC("vPrv");
constexpr int64_t kTagSheetWidth = DV_FourCC("eBnw");
constexpr int64_t kTagSheetHeight = DV_FourCC("eBnh");
constexpr int64_t kTagSpacing = DV_FourCC("eSpc");
constexpr int64_t kTagRotations = DV_FourCC("eRot");
constexpr int64_t kTagFit = DV_FourCC("eFit");
constexpr int64_t kTagUngroup = DV_FourCC("cUgr");
constexpr int64_t kTagHoles = DV_FourCC("cHol");
constexpr int64_t kTagConcave = DV_FourCC("cCon");
constexpr int64_t kTagSelectedOnly = DV_FourCC("cSel");
constexpr int64_t kTagNewPage = DV_FourCC("cNwp");
constexpr int64_t kTagZoomIn = DV_FourCC("bZmi");
constexpr int64_t kTagZoomOut = DV_FourCC("bZmo");
constexpr int64_t kTagZoomShapes = DV_FourCC("bZms");
constexpr int64_t kTagZoomSheet = DV_FourCC("bZmf");

// Input kind of the whole-number fields: digits only.
constexpr int64_t kFieldDigits = 4;
// How often the pass watcher looks at the please-wait window's Cancel.
constexpr auto kCancelPoll = std::chrono::milliseconds(20);

// Returns null when there is no workspace, so InitControls and DataToControls test the result
// before they use the document.
CDV_VrimDocument* DocumentOf(CDV_VrimFxWorkspace* workspace)
{
    return workspace ? workspace->GetDocument() : nullptr;
}

CDV_VrimFxDialog* MakeNestDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
{
    return new CDV_VrimFxDialog_Nest(workspace, selection);
}

}  // namespace

void RegisterFxNestDialog()
{
    RegisterFxDialogKind(kVrimFxKindNest, &MakeNestDialog);
}

// m_previewScroll is declared before m_preview and so is already constructed when the two are
// linked here. Setting m_bNeedsRun makes an OK without any earlier Update compute an arrangement
// first.
CDV_VrimFxDialog_Nest::CDV_VrimFxDialog_Nest(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : CDV_VrimFxDialog(workspace, selection), m_preview(DocumentOf(workspace))
{
    m_preview.AttachScrollView(&m_previewScroll);
    m_bNeedsRun = 1;
    m_nFxKind = kVrimFxKindNest;
}

// The preview holds plain pointers to objects owned elsewhere, by the page or by m_shown. Members
// are destroyed in reverse order of declaration, so m_shown goes before m_preview; emptying the
// list first leaves the preview no pointers to freed copies. A non-null m_pNestAction here was not
// handed to the workspace and still belongs to the dialog.
CDV_VrimFxDialog_Nest::~CDV_VrimFxDialog_Nest()
{
    m_preview.m_objects.clear();
    delete m_pNestAction;
    m_pNestAction = nullptr;
}

bool CDV_VrimFxDialog_Nest::AttachControls()
{
    CDV_VrimFxDialog::AttachControls();
    AttachControl(kTagPreview, &m_preview);
    AttachControl(kTagPreviewScroll, &m_previewScroll);
    AttachControl(kTagSheetWidth, &m_editBinWidth);
    AttachControl(kTagSheetHeight, &m_editBinHeight);
    AttachControl(kTagSpacing, &m_editSpacing);
    AttachControl(kTagRotations, &m_editRotations);
    AttachControl(kTagFit, &m_editFitThreshold);
    AttachControl(kTagUngroup, &m_checkUngroup);
    AttachControl(kTagHoles, &m_checkHoles);
    AttachControl(kTagConcave, &m_checkConcave);
    AttachControl(kTagSelectedOnly, &m_checkSelectionOnly);
    AttachControl(kTagNewPage, &m_checkNewPage);
    AttachControl(kTagZoomIn, &m_buttonZoomIn);
    AttachControl(kTagZoomOut, &m_buttonZoomOut);
    AttachControl(kTagZoomShapes, &m_buttonZoomSelection);
    AttachControl(kTagZoomSheet, &m_buttonZoomPage);
    return true;
}

// Until a run finishes, the preview shows the current page's own objects rather than copies.
// Without a document or page the preview is left as it is and only the fields are set up.
bool CDV_VrimFxDialog_Nest::InitControls()
{
    CDV_VrimFxDialog::InitControls();
    CDV_VrimDocument* document = DocumentOf(m_pWorkspace);
    if (CDV_VrimPage* page = document ? document->GetCurrentPage() : nullptr) {
        std::vector<CDV_VrimObject*> objects;
        // Only direct children of the root are listed, so a group counts as one entry.
        if (CDV_VrimObjectRoot* root = page->GetRoot())
            for (int64_t i = 0; i < root->GetChildCount(); ++i)
                objects.push_back(root->GetChild(i));
        m_preview.SetObjects(objects, true);
    }
    SetUpField(m_editBinWidth, kVrimFxFieldDecimal, 0.01, 100.0, 0.1);
    SetUpField(m_editBinHeight, kVrimFxFieldDecimal, 0.01, 100.0, 0.1);
    SetUpField(m_editSpacing, kVrimFxFieldDecimal, 0.01, 100.0, 0.1);
    SetUpField(m_editRotations, kFieldDigits, 0.0, 100.0, 1.0);
    SetUpField(m_editFitThreshold, kFieldDigits, 0.0, 100.0, 1.0);
    // Automatic preview is switched off and its box hidden, so changing a field or an option here
    // does not by itself start a run.
    m_checkAutoPreview.SetCheck(false);
    m_checkAutoPreview.Show(false);
    m_checkHoles.Show(false);
    m_checkConcave.Show(false);
    return true;
}

void CDV_VrimFxDialog_Nest::SetUnits(int64_t unitIndex)
{
    static constexpr double kFactors[] = {1.0, 25.4, 2.54};
    int64_t unit = kDV_MeasureInches;
    if (unitIndex >= 0 && unitIndex <= 2) {
        m_dUnitFactor = kFactors[unitIndex];
        unit = unitIndex + 1;
    }
    m_editBinWidth.SetUnit(unit, false);
    m_editBinHeight.SetUnit(unit, false);
    m_editSpacing.SetUnit(unit, false);
}

void CDV_VrimFxDialog_Nest::OnUnitsChanged(int64_t unit)
{
    m_editSpacing.SetUnit(unit, false);
}

void CDV_VrimFxDialog_Nest::DataToControls()
{
    // Has to come first, because the lengths written to the fields below are multiplied by the
    // factor it sets.
    SetUnits(GetDocumentUnitIndex());
    CDV_VrimDocument* document = DocumentOf(m_pWorkspace);
    if (document) {
        double width = 0.0;
        double height = 0.0;
        // The sheet takes the document's oriented mat size each time this runs, replacing any size
        // held in the settings. Without a document the stored size is shown.
        document->GetOrientedMatSize(&width, &height);
        m_settings.SetSheetWidth(width);
        m_settings.SetSheetHeight(height);
    }
    m_editBinWidth.SetDouble(0, 3, m_settings.m_dSheetWidth * m_dUnitFactor);
    m_editBinHeight.SetDouble(0, 3, m_settings.m_dSheetHeight * m_dUnitFactor);
    m_editSpacing.SetDouble(0, 3, m_settings.m_dSpacing * m_dUnitFactor);
    m_editRotations.SetInt(m_settings.m_nRotations, false);
    m_editFitThreshold.SetInt(m_settings.m_nFit, false);
    m_checkUngroup.SetCheck(m_settings.m_bUngroup != 0);
    m_checkHoles.SetCheck(m_settings.m_bHoles != 0);
    m_checkConcave.SetCheck(m_settings.m_bConcave != 0);
    m_checkNewPage.SetCheck(m_settings.m_bNewPage != 0);
    m_checkSelectionOnly.SetCheck(m_settings.m_bSelectedOnly != 0);
    // Hands the page's objects to the engine, which both UpdatePreview and OnOK later rely on when
    // they call Prepare and run.
    if (document)
        m_nest.AddPageObjects(document->GetCurrentPage(), 0);
}

// A field whose text cannot be read leaves its setting unchanged. A value out of range is
// corrected, shown again in the field and then stored, so the window and the settings agree.
void CDV_VrimFxDialog_Nest::ReadField(int64_t id)
{
    if (id == kTagRotations || id == kTagFit) {
        CDV_ControlEditBox& field = id == kTagRotations ? m_editRotations : m_editFitThreshold;
        int64_t value = 0;
        if (!field.GetInt(value))
            return;
        // Both fields stop at 0 from below, but only fit has an upper limit here: a fit of 130
        // becomes 100, while 130 rotations pass through.
        const int64_t shown = value < 0 ? 0 : (id == kTagFit && value > 100 ? 100 : value);
        if (shown != value)
            field.SetInt(shown, false);
        if (id == kTagRotations)
            m_settings.SetRotations(shown);
        else
            m_settings.SetFit(shown);
        return;
    }
    CDV_ControlEditBoxMeasure& field =
        id == kTagSpacing ? m_editSpacing : (id == kTagSheetWidth ? m_editBinWidth : m_editBinHeight);
    double value = 0.0;
    // Infinity and NaN are refused before the comparisons below, since NaN would fail both of them
    // and reach the settings.
    if (!field.GetDouble(value) || !std::isfinite(value))
        return;
    if (id == kTagSpacing) {
        if (value < 0.0) {
            value = 0.0;
            field.SetDouble(0, 3, value);
        }
        // Fields hold the displayed unit and settings hold inches, so 12.7 with a factor of 25.4
        // is stored as 0.5.
        m_settings.SetSpacing(value / m_dUnitFactor);
        return;
    }
    // A sheet side must stay above zero. The replacement of 0.1 is in the displayed unit, so with
    // a factor of 25.4 it is stored as about 0.004 inch.
    if (value <= 0.0) {
        value = 0.1;
        field.SetDouble(0, 3, value);
    }
    if (id == kTagSheetWidth)
        m_settings.SetSheetWidth(value / m_dUnitFactor);
    else
        m_settings.SetSheetHeight(value / m_dUnitFactor);
}

// Returns 1 for the five fields even if the text could not be read, and 0 for other ids.
int64_t CDV_VrimFxDialog_Nest::OnEditEnd(int64_t id)
{
    if (id != kTagSpacing && id != kTagRotations && id != kTagFit && id != kTagSheetWidth && id != kTagSheetHeight)
        return 0;
    ReadField(id);
    return 1;
}

// Reads the five fields again, so an edit that has not ended yet still counts when OK is pressed.
// The two hidden options, holes and concave, are not read here; their own handlers store them.
bool CDV_VrimFxDialog_Nest::ControlsToData()
{
    for (int64_t id : {kTagSpacing, kTagRotations, kTagFit, kTagSheetWidth, kTagSheetHeight})
        ReadField(id);
    m_settings.SetUngroup(m_checkUngroup.GetCheck() != 0);
    m_settings.SetSelectedOnly(m_checkSelectionOnly.GetCheck() != 0);
    m_settings.SetNewPage(m_checkNewPage.GetCheck() != 0);
    return true;
}

int64_t CDV_VrimFxDialog_Nest::OnCommand(int64_t id, int64_t* result)
{
    // The base class gets the command first, and its non-zero answer is passed on unchanged. Ids
    // handled below return 1, and unknown ones return 0.
    if (const int64_t handled = CDV_VrimFxDialog::OnCommand(id, result))
        return handled;
    switch (id) {
    case kTagZoomSheet: OnZoomPage(); break;
    case kTagZoomIn: OnZoomIn(); break;
    case kTagZoomOut: OnZoomOut(); break;
    case kTagZoomShapes: OnZoomSelection(); break;
    case kTagConcave: OnConcaveChanged(); break;
    case kTagHoles: OnHolesChanged(); break;
    case kTagNewPage: OnNewPageChanged(); break;
    case kTagSelectedOnly: OnSelectedOnlyChanged(); break;
    case kTagUngroup: OnUngroupChanged(); break;
    default: return 0;
    }
    return 1;
}

void CDV_VrimFxDialog_Nest::EndWithCode(int64_t code)
{
    EndDialog(code);
}

bool CDV_VrimFxDialog_Nest::OnCancel()
{
    return true;
}

// Spacing, rotations and sheet size are not compared, so changing only those reuses the prepared
// parts and just runs new passes. Changing fit, say from 50 to 60, forces a new Prepare.
bool CDV_VrimFxDialog_Nest::NeedsPrepare() const
{
    return !m_nest.m_bPrepared || m_nest.m_bUngroupUsed != m_settings.m_bUngroup ||
           m_nest.m_bSelectedOnlyUsed != m_settings.m_bSelectedOnly || m_nest.m_Settings.m_nFit != m_settings.m_nFit;
}

void CDV_VrimFxDialog_Nest::UpdatePreview()
{
    ++m_nPreviews;
    // Prepare runs here on the calling thread, before the please-wait window exists, so Cancel
    // applies to the passes only.
    if (NeedsPrepare())
        m_nest.Prepare(m_settings);
    m_worker.Reset();
    StartNestWorker(true);
}

// Since the done handler has run by the time this returns, OnOK can test m_bApplied straight after
// the call. If the thread does not start, that handler is not relied on and m_bApplied keeps its
// false value.
bool CDV_VrimFxDialog_Nest::StartNestWorker(bool preview)
{
    auto* params = new CDV_ProgressHUDParams;
    params->m_hOwner = m_pOwner;
    params->m_hParent = GetParentHandle();
    params->m_bIndeterminate = 0;
    params->m_nMin = 0;
    params->m_nMax = kVrimNestMaxPasses;
    auto* hud = new CDV_ProgressHUD(params);
    m_worker.m_pContext = this;
    m_worker.m_pWorker = this;
    m_worker.m_pProgress = hud;
    // Read back in OnNestWorkDone to choose between refreshing the preview and applying.
    m_worker.m_bFlag1 = preview ? 1 : 0;
    m_worker.m_pResult = m_pNestAction;
    OnNestWorkStart();
    if (StartWorker(&m_worker))
        return true;
    // The thread could not start: the job counts as cancelled and nothing changes.
    m_bLastCancelled = true;
    return false;
}

// Empty step for derived classes, called on the starting thread just before the worker begins.
void CDV_VrimFxDialog_Nest::OnNestWorkStart()
{
}

void CDV_VrimFxDialog_Nest::DoWork(CDV_DialogWorkerThreadParams*)
{
    DoNestWork();
}

void CDV_VrimFxDialog_Nest::RunOnce()
{
    m_nest.Run(m_settings);
}

// Runs the passes while a second thread polls the window, because this thread is busy inside the
// engine. Both threads share only the local mutex, flag and condition variable, so the watcher has
// to be joined before this method returns.
void CDV_VrimFxDialog_Nest::DoNestWork()
{
    CDV_ProgressHUD* hud = m_worker.m_pProgress;
    // Cleared before the watcher starts, so that a Cancel pressed as the work begins holds.
    m_nest.ClearCancel();
    // A watcher passes the window's Cancel on to the engine, which reads it between no-fit
    // polygon pairs, inside placement and before each pass.
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread watcher;
    if (hud)
        watcher = std::thread([&] {
            std::unique_lock<std::mutex> lock(mutex);
            while (!done) {
                if (hud->IsCancelled()) {
                    m_nest.RequestCancel();
                    return;
                }
                // The wait releases the mutex while it sleeps, which lets the end of the work set
                // the flag. An early or spurious wake-up is harmless, as the loop tests the flag
                // again.
                wake.wait_for(lock, kCancelPoll);
            }
        });

    const auto t0 = std::chrono::steady_clock::now();
    int64_t passes = 0;
    if (hud) {
        hud->SetCanCancel(true);
        // The message counts the passes, the bar the no-fit polygon pairs of the current pass.
        CDV_String label;
        label.LoadString(kVrimNestPassMessageId);
        const std::string prefix = label.GetBuffer() ? label.GetBuffer() : "";
        // The prefix is copied because the label goes out of scope with this block. The pass
        // counter is captured by reference so that the hook sees it grow; it is raised after each
        // pass, hence the + 1, and the first pass reads 1 / 20. The parameter named done hides the
        // watcher's flag of the same name.
        m_nest.SetProgressHook([hud, &passes, prefix](int64_t done, int64_t total) {
            if (done == 0) {
                hud->SetMessage((prefix + " " + std::to_string(passes + 1) + " / " +
                                 std::to_string(kVrimNestMaxPasses)).c_str());
                hud->SetRange(0, total);
            }
            hud->SetPos(done);
        });
    }
    // At least one pass runs whatever the limits say. Time is checked only between passes, so a
    // pass begun after 4.9 seconds still runs to its end or until it is cancelled.
    do {
        RunOnce();
        ++passes;
    } while (!m_nest.IsCancelled() && m_nest.HasUnplacedParts() && passes < kVrimNestMaxPasses &&
             std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() <= kVrimNestMaxSeconds);
    m_nLastPasses = passes;
    // The hook refers to the local pass counter and to the window, so it must be removed before
    // this method returns.
    m_nest.SetProgressHook(nullptr);

    // The flag is set under the lock so that the watcher cannot miss it between its test and its
    // wait. A watcher that already returned after a Cancel still has to be joined, because
    // destroying a joinable std::thread ends the program.
    if (watcher.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_all();
        watcher.join();
    }
}

void CDV_VrimFxDialog_Nest::OnWorkDone(CDV_DialogWorkerThreadParams*)
{
    OnNestWorkDone();
}

void CDV_VrimFxDialog_Nest::ShowUnplacedMessage()
{
    ShowMessageBoxId(GetParentHandle(), kVrimNestMessageTitleId, kVrimNestUnplacedMessageId);
}

// A run that was not cancelled reports unplaced parts and then continues, so a partial arrangement
// is still shown or applied.
void CDV_VrimFxDialog_Nest::OnNestWorkDone()
{
    m_bLastCancelled = m_nest.IsCancelled();
    if (m_bLastCancelled) {
        // A cancelled Update keeps the previous preview; a cancelled OK changes nothing.
        if (m_worker.m_bFlag1)
            m_bNeedsRun = 0;
        return;
    }
    m_nest.MovePreviewShapes();
    if (m_nest.HasUnplacedParts())
        ShowUnplacedMessage();
    if (m_worker.m_bFlag1) {
        RefreshPreview();
        m_bNeedsRun = 0;
        // The preview now shows these settings: OK applies it as it stands.
        m_settings.m_bDirty = 0;
        return;
    }
    ApplyAndCommit();
}

// Shows copies, because the engine's own preview shapes can change in a later run. m_shown owns
// the copies and the preview gets plain pointers in the same order; null shapes and failed clones
// are skipped in both lists.
void CDV_VrimFxDialog_Nest::RefreshPreview()
{
    m_shown.clear();
    std::vector<CDV_VrimObject*> objects;
    for (CDV_VrimObject* shape : m_nest.GetPreviewShapes()) {
        if (!shape)
            continue;
        CDV_VrimObject* copy = shape->Clone(0x1, 0);
        if (!copy)
            continue;
        m_shown.emplace_back(copy);
        objects.push_back(copy);
    }
    m_preview.SetObjects(objects, true);
}

// Called from OnOK when the arrangement held by the engine can be used as it is, and from
// OnNestWorkDone after a final run.
void CDV_VrimFxDialog_Nest::ApplyAndCommit()
{
    m_nest.ApplyResult(DocumentOf(m_pWorkspace));
    // OnOK reset this counter, so a non-zero value means that objects changed during this OK. If
    // nothing changed, no undo step is added and the action is deleted.
    if (ReadObjectChangeCounter(true) != 0 && m_pNestAction && m_pWorkspace) {
        m_pNestAction->WriteSnapshotAfter(kUndoPageSnapshot);
        m_pWorkspace->AddUndoAction(m_pNestAction);
    } else {
        delete m_pNestAction;
    }
    // Cleared on both paths: the action now belongs to the workspace or is gone, and OnOK and the
    // destructor would otherwise delete it again.
    m_pNestAction = nullptr;
    m_bApplied = true;
    if (m_pWorkspace) {
        m_pWorkspace->RedrawMat(0);
        m_pWorkspace->RefreshPanels(0);
    }
}

// Returns true only if ApplyAndCommit ran. A cancelled run or a thread that did not start leaves
// the page's objects unmoved and returns false.
bool CDV_VrimFxDialog_Nest::OnOK()
{
    ControlsToData();
    ResetObjectChangeCounter();
    // Drops an action left from an earlier attempt before a new one takes its place.
    delete m_pNestAction;
    m_pNestAction = nullptr;
    if (m_pWorkspace) {
        CDV_String name;
        name.LoadString(kVrimNestUndoNameId);
        m_pNestAction = m_pWorkspace->NewUndoAction(name.GetBuffer(), 0);
    }
    // Must precede any move, since undo needs the page as it was.
    if (m_pNestAction)
        m_pNestAction->WriteSnapshotBefore(kUndoPageSnapshot);
    if (m_pSelection)
        m_pSelection->DeselectAll();
    m_worker.Reset();
    m_bApplied = false;
    // A new arrangement when no preview has finished, or when the settings changed since the
    // preview shown (applying that one would ignore what the user typed last).
    if (m_bNeedsRun || m_settings.m_bDirty) {
        if (NeedsPrepare())
            m_nest.Prepare(m_settings);
        StartNestWorker(false);
    } else {
        ApplyAndCommit();
    }
    // Nothing was applied, so the action was not handed over and is deleted here.
    if (!m_bApplied) {
        delete m_pNestAction;
        m_pNestAction = nullptr;
        return false;
    }
    return true;
}

// The option handlers only store the new state. For this one and selected-only, the next Update or
// OK sees the difference in NeedsPrepare and prepares the parts again.
void CDV_VrimFxDialog_Nest::OnUngroupChanged()
{
    m_settings.SetUngroup(m_checkUngroup.GetCheck() != 0);
}

void CDV_VrimFxDialog_Nest::OnHolesChanged()
{
    m_settings.SetHoles(m_checkHoles.GetCheck() != 0);
}

void CDV_VrimFxDialog_Nest::OnConcaveChanged()
{
    m_settings.SetConcave(m_checkConcave.GetCheck() != 0);
}

void CDV_VrimFxDialog_Nest::OnSelectedOnlyChanged()
{
    m_settings.SetSelectedOnly(m_checkSelectionOnly.GetCheck() != 0);
}

// This setting is not part of NeedsPrepare, so ticking the box keeps the prepared parts.
void CDV_VrimFxDialog_Nest::OnNewPageChanged()
{
    m_settings.SetNewPage(m_checkNewPage.GetCheck() != 0);
}

// The four zoom handlers act on the preview alone and leave m_settings as it is, so they do not
// cause a new run.
void CDV_VrimFxDialog_Nest::OnZoomIn()
{
    m_preview.Zoom(kVrimNestZoomIn, 0.1);
}

void CDV_VrimFxDialog_Nest::OnZoomOut()
{
    m_preview.Zoom(kVrimNestZoomOut, 0.1);
}

void CDV_VrimFxDialog_Nest::OnZoomSelection()
{
    m_preview.Zoom(kVrimNestZoomShapes, 0.0);
}

void CDV_VrimFxDialog_Nest::OnZoomPage()
{
    m_preview.Zoom(kVrimNestZoomSheet, 0.0);
}
