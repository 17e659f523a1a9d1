// The print-and-cut wizard tests: an offscreen QApplication with the window layer, the jog pad
// views and the wizards' windows installed, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "printcut/wizards/CDV_VrimPrintCutWizardsSetup.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"
#include "ui/native/CDVNS_WebCameraView.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !InstallPrintCutWizards())
  {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  RegisterBladeMoverViewPeers();
  RegisterWebCameraViewPeers();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
