#include "cutjob/settings/CDV_VrimCutSettingsUI.h"

#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutAddPreset4Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettingsPanesUI.h"
#include "cutjob/settings/CDV_VrimCutterSettingsDialog.h"
#include "cutjob/settings/CDV_VrimCutterTestCutDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

bool InstallCutSettingsWindows()
{
  bool all = true;
  for (const char* name : {kVrimCutSettingsWindowClass, kVrimSaveCutWindowClass, kVrimManagerWindowClass,
                           kVrimTestCutWindowClass, kVrimCutterSettingsWindowClass, kVrimCutterSettingsWindowClassVzk})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Window) && all;
  for (const char* name : {kVrimCutPaneGeneralClass, kVrimCutPaneGeneralEcraftClass, kVrimCutPaneGeneralKnkOrbitClass,
                           kVrimCutPaneGeneralKnkForceClass, kVrimCutPaneLayersClass, kVrimCutPaneColorsClass,
                           kVrimCutPaneTilesClass, kVrimCutPaneExtrasClass})
    all = DeclareNativeControllerClass(name, CDV_ControllerKind::Pane) && all;
  all = InstallMaterialPresetWindows() && all;
  return all;
}

void RegisterCutSettingsDialogs()
{
  // Every family with a cut window gets this one until its brand window exists.
  RegisterCutDialogFactory(CDV_VrimCutDialogKind::Cut, [](const CDV_VrimCutDialogRequest& request) -> CDV_Dialog* {
    if (GetCutDialogClassName(request.m_nFamily) == nullptr)
      return nullptr;
    auto* dialog =
        new CDV_VrimCutSettings2Dialog(request.m_pWorkspace, request.m_pDocument, request.m_pJobList, request.m_pDevice);
    dialog->SetCutRunner(request.m_pRunner);
    return dialog;
  });
  // The test-cut and sub-model settings steps' windows.
  RegisterTestCutDialog();
  RegisterCutterSettingsDialog();
}
