#include "workspace/commands/CDV_VrimWorkspaceImageFxHost.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimPage.h"
#include "trace/CDV_VrimImageFxDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

constexpr const char* kLivePreviewSetting = "fx_auto_update";

}  // namespace

CDV_UndoAction_Vrim* CDV_VrimWorkspaceImageFxHost::NewImageFxUndoAction(const char* description)
{
  if (!m_Workspace.GetDocument())
    return nullptr;
  return m_Workspace.NewUndoAction(description, 0);
}

void CDV_VrimWorkspaceImageFxHost::AddImageFxUndoAction(CDV_UndoAction_Vrim* action)
{
  if (action)
    m_Workspace.AddUndoAction(action);
}

void CDV_VrimWorkspaceImageFxHost::DiscardPageDrawCache()
{
  if (CDV_VrimPage* page = m_Workspace.GetCurrentPage())
    page->ClearItems(true);
}

void CDV_VrimWorkspaceImageFxHost::RepaintMat()
{
  m_Workspace.RedrawMat(0);
}

void CDV_VrimWorkspaceImageFxHost::RefreshProperties()
{
  m_Workspace.RefreshPropertiesPanel();
}

bool CDV_VrimWorkspaceImageFxHost::GetLivePreview()
{
  return ApplicationSettings().GetBool(kLivePreviewSetting);
}

void CDV_VrimWorkspaceImageFxHost::SetLivePreview(bool on)
{
  ApplicationSettings().SetBool(kLivePreviewSetting, on);
}

void CDV_VrimWorkspaceUI::OnImageEffect(int64_t code)
{
  const int32_t kind = GetImageFxKindOfCommand(code);
  CDV_VrimPage* page = GetCurrentPage();
  if (kind == 0 || !page)
    return;
  CDV_VrimWorkspaceImageFxHost host(*this);
  CDV_VrimImageFxDialog* dialog = NewImageFxDialog(kind, &host, page->GetSelection());
  if (!dialog)
    return;
  dialog->DoModal(GetAppInstance(), GetImageFxLayoutName(kind), GetOwner(), kVrimImageFxDialogId,
                  nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
