/*
 * Checks the sets of application folders: how they are registered and found by owner, which
 * folders they create, and how they load their configuration. The registry and the current set are
 * shared by all tests, so the fixture resets them around each one. GetAppFolders finds or makes
 * the set of an owner and makes it current, while FindFolderPathsRecord only looks. The disk tests
 * register a set by hand, point its members into a temporary folder and then call CreateFolders,
 * Prepare or LoadConfig on it.
 */
#include "foundation/CDV_VrimAppFolders.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "foundation/CDV_LogFile.h"

#include "support/TestSupport.h"

namespace app_folders_test {

namespace {

// Derive new tests of the registry from this fixture. A set left over from another test would be
// found first for a null owner and change the results.
class AppFoldersTest : public ::testing::Test
{
protected:
  void SetUp() override { ResetAppFoldersForTesting(); }
  void TearDown() override { ResetAppFoldersForTesting(); }
};

// The configuration flags must start at zero too, since LoadConfig may never run or may fail and
// leave the record as it is.
TEST_F(AppFoldersTest, NewSetHasEmptyLocationsAndAClearedRecord)
{
  CDV_VrimAppFolders folders;
  for (int index = 0; index < kDV_AppFolderCount; ++index)
    EXPECT_TRUE(folders.GetFolder(index).IsEmpty()) << index;
  EXPECT_EQ(folders.m_Config.m_bExportUnits, 0);
  EXPECT_EQ(folders.m_Config.m_bSer2Net, 0);
  EXPECT_TRUE(folders.m_Config.m_Elements.empty());
  EXPECT_EQ(folders.GetOwner(), nullptr);
  EXPECT_TRUE(folders.GetFolder(37).IsEmpty());
}

TEST_F(AppFoldersTest, EmptyRegistryFindsNothing)
{
  EXPECT_EQ(FindFolderPathsRecord(nullptr), nullptr);
  // An owner is known by its address alone, so any local variable can stand for one.
  int owner = 0;
  EXPECT_EQ(FindFolderPathsRecord(&owner), nullptr);
  EXPECT_EQ(GetCurrentAppFolders(), nullptr);
}

TEST_F(AppFoldersTest, GetAppFoldersMakesOneSetPerOwnerWithTheTemporaryFolders)
{
  int owner = 0;
  CDV_VrimAppFolders* first = GetAppFolders(&owner);
  ASSERT_NE(first, nullptr);
  // A second call with the same owner must not make a new set.
  EXPECT_EQ(GetAppFolders(&owner), first);
  EXPECT_EQ(first->GetOwner(), &owner);
  EXPECT_EQ(first->GetFolder(kDV_AppFolderAssets).GetFileName(), "Assets");
  EXPECT_EQ(first->GetFolder(kDV_AppFolderDTest).GetFileName(), "dtest");
  // The two temporary folders are siblings: different names under the same parent.
  EXPECT_EQ(first->GetFolder(kDV_AppFolderAssets).GetDirectoryString(),
            first->GetFolder(kDV_AppFolderDTest).GetDirectoryString());
  // The user root is not filled in by GetAppFolders.
  EXPECT_TRUE(first->GetFolder(kDV_AppFolderUserRoot).IsEmpty());
}

// A null owner means the first set registered, not the current one. After a and then b, b is
// current, yet null still finds a.
TEST_F(AppFoldersTest, NullOwnerFindsTheFirstSetEvenWhenAnotherIsCurrent)
{
  int a = 0, b = 0;
  CDV_VrimAppFolders* setA = GetAppFolders(&a);
  CDV_VrimAppFolders* setB = GetAppFolders(&b);
  EXPECT_NE(setA, setB);
  EXPECT_EQ(GetCurrentAppFolders(), setB);
  EXPECT_EQ(FindFolderPathsRecord(nullptr), setA);
  EXPECT_EQ(FindFolderPathsRecord(&b), setB);
  int c = 0;
  EXPECT_EQ(FindFolderPathsRecord(&c), nullptr);
  // Finding changes nothing; getting makes current.
  EXPECT_EQ(GetCurrentAppFolders(), setB);
  // For a known owner the call makes no new set, but it does change which one is current.
  EXPECT_EQ(GetAppFolders(&a), setA);
  EXPECT_EQ(GetCurrentAppFolders(), setA);
}

TEST_F(AppFoldersTest, HandFilledSetLoadsTheConfigurationOfItsEditionFolder)
{
  vrimtest::TempDir dir;
  auto* folders = RegisterAppFolders(new CDV_VrimAppFolders, nullptr);
  EXPECT_EQ(FindFolderPathsRecord(nullptr), folders);
  // Fails because the edition folder has no location yet. The next attempt fails because the
  // folder is there but the file is not.
  EXPECT_FALSE(folders->LoadConfig());
  folders->GetFolder(kDV_AppFolderEditionData).SetPath(dir.Str());
  EXPECT_FALSE(folders->LoadConfig());
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("VrimConfig.dat"),
                                   "<vrim_config><dark value=\"30\"/></vrim_config>"));
  EXPECT_TRUE(folders->LoadConfig());
  int64_t first = 0, second = 0;
  // The dark value of 30 is not handed out as it stands: GetMatDarkness turns it into the pair 70
  // and 62.
  GetMatDarkness(folders->m_Config, first, second);
  EXPECT_EQ(first, 70);
  EXPECT_EQ(second, 62);
}


