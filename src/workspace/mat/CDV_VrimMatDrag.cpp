// The mat view's drag record of the tools, and undo and redo with the tools.
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

void CDV_VrimControlMatUI::BeginDrag(int64_t state, CDV_UndoAction* action, double x, double y)
{
  m_DragState.Begin(state, action, x, y);
  m_bDragging = true;
}

bool CDV_VrimControlMatUI::CommitDragUndo()
{
  return m_DragState.CommitUndoAction();
}

void CDV_VrimControlMatUI::DiscardDragUndo()
{
  m_DragState.DiscardUndoAction();
}

void CDV_VrimControlMatUI::EndDrag(bool dismissTemporary)
{
  m_DragState.End(dismissTemporary);
  m_bDragging = false;
  if (dismissTemporary)
    RestoreBaseTool();
}

// Undo returns to the base tool before the step runs, while redo leaves that to EndToolUndo, after
// the step.
void CDV_VrimControlMatUI::BeginToolUndo(bool redo)
{
  EndToolEdit();
  if (!redo)
    RestoreBaseTool();
}

void CDV_VrimControlMatUI::EndToolUndo(bool redo)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return;
  // The step may have changed the tool kind held by the document, so the view's tool is set from
  // it before OnUndo is called on m_pCurrentTool.
  SetTool(document->m_toolData.GetToolKind(), false);
  if (!redo && document->m_toolData.m_nToolSteps > 0 && m_pCurrentTool)
    m_pCurrentTool->OnUndo();
  // The hovered object may be one the step removed, so the pointer is not kept.
  m_pHoverObject = nullptr;
  if (redo)
    RestoreBaseTool();
}

bool CDV_VrimControlMatUI::UndoWithTools(bool redo)
{
  CDV_VrimDocument* document = GetDocument();
  CDV_UndoManager* manager = document ? document->m_pUndoManager : nullptr;
  // Leaving before BeginToolUndo means a request with nothing to undo or redo does not end the
  // current tool edit.
  if (!manager || (redo ? !manager->CanRedo() : !manager->CanUndo()))
    return false;
  BeginToolUndo(redo);
  if (redo)
    manager->Redo();
  else
    manager->Undo();
  EndToolUndo(redo);
  Redraw(0);
  if (m_pOwner) {
    m_pOwner->RefreshLayers(0);
    m_pOwner->OnSelectionChanged();
  }
  return true;
}
