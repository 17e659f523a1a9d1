// The pen colour window over the current page's selection.
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimPenColorDialog.h"
#include "effects/CDV_VrimPenColorWindowServices.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

CDV_Dialog* CDV_VrimWorkspaceUI::NewPenColorDialog()
{
  CDV_VrimPenSetList* sets = FindPenSetByOwner(nullptr);
  if (!sets)
    return nullptr;
  CDV_VrimPen* pen = nullptr;
  // Only a pen that every selected object shares starts chosen; a mixed selection has none.
  if (CDV_VrimPage* page = GetCurrentPage())
    if (page->GetSelection()->GetCommonStrokePen(pen) != 0)
      pen = nullptr;
  return new CDV_VrimPenColorDialog(sets, pen, this, GetPenColorWindowServices());
}

void CDV_VrimWorkspaceUI::RunPenColorDialog(CDV_Dialog* dialog)
{
  if (!dialog)
    return;
  dialog->DoModal(GetAppInstance(), kVrimPenColorWindowName, GetOwner(), kVrimPenColorDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
}
