// The object utility commands. Divide: "mNDv" cuts the selection into its overlap pieces,
// "mNdv" divides every selected object by the first one; each run is one undo step, and when
// nothing was divided a message says so and no step is left. Knockout ("mOKn") opens its window.
#include <string>

#include "app/settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimSelection.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimKnockoutDialog.h"
#include "effects/CDV_VrimObjectUtilsDivideBelow.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/CDV_VrimObjectCommand.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

class DivideSettings : public CDV_VrimBoolOpSettings
{
public:
  bool GetBool(const char* key, bool defaultValue) const override
  {
    (void)defaultValue;
    return ApplicationSettings().GetBool(key);
  }
  int64_t GetInteger(const char* key, int64_t defaultValue) const override
  {
    (void)defaultValue;
    return ApplicationSettings().GetInt(key);
  }
};

void RunDivide(CDV_VrimWorkspaceUI& workspace, bool all)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  if (!page)
    return;
  CDV_VrimSelection* selection = page->GetSelection();
  std::string undoName;
  if (!LookupLocalizedString(kDivideUndoStringId, undoName))
    undoName = std::to_string(kDivideUndoStringId);
  CDV_VrimObjectCommand frame(workspace, undoName.c_str(), kDV_CommandPageMode,
                              kDV_CommandStructure | kDV_CommandCommitEdit, selection);
  std::vector<CDV_VrimObject*> objects;
  if (selection)
  {
    objects = selection->GetObjects();
    selection->DeselectAll();
  }
  const int64_t count = RunDivideCommand(page, objects, DivideSettings(), all);
  if (count < 1)
  {
    frame.Discard();
    ShowMessageBoxId(workspace.GetOwner(), 10000, kDivideNothingStringId);
    return;
  }
  frame.Finish();
}

}  // namespace

void CDV_VrimWorkspaceUI::OnDivideBelow()
{
  RunDivide(*this, true);
}

void CDV_VrimWorkspaceUI::OnDivide()
{
  RunDivide(*this, false);
}

// The knockout command ("mOKn"): the knockout window over the current page's selection.
void CDV_VrimWorkspaceUI::OnKnockout()
{
  FinishTools();
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  CDV_VrimKnockoutDialog* dialog = new CDV_VrimKnockoutDialog(this, page->GetSelection());
  dialog->DoModal(GetAppInstance(), kKnockoutWindowController, GetOwner(), 0, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
