#include "app/internal/CDV_VrimPublishGlue.h"

#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_FileTypeRegistration.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporter.h"
#include "online/CDV_VrimPublishDialog.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishObjectPreview.h"
#include "online/CDV_VrimShareProjectDialog.h"
#include "online/CDV_VrimOnlineAccount.h"
#include "online/CDV_VrimPublishWindowHost.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/CDV_VrimProjectNotes.h"
#include "ui/CDV_Dialog.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {
CDV_VrimObject* ImportPublishVector(const CDV_Path& path)
{
  const char* kind = PublishVectorImporterKind(path);
  if (!*kind)
    return nullptr;
  int64_t error = 0;
  return RunObjectImporter(kind, path, 0, 0, error);
}

// A deep copy whose geometry has passed the identity transform once (flag 0).
CDV_VrimObject* CopyPublishObject(CDV_VrimObject* object)
{
  if (!object)
    return nullptr;
  CDV_VrimObject* copy = object->Clone(1, 0xFFFF);
  static const double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (copy)
    copy->Transform(kIdentity, 0);
  return copy;
}

// A picture file is one the program reads when a raster importer of the registration takes it.
bool ProbeProjectImage(const CDV_Path& path)
{
  CDV_FileTypeRegistration* registration = FindFileTypeRegistration(nullptr);
  if (!registration || !path.FileExists())
    return false;
  std::unique_ptr<CDV_FileImporter> importer(registration->FindImporterForFile(path));
  return importer != nullptr;
}
// What the publish and share windows ask of the main window's workspace: its document, page and
// editing services, the project notes of the document (taken back when the window closes), the
// first online account and the project writer.
class CDV_VrimWorkspacePublishHost : public CDV_VrimPublishWindowHost
{
public:
  explicit CDV_VrimWorkspacePublishHost(CDV_VrimWorkspaceUI& workspace) : m_workspace(workspace)
  {
    VrimJurnNotesFromDocument(workspace.GetDocument(), m_notes);
  }
  // The notes the share window edited go back into the document.
  void KeepNotes()
  {
    if (CDV_VrimDocument* document = m_workspace.GetDocument())
      VrimJurnNotesToDocument(m_notes, document);
  }

  CDV_VrimDocument* GetDocument() const override { return m_workspace.GetDocument(); }
  void UpdateUndoMenu() override { m_workspace.UpdateUndoMenu(); }
  bool AddObjectToPage(CDV_VrimObject* object, uint32_t flags) override
  {
    return m_workspace.AddObjectToPage(object, flags);
  }
  void RedrawMat(int64_t flags) override { m_workspace.RedrawMat(flags); }
  void RefreshPanels(int64_t flags) override { m_workspace.RefreshPanels(flags); }
  void ShowMessage(int stringId) override { m_workspace.ShowMessage(stringId); }

  CDV_VrimProjectNotes* GetProjectNotes() override { return &m_notes; }
  CDV_VrimOnlineAccount* GetFirstAccount() override { return m_workspace.GetOnline().GetOnlineAccount(0); }
  std::string GetInstallationId() override
  {
    CDV_VrimOnlineAccount* account = GetFirstAccount();
    return account ? account->GetInstallationId() : std::string();
  }
  void* GetMainWindow() override { return m_workspace.GetParentHandle(); }
  bool WriteProjectFile(CDV_VrimDocument* document, const CDV_Path& path) override
  {
    CDV_VrimJurnWriter writer;
    return document && writer.Write(path, document, 1);
  }

private:
  CDV_VrimWorkspaceUI& m_workspace;
  CDV_VrimProjectNotes m_notes;
};

// The dialog ids of the two windows.
constexpr int64_t kPublishWindowDialogId = 2170;
constexpr int64_t kShareWindowDialogId = 2180;

// The publish window of the main window: made the first time it is asked for, hidden when
// closed, kept with its list, project and sign-in until its workspace goes.
struct PublishWindow
{
  explicit PublishWindow(CDV_VrimWorkspaceUI& workspace)
      : m_pWorkspace(&workspace), m_host(workspace), m_dialog(&m_host)
  {
  }
  CDV_VrimWorkspaceUI* m_pWorkspace;
  CDV_VrimWorkspacePublishHost m_host;
  CDV_VrimPublishDialog m_dialog;
};

std::unique_ptr<PublishWindow>& ThePublishWindow()
{
  static std::unique_ptr<PublishWindow> s_window;
  return s_window;
}

void ShowPublishWindow(CDV_VrimWorkspaceUI& workspace)
{
  std::unique_ptr<PublishWindow>& window = ThePublishWindow();
  if (window && window->m_pWorkspace != &workspace)
    window.reset();
  if (!window)
  {
    auto made = std::make_unique<PublishWindow>(workspace);
    if (!made->m_dialog.CreateFromNib(GetAppInstance(), kVrimPublishWindowClass, workspace.GetParentHandle(),
                                      kPublishWindowDialogId))
      return;
    window = std::move(made);
  }
  window->m_dialog.ShowWindow(true);
  window->m_dialog.Activate();
}
}  // namespace

void StopPublishWindow(CDV_VrimWorkspaceUI& workspace)
{
  std::unique_ptr<PublishWindow>& window = ThePublishWindow();
  if (window && window->m_pWorkspace == &workspace)
    window.reset();
}

CDV_Dialog* GetPublishWindow()
{
  return ThePublishWindow() ? &ThePublishWindow()->m_dialog : nullptr;
}

void InstallPublishGlue()
{
  CDV_VrimPublishHooks hooks;
  hooks.importVector = &ImportPublishVector;
  hooks.renderObjectPreview = &RenderPublishObjectPreview;
  hooks.drawObjectInto = &DrawPublishObjectInto;
  hooks.copyObject = &CopyPublishObject;
  SetPublishHooks(hooks);
  SetProjectImageProbe(&ProbeProjectImage);
  InstallPublishDialogWindows();
  InstallShareWindows();
  SDV_WorkspaceShellHooks shell = GetWorkspaceShellHooks();
  shell.runPublishWindow = &ShowPublishWindow;
  shell.runShareWindow = [](CDV_VrimWorkspaceUI& workspace) {
    CDV_VrimWorkspacePublishHost host(workspace);
    CDV_VrimShareProjectDialog dialog(&host);
    dialog.DoModal(GetAppInstance(), kVrimShareWindowClass, workspace.GetParentHandle(), kShareWindowDialogId, nullptr);
    host.KeepNotes();
  };
  SetWorkspaceShellHooks(shell);
}
