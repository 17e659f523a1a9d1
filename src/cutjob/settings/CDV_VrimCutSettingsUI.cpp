/*
 * Declares the controller classes of the cut settings with the window layer and registers the
 * dialogs that use them. The two steps are separate calls: `InstallCutSettingsWindows` passes on
 * the class names and reports one joint result, while `RegisterCutSettingsDialogs` ties the cut
 * dialog kind to a factory, a class name and a dialog id, and has the other dialogs register
 * themselves.
 */
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/internal/CDV_VrimCutAddPreset4Dialog.h"
#include "cutjob/settings/internal/CDV_VrimCutColorJobDialog4.h"
#include "cutjob/settings/internal/CDV_VrimCutFamily2Dialogs.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "cutjob/settings/CDV_VrimCutterSettingsDialog.h"
#include "cutjob/settings/internal/CDV_VrimCutterTestCutDialog.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutjob/settings/CDV_VrimCutSettingsGeneralControls4.h"
#include "ui/CDV_UiPeerRegistry.h"

bool InstallCutSettingsWindows()
{
  bool all = true;
  // The declaration stands left of `&& all`, so it runs even after an earlier one failed. The
  // other way round, the first failure would skip the declarations after it.
  for (const char* name : {kVrimCutSettingsWindowClass, kVrimSaveCutWindowClass, kVrimManagerWindowClass,
                           kVrimTestCutWindowClass, kVrimCutterSettingsWindowClass, kVrimTestConnectionConfirmClass})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && all;
  for (const char* name : {kVrimCutPaneGeneralClass, kVrimCutPaneLayersClass, kVrimCutPaneColorsClass,
                           kVrimCutPaneTilesClass, kVrimCutPaneExtrasClass})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Pane) && all;
  // Called before `all` is tested, so the preset windows are declared even when a class above was
  // refused.
  all = InstallMaterialPresetWindows() && all;
  return all;
}

void RegisterCutSettingsDialogs()
{
  // The cut window of the cutter's family (a brand registers its own cut windows).
  RegisterCutWindow(CDV_VrimCutDialogKind::Cut, {[](const CDV_VrimCutDialogRequest& request) -> CDV_Dialog* {
                                                   return CreateFamilyCutDialog(request);
                                                 },
                                                 kVrimCutSettingsWindowClass, kVrimCutSettingsDialogId});
  // The test-cut and sub-model settings steps' windows.
  RegisterTestCutDialog();
  RegisterCutterSettingsDialog();
  // The colour-job window with the material controls.
  RegisterColourJobWindow();
}
