/*
 * Holds at most one pending undo action between the start and the finish of a drag and is its only
 * owner meanwhile. Begin takes the action in, and CommitUndoAction or DiscardUndoAction takes it
 * out. Both clear the pointer as they do so, which lets End and the destructor discard again
 * without deleting twice.
 */
#include "workspace/mat/CDV_VrimMatDragState.h"

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"

CDV_VrimMatDragState::~CDV_VrimMatDragState()
{
  DiscardUndoAction();
}

void CDV_VrimMatDragState::Init(CDV_VrimUndoHost* workspace)
{
  m_dStartX = m_dStartY = 0.0;
  m_dCurrentX = m_dCurrentY = 0.0;
  m_pPendingUndoAction = nullptr;
  m_bDragging = 0;
  m_bMoved = 0;
  m_nDragMode = 0;
  m_pTargetObject = nullptr;
  m_pSecondObject = nullptr;
  m_pWorkspace = workspace;
}

void CDV_VrimMatDragState::Begin(int64_t mode, CDV_UndoAction* action, double x, double y)
{
  // The old action goes before the new one is touched, so the caller must not pass the action that
  // is already pending.
  DiscardUndoAction();
  if (action != nullptr) {
    ResetObjectChangeCounter();
    action->WriteSnapshotBefore(0);
  }
  m_pPendingUndoAction = action;
  m_bDragging = 1;
  m_bMoved = 0;
  m_dStartX = m_dCurrentX = x;
  m_dStartY = m_dCurrentY = y;
  m_nDragMode = mode;
}

void CDV_VrimMatDragState::End(bool flag)
{
  (void)flag;
  m_nDragMode = 0;
  m_bDragging = 0;
  m_bMoved = 0;
  DiscardUndoAction();
  m_pTargetObject = nullptr;
  m_pSecondObject = nullptr;
}

void CDV_VrimMatDragState::DiscardUndoAction()
{
  delete m_pPendingUndoAction;
  m_pPendingUndoAction = nullptr;
}

bool CDV_VrimMatDragState::CommitUndoAction()
{
  CDV_UndoAction* pending = m_pPendingUndoAction;
  if (pending == nullptr)
    return false;
  // Ownership moves to the local here: from now on each path either deletes the action or hands it
  // to the workspace.
  m_pPendingUndoAction = nullptr;
  // Reading with true also clears the count, even when the action is then thrown away.
  const int64_t changes = ReadObjectChangeCounter(true);
  auto* action = dynamic_cast<CDV_UndoAction_Vrim*>(pending);
  if (changes == 0 || action == nullptr || m_pWorkspace == nullptr) {
    delete pending;
    return false;
  }
  const uint64_t flags = action->m_nSnapshotFlags;
  // An item-mode action keeps the items it collected during the drag.
  if (!(flags & kUndoPageSnapshot))
    action->Commit();
  action->WriteSnapshotAfter(flags);
  return m_pWorkspace->AddUndoAction(action);
}
