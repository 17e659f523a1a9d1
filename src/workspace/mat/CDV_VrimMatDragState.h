// The mouse drag in progress on the mat view: where it began, where it is, its kind, and the
// undo action it will commit. One drag is one undo step: the action records the state before
// the change when the drag begins and is handed to the workspace when the drag ends with a
// change; a drag that changed nothing leaves no undo step.
//
// Calling order of one drag: Begin at mouse-down; at mouse-up CommitUndoAction (the drag may
// have changed objects) or DiscardUndoAction (cancelled); then End, which deletes an action that
// is still pending.
#pragma once

#include <cstdint>

class CDV_UndoAction;
class CDV_VrimObject;
class CDV_VrimUndoHost;

class CDV_VrimMatDragState
{
public:
  CDV_VrimMatDragState() = default;
  // Deletes a pending action.
  ~CDV_VrimMatDragState();
  CDV_VrimMatDragState(const CDV_VrimMatDragState&) = delete;
  CDV_VrimMatDragState& operator=(const CDV_VrimMatDragState&) = delete;

  // Idle: points, action (dropped, not deleted), flags, mode and the two objects cleared; then
  // the workspace (not owned) is stored.
  void Init(CDV_VrimUndoHost* workspace);
  // Starts a drag of the mode at (x, y). An action still pending is deleted first. With an
  // action the object-change counter is reset and the action records the state before the
  // change; the action (or null) becomes the pending one, owned by this record.
  void Begin(int64_t mode, CDV_UndoAction* action, double x, double y);
  // Mode 0, both flags cleared, a pending action deleted, the two objects forgotten. The flag is
  // the caller's (whether to repaint); it is not read here.
  void End(bool flag);
  // Deletes a pending action.
  void DiscardUndoAction();
  // With a pending action: reads and clears the object-change counter; on a change the action
  // records the state after it and goes to the workspace's undo history, else it is deleted.
  // Answers whether an undo step was added.
  bool CommitUndoAction();
  // The selection's extent is shown on the rulers during the drag modes 2 to 8.
  bool ShowsExtentLines() const { return static_cast<uint64_t>(m_nDragMode) - 2u < 7u; }

  // The other names the mat view's tools use for the same operations.
  bool IsDragging() const { return m_bDragging != 0; }
  bool IsTransforming() const { return IsDragging(); }
  bool Commit() { return CommitUndoAction(); }
  void Discard() { DiscardUndoAction(); }
  void Cancel() { DiscardUndoAction(); }

  double m_dStartX = 0.0;  // where the drag began (mat view design coordinates)
  double m_dStartY = 0.0;
  double m_dCurrentX = 0.0;  // its latest point; the mat view updates it
  double m_dCurrentY = 0.0;
  CDV_UndoAction* m_pPendingUndoAction = nullptr;  // owned until committed or discarded
  uint8_t m_bDragging = 0;  // from Begin to End
  uint8_t m_bMoved = 0;     // the mat view's second flag: the drag has moved
  int64_t m_nDragMode = 0;  // the kind of drag; 0 when none
  CDV_VrimUndoHost* m_pWorkspace = nullptr;  // not owned
  CDV_VrimObject* m_pTargetObject = nullptr;  // set by the mat view during a drag; not owned
  CDV_VrimObject* m_pSecondObject = nullptr;
};

// The name the cut-side tools know the record by.
using CDV_VrimDragTracker = CDV_VrimMatDragState;
