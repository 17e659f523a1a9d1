// The scan windows of the workspace: scan-and-cut places a straightened scan of a printed sheet
// on the current page with its registration marks; the sheet scan (the window the current
// cutter's family registers) makes a photo of a marked mat the page's scan image. Both run
// modally over the main window.
#include <memory>

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimCutter.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "printcut/scan/CDV_VrimScanCutDialog.h"
#include "workspace/sections/CDV_VrimSectionsHost.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The scan-and-cut window's picture goes onto the page as one undo step.
class WorkspaceScanCutHost : public CDV_VrimScanCutHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit WorkspaceScanCutHost(CDV_VrimWorkspaceUI& workspace) : CDV_VrimWorkspaceEditing(workspace) {}
};

// The sheet-scan window of the current cutter's family (none without a cutter).
SDV_VrimCutWindow SheetScanWindow()
{
  CDV_VrimCutter* cutter = GetWorkspaceCutter();
  return cutter != nullptr ? FindCutWindow(CDV_VrimCutDialogKind::SheetScan, cutter->GetCompanyId())
                           : SDV_VrimCutWindow();
}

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
  const SDV_VrimCutWindow window = SheetScanWindow();
  CDV_VrimCutDialogRequest request;
  request.m_pWorkspace = GetCutHost();
  request.m_pDocument = document;
  const std::unique_ptr<CDV_Dialog> dialog(window.m_Factory ? window.m_Factory(request) : nullptr);
  if (dialog == nullptr || window.m_pszLayout == nullptr)
    return;
  dialog->DoModal(GetAppInstance(), window.m_pszLayout, GetOwner(), window.m_nDialogId, nullptr);
}

bool CDV_VrimWorkspaceUI::HasSheetScanWindow()
{
  const SDV_VrimCutWindow window = SheetScanWindow();
  return window.m_Factory && window.m_pszLayout != nullptr;
}
