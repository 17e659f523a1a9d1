/*
 * Checks, against real SQLite files in a temporary folder, how the mats database is opened, built
 * and searched. The fixture points the data folder at that temporary folder, so OpenMatsDatabase
 * works on the Mats.dat that DbFile names. Query and Exec use short-lived connections of their
 * own, which lets a test prepare the file before the open and see afterwards what really reached
 * the disk. Lookups fill the size list of a canvas entry, and Sizes turns that list into one
 * comparable string.
 */
#include "library/CDV_VrimMatsDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"
#include "support/TestSupport.h"

namespace mats_database_test {

// Rows of a query over a connection of the test's own, columns joined by "|".
std::vector<std::string> Query(const std::string& file, const std::string& sql)
{
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file fails the check here instead of being created empty
  // by the act of looking.
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
  // A statement that fails to prepare stays null, so the loop is skipped and the caller gets no
  // rows on top of the failed check.
  while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW)
  {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
    {
      // SQLite returns a null pointer for an SQL NULL, which would be undefined behaviour in
      // std::string. A NULL therefore reads the same as an empty text.
      const unsigned char* text = sqlite3_column_text(statement, i);
      row += (i > 0 ? "|" : "") +
             std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(row);
  }
  // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while a prepared statement is
  // still open.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Runs one or more statements separated by semicolons. sqlite3_open creates a missing file, so
// this also serves to put a prepared file in place before OpenMatsDatabase runs.
void Exec(const std::string& file, const char* sql)
{
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// The size list as "name w x h" items in name order joined by ";" (the query leaves the order
// to SQLite).
std::string Sizes(const CDV_VrimFileEntryVrimCanvas& entry)
{
  std::vector<std::string> items;
  for (const auto& size : entry.m_Sizes)
  {
    // %g drops trailing zeros, so a width stored as 8.0 prints as "8" while 9.5 stays "9.5".
    char line[128];
    std::snprintf(line, sizeof line, "%s %g x %g", size->m_strName.GetBuffer(), size->m_dWidth,
                  size->m_dHeight);
    items.push_back(line);
  }
  // The order is textual, not by size: "Large" comes before "Medium" and "Small". Expected strings
  // must be written in that order.
  std::sort(items.begin(), items.end());
  std::string out;
  for (const std::string& item : items)
    out += (out.empty() ? "" : ";") + item;
  return out;
}

// GoogleTest makes a new fixture object for each test, so each gets its own m_dir and starts
// without a database file.
class MatsDatabaseTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The registered folders outlive a single test, so they are dropped before the new set is
    // registered and again in TearDown.
    ResetAppFoldersForTesting();
    auto* folders = new CDV_VrimAppFolders;
    folders->GetFolder(kDV_AppFolderData).SetPath(m_dir.Str().c_str());
    RegisterAppFolders(folders, nullptr);
  }
  void TearDown() override { ResetAppFoldersForTesting(); }

  std::string DbFile() const { return m_dir.File("Mats.dat"); }

  vrimtest::TempDir m_dir;
};

TEST_F(MatsDatabaseTest, FreshFileGetsBothTablesWithTheirExactStatements)
{
  ASSERT_FALSE(std::filesystem::exists(DbFile()));
  CDV_VrimMatsDatabaseCell cell;
  ASSERT_TRUE(OpenMatsDatabase(&cell));
  ASSERT_NE(cell.m_pDatabase, nullptr);
  // sqlite_master keeps the text of the CREATE statement, so spacing and quoting count here as
  // much as the columns do. The type filter leaves out the indexes SQLite makes for the primary
  // keys.
  EXPECT_EQ(Query(DbFile(), "SELECT name, sql FROM sqlite_master WHERE type='table' ORDER BY name"),
            (std::vector<std::string>{
                "mat_sz|CREATE TABLE mat_sz ('mat_id' INTEGER NOT NULL, 'v' VARCHAR(255) NOT "
                "NULL, 'sz' VARCHAR(255) NOT NULL, 'w' REAL NOT NULL, 'h' REAL NOT NULL, PRIMARY "
                "KEY(mat_id,sz))",
                "mats|CREATE TABLE mats ('mat_id' INTEGER NOT NULL, 'name' VARCHAR(255) NOT "
                "NULL, 'vsz' INTEGER (255) NOT NULL, PRIMARY KEY(mat_id,name))"}));
  EXPECT_EQ(Query(DbFile(), "SELECT mat_id, name, vsz FROM mats ORDER BY mat_id"),
            (std::vector<std::string>{"0|Shorts|1", "1|Sneakers|3", "2|T-shirt|1"}));
  // rowid order is the order of insertion in a fresh table. The REAL columns come back as text
  // with a decimal, hence "8.0".
  EXPECT_EQ(Query(DbFile(), "SELECT mat_id, v, sz, w, h FROM mat_sz ORDER BY rowid"),
            (std::vector<std::string>{
                "0|Front/Back|Small|8.0|11.0", "0|Front/Back|Medium|10.0|12.0",
                "0|Front/Back|Large|12.0|14.0", "1|Side|9|8.0|11.0", "1|Top|8|10.0|12.0",
                "2|Front/Back|Small|8.0|11.0", "2|Front/Back|Medium|10.0|12.0"}));
}

TEST_F(MatsDatabaseTest, LookupGivesTheSizesOfTemplateAndView)
{
  CDV_VrimMatsDatabaseCell cell;
  ASSERT_TRUE(OpenMatsDatabase(&cell));
  struct Case
  {
    const char* name;
    const char* view;
    const char* sizes;
  };
  // The view is matched as part of the stored text and without regard to case: "back" finds
  // "Front/Back", and an empty view finds each view of the template. An unknown title or view
  // gives an empty list but still counts as success.
  const Case cases[] = {
      {"Sneakers", "Side", "9 8 x 11"},
      {"Sneakers", "Top", "8 10 x 12"},
      {"Sneakers", "", "8 10 x 12;9 8 x 11"},
      {"T-shirt", "Front/Back", "Medium 10 x 12;Small 8 x 11"},
      {"Shorts", "back", "Large 12 x 14;Medium 10 x 12;Small 8 x 11"},
      {"Shorts", "Side", ""},
      {"Hat", "", ""},
      {"Sneakers", "_op", "8 10 x 12"},  // "_" is a LIKE wildcard
  };
  for (const Case& c : cases)
  {
    CDV_VrimFileEntryVrimCanvas entry;
    entry.SetTitle(c.name);
    // This stale size must be gone after the lookup, also in the cases that find nothing.
    entry.AddSize(new CDV_VrimCanvasSize{CDV_String("old"), 1.0, 1.0});
    EXPECT_TRUE(LookupCanvasSizes(&cell, &entry, CDV_String(c.view))) << c.name << "/" << c.view;
    EXPECT_EQ(Sizes(entry), c.sizes) << c.name << "/" << c.view;
  }
}

TEST_F(MatsDatabaseTest, SecondBuildFailsAndKeepsTheRows)
{
  CDV_VrimMatsDatabaseCell cell;
  ASSERT_TRUE(OpenMatsDatabase(&cell));
  // The changed width tells kept rows from rebuilt ones: the seven built widths add up to 66, and
  // raising one from 8 to 9.5 makes 67.5.
  Exec(DbFile(), "UPDATE mat_sz SET w=9.5 WHERE sz='9'");
  EXPECT_FALSE(BuildMatsDatabase(&cell));
  EXPECT_EQ(Query(DbFile(), "SELECT count(*) FROM mats"), std::vector<std::string>{"3"});
  EXPECT_EQ(Query(DbFile(), "SELECT count(*), sum(w) FROM mat_sz"),
            std::vector<std::string>{"7|67.5"});
}

TEST_F(MatsDatabaseTest, BuildIntoAnEmptyDatabaseMakesTheTables)
{
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(m_dir.File("built.dat").c_str(), &db), SQLITE_OK);
  CDV_VrimMatsDatabaseCell cell;
  cell.m_pDatabase = db;
  EXPECT_TRUE(BuildMatsDatabase(&cell));
  // The second connection sees only committed rows, so this also shows that the build has finished
  // its transaction.
  EXPECT_EQ(Query(m_dir.File("built.dat"), "SELECT count(*) FROM mat_sz"),
            std::vector<std::string>{"7"});
}

