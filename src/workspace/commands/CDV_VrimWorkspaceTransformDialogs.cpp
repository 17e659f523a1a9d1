// The transform windows: "mOtm" moves the selection by typed values, "mOtr" rotates it, "mOts"
// scales it.
#include "effects/CDV_VrimObjectTransformDialogs.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OnMoveDialog()
{
  // The page is checked before FinishTools, so without a page the command leaves the active tool
  // undisturbed.
  if (GetCurrentPage() == nullptr)
    return;
  // Tools finish before the window is made, so that it starts from the selection as the tool
  // leaves it.
  FinishTools();
  RunMoveDialog(NewObjectMoveDialog());
}

void CDV_VrimWorkspaceUI::OnRotateDialog()
{
  if (GetCurrentPage() == nullptr)
    return;
  FinishTools();
  RunRotateDialog(NewObjectRotateDialog());
}

CDV_VrimObjectMoveDialog* CDV_VrimWorkspaceUI::NewObjectMoveDialog()
{
  // The leading :: is needed: inside the class the plain name finds this member, which hides the
  // free function of the same name.
  return ::NewObjectMoveDialog(this);
}

CDV_VrimObjectRotateDialog* CDV_VrimWorkspaceUI::NewObjectRotateDialog()
{
  return ::NewObjectRotateDialog(this);
}

int64_t CDV_VrimWorkspaceUI::RunMoveDialog(CDV_VrimObjectMoveDialog* dialog)
{
  // Hands back the free function's result, which OnMoveDialog ignores.
  return ::RunMoveDialog(dialog, this, GetAppInstance(), GetOwner());
}

int64_t CDV_VrimWorkspaceUI::RunRotateDialog(CDV_VrimObjectRotateDialog* dialog)
{
  return ::RunRotateDialog(dialog, this, GetAppInstance(), GetOwner());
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
  // Making and running the window are separate steps, as for move and rotate.
  RunScaleDialog(NewObjectScaleDialog());
}
