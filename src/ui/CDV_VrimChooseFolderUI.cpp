#include "ui/internal/CDV_VrimChooseFolderUI.h"

#include <memory>

#include "foundation/CDV_Path.h"

CDV_VrimChooseFolderUI::CDV_VrimChooseFolderUI(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace) {}

CDV_VrimChooseFolderUI::~CDV_VrimChooseFolderUI() = default;

void CDV_VrimChooseFolderUI::ReportFolder(const CDV_Path& folder)
{
  // The record belongs to this call: it is freed once every listener has seen it, also when a
  // listener deleted this object meanwhile.
  auto result = std::make_unique<CDV_FileDialogResult>();
  result->m_bAccepted = 1;
  result->AddPath(folder);
  m_Listeners.Fire(result.get());
}
