#include "app/CDV_VrimDesignLibraryGlue.h"

#include <memory>
#include <vector>

#include "app/CDV_VrimFontWindowsGlue.h"
#include "app/CDV_VrimLibraryFontsGlue.h"
#include "app/settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyLibraryAddFolderDialog.h"
#include "library/CDV_VrimMyLibraryCollectionViewManager.h"
#include "library/CDV_VrimMyLibraryDialog.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/CDV_VrimMyLibraryManager_Projects.h"
#include "library/CDV_VrimMyLibraryTagsDialog.h"
#include "library/CDV_VrimMyLibraryTreeView_Projects.h"
#include "library/CDV_VrimMyLibraryManager_Fonts.h"
#include "library/CDV_VrimMyLibraryView_Fonts.h"
#include "library/CDV_VrimMyLibraryView_MyLibrary.h"
#include "library/CDV_VrimMyLibraryView_Projects.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceRecordDialogs.h"

namespace {

constexpr int kProjectsTitleId = 1243;

// The window as the workspace reaches it, with what it needs while it lives.
class LibraryWindow : public CDV_VrimWorkspaceLibraryWindow
{
public:
  explicit LibraryWindow(CDV_VrimWorkspaceDialog* workspace) : m_pWorkspace(workspace) {}
  CDV_Dialog* GetWindow() override { return m_pWindow.get(); }
  void ShowFont(int64_t) override { ShowTextStyleFontInLibrary(m_pWindow.get()); }
  int64_t OnFontListChanged(int list, int64_t, bool) override
  {
    return OnLibraryFontListChanged(m_pWindow.get(), *m_pWorkspace, list);
  }

  CDV_VrimWorkspaceDialog* m_pWorkspace;
  std::unique_ptr<CDV_VrimMyLibraryCollectionViewManager> m_pProjects;
  std::unique_ptr<CDV_VrimMyLibraryDialog> m_pWindow;
};

std::unique_ptr<LibraryWindow>& TheLibraryWindow()
{
  static std::unique_ptr<LibraryWindow> window;
  return window;
}

}  // namespace

void InstallDesignLibraryWindows()
{
  DeclareMyLibraryAddFolderWindow();
  DeclareMyLibraryTagsWindow();
  DeclareMyLibraryWindow();
  DeclareDesignView();
  DeclareFontsView();
  RegisterLibraryThumbViews();
  SetShortcutWarningWanted([] { return ApplicationSettings().GetBool("shortcut_warn"); });
  SetShortcutWarningRunner([](void* parent) {
    CDV_VrimShortcutWarningDialog warning;
    warning.DoModal(GetAppInstance(), kVrimShortcutWarningLayout, parent, kVrimShortcutWarningDialogId, nullptr);
  });
  // The fonts tab lists the installed fonts, read once when first needed.
  CDV_VrimMyLibraryView_Fonts::SetFontSource(GetInstalledFontList);
  // The trees' add-folder command runs the add-folder window.
  SetLibraryAddFolderWindowHook([](CDV_VrimFileEntry* folder, CDV_Path& result, bool& isLink) {
    CDV_VrimMyLibraryAddFolderDialog dialog(folder, 0);
    if (dialog.DoModal(GetAppInstance(), kDV_AddFolderLayout, nullptr, kDV_AddFolderDialogId, nullptr) != kDV_EndOK)
      return false;
    result = dialog.GetResultPath();
    isLink = dialog.IsShortcut();
    return true;
  });
}

void StartDesignLibraryWindow(CDV_VrimWorkspaceDialog& workspace)
{
  StopDesignLibraryWindow(workspace);
  if (TheLibraryWindow())
    StopDesignLibraryWindow(*TheLibraryWindow()->m_pWorkspace);
  auto window = std::make_unique<LibraryWindow>(&workspace);
  CDV_VrimLibraryCollections* collections = GetLibraryCollections();
  CDV_VrimMyLibraryManager_MyLibrary* designs = collections != nullptr ? collections->GetDesigns() : nullptr;
  CDV_VrimMyLibraryManager_Fonts* fonts = collections != nullptr ? collections->GetFonts() : nullptr;
  if (collections != nullptr && collections->GetProjects() != nullptr)
    window->m_pProjects = std::make_unique<CDV_VrimMyLibraryCollectionViewManager>(collections->GetProjects());
  CDV_VrimMyLibraryCollectionViewManager* projects = window->m_pProjects.get();
  CDV_VrimMyLibraryDialog::SetViewMakers(
      {{kDV_DesignViewLayout, kDV_DesignViewDialogId, kDV_DesignViewTitleId,
        [designs](CDV_VrimMyLibraryDialog* owner, void* ws, const char* title) -> CDV_VrimMyLibraryViewUI* {
          return new CDV_VrimMyLibraryView_MyLibrary(owner, ws, title, designs);
        }},
       {kDV_FontsViewLayout, kDV_FontsViewDialogId, kDV_FontsViewTitleId,
        [fonts](CDV_VrimMyLibraryDialog* owner, void* ws, const char* title) -> CDV_VrimMyLibraryViewUI* {
          return new CDV_VrimMyLibraryView_Fonts(owner, ws, title, fonts);
        }},
       {kVrimProjectsViewLayout, kVrimProjectsViewDialogId, kProjectsTitleId,
        [projects](CDV_VrimMyLibraryDialog* owner, void* ws, const char* title) -> CDV_VrimMyLibraryViewUI* {
          auto* view = new CDV_VrimMyLibraryView_Projects(owner, ws, title);
          view->SetManager(projects);
          return view;
        }}});
  // The favourite fonts of the last run.
  StartLibraryFontLists(workspace);
  window->m_pWindow = std::make_unique<CDV_VrimMyLibraryDialog>(&workspace);
  if (!window->m_pWindow->Create(nullptr))
    return;
  // The frame of the last run, and the window shown again when it was shown at its end.
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  const SDV_SettingsRect& frame = settings.m_ShapesWindow;
  if (frame.m_nRight > frame.m_nLeft && frame.m_nBottom > frame.m_nTop)
    window->m_pWindow->SetWindowRect(DV_RECT{frame.m_nLeft, frame.m_nTop, frame.m_nRight, frame.m_nBottom});
  CDV_PrefsManager prefs;
  const bool wasShown = prefs.HasKey("lstwnd_shape_sh") && settings.m_bShapesWindowShown;
  CDV_VrimWorkspaceLibraryWindow* registered = window.get();
  TheLibraryWindow() = std::move(window);
  workspace.SetLibraryWindow(registered);
  if (wasShown)
    workspace.ShowLibraryWindow(true);
}

void StopDesignLibraryWindow(CDV_VrimWorkspaceDialog& workspace)
{
  std::unique_ptr<LibraryWindow>& window = TheLibraryWindow();
  if (!window || window->m_pWorkspace != &workspace)
    return;
  if (workspace.GetLibraryWindow() == window.get())
    workspace.SetLibraryWindow(nullptr);
  window.reset();
}
