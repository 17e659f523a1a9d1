#include "app/CDV_VrimImportGlue.h"

#include "document/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporterPngCut.h"
#include "import/dxf/CDV_VrimImportDxfDialog.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "trace/CDV_TraceBitmap.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The DXF import window's owner: the workspace window.
class WorkspaceDxfOwner : public CDV_VrimImportDxfOwner
{
public:
  explicit WorkspaceDxfOwner(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace) {}
  bool AddGroup(CDV_VrimObject* group, int64_t flags) override
  {
    return m_pWorkspace && m_pWorkspace->AddGroupToPage(group, flags);
  }
  void UpdateMatView(int64_t mode) override
  {
    if (m_pWorkspace)
      m_pWorkspace->RedrawMat(mode);
  }
  void UpdatePanels(int64_t mode) override
  {
    if (!m_pWorkspace)
      return;
    m_pWorkspace->RefreshLayers(mode);
    m_pWorkspace->RefreshProperties();
  }
  void OnDialogEnded(int64_t) override {}
  void* GetWindow() override { return m_pWorkspace ? m_pWorkspace->GetParentHandle() : nullptr; }

private:
  CDV_VrimWorkspaceUI* m_pWorkspace;
};

}  // namespace

bool InstallImportWindows()
{
  SetImportBitmapTracer([](const CDV_Image& bitmap, const CDV_Path& svgPath, const CDV_TraceOptions& options) {
    CDV_TraceBitmap tracer;
    return tracer.Trace(bitmap, svgPath, options);
  });
  // The DXF importer by kind (the workspace's background import) and its window.
  InstallDxfImporter();
  DeclareImportDxfWindow();
  GetWorkspaceImportHooks().runDxfWindow = [](const CDV_Path& path) {
    WorkspaceDxfOwner owner(GetWorkspace());
    RunImportDxfDialog(&owner, path);
  };
  return true;
}
