// The folder set of the running program: the start-up makes the working folders, among them the
// maker's folder in the folder shared among users (the user's own on this system).
#include <gtest/gtest.h>

#include <filesystem>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace app_folders_startup_test {

namespace {

class AppFoldersStartupTest : public apptest::LaunchFixture
{
};

}  // namespace

TEST_F(AppFoldersStartupTest, TheStartUpMakesTheWorkingFoldersAndTheMakersSharedFolder)
{
  Launch();
  ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  CDV_VrimAppFolders* folders = GetAppFolders(m_delegate->GetViewController()->GetWorkspaceDialog());
  ASSERT_NE(folders, nullptr);
  EXPECT_EQ(folders->GetFolder(kDV_AppFolderMaker).GetPathString(), GetSharedUsersFolder() + "/Vandrel");
  EXPECT_TRUE(folders->GetFolder(kDV_AppFolderMaker).FolderExists());
  const std::string root = folders->GetFolder(kDV_AppFolderUserRoot).GetPathString();
  ASSERT_FALSE(root.empty());
  EXPECT_EQ(folders->GetFolder(kDV_AppFolderLogs).GetPathString(), root + "/Logs");
  for (int member : {kDV_AppFolderLogs, kDV_AppFolderData, kDV_AppFolderEditionData, kDV_AppFolderPrefs,
                     kDV_AppFolderSpool, kDV_AppFolderCutPlugins, kDV_AppFolderDTest, kDV_AppFolderAssets})
    EXPECT_TRUE(std::filesystem::is_directory(folders->GetFolder(member).GetPathString())) << member;
}

}  // namespace app_folders_startup_test
