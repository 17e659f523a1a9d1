// The temporary folder of a program of the libraries lives as long as the program: a program
// that ends normally leaves no folder behind, and the first folder a program makes sweeps the
// folders of runs that ended otherwise. The programs here are children of the test made with
// fork(), each a process of its own that ends with exit() as a program's main does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_VrimProcess.h"
#include "support/TestSupport.h"

namespace program_temp_folder_test {

namespace {

namespace fs = std::filesystem;

class ProgramTempFolder : public ::testing::Test
{
protected:
  std::string Root() const { return m_dir.File("cache") + "/vrim/tmp"; }

  // Runs a program that makes its temporary folder, puts a file in it and ends normally; the
  // folder it had, or empty when the child failed.
  static std::string RunProgramThatEnds()
  {
    int channel[2];
    if (pipe(channel) != 0)
      return {};
    const pid_t child = fork();
    if (child == 0)
    {
      close(channel[0]);
      std::string folder;
      if (GetProgramTempFolder(folder) && vrimtest::WriteBytes(folder + "/work.tmp", "x")) [[maybe_unused]]
        ssize_t written = write(channel[1], folder.data(), folder.size());
      close(channel[1]);
      std::exit(0);
    }
    close(channel[1]);
    std::string folder;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
      folder.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return {};
    return folder;
  }

  // The number of a process that has ended (and been reaped).
  static int64_t EndedProcess()
  {
    const pid_t child = fork();
    if (child == 0)
      _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};
};

TEST_F(ProgramTempFolder, AProgramThatEndsNormallyTakesItsFolderWithIt)
{
  // This process's own folder stays: the child ends with its own, not with its parent's.
  std::string own;
  ASSERT_TRUE(GetProgramTempFolder(own));
  for (int run = 0; run < 2; ++run)
  {
    const std::string folder = RunProgramThatEnds();
    ASSERT_FALSE(folder.empty()) << run;
    EXPECT_EQ(folder.rfind(Root() + "/run-", 0), 0u) << folder;
    EXPECT_NE(folder, own);
    EXPECT_FALSE(fs::exists(folder)) << folder;
  }
  EXPECT_TRUE(fs::exists(own));
  EXPECT_EQ(vrimtest::FolderNames(Root()), std::vector<std::string>{fs::path(own).filename().string()});
  EXPECT_TRUE(RemoveProgramTempFolder());
}

TEST_F(ProgramTempFolder, AnyStartSweepsTheFoldersOfEndedRuns)
{
  const std::string ended = std::to_string(EndedProcess());
  const std::string alive = std::to_string(getpid());
  const fs::path root = Root();
  fs::create_directories(root);
  const fs::path outside = m_dir.File("outside");
  fs::create_directories(outside);
  ASSERT_TRUE(vrimtest::WriteBytes((outside / "keep.txt").string(), "x"));
  struct Case
  {
    std::string name;
    bool stays;
  };
  const Case cases[] = {
      {"run-" + ended + "-0badc0de", false},  // its process has ended
      {"run-" + ended + "-0000abcd", false},  // the same, holding a link out of the root
      {"run-" + ended + "-0000beef", true},   // its run lock is held (by this process)
      {"run-" + alive + "-12345678", true},   // its process runs
      {"run-" + ended + "-notahex", true},    // not the name a program gives its folder
      {"run-x-0badc0de", true},
      {"rundown", true},
  };
  for (const Case& c : cases)
  {
    fs::create_directories(root / c.name / "inner");
    ASSERT_TRUE(vrimtest::WriteBytes((root / c.name / "inner" / "a.tmp").string(), "x"));
  }
  fs::create_directory_symlink(outside, root / ("run-" + ended + "-0000abcd") / "link");
  ASSERT_TRUE(LockRunFolder((root / ("run-" + ended + "-0000beef")).string()));

  // A program starts, makes its folder and ends.
  ASSERT_FALSE(RunProgramThatEnds().empty());
  for (const Case& c : cases)
    EXPECT_EQ(fs::exists(root / c.name), c.stays) << c.name;
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));  // the link went, not what it leads to
}

}  // namespace

}  // namespace program_temp_folder_test
