/*
 * Makes the set-origin and replace-tool dialogs available to the runner at start-up. It declares
 * their window classes, then registers for each dialog kind a factory that builds the dialog from
 * the request's workspace and device, along with its window class and dialog id.
 */
#include "cutjob/devicedialogs/CDV_VrimDeviceDialogsSetup.h"

#include "cutjob/devicedialogs/CDV_VrimHpglReplaceToolDialog.h"
#include "cutjob/devicedialogs/CDV_VrimHpglSetOriginDialog.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "ui/CDV_UiPeerRegistry.h"

bool InstallCutDeviceDialogs()
{
  bool all = true;
  // The declaration stands left of && so that it still runs for the second class after the first
  // has failed. The result covers these declarations only, not the registrations below.
  for (const char* name : {kVrimSetOriginWindowClass, kVrimReplaceToolWindowClass})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && all;
  // The runner tells itself when these dialogs end, so they keep no runner of their own.
  RegisterCutWindow(CDV_VrimCutDialogKind::SetOrigin, {[](const CDV_VrimCutDialogRequest& request) -> CDV_Dialog* {
                                                         // The factory hands out a new dialog by raw pointer
                                                         // and does not keep it.
                                                         return new CDV_VrimHpglSetOriginDialog(request.m_pWorkspace,
                                                                                                request.m_pDevice);
                                                       },
                                                       kVrimSetOriginWindowClass, kVrimSetOriginDialogId});
  RegisterCutWindow(CDV_VrimCutDialogKind::ReplaceTool, {[](const CDV_VrimCutDialogRequest& request) -> CDV_Dialog* {
                                                           return new CDV_VrimHpglReplaceToolDialog(
                                                               request.m_pWorkspace, request.m_pDevice);
                                                         },
                                                         kVrimReplaceToolWindowClass, kVrimReplaceToolDialogId});
  return all;
}
