// The object utility commands. Divide: "mNDv" cuts the selection into its overlap pieces,
// "mNdv" divides every selected object by the first one; each run is one undo step, and when
// nothing was divided a message says so and no step is left. Knockout ("mOKn"),
// path offset ("mNof"), object on path ("mOOp") and path details ("mNdt") open their
// windows.
#include <string>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimKnockoutDialog.h"
#include "effects/CDV_VrimObjectOnPathDialog.h"
#include "effects/CDV_VrimObjectUtilsDivideBelow.h"
#include "effects/CDV_VrimPathDetailDialog.h"
#include "effects/CDV_VrimPathOffsetDialog.h"
#include "effects/CDV_VrimShadowLayerDialog.h"
#include "foundation/CDV_Resources.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/internal/commands/CDV_VrimWorkspaceBoolOpSettings.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The path offset window's stored settings in the application settings record.
class PathOffsetSettings : public CDV_VrimPathOffsetSettings
{
public:
  bool HasKey(const char* key) const override { return ApplicationSettings().HasKey(key); }
  double GetDouble(const char* key) const override { return ApplicationSettings().GetDouble(key); }
  int64_t GetInteger(const char* key) const override { return ApplicationSettings().GetInt(key); }
  bool GetBool(const char* key) const override { return ApplicationSettings().GetBool(key); }
  void SetDouble(const char* key, double value) override { ApplicationSettings().SetDouble(key, value); }
  void SetInteger(const char* key, int64_t value) override { ApplicationSettings().SetInt(key, value); }
  void SetBool(const char* key, bool value) override { ApplicationSettings().SetBool(key, value); }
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
  const int64_t count = RunDivideCommand(page, objects, WorkspaceBoolOpSettings(), all);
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

// The path offset command ("mNof"): the offset window over the current page's selection.
void CDV_VrimWorkspaceUI::OnPathOffset()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !GetDocument())
    return;
  static PathOffsetSettings settings;
  CDV_VrimPathOffsetDialog* dialog = new CDV_VrimPathOffsetDialog(this, page->GetSelection(), &settings);
  dialog->DoModal(GetAppInstance(), kPathOffsetWindowController, GetOwner(), kPathOffsetDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
  // The offset objects are the selection, at their new size: the panels show them.
  if (CDV_VrimPage* current = GetCurrentPage())
    OnSelectionChanged(current->GetSelection(), 0);
}

// The object-on-path command ("mOOp"): the window over the current page's selection.
void CDV_VrimWorkspaceUI::OnObjectOnPath()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page)
    return;
  CDV_VrimObjectOnPathDialog* dialog = new CDV_VrimObjectOnPathDialog(this, page->GetSelection());
  dialog->DoModal(GetAppInstance(), kObjectOnPathWindowController, GetOwner(), 0, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}

// The path details command ("mNdt"): the segment list of the selection's top-level objects.
void CDV_VrimWorkspaceUI::OnPathDetails()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection)
    return;
  std::vector<CDV_VrimObject*> topLevel;
  for (CDV_VrimObject* object : selection->GetObjects())
  {
    CDV_VrimObject* top = object->GetTopLevelAncestor();
    if (top == nullptr)
      top = object;
    if (topLevel.empty() || topLevel.back() != top)
      topLevel.push_back(top);
  }
  CDV_VrimPathDetailDialog* dialog = new CDV_VrimPathDetailDialog(topLevel);
  dialog->DoModal(GetAppInstance(), kPathDetailWindowController, GetOwner(), kPathDetailDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}

// Shadow layer ("mOsh"): the shadow window over the current page; the first distance comes
// from the settings record.
void CDV_VrimWorkspaceUI::OnShadowLayer()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !GetDocument())
    return;
  static PathOffsetSettings settings;
  CDV_VrimShadowLayerDialog* dialog = new CDV_VrimShadowLayerDialog(this, page, &settings);
  dialog->DoModal(GetAppInstance(), kShadowLayerWindowController, GetOwner(), kShadowLayerDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
