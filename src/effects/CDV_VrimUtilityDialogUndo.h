// The undo step of an object-utility window that changes the page while it is open.
#pragma once

#include <cstdint>
#include <vector>

class CDV_UndoAction_Vrim;
class CDV_VrimFxWorkspace;
class CDV_VrimObject;
class CDV_VrimPage;

// Ends the window's undo step: with OK the action records the pages after the change and goes to
// the workspace's history; otherwise it brings the pages back and is deleted, and the mat is
// redrawn. The action pointer is cleared; the panels are refreshed.
void FinishUtilityDialogUndo(CDV_VrimFxWorkspace* workspace, CDV_UndoAction_Vrim*& action, int64_t code);

// The result takes the place of the objects: they leave the page (with delete items in the
// action) when `remove` says so for their index, the result is added as a top-level object (or
// deleted when the page refuses it) and the mat is redrawn.
void PutUtilityResult(CDV_VrimFxWorkspace* workspace, CDV_VrimPage* page, const std::vector<CDV_VrimObject*>& objects,
                      const std::vector<bool>& remove, CDV_VrimObject* result, CDV_UndoAction_Vrim* action);
