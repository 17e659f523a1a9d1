// The frame of the object-utility windows that show their result on the mat before OK: the
// selection they work on, the preview they own, and the undo step that OK pushes and Cancel
// (or closing the window) replays.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_Dialog.h"

class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSelection;

// Ends the window's undo step: with OK the action records the pages after the change and goes to
// the workspace's history; otherwise it brings the pages back and is deleted, and the mat is
// redrawn. The action pointer is cleared; the panels are refreshed.
void FinishUtilityDialogUndo(CDV_VrimFxWorkspace* workspace, CDV_UndoAction_Vrim*& action, int64_t code);

// The result takes the place of the objects: they leave the page (with delete items in the
// action) when `remove` says so for their index, the result is added as a top-level object (or
// deleted when the page refuses it) and the mat is redrawn.
void PutUtilityResult(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page, const std::vector<CDV_VrimObject*>& objects,
                      const std::vector<bool>& remove, CDV_VrimObject* result, CDV_UndoAction_Vrim* action);

class CDV_VrimUtilityDialog : public CDV_Dialog
{
public:
    // The mat's tools finish their edits; an undo step "FX" records the pages before the change.
    CDV_VrimUtilityDialog(CDV_VrimFxWorkspace* workspace, CDV_VrimSelection* selection);
    ~CDV_VrimUtilityDialog() override;

    // Closing the window is a cancel.
    bool OnClose() override;

    CDV_VrimObject* m_pPreview = nullptr;  // owned; shown (not owned) by the overlay
    CDV_UndoAction_Vrim* m_pUndoAction = nullptr;  // owned until pushed
    CDV_VrimSelection* m_pSelection = nullptr;
    CDV_VrimFxWorkspace* m_pWorkspace = nullptr;
    double m_dUnitFactor = 1.0;

protected:
    // Empties the overlay (nothing deleted there) and deletes the preview.
    void ClearPreview();
    // The preview leaves the mat, the undo step ends with the code, the dialog ends.
    void Finish(int64_t code);
};
