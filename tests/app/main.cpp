// The shell's tests: an offscreen QApplication with the program's real start-up wiring, the
// user's folders (XDG, HOME, runtime folder) in a temporary folder, then GoogleTest. A run that a
// test starts as a child of its own with VRIM_TEST_KEEP_PROFILE set keeps the folders it is given:
// the runs of one test then share one profile.
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

#include "app/internal/CDV_VrimStartup.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"
#include "ui/CDV_DialogTimer.h"

int main(int argc, char** argv)
{
  std::optional<vrimtest::TempDir> home;
  if (std::getenv("VRIM_TEST_KEEP_PROFILE") == nullptr)
  {
    home.emplace();
    const std::string root = home->Str();
    for (const char* folder : {"config", "data", "cache", "runtime", "Documents"})
      mkdir((root + "/" + folder).c_str(), 0700);
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/runtime").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (root + "/Documents").c_str(), 1);
  }
  if (qgetenv("QT_QPA_PLATFORM").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!InstallVrimServices())
  {
    std::fprintf(stderr, "the start-up wiring could not be installed\n");
    return 1;
  }
  // The windows' polls (a progress window looks once a second whether its job has ended) tick
  // every 20 ms: no test waits most of a second for a window whose work is done.
  SetDialogTimerIntervalMs(20);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
