// The mat view's drag record of the tools, and undo and redo with the tools.
#include "document/CDV_UndoAction.h"
#include "document/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "workspace/CDV_VrimControlMatUI.h"

namespace {

// Gives 0 for null or another kind of action, which CommitDragUndo treats as having no page
// snapshot.
uint64_t SnapshotFlagsOf(CDV_UndoAction* action)
{
  auto* vrim = dynamic_cast<CDV_UndoAction_Vrim*>(action);
  return vrim ? vrim->m_nSnapshotFlags : 0;
}

}  // namespace

// Takes ownership of the action and drops one left from an earlier drag. The change counter
// restarts here so that the commit sees only this drag's changes.
void CDV_VrimControlMatUI::BeginDrag(int64_t state, CDV_UndoAction* action, double x, double y)
{
  DiscardDragUndo();
  m_nDragState = state;
  m_dDragStartX = m_dDragLastX = x;
  m_dDragStartY = m_dDragLastY = y;
  m_bDragMoved = false;
  m_bDragging = true;
  if (action) {
    ResetObjectChangeCounter();
    action->WriteSnapshotBefore(0);
    m_pDragUndo = action;
  }
}

bool CDV_VrimControlMatUI::CommitDragUndo()
{
  // Detached first, so a later EndDrag cannot delete an action that has been handed on.
  CDV_UndoAction* action = m_pDragUndo;
  m_pDragUndo = nullptr;
  if (!action)
    return false;
  // A drag that changed nothing leaves no undo step.
  if (ReadObjectChangeCounter(true) == 0) {
    delete action;
    return false;
  }
  const uint64_t flags = SnapshotFlagsOf(action);
  if (!(flags & kUndoPageSnapshot))
    action->Commit();
  action->WriteSnapshotAfter(flags);
  if (!m_pOwner) {
    delete action;
    return false;
  }
  return m_pOwner->AddUndoAction(action);
}

void CDV_VrimControlMatUI::DiscardDragUndo()
{
  delete m_pDragUndo;
  m_pDragUndo = nullptr;
}

// Deletes an action still pending, so a drag worth keeping must call CommitDragUndo first.
void CDV_VrimControlMatUI::EndDrag(bool dismissTemporary)
{
  m_nDragState = 0;
  m_bDragMoved = false;
  m_bDragging = false;
  DiscardDragUndo();
  if (dismissTemporary)
    RestoreBaseTool();
}

bool CDV_VrimControlMatUI::UndoWithTools(bool redo)
{
  CDV_VrimDocument* document = GetDocument();
  CDV_UndoManager* manager = document ? document->m_pUndoManager : nullptr;
  if (!manager || (redo ? !manager->CanRedo() : !manager->CanUndo()))
    return false;
  // An open tool edit is closed before the history moves. The base tool returns before an undo but
  // only after a redo.
  EndToolEdit();
  if (!redo)
    RestoreBaseTool();
  if (redo)
    manager->Redo();
  else
    manager->Undo();
  SetTool(document->m_toolData.GetToolKind(), false);
  if (!redo && document->m_toolData.m_nToolSteps > 0 && m_pCurrentTool)
    m_pCurrentTool->OnUndo();
  // Undo or redo may have replaced the hovered object, so the pointer is dropped before redrawing.
  m_pHoverObject = nullptr;
  Redraw(0);
  if (m_pOwner) {
    m_pOwner->RefreshLayers(0);
    m_pOwner->OnSelectionChanged();
  }
  if (redo)
    RestoreBaseTool();
  return true;
}
