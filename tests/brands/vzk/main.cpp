// The Vzk brand's tests: an offscreen QApplication with the window layer, the object preview and
// the sheet-scan window's controller, the brand registered, then GoogleTest.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include <cstdio>

#include "brands/vzk/CDV_VrimVzkBrand.h"
#include "brands/vzk/windows/CDV_VrimVzkIScanDialog.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "ui/native/CDVNS_VrimVzkIScanWindowController.h"

int main(int argc, char** argv)
{
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices() || !RegisterVzkBrand())
  {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  RegisterObjectPreviewPeers();
  RegisterVzkIScanWindowController(kVrimVzkIScanWindowClass);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
