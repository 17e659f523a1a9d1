/*
 * Registers the small, star and spiral, and stroke tools, and installs the hook through which a
 * sampled object reaches the replace-colour section of the footer.
 */
#include "workspace/CDV_VrimFreeformTools.h"

#include "workspace/CDV_VrimFooterSections.h"
#include "workspace/CDV_VrimFooterUI.h"
#include "workspace/CDV_VrimToolSampleHooks.h"
#include "workspace/CDV_VrimToolUI_Freehand.h"
#include "workspace/CDV_VrimToolUI_Small.h"
#include "workspace/CDV_VrimToolUI_StarSpiral.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"

namespace {

// The footer section of the replace-colour tool.
constexpr int kReplaceColorSection = 28;

}  // namespace

void RegisterFreeformTools()
{
  RegisterSmallTools();
  RegisterStarSpiralTools();
  RegisterStrokeTools();
  // The hook captures nothing and looks up the workspace, footer and section on each call, so it
  // holds no pointer to a window that may close. If a step finds nothing, the call does nothing.
  GetToolSampleHooks().setReplaceColorSource = [](CDV_VrimMatOwner* owner, CDV_VrimObject* object) {
    auto* matOwner = dynamic_cast<CDV_VrimWorkspaceMatOwner*>(owner);
    CDV_VrimWorkspaceDialog* workspace = matOwner ? matOwner->GetWorkspace() : nullptr;
    CDV_VrimFooterUI* footer = workspace ? workspace->GetFooter() : nullptr;
    if (auto* section = footer ? dynamic_cast<CDV_VrimFooterSectionUI_ToolReplaceColor*>(
                                     footer->GetSection(kReplaceColorSection))
                               : nullptr)
      section->SetSourceFromObject(object);
  };
}
