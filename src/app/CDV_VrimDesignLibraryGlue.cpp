#include "app/internal/CDV_VrimDesignLibraryGlue.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/internal/CDV_VrimFontWindowsGlue.h"
#include "app/internal/CDV_VrimLibraryFontsGlue.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "import/library/CDV_VrimImportShapesDialog.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyLibraryCategories.h"
#include "library/CDV_VrimPublishDataItems.h"
#include "online/CDV_VrimPublishProgressDialog.h"
#include "online/CDV_VrimPublishReplaceDialog.h"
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
#include "ui/native/CDVNS_Controllers.h"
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
  // The showing fonts tab lists the fonts anew; a hidden one does so when it is next used.
  void OnFontsReloaded() override
  {
    if (m_pWindow == nullptr || !m_pWindow->IsVisible() || m_pWindow->GetFontPane() == nullptr ||
        m_pWindow->GetCurrentPane() != m_pWindow->GetFontPane())
      return;
    if (m_pWindow->ClearFontPane())
      m_pWindow->ReloadFontPane();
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

// Tab walks the library window's controls as they are read: rows from the top (controls whose
// tops lie within a few points share a row), each row from the left.
void ArrangeLibraryTabOrder(CDV_Dialog* window)
{
  CDVNS_ControllerBase* controller = window != nullptr ? window->GetNativeControllerOf() : nullptr;
  QWidget* root = controller != nullptr ? controller->GetRootView() : nullptr;
  if (root == nullptr)
    return;
  constexpr int kRowSlack = 8;
  struct Stop
  {
    QPoint at;
    QWidget* widget;
  };
  std::vector<Stop> stops;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    // Menus and other pop-ups are windows of their own.
    if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr &&
        widget->window() == root->window())
      stops.push_back({widget->mapTo(root, QPoint(0, 0)), widget});
  }
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.at.y() < b.at.y(); });
  // Rows, then each row from the left.
  for (size_t start = 0; start < stops.size();) {
    size_t end = start + 1;
    while (end < stops.size() && stops[end].at.y() <= stops[start].at.y() + kRowSlack)
      ++end;
    std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(start), stops.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Stop& a, const Stop& b) { return a.at.x() < b.at.x(); });
    start = end;
  }
  for (size_t i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
}

// What the import shapes window (the designs tab's "Import Shapes") works with: the publish items
// of the library import, the tags' categories, the user's "My Library" folder, the publish
// replace and progress windows.
void InstallImportShapesServices()
{
  CDV_VrimImportShapesServices& services = GetImportShapesServices();
  services.makeCollection = []() -> std::unique_ptr<CDV_VrimPublishItems> {
    return std::make_unique<CDV_VrimPublishDataItems>();
  };
  services.getCategories = [] {
    CDV_VrimCategoryList list;
    BuildTagsCategoryList(list);
    std::vector<std::string> names;
    for (const CDV_String* name : list)
      names.emplace_back(name->GetBuffer() != nullptr ? name->GetBuffer() : "");
    FreeCategoryList(list);
    return names;
  };
  services.getLibraryFolder = [] {
    CDV_VrimLibraryCollections* collections = GetLibraryCollections();
    CDV_VrimMyLibraryManager_MyLibrary* designs = collections != nullptr ? collections->GetDesigns() : nullptr;
    CDV_VrimFileEntry* mine = designs != nullptr ? designs->GetUserFolder() : nullptr;
    return mine != nullptr ? mine->m_Path.GetPathString() : std::string();
  };
  services.runReplaceWindow = [](void* parent, CDV_VrimPublishItems& items, const std::vector<int64_t>& existing) {
    auto* batch = dynamic_cast<CDV_VrimPublishDataItems*>(&items);
    if (batch == nullptr)
      return false;
    InstallPublishWindows();
    CDV_VrimPublishReplaceDialog window(&batch->GetJob(), nullptr, existing);
    return window.DoModal(GetAppInstance(), kVrimPublishReplaceWindowClass, parent, kVrimPublishReplaceDialogId,
                          nullptr) == kDV_EndOK;
  };
  services.runProgressWindow = [](void* parent, CDV_VrimImportShapesProgressDialog& progress) {
    InstallPublishWindows();
    std::unique_ptr<CDV_VrimPublishProgressSinkAdapter> sink;
    CDV_VrimPublishProgressDialog window([&](CDV_VrimPublishProgress* shown) {
      sink = std::make_unique<CDV_VrimPublishProgressSinkAdapter>(shown);
      progress.OnWindowInitialised(sink.get());
    });
    window.SetCancelAllowed(true);
    window.DoModal(GetAppInstance(), kVrimPublishProgressWindowClass, parent, kVrimPublishProgressDialogId, nullptr);
    // The writer is done with the sink once the import window has joined it.
    if (progress.m_pOwner != nullptr && progress.m_pOwner->m_Worker.m_Thread.joinable())
      progress.m_pOwner->m_Worker.m_Thread.join();
  };
}

}  // namespace

void InstallDesignLibraryWindows()
{
  DeclareMyLibraryAddFolderWindow();
  DeclareMyLibraryTagsWindow();
  DeclareMyLibraryWindow();
  DeclareImportShapesWindow();
  InstallImportShapesServices();
  CDV_VrimMyLibraryDialog::SetTabOrderHook(ArrangeLibraryTabOrder);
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

namespace {

// The library window belongs to the main window: the window system keeps it above the main
// window (shown again at a start, it came up behind the window just opened) and minimises it
// with it.
void KeepAboveMainWindow(CDV_VrimMyLibraryDialog& library, CDV_VrimWorkspaceDialog& workspace)
{
  CDVNS_ControllerBase* own = library.GetNativeControllerOf();
  CDVNS_ControllerBase* main = workspace.GetNativeControllerOf();
  QWidget* root = own != nullptr ? own->GetRootView() : nullptr;
  QWidget* mainWindow = main != nullptr && main->GetRootView() != nullptr ? main->GetRootView()->window() : nullptr;
  if (root == nullptr || mainWindow == nullptr || root->window() == mainWindow)
    return;
  root->window()->winId();
  mainWindow->winId();
  if (QWindow* handle = root->window()->windowHandle())
    handle->setTransientParent(mainWindow->windowHandle());
}

}  // namespace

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
  // The frame of the last run, and the window shown again when it was shown at its end (read
  // before the window is made).
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  const SDV_SettingsRect frame = settings.m_ShapesWindow;
  CDV_PrefsManager prefs;
  const bool wasShown = prefs.HasKey("lstwnd_shape_sh") && settings.m_bShapesWindowShown;
  window->m_pWindow = std::make_unique<CDV_VrimMyLibraryDialog>(&workspace);
  if (!window->m_pWindow->Create(nullptr))
    return;
  if (frame.m_nRight > frame.m_nLeft && frame.m_nBottom > frame.m_nTop)
    window->m_pWindow->SetWindowRect(DV_RECT{frame.m_nLeft, frame.m_nTop, frame.m_nRight, frame.m_nBottom});
  KeepAboveMainWindow(*window->m_pWindow, workspace);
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
