// The Path menu's boolean commands over the selection (weld, intersect, exclude, front minus
// back, back minus front) and the Object menu's flips. Each run is one undo step: the booleans
// record the pages before and after (their inputs leave the page and their result takes its
// place), the flips the transforms of the flipped objects. A run that changes nothing leaves no
// step.
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimBoolOpCommand.h"
#include "effects/CDV_VrimObjectUtilsBase.h"
#include "foundation/CDV_Resources.h"
#include "geometry/CDV_Point.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/mat/CDV_VrimObjectCommand.h"
#include "workspace/internal/commands/CDV_VrimWorkspaceBoolOpSettings.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// What the user hears when the polygon library could not combine the selected outlines.
constexpr const char* kBooleanFailedMessage = "The outlines of the selected objects could not be combined.";

// Undo names of the flips.
constexpr int kFlipHorizontalUndoStringId = 4004;
constexpr int kFlipVerticalUndoStringId = 4005;
std::string UndoName(int id)
{
  std::string name;
  if (!LookupLocalizedString(id, name))
    name = std::to_string(id);
  return name;
}

// One boolean command: the selected objects go to the boolean utility, which puts its result in
// their place; the result is selected. Without a result the page is as it was and no step stays;
// when the outlines could not be combined at all, the user is told so.
void RunBoolean(CDV_VrimWorkspaceUI& workspace, int command)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection)
    return;
  const std::string undoName = UndoName(GetBoolCommandUndoStringId(command));
  CDV_VrimObjectCommand frame(workspace, undoName.c_str(), kDV_CommandPageMode,
                              kDV_CommandCommitEdit | kDV_CommandStateLater, selection);
  if (!frame.IsOpen())
    return;
  const std::vector<CDV_VrimObject*> objects = selection->GetObjects();
  int status = 0;
  // The pages before and after and the operation run as a background job at many objects; its
  // window's Cancel leaves the page as it was.
  const CDV_VrimBoolOpSettings& settings = WorkspaceBoolOpSettings();
  CDV_VrimObject* result = nullptr;
  const bool putBack = workspace.RunEditStep(
      undoName,
      [&] {
        frame.WriteBefore();
        result = RunBoolCommand(page, objects, command, settings, &status);
        if (!result)
          return;
        selection->AddObject(result, false, true);
        frame.Record();
      },
      [&] {
        if (result)
          frame.PutBack();
      });
  if (result && putBack)
  {
    frame.Finish();
    workspace.UpdateObjectMenu(true, selection);
    workspace.UpdatePathMenu();
    workspace.RefreshProperties();
    return;
  }
  if (!result)
  {
    // The utility leaves the inputs where they were; only the selection is to be put back.
    frame.Discard();
    for (CDV_VrimObject* object : objects)
      selection->AddObject(object, false, true);
    workspace.RedrawMat(0);
    if (status == kVrimUtilsStatusFailed)
      ShowMessageBox(workspace.GetOwner(), undoName.c_str(), "%s", kBooleanFailedMessage);
    return;
  }
  frame.Finish();
  workspace.UpdateObjectMenu(true, selection);
  workspace.UpdatePathMenu();
  workspace.RefreshProperties();
}

// One flip of the selection about the centre of its bounds, horizontally (across the vertical
// line through the centre) or vertically.
void RunFlip(CDV_VrimWorkspaceUI& workspace, bool horizontal)
{
  CDV_VrimPage* page = workspace.GetCurrentPage();
  CDV_VrimSelection* selection = page ? page->GetSelection() : nullptr;
  if (!selection || selection->GetCount() == 0)
    return;
  const std::string undoName = UndoName(horizontal ? kFlipHorizontalUndoStringId : kFlipVerticalUndoStringId);
  RunObjectCommand(workspace, undoName.c_str(), kDV_CommandItemMode, kDV_CommandTransforms, selection,
                   [&](CDV_UndoAction*) {
                     // The page's bounds follow once, after every object flipped.
                     CDV_VrimParentBoundsBatch batch;
                     CDV_Box2d bounds;
                     selection->GetBoundingBox(bounds, 0);
                     const double x = (bounds.minX + bounds.maxX) / 2.0;
                     const double y = (bounds.minY + bounds.maxY) / 2.0;
                     if (horizontal)
                       selection->FlipHorizontal(true, x, y);
                     else
                       selection->FlipVertical(true, x, y);
                     selection->ApplyToObjects(0);
                   });
}

}  // namespace

void CDV_VrimWorkspaceUI::OnWeldUnion()
{
  RunBoolean(*this, kVrimBoolCommandUnion);
}

void CDV_VrimWorkspaceUI::OnIntersect()
{
  RunBoolean(*this, kVrimBoolCommandIntersect);
}

void CDV_VrimWorkspaceUI::OnExclude()
{
  RunBoolean(*this, kVrimBoolCommandExclude);
}

void CDV_VrimWorkspaceUI::OnFrontMinusBack()
{
  RunBoolean(*this, kVrimBoolCommandFrontMinusBack);
}

void CDV_VrimWorkspaceUI::OnBackMinusFront()
{
  RunBoolean(*this, kVrimBoolCommandBackMinusFront);
}

void CDV_VrimWorkspaceUI::OnFlipHorizontal()
{
  RunFlip(*this, true);
}

void CDV_VrimWorkspaceUI::OnFlipVertical()
{
  RunFlip(*this, false);
}