TEST_F(MatsDatabaseTest, FileMadeByTheIndexAloneOffersSizes)
{
  // The file already exists but has neither mats table, so the open has to look for the tables and
  // not just for the file. The foreign table must survive.
  Exec(DbFile(), "CREATE TABLE files (name VARCHAR(255)); INSERT INTO files VALUES ('a.vrimmat')");
  CDV_VrimMatsDatabaseCell cell;
  ASSERT_TRUE(OpenMatsDatabase(&cell));
  CDV_VrimFileEntryVrimCanvas entry;
  entry.SetTitle("Sneakers");
  ASSERT_TRUE(LookupCanvasSizes(&cell, &entry, CDV_String("Top")));
  EXPECT_EQ(Sizes(entry), "8 10 x 12");
  EXPECT_EQ(Query(DbFile(), "SELECT name FROM files"), std::vector<std::string>{"a.vrimmat"});
}

TEST_F(MatsDatabaseTest, OnlyTheMissingTableIsBuilt)
{
  // The row with id 7 marks the table as the one made here. A rebuild of mats would lose it or add
  // the three standard names beside it.
  Exec(DbFile(), "CREATE TABLE mats ('mat_id' INTEGER NOT NULL, 'name' VARCHAR(255) NOT NULL, "
                 "'vsz' INTEGER (255) NOT NULL, PRIMARY KEY(mat_id,name)); "
                 "INSERT INTO mats VALUES (7, 'Cap', 1)");
  CDV_VrimMatsDatabaseCell cell;
  ASSERT_TRUE(OpenMatsDatabase(&cell));
  EXPECT_EQ(Query(DbFile(), "SELECT name FROM mats"), std::vector<std::string>{"Cap"});
  EXPECT_EQ(Query(DbFile(), "SELECT count(*) FROM mat_sz"), std::vector<std::string>{"7"});
}

