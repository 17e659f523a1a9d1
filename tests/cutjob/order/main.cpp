// The cut-order window tests: an offscreen QApplication with the window layer, the list and
// preview views and the window's controller class installed, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "cutjob/order/CDV_VrimCutPathSorterDialog.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimCutLists.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !DeclareCutOrderWindowController()) {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  RegisterCutListPeers();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
