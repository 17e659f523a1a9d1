// The toolkit tests: an offscreen QApplication with the window layer installed, then GoogleTest.
//
// Unless QT_QPA_PLATFORM names another platform, the offscreen platform gets two screens: the
// main one at (0, 0) of 1440 x 900 and a second one at (1440, 0) of 1920 x 1080.
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "support/TestSupport.h"
#include "ui/native/CDVNS_QtPlatform.h"

namespace {

// Writes the two-screen layout into the folder; the file's path, or empty on failure.
std::string WriteScreensConfig(const vrimtest::TempDir& folder)
{
  const std::string path = folder.File("screens.json");
  std::ofstream out(path);
  out << "{ \"screens\": [\n"
         "  { \"name\": \"Main\", \"x\": 0, \"y\": 0, \"width\": 1440, \"height\": 900,\n"
         "    \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 },\n"
         "  { \"name\": \"Side\", \"x\": 1440, \"y\": 0, \"width\": 1920, \"height\": 1080,\n"
         "    \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
  return out ? path : std::string();
}

}  // namespace

int main(int argc, char** argv)
{
  // The screen layout lives in a temporary folder that outlives the application object; it goes
  // at the end of main and, should the process end early, right after it.
  std::optional<vrimtest::TempDir> configFolder;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    configFolder.emplace();
    const std::string config = WriteScreensConfig(*configFolder);
    const std::string value = config.empty() ? std::string("offscreen") : "offscreen:configfile=" + config;
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(value));
  }
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices()) {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
