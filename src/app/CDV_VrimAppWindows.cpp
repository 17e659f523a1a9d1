/*
 * Connects the workspace to the application's own windows: splash message, About box, system
 * report, options and update check. InstallAppWindows declares those windows and puts their entry
 * points into the workspace's shell hooks, through which the workspace then runs them. A
 * process-wide flag holds back a second update check until the first has delivered its answer.
 */
#include "app/internal/CDV_VrimAppWindows.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include "app/internal/CDV_VrimOptionsDialog.h"
#include "app/internal/CDV_VrimSystemReport.h"
#include "app/CDV_VrimUpdateCheck.h"
#include "app/internal/CDV_XAppSplashScreen.h"
#include "ui/native/CDVNS_Controllers.h"
#include "workspace/CDV_VrimWorkspaceShell.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace {

bool& UpdateCheckRunning()
{
  static bool s_running = false;
  return s_running;
}

}  // namespace

bool CheckForUpdates(CDV_VrimWorkspaceUI& workspace)
{
  if (UpdateCheckRunning())
    return false;
  CDVNS_ControllerBase* controller = workspace.GetNativeControllerOf();
  // The native controller is the check's context; without one the application object stands in,
  // and with neither no check starts.
  QObject* context = controller ? static_cast<QObject*>(controller) : QCoreApplication::instance();
  if (!context)
    return false;
  // Set before the start: if the answer came before StartUpdateCheck returned, setting it
  // afterwards would leave the flag true and block later checks.
  UpdateCheckRunning() = true;
  void* owner = workspace.GetParentHandle();
  StartUpdateCheck(context, [owner](EDV_UpdateAnswer answer, const CDV_VrimVersionQuery&) {
    UpdateCheckRunning() = false;
    ShowUpdateAnswer(answer, owner);
  });
  return true;
}

void InstallAppWindows()
{
  DeclareProductPictureWindows();
  DeclareOptionsWindows();
  DeclareUpdateWindows();
  // Starts from the current hooks, so those not assigned below keep their values when the whole
  // set is written back.
  SDV_WorkspaceShellHooks hooks = GetWorkspaceShellHooks();
  hooks.splashMessage = [](int stringId) {
    if (stringId > 0)
      SetSplashMessageId(stringId);
  };
  hooks.runAbout = [](CDV_VrimWorkspaceUI& workspace) {
    CDV_XAppAboutBox about(MakeAboutSettings());
    about.DoModal(GetAppInstance(), kVrimAboutController, workspace.GetParentHandle(), 50, nullptr);
  };
  hooks.writeReport = [](CDV_VrimWorkspaceUI& workspace) {
    return RunSystemReport(workspace.GetDocument(), workspace.GetParentHandle());
  };
  hooks.runOptions = [](CDV_VrimWorkspaceUI& workspace, int64_t firstTab) { RunOptionsDialog(workspace, firstTab); };
  hooks.checkForUpdates = [](CDV_VrimWorkspaceUI& workspace) { CheckForUpdates(workspace); };
  SetWorkspaceShellHooks(hooks);
}
