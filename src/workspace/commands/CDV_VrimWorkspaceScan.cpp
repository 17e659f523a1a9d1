// The scan windows of the workspace: scan-and-cut places a straightened scan of a printed sheet
// on the current page with its registration marks; the mat photo scan makes a photo of a marked
// mat the page's scan image. Both run modally over the main window.
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "printcut/scan/CDV_VrimScanCutDialog.h"
#include "printcut/scan/CDV_VrimVzkIScanDialog.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The scan-and-cut window's picture goes onto the page as one undo step.
class WorkspaceScanCutHost : public CDV_VrimScanCutHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit WorkspaceScanCutHost(CDV_VrimWorkspaceUI& workspace) : CDV_VrimWorkspaceEditing(workspace) {}
};

}  // namespace

void CDV_VrimWorkspaceUI::OnScanAndCut()
{
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = document != nullptr ? document->GetCurrentPage() : nullptr;
  if (page == nullptr)
    return;
  page->RenumberObjects();
  WorkspaceScanCutHost host(*this);
  CDV_VrimScanCutDialog dialog(&host, document);
  dialog.DoModal(GetAppInstance(), kVrimScanCutWindowClass, GetOwner(), kVrimScanCutDialogId, nullptr);
}

void CDV_VrimWorkspaceUI::OnIScan()
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr || document->GetCurrentPage() == nullptr)
    return;
  CDV_VrimVzkIScanDialog dialog(GetCutHost(), document);
  dialog.DoModal(GetAppInstance(), kVrimVzkIScanWindowClass, GetOwner(), kVrimVzkIScanDialogId, nullptr);
}
