// A library folder set in a temporary folder for the data tests: "Data" for the index files,
// "Resources" with the built-in "Library", "Patterns", "Mats" and "Monogram" folders, and the
// user's "My ..." folders; the files are read back over the test's own SQLite connection.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/LibraryDatabaseSet.h"
#include "library/entries/CDV_VrimFileEntry.h"

namespace librarytest {

class LibraryDataTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ResetAppFoldersForTesting();
    DestroyDatabaseSets();
    auto* folders = new CDV_VrimAppFolders;
    const std::pair<int, const char*> members[] = {
        {kDV_AppFolderData, "Data"},
        {kDV_AppFolderFavorites, "Data/Favorites"},
        {kDV_AppFolderResources, "Resources"},
        {kDV_AppFolderMyDesigns, "My Designs"},
        {kDV_AppFolderMyProjects, "My Projects"},
        {kDV_AppFolderMyPatterns, "My Patterns"},
        {kDV_AppFolderMyMats, "My Mats"},
        {kDV_AppFolderMyFonts, "My Fonts"},
        {kDV_AppFolderDesignDownloads, "Design Downloads"},
        {kDV_AppFolderShop1Downloads, "Site One"},
        {kDV_AppFolderShop2Downloads, "Site Two"},
    };
    for (const auto& [member, name] : members)
    {
      std::filesystem::create_directories(m_dir.File(name));
      folders->GetFolder(member).SetPath(m_dir.File(name));
    }
    for (const char* name : {"Resources/Library", "Resources/Patterns", "Resources/Mats",
                             "Resources/Monogram/Frames", "Resources/Monogram/Text"})
      std::filesystem::create_directories(m_dir.File(name));
    RegisterAppFolders(folders, nullptr);
  }

  void TearDown() override
  {
    DestroyDatabaseSets();
    ResetAppFoldersForTesting();
  }

  std::string Data(const std::string& name) const { return m_dir.File("Data/" + name); }
  std::string File(const std::string& name) const { return m_dir.File(name); }
  // Writes a file of `bytes` (folders made) and answers its path.
  std::string Touch(const std::string& name, const std::string& bytes = "x") const
  {
    vrimtest::WriteBytes(m_dir.File(name), bytes);
    return m_dir.File(name);
  }

  // Every row of a query on a database file, its columns joined by "|", over a connection of
  // the test's own.
  static std::vector<std::string> Rows(const std::string& file, const char* sql)
  {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
      sqlite3_close(db);
      return {"<cannot open>"};
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
    {
      rows.push_back(std::string("<error> ") + sqlite3_errmsg(db));
      sqlite3_close(db);
      return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
    {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(statement); ++c)
      {
        if (c > 0)
          row += "|";
        const unsigned char* text = sqlite3_column_text(statement, c);
        row += text != nullptr ? reinterpret_cast<const char*>(text) : "NULL";
      }
      rows.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }

  static bool Exec(const std::string& file, const char* sql)
  {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
  }

  vrimtest::TempDir m_dir;
};

// A file entry of any kind with a content id of the test's choosing.
class TestEntry : public CDV_VrimFileEntry
{
public:
  TestEntry(int32_t kind, const std::string& path, const char* title, int64_t id = 0)
      : m_nId(id)
  {
    m_nKind = kind;
    SetFromFile(CDV_Path(path), 0);
    if (title != nullptr)
      m_strTitle.Assign(title);
  }
  int64_t GetFileId() override { return m_nId; }
  int64_t m_nId;
};

}  // namespace librarytest
