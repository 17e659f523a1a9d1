// One undo step of an object command of the workspace: the change counter is reset, an action
// opened with its description and the snapshot before written (mode 0 items, 1 the pages);
// Close records the step when the counter shows a change and destroys it otherwise.
#pragma once

#include <cstdint>

#include "document/CDV_UndoAction.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_String.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

class CDV_VrimWorkspaceUndoStep
{
public:
  // `enabled` false records nothing (the action stays null; the command runs all the same).
  CDV_VrimWorkspaceUndoStep(CDV_VrimWorkspaceUI& workspace, int descriptionId, uint64_t mode,
                            uint64_t flags = 0, bool enabled = true)
      : m_workspace(workspace), m_nMode(mode)
  {
    ResetChangeCount();
    if (!enabled)
      return;
    CDV_String description(descriptionId);
    m_pAction = workspace.NewUndoAction(description.GetBuffer() ? description.GetBuffer() : "", flags);
    if (m_pAction)
      m_pAction->WriteSnapshotBefore(mode);
  }
  ~CDV_VrimWorkspaceUndoStep() { delete m_pAction; }
  CDV_VrimWorkspaceUndoStep(const CDV_VrimWorkspaceUndoStep&) = delete;
  CDV_VrimWorkspaceUndoStep& operator=(const CDV_VrimWorkspaceUndoStep&) = delete;

  CDV_UndoAction_Vrim* GetAction() const { return m_pAction; }

  // Whether anything changed since the step opened (the counter is cleared by reading it).
  bool ReadChanged() { return m_bChanged = m_bChanged || GetChangeCount(true) != 0; }

  // Records the step when something changed; answers whether something changed.
  bool Close()
  {
    bool changed = ReadChanged();
    if (changed && m_pAction)
    {
      // Item mode: the recorded items go to the action's item file before the manager takes it.
      if ((m_nMode & kUndoPageSnapshot) == 0)
        m_pAction->Commit();
      m_pAction->WriteSnapshotAfter(m_nMode);
      CDV_UndoAction_Vrim* action = m_pAction;
      m_pAction = nullptr;
      m_workspace.AddUndoAction(action);
    }
    delete m_pAction;
    m_pAction = nullptr;
    return changed;
  }

private:
  CDV_VrimWorkspaceUI& m_workspace;
  uint64_t m_nMode;
  CDV_UndoAction_Vrim* m_pAction = nullptr;
  bool m_bChanged = false;
};
