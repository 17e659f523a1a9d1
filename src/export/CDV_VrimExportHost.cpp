#include "export/CDV_VrimExportHost.h"

#include "document/CDV_VrimPage.h"
#include "export/CDV_VrimExportWrite.h"
#include "export/CDV_VrimRenderExport.h"
#include "foundation/CDV_VrimAppFolders.h"

CDV_VrimExportHost::~CDV_VrimExportHost() = default;

bool CDV_VrimExportHost::ShowsExportUnits()
{
  const CDV_VrimAppFolders* folders = GetCurrentAppFolders();
  return folders != nullptr && folders->m_Config.m_bExportUnits != 0;
}

bool CDV_VrimExportHost::ConfirmRegMarksFit()
{
  return true;
}

bool CDV_VrimExportHost::RunExportWrite(std::unique_ptr<CDV_VrimExportWrite> write)
{
  return write != nullptr && write->Prepare() && write->Write();
}

bool SetupRenderExportFromHost(CDV_VrimExportHost* host, CDV_VrimRenderExport& render,
                               const CDV_VrimRenderExportOptions& options)
{
  if (host == nullptr)
    return false;
  CDV_VrimDocument* document = host->GetDocument();
  if (document == nullptr)
    return false;
  return render.Setup(document, host->GetCurrentPage(), options);
}
