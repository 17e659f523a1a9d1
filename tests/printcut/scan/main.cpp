// The mark-scan window tests: an offscreen QApplication with the window layer and the scan
// windows installed, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "printcut/scan/CDV_VrimPrintCutScanSetup.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "ui/native/CDVNS_VrimScanCutViews.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !InstallPrintCutScanWindows())
  {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  RegisterCutListPeers();  // the scroll view
  RegisterScanCutViewPeers();
  RegisterObjectPreviewPeers();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
