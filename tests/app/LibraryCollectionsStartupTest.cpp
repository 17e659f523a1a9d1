// The design library's collections at the real program start: the database files in the library's
// "Data" folder, the seven managers loaded, and the missing-designs window fed from the set.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "AppLaunchFixture.h"
#include "app/internal/CDV_VrimRecentDownloadsGlue.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimLibraryCollections.h"
#include "library/CDV_VrimMyLibraryManager_Canvas.h"
#include "library/CDV_VrimMyLibraryManager_Patterns.h"
#include "library/CDV_VrimMyLibraryManager_Projects.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimMyLibraryManager.h"
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"
#include "library/LibraryDatabaseSet.h"
#include "online/CDV_VrimDownloadManager.h"
#include "online/CDV_VrimMissingDesignsOnline.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "support/TestSupport.h"
#include "library/CDV_VrimMyLibraryManager_MonogramText.h"
#include "text/CDV_VrimTextServices.h"
#include "workspace/CDV_VrimWorkspaceOnline.h"

namespace {

using uitest::RunUntil;

class LibraryCollectionsStartupTest : public apptest::LaunchFixture
{
protected:
  // The collections live for the process: an earlier test's start may have made and read them
  // already. This start makes its own.
  void SetUp() override
  {
    SetLibraryCollections(nullptr);
    DestroyDatabaseSets();
    apptest::LaunchFixture::SetUp();
  }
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
  // Favourites, built-in library, "My Designs", the two design sites and the recent downloads.
  EXPECT_EQ(collections->GetDesigns()->GetRoot()->m_Folders.size(), 6u);

