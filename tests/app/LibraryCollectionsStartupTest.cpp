// The design library's collections at the real program start: the database files in the library's
// "Data" folder, the seven managers loaded, and the missing-designs window fed from the set.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppLaunchFixture.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimMyLibraryManager.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/LibraryDatabaseSet.h"
#include "online/CDV_VrimMissingDesignsOnline.h"
#include "projectfile/library/CDV_VrimFileEntry.h"
#include "library/CDV_VrimMyLibraryManager_MonogramText.h"
#include "text/CDV_VrimTextServices.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"

namespace {

using uitest::RunUntil;

class LibraryCollectionsStartupTest : public apptest::LaunchFixture
{
protected:
  void TearDown() override
  {
    apptest::LaunchFixture::TearDown();
    SetLibraryCollections(nullptr);
    DestroyDatabaseSets();
  }
};

// A library entry with a content id of the test's choosing.
class IdEntry : public CDV_VrimFileEntry
{
public:
  IdEntry(int32_t kind, const std::string& path, int64_t id) : m_nId(id)
  {
    m_nKind = kind;
    SetFromFile(CDV_Path(path), 0);
  }
  int64_t GetFileId() override { return m_nId; }
  int64_t m_nId;
};

}  // namespace

TEST_F(LibraryCollectionsStartupTest, StartOpensTheIndexesLoadsTheManagersAndFeedsMissingDesigns)
{
  Launch();
  ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  CDV_VrimLibraryCollections* collections = GetLibraryCollections();
  ASSERT_NE(collections, nullptr);
  EXPECT_TRUE(collections->IsLoaded());
  std::vector<CDV_VrimMyLibraryManager*> managers = collections->GetManagers();
  ASSERT_EQ(managers.size(), 7u);
  std::vector<int64_t> kinds;
  for (CDV_VrimMyLibraryManager* manager : managers)
  {
    kinds.push_back(manager->GetLibraryKind());
    EXPECT_NE(manager->GetIndex(), nullptr);
    EXPECT_EQ(manager->GetBuildCount(), 1);
  }
  EXPECT_EQ(kinds, (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 5}));
  const std::string data = FindFolderPathsRecord(nullptr)->GetFolder(kDV_AppFolderData).GetPathString();
  for (const char* name : {"Designs", "Projects", "Fonts", "Patterns", "Mats", "MonogramFrames",
                           "MonogramText"})
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/" + name + ".dat")) << name;
  EXPECT_EQ(collections->GetDesigns()->GetRoot()->m_Folders.size(), 5u);

  // A design and a project the library holds reach the missing-designs window.
  LibraryDatabaseSet* set = collections->GetDatabases();
  const std::string folder = FindFolderPathsRecord(nullptr)->GetFolder(kDV_AppFolderMyDesigns).GetPathString();
  vrimtest::WriteBytes(folder + "/held.vrim", "x");
  vrimtest::WriteBytes(folder + "/held.jurn", "x");
  IdEntry design(kDV_EntryVrim, folder + "/held.vrim", 5150);
  IdEntry gone(kDV_EntryVrim, folder + "/gone.vrim", 5151);
  IdEntry project(kDV_EntryJurn, folder + "/held.jurn", 6160);
  ASSERT_TRUE(set->Find("Designs")->InsertEntry(&design, 0));
  ASSERT_TRUE(set->Find("Designs")->InsertEntry(&gone, 0));
  ASSERT_TRUE(set->Find("Projects")->InsertEntry(&project, 0));
  CDV_VrimWorkspaceDialog5* workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
  ASSERT_NE(workspace, nullptr);
  std::vector<int64_t> fileIds = {1};
  std::vector<int64_t> projectIds;
  workspace->GetOnline().GetMissingDesigns().CollectMissingIds(15, fileIds, projectIds);
  EXPECT_EQ(fileIds, std::vector<int64_t>{5150});
  EXPECT_EQ(projectIds, std::vector<int64_t>{6160});

  // The monogram window asks the monogram collections for their categories.
  ASSERT_TRUE(static_cast<bool>(GetTextServices().getMonogramFolders));
  EXPECT_EQ(GetTextServices().getMonogramFolders(kDV_EntryVrimMonogramText).size(),
            collections->GetMonogramTexts()->GetLibraryFolder()->m_Folders.size() +
                (collections->GetMonogramTexts()->GetLibraryFolder()->m_Files.empty() ? 0 : 1));
  EXPECT_TRUE(GetTextServices().getMonogramFolders(kDV_EntryVrim).empty());
}
