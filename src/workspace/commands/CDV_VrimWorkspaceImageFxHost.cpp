/*
 * Runs an image effect from its command code: the code becomes a kind, the kind a dialog over the
 * current page's selection, and the dialog works through a host that reaches the page and the
 * settings.
 */
#include "workspace/internal/commands/CDV_VrimWorkspaceImageFxHost.h"

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimPage.h"
#include "trace/CDV_VrimImageFxDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

constexpr const char* kLivePreviewSetting = "fx_auto_update";

}  // namespace

CDV_VrimWorkspaceImageFxHost::CDV_VrimWorkspaceImageFxHost(CDV_VrimWorkspaceUI& workspace)
    : CDV_VrimWorkspaceEditing(workspace)
{
}

void CDV_VrimWorkspaceImageFxHost::DiscardPageDrawCache()
{
  if (CDV_VrimPage* page = GetCurrentPage())
    page->ClearItems(true);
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
  // Kind 0 marks a code that has no image effect.
  if (kind == 0 || !page)
    return;
  // The dialog keeps to this local host by pointer, so it must be deleted before the function
  // returns.
  CDV_VrimWorkspaceImageFxHost host(*this);
  CDV_VrimImageFxDialog* dialog = NewImageFxDialog(kind, &host, page->GetSelection());
  // No dialog for the kind ends the command quietly, with nothing to delete.
  if (!dialog)
    return;
  dialog->DoModal(GetAppInstance(), GetImageFxLayoutName(kind), GetOwner(), kVrimImageFxDialogId,
                  nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
