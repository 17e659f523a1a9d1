// One undo step of an object command of the workspace: the change counter is reset, an action
// opened with its description and the snapshot before written (mode 0 items, 1 the pages);
// Close records the step when the counter shows a change and destroys it otherwise.
#pragma once

#include <cstdint>

#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_String.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"

class CDV_VrimWorkspaceUndoStep
{
public:
  // `enabled` false records nothing (the action stays null; the command runs all the same).
  CDV_VrimWorkspaceUndoStep(CDV_VrimUndoHost& workspace, int descriptionId, uint64_t mode, uint64_t flags = 0,
                            bool enabled = true)
      : m_frame(workspace, CDV_String(descriptionId).GetBuffer(), mode, kDV_CommandNoRefresh, nullptr, flags, enabled)
  {
  }

  CDV_UndoAction_Vrim* GetAction() const { return m_frame.GetAction(); }

  // Whether anything changed since the step opened (the counter is cleared by reading it).
  bool ReadChanged() { return m_frame.ReadChanged(); }

  // Records the step when something changed; answers whether something changed.
  bool Close()
  {
    m_frame.Finish();
    return m_frame.ReadChanged();
  }

private:
  CDV_VrimObjectCommand m_frame;
};
