// The workspace's layer commands, each carried out by the layers panel's logic, and the project
// information window.
#include <memory>

#include "workspace/sections/CDV_VrimLayersUI.h"
#include "workspace/CDV_VrimProjectInfoDialog.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

CDV_VrimLayersUI* CDV_VrimWorkspaceUI::GetLayersLogic()
{
  if (CDV_VrimPropertiesSectionUI4Layers* section = GetLayersSection())
    return section;
  SDV_WorkspaceCommandState& state = CommandState();
  if (!state.layers)
    state.layers = std::make_shared<CDV_VrimLayersUI>(this);
  return state.layers.get();
}

void CDV_VrimWorkspaceUI::OnLayersPanelCommand(int64_t code, int64_t argument)
{
  if (CDV_VrimLayersUI* layers = GetLayersLogic())
    layers->RunLayerMenuCommand(code, argument);
}

void CDV_VrimWorkspaceUI::OnProjectInfo()
{
  CDV_VrimDocument* document = GetDocument();
  const SDV_WorkspaceWindowHooks& hooks = GetWorkspaceWindowHooks();
  if (!document || !hooks.createProjectInfoWindow)
    return;
  CDV_Dialog* window = hooks.createProjectInfoWindow(*this, document);
  if (!window)
    return;
  window->DoModal(GetAppInstance(), kVrimProjectInfoWindowClass, GetOwner(), kVrimProjectInfoDialogId, nullptr);
  CDV_Dialog::DeleteDialog(window);
  // The Document entry's icon follows the notes the window may have changed.
  if (CDV_VrimPropSideBarUI* sideBar = GetPropSideBar())
    sideBar->UpdateDocumentIcon();
}
