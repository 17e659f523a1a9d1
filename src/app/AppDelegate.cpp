#include "app/AppDelegate.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "app/CDV_VrimInstallInfo.h"
#include "app/internal/CDV_VrimDesignLibraryGlue.h"
#include "app/internal/CDV_VrimLibraryCollectionsGlue.h"
#include "app/internal/CDV_VrimLibraryFilesGlue.h"
#include "app/internal/CDV_VrimMainWindowFrame.h"
#include "app/internal/CDV_VrimSettingsSaver.h"
#include "app/internal/CDV_VrimStartup.h"
#include "app/internal/CDV_XAppSplashScreen.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "settings/CDV_VrimMatSizeList.h"
#include "effects/CDV_VrimRhinestoneDialog.h"
#include "foundation/CDV_LogFile.h"
#include "ui/native/CDVNS_Menu.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/commands/CDV_VrimWorkspaceFxSettings.h"
#include "workspace/CDV_VrimWorkspaceShell.h"

namespace {

AppDelegate*& Delegate()
{
  static AppDelegate* s_delegate = nullptr;
  return s_delegate;
}

// A submenu's item carries the tag its menu was given, so that the menu's item operations find it.
void CopyMenuTagsToItems(QMenu* menu)
{
  for (QAction* item : menu->actions())
  {
    if (!item->menu() && !item->isSeparator())
      RouteMenuItemToMainMenu(item);
    if (QMenu* sub = item->menu())
    {
      int64_t tag = 0;
      if (!GetObjectTag(item, tag) && GetObjectTag(sub, tag))
        SetObjectTag(item, tag);
      CopyMenuTagsToItems(sub);
    }
  }
}

}  // namespace

AppDelegate* GetAppDelegate()
{
  return Delegate();
}

// ---------------------------------------------------------------------------------------------
// The main window
// ---------------------------------------------------------------------------------------------

CDVNS_VrimMainWindow::CDVNS_VrimMainWindow(AppDelegate* delegate) : m_pDelegate(delegate)
{
  setObjectName("CDVNS_VrimMainWindow");
  setWindowTitle(QString::fromUtf8(kDV_ProgramName));
}

void CDVNS_VrimMainWindow::closeEvent(QCloseEvent* event)
{
  if (g_bTerminateAllowed)
  {
    event->accept();  // the program is ending
    return;
  }
  event->ignore();
  if (m_pDelegate)
    m_pDelegate->windowShouldClose();
}

void CDVNS_VrimMainWindow::resizeEvent(QResizeEvent* event)
{
  QMainWindow::resizeEvent(event);
  if (m_pDelegate)
    m_pDelegate->OnWindowResize();
}

// ---------------------------------------------------------------------------------------------
// The delegate
// ---------------------------------------------------------------------------------------------

AppDelegate::AppDelegate() : m_bWorkspaceRunning(false)
{
  Delegate() = this;
}

AppDelegate::~AppDelegate()
{
  m_pSettingsSaver.reset();
  SetMainMenuItemHandler({});
  SetMainMenuRefreshHandler({});
  if (GetProgramLog() == m_pLog.get())
    SetProgramLog(nullptr);
  if (Delegate() == this)
    Delegate() = nullptr;
  // A launch ended before its completion step leaves no splash window behind.
  if (m_bSplashShown)
    RemoveLaunchSplash();
  delete m_pWindow;
}

void AppDelegate::applicationWillFinishLaunching()
{
  m_bWorkspaceRunning = false;
  // The program log: the system log and a daily file in the logs folder, the newest seven kept.
  const std::string maker = CDV_VrimWorkspaceUI::GetMakerFolder();
  if (!maker.empty() && !GetProgramLog())
  {
    m_pLog = std::make_unique<CDV_ProgramLog>(maker + "/Logs", "vrim", true);
    SetProgramLog(m_pLog.get());
  }
  m_vLaunchSteps.push_back("logging");
}

bool AppDelegate::LoadMainMenu()
{
  QString path;
  if (!FindMenuResource("MainMenu", path))
    return false;
  QString error;
  CDVNS_NSMenu* root = LoadMenuResourceFile(path, "MainMenu", nullptr, &error);
  if (!root)
    return false;
  auto* bar = new QMenuBar;
  for (QAction* item : root->actions())
  {
    QMenu* menu = item->menu();
    if (!menu)
      continue;
    int64_t tag = 0;
    GetObjectTag(item, tag);
    menu->setParent(bar, menu->windowFlags());
    QAction* top = bar->addMenu(menu);
    // Before a menu opens, the workspace hears its position among the menus.
    QObject::connect(menu, &QMenu::aboutToShow, this, [this, menu] { OnMainMenuNeedsUpdate(menu); });
    SetObjectTag(top, tag);
    SetObjectTag(menu, tag);
    CopyMenuTagsToItems(menu);
  }
  delete root;
  if (!m_pWindow)
    m_pWindow = new CDVNS_VrimMainWindow(this);
  m_pWindow->setMenuBar(bar);
  SetApplicationMainMenu(bar);
  SetMainMenuItemHandler([this](int64_t tag) { onMainMenuItem(tag); });
  // So does a key of one of its items, before the key is matched.
  SetMainMenuRefreshHandler([this](QMenu* menu) { OnMainMenuNeedsUpdate(menu); });
  return true;
}

void AppDelegate::OnMainMenuNeedsUpdate(QMenu* menu)
{
  QMenuBar* bar = menu ? qobject_cast<QMenuBar*>(menu->parentWidget()) : nullptr;
  if (!bar || !m_WorkspaceViewController)
    return;
  const QList<QAction*> tops = bar->actions();
  const qsizetype index = tops.indexOf(menu->menuAction());
  if (index >= 0)
    m_WorkspaceViewController->OnMenuNeedsUpdate(CDV_VrimWorkspaceUI::MenuPositionCode(index, tops.size()));
}

