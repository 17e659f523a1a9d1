// The Ecraft brand's tests: an offscreen QApplication with the window layer, the cut runner's and
// the cut settings' windows and the views their layouts hold (each test registers the brand over
// them), then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_VrimCutSettingsPanes.h"
#include "ui/native/CDVNS_VrimTileViews.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !InstallCutRunnerWindows() || !InstallCutSettingsWindows())
  {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  RegisterCutListPeers();
  RegisterBladeMoverViewPeers();
  RegisterTileViewPeers();
  RegisterCutSettingsPaneControllers(kVrimCutPaneLayersClass, kVrimCutPaneColorsClass, kVrimCutPaneTilesClass);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
