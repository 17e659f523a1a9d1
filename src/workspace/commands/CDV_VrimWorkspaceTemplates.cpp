// Templates ("mDSe", "mDSw", "mDSp"): the template window over the current document, the
// template pages window over its current page, both modal, and the pages made from the current
// page by the document's data sources.
#include "document/CDV_VrimDocument.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "online/CDV_VrimTemplateDialog.h"
#include "online/CDV_VrimTemplatePreviewSettingsDialog.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

void CDV_VrimWorkspaceUI::OnTemplate()
{
  if (CDV_VrimDocument* document = GetDocument())
    RunTemplateDialog(this, document, GetOwner());
}

void CDV_VrimWorkspaceUI::OnTemplatePreviewSettings()
{
  CDV_VrimDocument* document = GetDocument();
  if (document && document->GetCurrentPage())
    RunTemplatePreviewSettingsDialog(this, document, GetOwner());
}

void CDV_VrimWorkspaceUI::OnApplyDataSources()
{
  CDV_VrimDocument* document = GetDocument();
  if (document == nullptr || document->GetCurrentPage() == nullptr)
    return;
  CDV_VrimTemplateDataSourceUtils utils;
  if (!utils.GeneratePages(document))
    return;
  RedrawMat(0);
  RedrawPageBar();
  RefreshLayers(0);
}
