// The simplify command "mNsm": the simplify window over the current page's selection.
#include <vector>

#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimSimplifyDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OnSimplify()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !page->GetSelection())
    return;
  const std::vector<CDV_VrimObject*> inputs = page->GetSelection()->GetObjects();
  if (ShowSimplifyDialog(this, &inputs, GetAppInstance(), GetOwner()) == kDV_EndOK) {
    RedrawMat(0);
    UpdatePanels(0);
  }
}
