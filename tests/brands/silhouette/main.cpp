// The Silhouette brand's tests: an offscreen QApplication with the window layer, the cut
// runner's, the device dialogs', the cut settings' and the print-and-cut wizards' windows, the
// brand's own registered over them, and the views their layouts hold, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "cutjob/devicedialogs/CDV_VrimDeviceDialogsSetup.h"
#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "printcut/wizards/CDV_VrimPrintCutWizardsSetup.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_VrimCutSettingsPanes.h"
#include "ui/native/CDVNS_VrimTileViews.h"
#include "ui/native/CDVNS_WebCameraView.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !InstallCutRunnerWindows() || !InstallCutDeviceDialogs() ||
      !InstallCutSettingsWindows() || !InstallPrintCutWizards() || !RegisterSilhouetteBrand())
  {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  RegisterCutListPeers();
  RegisterBladeMoverViewPeers();
  RegisterTileViewPeers();
  RegisterWebCameraViewPeers();
  RegisterCutSettingsPaneControllers(kVrimCutPaneLayersClass, kVrimCutPaneColorsClass, kVrimCutPaneTilesClass);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