void AppDelegate::applicationDidFinishLaunching()
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  m_vLaunchSteps.push_back("edition");
  SetUpEdition(settings);
  m_vLaunchSteps.push_back("main menu");
  if (!m_pWindow)
    m_pWindow = new CDVNS_VrimMainWindow(this);
  LoadMainMenu();
  m_vLaunchSteps.push_back("cutter lists");
  BuildCutterLists(settings);
  // The shared custom mat-size list, which the settings reader fills.
  CreateMatSizeList(nullptr);
  m_vLaunchSteps.push_back("settings");
  LoadAppPreferences(settings);
  m_vLaunchSteps.push_back("edition defaults");
  ApplyEditionDefaults(settings);
  // The rhinestone windows open with the values last confirmed in them.
  m_vLaunchSteps.push_back("effect settings");
  LoadRhinestoneKeys(GetWorkspaceFxSettings());
  m_vLaunchSteps.push_back("splash");
  m_bSplashShown = ShowLaunchSplash() != nullptr;
  QTimer::singleShot(0, this, [this] { LaunchCompletion(); });
}

void AppDelegate::LaunchCompletion()
{
  if (m_WorkspaceViewController)
    return;
  if (!m_pWindow)
    m_pWindow = new CDVNS_VrimMainWindow(this);
  m_WorkspaceViewController = new CDVNS_VrimWorkspaceViewController;
  m_WorkspaceViewController->setParent(this);
  QWidget* view = m_WorkspaceViewController->view();
  m_pWindow->setCentralWidget(view);
  m_WorkspaceViewController->SetMainWindow(m_pWindow);
  PlaceMainWindow(m_pWindow);
  InstallMainWindowBusyHook(m_pWindow, [this] {
    if (CDV_VrimWorkspaceDialog5* workspace =
            m_WorkspaceViewController ? m_WorkspaceViewController->GetWorkspaceDialog() : nullptr)
      workspace->RefuseSecondJob();
  });
  RemoveLaunchSplash();
  m_bSplashShown = false;
  m_vLaunchSteps.push_back("splash hidden");
  if (g_bQuitRequested)
  {
    // A quit asked for during the launch keeps the window hidden and ends the run through the
    // exit routine, so that no invisible program stays behind.
    m_vLaunchSteps.push_back("quit before show");
    if (CDV_VrimWorkspaceDialog5* workspace = m_WorkspaceViewController->GetWorkspaceDialog())
      workspace->ExitApplication();
    return;
  }
  m_pWindow->show();
  m_pWindow->raise();
  m_pWindow->activateWindow();
  m_vLaunchSteps.push_back("window shown");
  if (CDV_VrimWorkspaceDialog5* workspace = m_WorkspaceViewController->GetWorkspaceDialog())
  {
    workspace->SetRecoveredCount(TakeRestoredCopyCount());
    workspace->StartWorkspace();
    StartLibraryCollections(*workspace);
    LoadFavoriteShapeFiles(ApplicationSettings());
    StartDesignLibraryWindow(*workspace);
  }
  m_vLaunchSteps.push_back("workspace started");
  m_bWorkspaceRunning = true;
  // From now on a changed setting is written soon after the change, not only at quit.
  m_pSettingsSaver = std::make_unique<CDV_VrimSettingsSaver>(ApplicationSettings());
  std::vector<SDV_PendingOpen> pending;
  pending.swap(m_PendingOpenPaths);
  m_WorkspaceViewController->StartPendingOpen(pending);
}

bool AppDelegate::DoAEOpenPath(const CDV_Path* path, int64_t flags)
{
  if (!path)
    return false;
  if (!m_bWorkspaceRunning || !m_WorkspaceViewController || !m_WorkspaceViewController->m_pVrimWorkspaceUI)
  {
    m_PendingOpenPaths.push_back({*path, flags});
    return true;
  }
  // A file handed over while a job runs waits until the job has ended.
  if (m_WorkspaceViewController->m_pVrimWorkspaceUI->IsJobRunning())
  {
    m_WorkspaceViewController->StartPendingOpen({{*path, flags}});
    return true;
  }
  RouteOpenPath(*m_WorkspaceViewController->m_pVrimWorkspaceUI, *path, flags);
  return true;
}

void AppDelegate::OpenFiles(const std::vector<SDV_OpenRequest>& files)
{
  for (const SDV_OpenRequest& file : files)
  {
    const CDV_Path path(file.m_sPath);
    DoAEOpenPath(&path, file.m_bImport ? 1 : 0);
  }
}

bool AppDelegate::applicationShouldTerminate()
{
  if (g_bTerminateAllowed)
    return true;
  if (m_WorkspaceViewController && m_WorkspaceViewController->m_pVrimWorkspaceUI)
    m_WorkspaceViewController->m_pVrimWorkspaceUI->RequestQuit();
  else if (!m_bWorkspaceRunning)
    g_bQuitRequested = true;
  return false;
}

bool AppDelegate::windowShouldClose()
{
  if (m_WorkspaceViewController && m_WorkspaceViewController->m_pVrimWorkspaceUI)
    m_WorkspaceViewController->m_pVrimWorkspaceUI->RequestQuit();
  return false;
}

void AppDelegate::OnWindowResize()
{
  if (!m_pWindow || !m_WorkspaceViewController)
    return;
  const QWidget* content = m_pWindow->centralWidget();
  m_WorkspaceViewController->OnWindowResize(content ? content->geometry() : QRect());
}

void AppDelegate::onMainMenuItem(int64_t tag)
{
  if (m_WorkspaceViewController)
    m_WorkspaceViewController->OnMenuItem(tag);
}
