// The transform windows: "mOtm" moves the selection by typed values, "mOtr" rotates it, "mOts"
// scales it.
#include "effects/CDV_VrimObjectTransformDialogs.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OnMoveDialog()
{
  ShowObjectTransformDialog(false, this, GetAppInstance(), GetOwner());
}

void CDV_VrimWorkspaceUI::OnRotateDialog()
{
  ShowObjectTransformDialog(true, this, GetAppInstance(), GetOwner());
}

CDV_VrimObjectScaleDialog* CDV_VrimWorkspaceUI::NewObjectScaleDialog()
{
  return ::NewObjectScaleDialog(this);
}

int64_t CDV_VrimWorkspaceUI::RunScaleDialog(CDV_VrimObjectScaleDialog* dialog)
{
  return ::RunScaleDialog(dialog, this, GetAppInstance(), GetOwner());
}

void CDV_VrimWorkspaceUI::OnScaleDialog()
{
  if (GetCurrentPage() == nullptr)
    return;
  FinishTools();
  RunScaleDialog(NewObjectScaleDialog());
}
