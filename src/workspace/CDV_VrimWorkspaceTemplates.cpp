// Templates ("mDSe", "mDSw"): the template window over the current document and the template
// pages window over its current page, both modal.
#include "document/CDV_VrimDocument.h"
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