// A hand-filled set over a temporary tree: the temporary members and the data root with the
// working folders under it.
CDV_VrimAppFolders* FillSet(const vrimtest::TempDir& dir, const std::string& root)
{
  // Registered without an owner and with all locations empty, so nothing points outside the
  // temporary tree until a member is set.
  auto* folders = RegisterAppFolders(new CDV_VrimAppFolders, nullptr);
  folders->GetFolder(kDV_AppFolderAssets).SetPath(dir.File("tmp/Assets"));
  folders->GetFolder(kDV_AppFolderDTest).SetPath(dir.File("tmp/dtest"));
  folders->GetFolder(kDV_AppFolderUserRoot).SetPath(root);
  // Member numbers with their places below the root. The logs folder is missing on purpose:
  // CreateFolders has to fill that one in itself, and the tests check whether it did.
  const struct
  {
    int index;
    const char* name;
  } kMembers[] = {{5, "My Projects"}, {6, "My Designs"},   {14, "Design Downloads"}, {22, "Data"},
                  {10, "Data/Favorites"}, {11, "Data/ED"}, {12, "Data/ED/Prefs"},     {36, "Data/ED/Spool"},
                  {20, "PSS Shapes"},  {25, "Palettes"},    {32, "CutPlugins"}};
  for (const auto& member : kMembers)
    folders->GetFolder(member.index).SetPath(root + "/" + member.name);
  return folders;
}

// False for a missing path and also for a regular file of that name.
bool IsFolder(const std::string& path)
{
  return std::filesystem::is_directory(path);
}

TEST_F(AppFoldersTest, CreateFoldersMakesTheWorkingFoldersButNotTheOnesLeftOut)
{
  vrimtest::TempDir dir;
  const std::string root = dir.File("user");
  CDV_VrimAppFolders* folders = FillSet(dir, root);
  EXPECT_TRUE(folders->CreateFolders());
  // The set had no logs location before; CreateFolders derived it from the root.
  EXPECT_EQ(folders->GetFolder(kDV_AppFolderLogs).GetPathString(), root + "/Logs");
  // Some of these lie two or three levels down, so missing parents are created as well.
  for (const char* made : {"tmp/Assets", "tmp/dtest", "user/Logs", "user/My Projects", "user/My Designs",
                           "user/Design Downloads", "user/Data/Favorites", "user/Data/ED/Prefs",
                           "user/Data/ED/Spool", "user/CutPlugins"})
    EXPECT_TRUE(IsFolder(dir.File(made))) << made;
  // Member 20 and member 25 are not the set's to make.
  EXPECT_FALSE(std::filesystem::exists(root + "/PSS Shapes"));
  EXPECT_FALSE(std::filesystem::exists(root + "/Palettes"));
  // Prepare answers true and reads the configuration of the edition's folder.
  ASSERT_TRUE(vrimtest::WriteBytes(root + "/Data/ED/VrimConfig.dat", "<vrim_config><dark value=\"30\"/></vrim_config>"));
  EXPECT_TRUE(folders->Prepare());
  // The flag tells a dark value read from the file from a record that never had one.
  EXPECT_TRUE(folders->m_Config.m_bHasDark);
  EXPECT_EQ(folders->m_Config.m_nDark, 30);
}

TEST_F(AppFoldersTest, AnUnreachableDataRootStopsTheCreationWithoutLogs)
{
  vrimtest::TempDir dir;
  // A regular file where the root's parent folder should be: no one, not even root, makes
  // folders below it.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("blocked"), "x"));
  const std::string root = dir.File("blocked/user");
  CDV_VrimAppFolders* folders = FillSet(dir, root);
  EXPECT_FALSE(folders->CreateFolders());
  // The creation stops at the root, before the logs location is set. An empty location therefore
  // tells callers that there is no place for logs.
  EXPECT_TRUE(folders->GetFolder(kDV_AppFolderLogs).IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(root));
  // The temporary folders come before the root and are made all the same.
  EXPECT_TRUE(IsFolder(dir.File("tmp/Assets")));
  EXPECT_TRUE(IsFolder(dir.File("tmp/dtest")));
  // Prepare answers true even here, with no data root and no configuration, so its result does not
  // tell whether the folders exist.
  EXPECT_TRUE(folders->Prepare());
}

TEST_F(AppFoldersTest, ADamagedConfigurationIsLoggedAndLeavesTheRecord)
{
  vrimtest::TempDir dir;
  CDV_ProgramLog log(dir.File("logs"), "test", false);
  // Kept so that the shared log pointer can be put back after the test.
  CDV_ProgramLog* before = GetProgramLog();
  SetProgramLog(&log);
  auto* folders = RegisterAppFolders(new CDV_VrimAppFolders, nullptr);
  folders->GetFolder(kDV_AppFolderEditionData).SetPath(dir.Str());
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("VrimConfig.dat"), "<vrim_config><dark value=\"30\"/></vrim_config>"));
  ASSERT_TRUE(folders->LoadConfig());
  // Cut off in the middle of a tag, after a good load has already filled the record.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("VrimConfig.dat"), "<vrim_config><dark"));
  EXPECT_FALSE(folders->LoadConfig());
  // Puts the earlier log back while the local one is still alive.
  SetProgramLog(before);
  // The value of the first, good load survives the failed one.
  EXPECT_EQ(folders->m_Config.m_nDark, 30);
  // The log's file path is worked out from a time, so the current one is passed to find the file
  // just written.
  const std::string text = vrimtest::ReadBytes(log.GetFilePath(time(nullptr)));
  EXPECT_NE(text.find("VrimConfig.dat cannot be read"), std::string::npos) << text;
}

} // namespace

}  // namespace app_folders_test
