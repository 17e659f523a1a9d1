/*
 * Puts the layer, page and project information windows behind the workspace's hooks, so that
 * workspace code can open them without naming their classes. Each hook set is fetched as a copy,
 * changed and set back, which keeps the members not touched here. Nothing changes for the
 * workspace until the set call.
 */
#include "app/internal/CDV_VrimLayersGlue.h"

#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_VrimLayerViews.h"
#include "workspace/sections/CDV_VrimLayerDialogs.h"
#include "workspace/CDV_VrimProjectInfoDialog.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/commands/CDV_VrimWorkspaceTextCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void InstallLayerWindows()
{
  RegisterLayerViewPeers();
  DeclareLayerDialogControllers();
  DeclareProjectInfoControllers();

  SDV_WorkspaceTextWindowHooks textHooks = GetWorkspaceTextWindowHooks();
  auto previous = textHooks.createWindow;
  // The earlier function is held by value and gets the kinds not handled here. Other installers
  // chain in the same way, so windows added before this call keep working.
  textHooks.createWindow = [previous](CDV_VrimWorkspaceUI& workspace, EDV_WorkspaceTextWindow kind,
                                      CDV_VrimObject* object) -> CDV_Dialog* {
    if (kind == EDV_WorkspaceTextWindow::LayerProperties)
      return new CDV_VrimLayerPropertiesDialog(&workspace, object);
    if (kind == EDV_WorkspaceTextWindow::SendToLayer)
      return new CDV_VrimSendLayerDialog(&workspace);
    return previous ? previous(workspace, kind, object) : nullptr;
  };
  SetWorkspaceTextWindowHooks(textHooks);

  SDV_WorkspaceWindowHooks windowHooks = GetWorkspaceWindowHooks();
  windowHooks.createPageWindow = [](CDV_VrimWorkspaceUI& workspace, CDV_VrimPage* page) -> CDV_Dialog* {
    return new CDV_VrimPageDialog(&workspace, page);
  };
  // Running is separate from creating: the dialog passed in must not be null, and the result is
  // what DoModal returns.
  windowHooks.runPageWindow = [](CDV_VrimWorkspaceUI& workspace, CDV_Dialog* dialog) -> int64_t {
    return dialog->DoModal(GetAppInstance(), kVrimPageWindowClass, workspace.GetOwner(), kVrimPageDialogId, nullptr);
  };
  windowHooks.createProjectInfoWindow = [](CDV_VrimWorkspaceUI& workspace, CDV_VrimDocument* document) -> CDV_Dialog* {
    return new CDV_VrimProjectInfoDialog(&workspace, document);
  };
  SetWorkspaceWindowHooks(windowHooks);
}
