/*
 * Connects the puzzle window to the workspace: a host object answers the window's calls from
 * whichever document is current at that moment, and lives only as long as one modal run.
 */
#include "workspace/internal/commands/CDV_VrimWorkspaceGeneratorHost.h"

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

CDV_VrimWorkspaceGeneratorHost::CDV_VrimWorkspaceGeneratorHost(CDV_VrimWorkspaceUI& workspace)
    : CDV_VrimWorkspaceEditing(workspace), m_Workspace(workspace)
{
}

// On false, width and height are left untouched, so the caller must check the result before using
// them.
bool CDV_VrimWorkspaceGeneratorHost::GetOrientedMatSize(double& width, double& height)
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return false;
  document->GetOrientedMatSize(&width, &height);
  return true;
}

int CDV_VrimWorkspaceGeneratorHost::GetDocumentUnits()
{
  CDV_VrimDocument* document = GetDocument();
  if (!document)
    return 0;
  // Millimetres give 1 and centimetres 2; any other unit gives 0, the same answer as having no
  // document.
  switch (document->m_nMatUnits) {
    case kVrimUnitsMillimetres:
      return 1;
    case kVrimUnitsCentimetres:
      return 2;
    default:
      return 0;
  }
}

void CDV_VrimWorkspaceGeneratorHost::ShowErrorText(const char* text)
{
  // Passed as an argument, not as the format, so a text such as "50%" prints unchanged; null shows
  // as empty.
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
