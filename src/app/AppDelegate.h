// The application delegate: the launch sequence, the routing of files the system asks to open,
// menu routing, the main window's size and the decision whether the program may terminate.
//
// Launch (applicationDidFinishLaunching): edition set-up, the main menu, the cutter lists, the
// settings, the edition defaults and the splash; then, once the event loop runs, the workspace
// view controller is made and put into the main window (900 x 700), the splash goes, and unless
// a quit was requested meanwhile the window shows, the workspace starts and the files that
// arrived during the launch are routed two seconds later. From then on changed settings are
// written soon after they change (CDV_VrimSettingsSaver).
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CDVNS_VrimSingleInstance.h"
#include "app/CDVNS_VrimWorkspaceViewController.h"

class QMenu;
class QMenuBar;
class CDV_ProgramLog;
class CDV_VrimSettingsSaver;
class AppDelegate;

// The main window: its close button asks to quit and the window stays.
class CDVNS_VrimMainWindow : public QMainWindow
{
  Q_OBJECT

public:
  explicit CDVNS_VrimMainWindow(AppDelegate* delegate);

protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  AppDelegate* m_pDelegate;
};

class AppDelegate : public QObject
{
  Q_OBJECT

public:
  AppDelegate();
  // A launch that never completed takes its splash down with it.
  ~AppDelegate() override;

  // The launch; the second half runs once the event loop does (or at once with RunLaunchCompletion).
  void applicationWillFinishLaunching();
  void applicationDidFinishLaunching();
  // Block C of the launch: the window, the workspace and the pending files.
  void LaunchCompletion();

  // Routes one path: queued while launching, otherwise by its extension. False for null.
  bool DoAEOpenPath(const CDV_Path* path, int64_t flags);
  // Files named on the first process's own command line.
  void OpenFiles(const std::vector<SDV_OpenRequest>& files);

  // Termination: true when g_bTerminateAllowed is set; otherwise the workspace is asked to quit
  // and the request is cancelled.
  bool applicationShouldTerminate();
  // The main window's close button: asks to quit; the window stays (false).
  bool windowShouldClose();
  void OnWindowResize();
  // The main-menu road: the tag goes to the workspace.
  void onMainMenuItem(int64_t tag);
  // A top-level menu of the main menu is about to show, or a key of one of its items is about to
  // be matched: the workspace brings its items up to date (it hears the menu's position code).
  void OnMainMenuNeedsUpdate(QMenu* menu);

  CDVNS_VrimMainWindow* window() const { return m_pWindow; }
  CDVNS_VrimWorkspaceViewController* GetViewController() const { return m_WorkspaceViewController; }
  bool IsWorkspaceRunning() const { return m_bWorkspaceRunning; }
  const std::vector<SDV_PendingOpen>& GetPendingOpenPaths() const { return m_PendingOpenPaths; }
  // What the launch did, in order (the tests read it).
  const std::vector<std::string>& GetLaunchSteps() const { return m_vLaunchSteps; }
  // The writer of changed settings, from the workspace's start on (null before).
  CDV_VrimSettingsSaver* GetSettingsSaver() const { return m_pSettingsSaver.get(); }

  // Loads the menu resource "MainMenu" (the override folder's first, then the resources) and
  // installs it as the application's main menu; false when it cannot be read.
  bool LoadMainMenu();

private:
  std::vector<SDV_PendingOpen> m_PendingOpenPaths;
  bool m_bWorkspaceRunning;
  bool m_bSplashShown = false;  // the launch's splash is up until the launch completes
  QPointer<CDVNS_VrimMainWindow> m_pWindow;
  QPointer<CDVNS_VrimWorkspaceViewController> m_WorkspaceViewController;
  std::vector<std::string> m_vLaunchSteps;
  std::unique_ptr<CDV_ProgramLog> m_pLog;
  std::unique_ptr<CDV_VrimSettingsSaver> m_pSettingsSaver;
};

// The process-wide delegate (null before the application runs).
AppDelegate* GetAppDelegate();
