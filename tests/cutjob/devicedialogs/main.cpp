// The device dialog tests: an offscreen QApplication with the window layer and the dialogs'
// windows installed, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "cutjob/devicedialogs/CDV_VrimDeviceDialogsSetup.h"
#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !InstallCutRunnerWindows() || !InstallCutDeviceDialogs())
  {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  RegisterBladeMoverViewPeers();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
