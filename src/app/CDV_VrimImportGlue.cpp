#include "app/internal/CDV_VrimImportGlue.h"

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporterPngCut.h"
#include "import/dxf/CDV_VrimImportDxfDialog.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "import/cutfiles/CDV_VrimImportMtcDialog.h"
#include "import/pdf/CDV_VrimImportPdfDialog.h"
#include "trace/CDV_TraceBitmap.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"
#include "workspace/CDV_VrimWorkspaceImport.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

// The DXF import window's owner: the workspace window.
class WorkspaceDxfOwner : public CDV_VrimImportDxfOwner, public CDV_VrimWorkspaceEditing
{
public:
  explicit WorkspaceDxfOwner(CDV_VrimWorkspaceUI& workspace)
      : CDV_VrimWorkspaceEditing(workspace), m_Workspace(workspace)
  {
  }
  void OnDialogEnded(int64_t) override {}
  void* GetWindow() override { return m_Workspace.GetParentHandle(); }

private:
  CDV_VrimWorkspaceUI& m_Workspace;
};

// The PDF page-choice window's owner: the workspace window, whose import hooks are empty.
class WorkspacePdfOwner : public CDV_VrimImportPdfOwner
{
public:
  explicit WorkspacePdfOwner(CDV_VrimWorkspaceUI* workspace) : m_pWorkspace(workspace) {}
  bool PlaceImportedGroup(CDV_VrimObject* group, int64_t flags) override
  {
    return m_pWorkspace && m_pWorkspace->PlaceImportedGroup(group, flags);
  }
  void OnImportCancelled() override {}
  void OnImportEnded() override {}
  void OnDialogClosed(int64_t) override {}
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
  // The DXF window (the importer itself is registered with the other importers).
  DeclareImportDxfWindow();
  GetWorkspaceImportHooks().runDxfWindow = [](const CDV_Path& path) {
    // Before the workspace window exists the window still opens, with no page to place on.
    CDV_VrimWorkspaceUI* workspace = GetWorkspace();
    if (!workspace)
    {
      RunImportDxfDialog(nullptr, path);
      return;
    }
    WorkspaceDxfOwner owner(*workspace);
    RunImportDxfDialog(&owner, path);
  };
  // The PDF and MTC page-choice windows for files of two pages or more.
  DeclareImportPdfWindow();
  {
    auto previous = GetWorkspaceImportHooks().runPageWindow;
    GetWorkspaceImportHooks().runPageWindow = [previous](const CDV_Path& path, int64_t pages, int kind) {
      WorkspacePdfOwner owner(GetWorkspace());
      if (kind == kDV_PagedImportPdf)
        RunImportPdfDialog(&owner, path, pages, ApplicationSettings().GetBool("import_flat"));
      else if (kind == kDV_PagedImportMtc)
        RunImportMtcDialog(&owner, path, pages);
      else if (previous)
        previous(path, pages, kind);
    };
  }
  return true;
}
