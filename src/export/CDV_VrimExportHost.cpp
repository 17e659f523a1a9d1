#include "export/CDV_VrimExportHost.h"

#include "document/CDV_VrimPage.h"
#include "foundation/CDV_VrimAppFolders.h"

CDV_VrimExportHost::~CDV_VrimExportHost() = default;

CDV_VrimSelection* CDV_VrimExportHost::GetExportSelection()
{
  CDV_VrimPage* page = GetExportPage();
  return page != nullptr ? page->GetSelection() : nullptr;
}

bool CDV_VrimExportHost::ShowsExportUnits()
{
  const CDV_VrimAppFolders* folders = GetCurrentAppFolders();
  return folders != nullptr && folders->m_Config.m_bExportUnits != 0;
}