  // A design and a project the library holds reach the missing-designs window.
  LibraryDatabaseSet* set = collections->GetDatabases();
  const std::string folder = FindFolderPathsRecord(nullptr)->GetFolder(kDV_AppFolderMyDesigns).GetPathString();
  // The files stand for the test's entries only: they go with it, not into the next test's
  // "My Designs" (the same folder for every test of the program).
  struct RemovedAtEnd
  {
    std::vector<std::string> files;
    ~RemovedAtEnd()
    {
      for (const std::string& file : files)
      {
        std::error_code error;
        std::filesystem::remove(file, error);
      }
    }
  } held{{folder + "/held.vrim", folder + "/held.jurn"}};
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

namespace {

std::vector<uint64_t> g_finishedDownloads;

void RecordFinishedDownload(CDV_VrimDownloadManagerItem* item, void*)
{
  g_finishedDownloads.push_back(item->GetId());
}

// Every row of the recent downloads of a database file, its columns joined by "|".
std::vector<std::string> RecentRows(const std::string& file)
{
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
  {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT fname,path,flags,title,type,date_added=current_date FROM recent_downloads", -1,
                         &statement, nullptr) == SQLITE_OK)
    while (sqlite3_step(statement) == SQLITE_ROW)
    {
      std::string row;
      for (int column = 0; column < 6; ++column)
      {
        const unsigned char* text = sqlite3_column_text(statement, column);
        row += (column > 0 ? "|" : "") + std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
      }
      rows.push_back(row);
    }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

}  // namespace

TEST_F(LibraryCollectionsStartupTest, ADownloadedDesignShowsInTheRecentDownloadsOfTheDesignLibrary)
{
  Launch();
  ASSERT_TRUE(RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
  CDV_VrimLibraryCollections* collections = GetLibraryCollections();
  ASSERT_NE(collections, nullptr);
  // The design, project and pattern collections show a recent-downloads folder; the others none.
  for (CDV_VrimMyLibraryCollection* collection :
       {static_cast<CDV_VrimMyLibraryCollection*>(collections->GetDesigns()),
        static_cast<CDV_VrimMyLibraryCollection*>(collections->GetProjects()),
        static_cast<CDV_VrimMyLibraryCollection*>(collections->GetPatterns())})
  {
    CDV_VrimFileEntry* recent = collection->GetRecentDownloadsFolder();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->m_nFolderKind, kDV_FolderRecentDownloads);
    EXPECT_STREQ(recent->m_strTitle.GetBuffer(), "Recent Downloads");
    EXPECT_EQ(recent->m_pParent, collection->GetRoot());
  }
  EXPECT_EQ(collections->GetCanvas()->GetRecentDownloadsFolder(), nullptr);

  // A design the store's download manager finished: moved into "Design Downloads", recorded for
  // today and listed in the folder.
  CDV_VrimWorkspaceDialog5* workspace = m_delegate->GetViewController()->GetWorkspaceDialog();
  ASSERT_NE(workspace, nullptr);
  CDV_VrimDownloadManager* manager = workspace->GetOnline().GetDownloadManager(0);
  ASSERT_NE(manager, nullptr);
  g_finishedDownloads.clear();
  manager->SetItemDoneHandler(&RecordFinishedDownload, nullptr);
  vrimtest::TempDir incoming;
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\" viewBox=\"0 0 10 10\">"
      "<rect x=\"1\" y=\"1\" width=\"8\" height=\"8\"/></svg>";
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  const std::string downloads = folders->GetFolder(kDV_AppFolderDesignDownloads).GetPathString();
  for (uint64_t id : {71, 72})
  {
    ASSERT_TRUE(vrimtest::WriteBytes(incoming.File("rose.svg"), svg));
    auto* item = new CDV_VrimDownloadManagerItem(manager);
    item->SetId(id);
    item->SetKind("vrim");
    item->SetPath(CDV_Path(incoming.File("rose.svg")));
    item->SetState(kDV_DownloadFinished);
    manager->AddItem(item);
    manager->OnItemFinished(item, false);
    EXPECT_EQ(item->GetPath().GetPathString(), downloads + "/rose.svg");
  }
  manager->SetItemDoneHandler(nullptr, nullptr);
  EXPECT_EQ(g_finishedDownloads, (std::vector<uint64_t>{71, 72}));

  // The same file twice on one day: one row.
  const std::string database = folders->GetFolder(kDV_AppFolderFavorites).GetPathString() + "/Library.down";
  EXPECT_EQ(RecentRows(database), std::vector<std::string>{"rose.svg|" + downloads + "|0|rose|svg|1"});
  CDV_VrimFileEntry* recent = collections->GetDesigns()->GetRecentDownloadsFolder();
  ASSERT_EQ(recent->m_Files.size(), 1u);
  EXPECT_EQ(recent->m_Files[0]->m_Path.GetPathString(), downloads + "/rose.svg");
  EXPECT_EQ(recent->m_Files[0]->m_nKind, kDV_EntrySvg);
  // Projects and patterns were not touched.
  EXPECT_TRUE(collections->GetProjects()->GetRecentDownloadsFolder()->m_Files.empty());

  // A download that ends on a transfer's thread joins the folder on the main thread.
  ASSERT_TRUE(vrimtest::WriteBytes(downloads + "/tulip.svg", svg));
  std::thread transfer([&] {
    auto* item = new CDV_VrimDownloadManagerItem(manager);
    item->SetId(73);
    item->SetKind("vrim2");
    item->SetPath(CDV_Path(downloads + "/tulip.svg"));
    item->SetState(kDV_DownloadFinished);
    manager->AddItem(item);
    manager->SetItemDoneHandler(&RecordFinishedDownload, nullptr);
    manager->OnItemFinished(item, false);
    manager->SetItemDoneHandler(nullptr, nullptr);
  });
  transfer.join();
  EXPECT_EQ(recent->m_Files.size(), 1u);  // not yet: the main thread has not run
  ASSERT_TRUE(RunUntil([&] { return recent->m_Files.size() == 2; }));
  EXPECT_EQ(RecentRows(database).size(), 2u);

  // A file of a folder without recent downloads is refused.
  EXPECT_FALSE(AddRecentDownload(*collections, CDV_Path(downloads + "/rose.svg"), kDV_AppFolderFontDownloads));
}
