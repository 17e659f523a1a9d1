// The duplicate commands: "mOdu" lays copies of the selection out in rows and columns, "mOdr"
// turns copies about a centre. Each window runs over the current page.
#include "effects/CDV_VrimDuplicateDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OnDuplicate()
{
  if (CDV_VrimPage* page = GetCurrentPage())
    ShowDuplicateDialog(false, this, page, GetAppInstance(), GetOwner());
}

void CDV_VrimWorkspaceUI::OnRotatedDuplicate()
{
  if (CDV_VrimPage* page = GetCurrentPage())
    ShowDuplicateDialog(true, this, page, GetAppInstance(), GetOwner());
}
