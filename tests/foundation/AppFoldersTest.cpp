#include "foundation/CDV_VrimAppFolders.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace app_folders_test {

namespace {

class AppFoldersTest : public ::testing::Test
{
protected:
  void SetUp() override { ResetAppFoldersForTesting(); }
  void TearDown() override { ResetAppFoldersForTesting(); }
};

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
  int owner = 0;
  EXPECT_EQ(FindFolderPathsRecord(&owner), nullptr);
  EXPECT_EQ(GetCurrentAppFolders(), nullptr);
}

TEST_F(AppFoldersTest, GetAppFoldersMakesOneSetPerOwnerWithTheTemporaryFolders)
{
  int owner = 0;
  CDV_VrimAppFolders* first = GetAppFolders(&owner);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetAppFolders(&owner), first);
  EXPECT_EQ(first->GetOwner(), &owner);
  EXPECT_EQ(first->GetFolder(kDV_AppFolderAssets).GetFileName(), "Assets");
  EXPECT_EQ(first->GetFolder(kDV_AppFolderDTest).GetFileName(), "dtest");
  EXPECT_EQ(first->GetFolder(kDV_AppFolderAssets).GetDirectoryString(),
            first->GetFolder(kDV_AppFolderDTest).GetDirectoryString());
  EXPECT_TRUE(first->GetFolder(kDV_AppFolderUserRoot).IsEmpty());
}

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
  EXPECT_EQ(GetAppFolders(&a), setA);
  EXPECT_EQ(GetCurrentAppFolders(), setA);
}

TEST_F(AppFoldersTest, HandFilledSetLoadsTheConfigurationOfItsEditionFolder)
{
  vrimtest::TempDir dir;
  auto* folders = RegisterAppFolders(new CDV_VrimAppFolders, nullptr);
  EXPECT_EQ(FindFolderPathsRecord(nullptr), folders);
  EXPECT_FALSE(folders->LoadConfig());
  folders->GetFolder(kDV_AppFolderEditionData).SetPath(dir.Str());
  EXPECT_FALSE(folders->LoadConfig());
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("VrimConfig.dat"),
                                   "<vrim_config><dark value=\"30\"/></vrim_config>"));
  EXPECT_TRUE(folders->LoadConfig());
  int64_t first = 0, second = 0;
  GetMatDarkness(folders->m_Config, first, second);
  EXPECT_EQ(first, 70);
  EXPECT_EQ(second, 62);
}

} // namespace

}  // namespace app_folders_test
