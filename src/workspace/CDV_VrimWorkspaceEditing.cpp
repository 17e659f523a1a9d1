/*
 * Passes each editing call of a window's host on to the workspace that Editing() names at that
 * moment. The target is asked for again on every call, so a host that overrides Editing() can
 * change workspaces without stale pointers here. With no workspace, getters and NewUndoAction give
 * null, the void calls do nothing, and the two adding calls fall back to the base class. The
 * workspace's own ShowMessage is also here, and forwarded messages end in it.
 */
#include "workspace/CDV_VrimWorkspaceEditing.h"

#include "ui/CDV_MessageBox.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The application's name is the title of its plain message boxes.
constexpr int kEditingMessageTitleId = 10000;

}  // namespace

void CDV_VrimWorkspaceUI::ShowMessage(int stringId)
{
  ShowMessageBoxId(GetOwner(), kEditingMessageTitleId, stringId);
}

CDV_VrimDocument* CDV_VrimWorkspaceEditing::GetDocument() const
{
  CDV_VrimEditingHost* editing = Editing();
  return editing ? editing->GetDocument() : nullptr;
}

CDV_VrimPage* CDV_VrimWorkspaceEditing::GetCurrentPage() const
{
  CDV_VrimEditingHost* editing = Editing();
  return editing ? editing->GetCurrentPage() : nullptr;
}

CDV_VrimSelection* CDV_VrimWorkspaceEditing::GetSelection() const
{
  CDV_VrimEditingHost* editing = Editing();
  return editing ? editing->GetSelection() : nullptr;
}

CDV_UndoAction_Vrim* CDV_VrimWorkspaceEditing::NewUndoAction(const char* description, uint64_t flags)
{
  CDV_VrimEditingHost* editing = Editing();
  return editing ? editing->NewUndoAction(description, flags) : nullptr;
}

bool CDV_VrimWorkspaceEditing::AddUndoAction(CDV_UndoAction_Vrim* action)
{
  if (CDV_VrimEditingHost* editing = Editing())
    return editing->AddUndoAction(action);
  // The class name in front makes this a direct call to the base version; a plain virtual call
  // would come back to this method and recurse without end. AddObjectToPage does the same.
  return CDV_VrimEditingHost::AddUndoAction(action);
}

void CDV_VrimWorkspaceEditing::UpdateUndoMenu()
{
  if (CDV_VrimEditingHost* editing = Editing())
    editing->UpdateUndoMenu();
}

bool CDV_VrimWorkspaceEditing::AddObjectToPage(CDV_VrimObject* object, uint32_t flags)
{
  if (CDV_VrimEditingHost* editing = Editing())
    return editing->AddObjectToPage(object, flags);
  return CDV_VrimEditingHost::AddObjectToPage(object, flags);
}

void CDV_VrimWorkspaceEditing::RedrawMat(int64_t flags)
{
  if (CDV_VrimEditingHost* editing = Editing())
    editing->RedrawMat(flags);
}

void CDV_VrimWorkspaceEditing::RefreshPanels(int64_t flags)
{
  if (CDV_VrimEditingHost* editing = Editing())
    editing->RefreshPanels(flags);
}

void CDV_VrimWorkspaceEditing::ShowMessage(int stringId)
{
  if (CDV_VrimEditingHost* editing = Editing())
    editing->ShowMessage(stringId);
}
