// The workspace's side of tiling: it hosts the tiling window over the current page.
#include "cutjob/tiling/CDV_VrimTilingDialog.h"
#include "cutjob/tiling/CDV_VrimTilingHost.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace
{
// What the tiling window asks of the workspace.
class WorkspaceTilingHost : public CDV_VrimTilingHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit WorkspaceTilingHost(CDV_VrimWorkspaceUI& workspace)
      : CDV_VrimWorkspaceEditing(workspace), m_Workspace(workspace)
  {
  }

  void RefreshPages() override
  {
    m_Workspace.RedrawPageBar();
    m_Workspace.RedrawMat(0);
    m_Workspace.RefreshProperties();
    m_Workspace.RebuildPageMenu();
  }
  void RunExport() override { m_Workspace.OnExport(0); }
  // Tiles the user laid out are what the project's next cut uses: its cutting by tiles is
  // switched on (the cut window's "Cut by tiles"), and the mat shows them. Other open projects
  // keep their own choice.
  void TilesConfirmed(const CDV_VrimTileSet& tiles) override
  {
    if (tiles.GetCount() > 1 && m_Workspace.GetDocument())
      m_Workspace.GetDocument()->m_bCutByTiles = 1;
  }

private:
  CDV_VrimWorkspaceUI& m_Workspace;
};
}  // namespace

void CDV_VrimWorkspaceUI::OnTiling()
{
  CDV_VrimPage* page = GetDocument() ? GetCurrentPage() : nullptr;
  if (!page)
    return;
  WorkspaceTilingHost host(*this);
  auto* dialog = new CDV_VrimTilingDialog(&host, &page->m_tiles);
  dialog->DoModal(GetAppInstance(), kVrimTilingWindowClass, GetOwner(), kVrimTilingDialogId, nullptr);
  CDV_Dialog::DeleteDialog(dialog);
  RedrawMat(0);
}
