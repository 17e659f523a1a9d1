/*
 * Keeps one process-wide set of shell hooks, made on first use and replaced whole by each install;
 * quitting sets its flag before the terminate hook runs.
 */
#include "workspace/CDV_VrimWorkspaceShell.h"

bool g_bQuitRequested = false;
bool g_bTerminateAllowed = false;

namespace {

SDV_WorkspaceShellHooks& Hooks()
{
  static SDV_WorkspaceShellHooks s_hooks;
  return s_hooks;
}

}  // namespace

void SetWorkspaceShellHooks(const SDV_WorkspaceShellHooks& hooks)
{
  Hooks() = hooks;
}

const SDV_WorkspaceShellHooks& GetWorkspaceShellHooks()
{
  return Hooks();
}

void QuitApplication()
{
  g_bQuitRequested = true;
  if (Hooks().terminate)
    Hooks().terminate();
}
