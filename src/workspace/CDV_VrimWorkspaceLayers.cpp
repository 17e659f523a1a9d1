// The workspace's layer commands: each goes to the layers panel's logic.
#include <memory>

#include "workspace/CDV_VrimLayersUI.h"
#include "workspace/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/CDV_VrimWorkspaceCommands.h"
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
