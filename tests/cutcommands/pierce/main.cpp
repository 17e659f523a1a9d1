// The pierce tests: an offscreen QApplication with the window layer and the pierce hooks
// installed, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "cutcommands/pierce/CDV_VrimPierceSetup.h"
#include "ui/native/CDVNS_QtPlatform.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices()) {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  InstallPierceHooks();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
