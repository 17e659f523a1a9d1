// The workspace command tests: an offscreen QApplication with the window layer and the cut
// runner's windows installed, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "cutjob/runner/CDV_VrimCutRunnerSetup.h"
#include "document/selection/CDV_VrimSelection.h"
#include "ui/native/CDVNS_QtPlatform.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !InstallCutRunnerWindows())
  {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  InstallSelectionHooks();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
