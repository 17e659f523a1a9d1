// The tests' private folders: a folder that code under test makes anew after its TempDir removed
// it (a setting that kept an earlier test's home folder) is swept away, and only that.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(TestFolders, AFolderMadeAgainAfterItsOwnerEndedIsSweptAndNothingElse)
{
  // Folders an earlier process of the same id left behind (ids are used again on a busy
  // machine) go first, so that only this test's stray folder is counted below.
  vrimtest::RemoveStrayTempDirs();
  vrimtest::TempDir kept;
  std::optional<vrimtest::TempDir> home(std::in_place);
  const fs::path stale = home->Path();
  home.reset();
  EXPECT_FALSE(fs::exists(stale));
  // Code that kept the old home writes into it again.
  fs::create_directories(stale / "Documents" / "Vandrel" / "Design Downloads");
  ASSERT_TRUE(vrimtest::WriteBytes((stale / "Documents" / "note.txt").string(), "x"));
  // A folder whose name only starts like this process's (another process id).
  const fs::path other = fs::temp_directory_path() / ("vrimtest-" + std::to_string(getpid()) + "0-sweep");
  fs::create_directory(other);

  EXPECT_EQ(vrimtest::RemoveStrayTempDirs(), 1u);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::is_directory(kept.Path()));
  EXPECT_TRUE(fs::is_directory(other));
  EXPECT_EQ(vrimtest::RemoveStrayTempDirs(), 0u);
  fs::remove_all(other);
}

}  // namespace
