#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimProcess.h"
#include "support/TestSupport.h"

namespace process_test {

namespace {

class ProcessTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_sSavedName = GetOwnProcessName();
    std::string name;
    ASSERT_TRUE(GetProcessName(GetOwnProcessId(), name));
    SetOwnProcessName(name.c_str());
  }
  void TearDown() override { SetOwnProcessName(m_sSavedName.c_str()); }
  std::string m_sSavedName;
  vrimtest::TempDir m_root;
};

TEST_F(ProcessTest, OwnKindGivesItsProductCode)
{
  EXPECT_EQ(GetOwnProductKind(), 21);
  EXPECT_EQ(GetProcessProductCode(GetOwnProcessId(), 21), 28);
  EXPECT_EQ(MatchProductName("vrim2", 2), 2);
  EXPECT_EQ(MatchProductName("Vrim2", 2), 0);
  EXPECT_EQ(MatchProductName("anything", 7), 0);
  std::vector<CDV_VrimProcess*> running;
  ASSERT_TRUE(ListRunningInstances(running, 21));
  bool found = false;
  for (CDV_VrimProcess* process : running)
    found = found || process->m_nProcessId == GetOwnProcessId();
  EXPECT_TRUE(found);
  ClearPointerVector(running);
}

TEST_F(ProcessTest, StaleFoldersGoLiveAndOtherFoldersStay)
{
  namespace fs = std::filesystem;
  const fs::path root = m_root.Path();
  // A number no process has (above the kernel's limit), one of another program (pid 1), this
  // process's own, a locked one, a name that is not a number and a link.
  for (const char* name : {"99999999", "1", "notanumber", "ru", "4194000"})
    fs::create_directories(root / name / "inner");
  const std::string own = std::to_string(GetOwnProcessId());
  fs::create_directories(root / own);
  ASSERT_TRUE(LockRunFolder((root / "4194000").string()));
  const fs::path outside = root / "outside";
  fs::create_directories(outside);
  vrimtest::WriteBytes((outside / "keep.txt").string(), "x");
  fs::create_directories(root / "4193999");
  fs::create_directory_symlink(outside, root / "4193999" / "link");

  EXPECT_EQ(RemoveStaleRunFolders(root.string(), own), 3);
  EXPECT_FALSE(fs::exists(root / "99999999"));
  EXPECT_FALSE(fs::exists(root / "1"));  // pid 1 is not this program
  EXPECT_FALSE(fs::exists(root / "4193999"));
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));  // the link was removed, not followed
  EXPECT_TRUE(fs::exists(root / "4194000"));      // its run lock is held
  EXPECT_TRUE(fs::exists(root / "notanumber"));
  EXPECT_TRUE(fs::exists(root / "ru"));
  EXPECT_TRUE(fs::exists(root / own));
}

}  // namespace

}  // namespace process_test
