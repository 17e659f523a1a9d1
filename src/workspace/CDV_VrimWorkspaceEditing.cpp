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
  return m_Editing.GetDocument();
}

CDV_VrimPage* CDV_VrimWorkspaceEditing::GetCurrentPage() const
{
  return m_Editing.GetCurrentPage();
}

CDV_VrimSelection* CDV_VrimWorkspaceEditing::GetSelection() const
{
  return m_Editing.GetSelection();
}

CDV_UndoAction_Vrim* CDV_VrimWorkspaceEditing::NewUndoAction(const char* description, uint64_t flags)
{
  return m_Editing.NewUndoAction(description, flags);
}

bool CDV_VrimWorkspaceEditing::AddUndoAction(CDV_UndoAction_Vrim* action)
{
  return m_Editing.AddUndoAction(action);
}

void CDV_VrimWorkspaceEditing::UpdateUndoMenu()
{
  m_Editing.UpdateUndoMenu();
}

bool CDV_VrimWorkspaceEditing::AddObjectToPage(CDV_VrimObject* object, uint32_t flags)
{
  return m_Editing.AddObjectToPage(object, flags);
}

void CDV_VrimWorkspaceEditing::RedrawMat(int64_t flags)
{
  m_Editing.RedrawMat(flags);
}

void CDV_VrimWorkspaceEditing::RefreshPanels(int64_t flags)
{
  m_Editing.RefreshPanels(flags);
}

void CDV_VrimWorkspaceEditing::ShowMessage(int stringId)
{
  m_Editing.ShowMessage(stringId);
}
