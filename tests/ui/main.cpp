// The toolkit tests: an offscreen QApplication with the window layer installed, then GoogleTest.
//
// Unless QT_QPA_PLATFORM names another platform, the offscreen platform gets two screens: the
// main one at (0, 0) of 1440 x 900 and a second one at (1440, 0) of 1920 x 1080.
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui/native/CDVNS_QtPlatform.h"

namespace {

std::string WriteScreensConfig()
{
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error)
    return std::string();
  const std::filesystem::path path = folder / ("vrim-test-ui-screens-" + std::to_string(getpid()) + ".json");
  std::ofstream out(path);
  out << "{ \"screens\": [\n"
         "  { \"name\": \"Main\", \"x\": 0, \"y\": 0, \"width\": 1440, \"height\": 900,\n"
         "    \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 },\n"
         "  { \"name\": \"Side\", \"x\": 1440, \"y\": 0, \"width\": 1920, \"height\": 1080,\n"
         "    \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
  return out ? path.string() : std::string();
}

}  // namespace

int main(int argc, char** argv)
{
  std::string config;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    config = WriteScreensConfig();
    const std::string value = config.empty() ? std::string("offscreen") : "offscreen:configfile=" + config;
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(value));
  }
  QApplication app(argc, argv);
  if (!InstallQtPlatformServices()) {
    std::fprintf(stderr, "the window layer could not be installed\n");
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (!config.empty())
    std::remove(config.c_str());
  return result;
}
