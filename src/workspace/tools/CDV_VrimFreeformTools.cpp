#include "workspace/tools/CDV_VrimFreeformTools.h"

#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/tools/CDV_VrimToolSampleHooks.h"
#include "workspace/tools/CDV_VrimToolUI_Freehand.h"
#include "workspace/tools/CDV_VrimToolUI_Small.h"
#include "workspace/tools/CDV_VrimToolUI_StarSpiral.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/mat/CDV_VrimWorkspaceMatOwner.h"

namespace {

// The footer section of the replace-colour tool.
constexpr int kReplaceColorSection = 28;

}  // namespace

void RegisterFreeformTools()
{
  RegisterSmallTools();
  RegisterStarSpiralTools();
  RegisterStrokeTools();
  GetToolSampleHooks().setReplaceColorSource = [](CDV_VrimMatOwner* owner, CDV_VrimObject* object) {
    auto* matOwner = dynamic_cast<CDV_VrimWorkspaceMatOwner*>(owner);
    CDV_VrimWorkspaceDialog* workspace = matOwner ? matOwner->GetWorkspace() : nullptr;
    CDV_VrimFooterUI* footer = workspace ? workspace->GetFooter() : nullptr;
    if (auto* section = footer ? dynamic_cast<CDV_VrimFooterSectionUI_ToolReplaceColor*>(
                                     footer->GetSection(kReplaceColorSection))
                               : nullptr)
      section->SetSourceFromObject(object);
  };
  // The eyedropper's sample goes to the appearance section, which shows it (preview) or gives
  // it to the selection and the style of new objects (apply, inside the tool's undo step).
  GetToolSampleHooks().takeDropperSample = [](CDV_VrimMatOwner* owner, CDV_VrimObject* object, int part, int mode,
                                              double, double, CDV_UndoAction* action) {
    auto* matOwner = dynamic_cast<CDV_VrimWorkspaceMatOwner*>(owner);
    CDV_VrimWorkspaceDialog* workspace = matOwner ? matOwner->GetWorkspace() : nullptr;
    CDV_VrimPropertiesUI4* properties = workspace ? workspace->GetProperties() : nullptr;
    CDV_VrimPropertiesSectionUI4Appearance* appearance = properties ? properties->GetAppearanceSection() : nullptr;
    if (!appearance)
      return;
    // 1 takes the sample, 0 only shows it, 2 shows the selection again (the pointer over nothing).
    const int flags = mode == kDV_DropperApply ? 1 : (object != nullptr ? 0 : 2);
    if (part == kDV_DropperPartFill)
      appearance->ApplyFillFromObject(object, flags, action);
    else
      appearance->ApplyStrokeFromObject(object, flags, action);
  };
}
