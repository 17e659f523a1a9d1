/*
 * Keeps one undo step open while a window changes the page: the constructor takes a page snapshot,
 * and Finish either commits that step or rolls it back. Finish drops the preview first, then
 * settles the action and only then ends the dialog; closing the window takes the same route with
 * the cancel code. Settling nulls the action pointer, so the destructor deletes an action only
 * when Finish never ran.
 */
#include "effects/internal/CDV_VrimUtilityDialog.h"

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "ui/CDV_UiTypes.h"

void FinishUtilityDialogUndo(CDV_VrimFxWorkspace* workspace, CDV_UndoAction_Vrim*& action, int64_t code)
{
    if (code == kDV_EndOK) {
        if (action)
            action->WriteSnapshotAfter(kUndoPageSnapshot);
        if (action && workspace)
            workspace->AddUndoAction(action);
        else
            delete action;
    } else {
        // An action that reports a failed write is deleted without Undo.
        if (action && !action->HasWriteFailed())
            action->Undo();
        delete action;
        if (workspace)
            workspace->RedrawMat(0);
    }
    // The pointer is the caller's own, passed by reference; left set, it would be deleted a second
    // time in the destructor.
    action = nullptr;
    if (workspace)
      workspace->RefreshPanels(0);
}

void PutUtilityResult(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page, const std::vector<CDV_VrimObject*>& objects,
                      const std::vector<bool>& remove, CDV_VrimObject* result, CDV_UndoAction_Vrim* action)
{
    // Objects whose index lies past the end of `remove` stay on the page.
    for (size_t i = 0; i < objects.size(); ++i)
        if (i < remove.size() && remove[i])
            page->DeleteObject(objects[i], nullptr, action);
    if (!page->AddObject(result, 0, action))
        delete result;
    if (workspace)
        workspace->RedrawMat(0);
}

CDV_VrimUtilityDialog::CDV_VrimUtilityDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection)
    : m_pSelection(selection), m_pWorkspace(workspace)
{
    if (m_pWorkspace) {
        // Tools finish before the snapshot, so any page change this makes belongs to the state
        // that a cancel restores.
        m_pWorkspace->FinishTools();
        m_pUndoAction = m_pWorkspace->NewUndoAction("FX", 0);
    }
    if (m_pUndoAction)
        m_pUndoAction->WriteSnapshotBefore(kUndoPageSnapshot);
}

CDV_VrimUtilityDialog::~CDV_VrimUtilityDialog()
{
    ClearPreview();
    delete m_pUndoAction;
}

void CDV_VrimUtilityDialog::ClearPreview()
{
    if (m_pWorkspace)
        m_pWorkspace->ClearOverlay(false);
    delete m_pPreview;
    m_pPreview = nullptr;
}

void CDV_VrimUtilityDialog::Finish(int64_t code)
{
    ClearPreview();
    FinishUtilityDialogUndo(m_pWorkspace, m_pUndoAction, code);
    EndDialog(code);
}

bool CDV_VrimUtilityDialog::OnClose()
{
    Finish(kDV_EndCancel);
    return true;
}
