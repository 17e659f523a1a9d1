// The Tamber brand's tests: an offscreen QApplication with the window layer, the print-and-cut
// wizards' windows, the brand's own declared over them, and the jog pad views, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "brands/tamber/CDV_VrimTamberBrand.h"
#include "printcut/wizards/CDV_VrimPrintCutWizardsSetup.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimControlBladeMoverNSView.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !InstallPrintCutWizards() || !RegisterTamberBrand())
  {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  RegisterBladeMoverViewPeers();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
