// Tiling's tests: an offscreen QApplication with the window layer, the tile views and the tiling
// window installed, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "cutjob/tiling/CDV_VrimTilingSetup.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimTileViews.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !InstallTiling()) {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  RegisterTileViewPeers();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
