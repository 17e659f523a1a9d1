#include "workspace/commands/CDV_VrimWorkspaceGeneratorHost.h"

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The application's name is the title of its plain message boxes.
constexpr int kGeneratorMessageTitleId = 10000;

}  // namespace

bool CDV_VrimWorkspaceGeneratorHost::GetOrientedMatSize(double& width, double& height)
{
  CDV_VrimDocument* document = m_Workspace.GetDocument();
  if (!document)
    return false;
  document->GetOrientedMatSize(&width, &height);
  return true;
}

int CDV_VrimWorkspaceGeneratorHost::GetDocumentUnits()
{
  CDV_VrimDocument* document = m_Workspace.GetDocument();
  if (!document)
    return 0;
  switch (document->m_nMatUnits) {
    case kVrimUnitsMillimetres:
      return 1;
    case kVrimUnitsCentimetres:
      return 2;
    default:
      return 0;
  }
}

bool CDV_VrimWorkspaceGeneratorHost::AddObjectToPage(CDV_VrimObject* object, int64_t flags)
{
  // A generated object (a code, a puzzle) comes where new objects go in the view, not where the
  // generator drew it.
  constexpr int64_t kPositions = kDV_PlaceAtOrigin | kDV_PlaceAtPlacementPoint | kDV_PlaceNewBatch | kDV_PlaceInBatch;
  if ((flags & kPositions) == 0)
    flags |= kDV_PlaceAtPlacementPoint;
  if (object && m_Workspace.AddGroupToPage(object, flags))
    return true;
  delete object;
  return false;
}

void CDV_VrimWorkspaceGeneratorHost::ShowMessage(int stringId)
{
  ShowMessageBoxId(m_Workspace.GetOwner(), kGeneratorMessageTitleId, stringId);
}

void CDV_VrimWorkspaceGeneratorHost::ShowErrorText(const char* text)
{
  ShowMessageBox(m_Workspace.GetOwner(), "Error", "%s", text ? text : "");
}

// Puzzle generator ("mOPz"): the window over the current document; OK places the puzzle on the
// current page.
void CDV_VrimWorkspaceUI::OnPuzzle()
{
  if (!GetDocument() || !GetCurrentPage())
    return;
  CDV_VrimWorkspaceGeneratorHost host(*this);
  CDV_VrimPuzzleGeneratorDialog* dialog = new CDV_VrimPuzzleGeneratorDialog(&host);
  dialog->DoModal(GetAppInstance(), kVrimPuzzleWindowName, GetOwner(), kVrimPuzzleDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