TEST_F(MatsDatabaseTest, SecondOpenAnswersAtOnceWithoutTouchingTheFile)
{
  CDV_VrimMatsDatabaseCell cell;
  ASSERT_TRUE(OpenMatsDatabase(&cell));
  sqlite3* first = cell.m_pDatabase;
  // With the file gone, a second open that did any work would have to make it again. The same
  // pointer and the still missing file show that the existing connection was simply kept.
  std::filesystem::remove(DbFile());
  EXPECT_TRUE(OpenMatsDatabase(&cell));
  EXPECT_EQ(cell.m_pDatabase, first);
  EXPECT_FALSE(std::filesystem::exists(DbFile()));
}

TEST_F(MatsDatabaseTest, LookupWithoutAConnectionEmptiesTheListAndFails)
{
  // The cell is not opened, so the lookup has no connection. The old size must still go, so that a
  // failed lookup leaves no outdated sizes behind.
  CDV_VrimMatsDatabaseCell cell;
  CDV_VrimFileEntryVrimCanvas entry;
  entry.SetTitle("Sneakers");
  entry.AddSize(new CDV_VrimCanvasSize{CDV_String("old"), 1.0, 1.0});
  EXPECT_FALSE(LookupCanvasSizes(&cell, &entry, CDV_String("Side")));
  EXPECT_TRUE(entry.m_Sizes.empty());
}

TEST_F(MatsDatabaseTest, OpenWaitsForTheOtherConnectionsLock)
{
  Exec(DbFile(), "CREATE TABLE files (name VARCHAR(255))");
  sqlite3* index = nullptr;
  ASSERT_EQ(sqlite3_open(DbFile().c_str(), &index), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once. OpenMatsDatabase must write its tables, so
  // without waiting it would fail with SQLITE_BUSY.
  ASSERT_EQ(sqlite3_exec(index, "BEGIN IMMEDIATE; INSERT INTO files VALUES ('x')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  std::thread release([index] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(index, "COMMIT", nullptr, nullptr, nullptr);
  });
  CDV_VrimMatsDatabaseCell cell;
  // The result is stored and checked after the join, because leaving the test with a joinable
  // thread would end the program. The join also makes sure the COMMIT is over before the
  // connection is closed.
  const bool opened = OpenMatsDatabase(&cell);
  release.join();
  sqlite3_close(index);
  EXPECT_TRUE(opened);
  EXPECT_EQ(Query(DbFile(), "SELECT count(*) FROM mat_sz"), std::vector<std::string>{"7"});
}

}  // namespace mats_database_test
