/*
 * Checks the list of recent downloads kept in an SQLite file by writing through the class and
 * reading back through a separate connection. Each database name has its own file in the given
 * folder, such as Library.down, and OpenInFolder comes before any other use; it creates the table
 * and drops rows of earlier days. Add and Remove work from a file entry, while List goes the other
 * way and asks a callback for the entry of each row. Since the database is often still open when
 * the test reads the file, Add and Remove must have committed by the time they return.
 */
#include "online/CDV_VrimRecentDownloadsDb.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "library/entries/CDV_VrimFileEntry.h"
#include "support/TestSupport.h"

namespace recent_downloads_db_test {

// Runs statements on the database file through a connection of the test's own.
std::vector<std::string> Query(const std::string& file, const std::string& sql)
{
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // Opened without the create flag, so a missing database file fails here instead of turning into
  // a new empty one.
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  // Prepare compiles just the first statement of the text, so the caller must pass one statement
  // at a time.
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
  int rc;
  // Statements such as UPDATE or CREATE TRIGGER also run through this loop. They deliver no rows
  // and go straight to SQLITE_DONE.
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
  {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
    {
      // A NULL column comes back as a null pointer and is written as an empty string, so the two
      // look the same in the result.
      const unsigned char* text = sqlite3_column_text(statement, i);
      row += (i > 0 ? "|" : "") + std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(row);
  }
  EXPECT_EQ(rc, SQLITE_DONE) << sql;
  // The statement must go first, because sqlite3_close refuses to close a connection that still
  // has one.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Leaves the parent and the library mark at their defaults; a test that needs them sets them
// afterwards.
std::unique_ptr<CDV_VrimFileEntry> MakeEntry(const std::string& path, const char* title,
                                             int32_t kind)
{
  auto entry = std::make_unique<CDV_VrimFileEntry>();
  entry->m_Path.SetPath(path.c_str());
  entry->SetTitle(title);
  entry->m_nKind = kind;
  return entry;
}

class RecentDownloadsDbTest : public ::testing::Test
{
protected:
  // The name must match the "Library" given to the constructor plus the extension the class adds.
  std::string DbFile() const { return m_dir.File("Library.down"); }
  CDV_Path Folder() const { return CDV_Path(m_dir.Str()); }

  vrimtest::TempDir m_dir;
};

TEST_F(RecentDownloadsDbTest, FirstOpenMakesTheTableWithItsExactStatement)
{
  CDV_VrimRecentDownloadsDb db("Library");
  ASSERT_TRUE(db.OpenInFolder(Folder()));
  // SQLite keeps the text of the CREATE statement, so a change in columns, quotes or spacing makes
  // this test fail even if the table would work the same.
  const auto rows = Query(DbFile(), "SELECT sql FROM sqlite_master WHERE name='recent_downloads'");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0],
            "CREATE TABLE recent_downloads ('fname' VARCHAR(255), 'path' VARCHAR(255), 'flags' "
            "INTEGER NOT NULL, 'title' VARCHAR(64), 'type' CHAR(8), date_added DATE DEFAULT "
            "current_date, PRIMARY KEY(fname,path,title))");
}

TEST_F(RecentDownloadsDbTest, RowsCarryFolderTitleAndTypeWord)
{
  CDV_VrimRecentDownloadsDb db("Library");
  ASSERT_TRUE(db.OpenInFolder(Folder()));
  const std::string folder = m_dir.Str();
  // Two different pattern kinds share one type word, and the image kind is stored as "bin".
  struct Case
  {
    const char* name;
    int32_t kind;
    const char* type;
  } cases[] = {{"a.svg", kDV_EntrySvg, "svg"},        {"b.vrimjurn", kDV_EntryJurn, "jurn"},
               {"c.vrim", kDV_EntryVrim, "vrim"},     {"d.vrimpat", kDV_EntryPattern, "vrimpat"},
               {"e.vrimpat", kDV_EntryVrimPattern, "vrimpat"},
               {"f.png", kDV_EntryPressleafImage, "bin"}};
  std::vector<std::unique_ptr<CDV_VrimFileEntry>> entries;
  for (const Case& c : cases)
  {
    entries.push_back(MakeEntry(folder + "/" + c.name, "T", c.kind));
    EXPECT_TRUE(db.Add(entries.back().get())) << c.name;
  }
  // Sorting by name puts the rows in the order of the cases, a to f, so row i can be compared with
  // case i.
  const auto rows = Query(DbFile(), "SELECT fname,path,flags,title,type FROM recent_downloads "
                                    "ORDER BY fname");
  ASSERT_EQ(rows.size(), 6u);
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i], std::string(cases[i].name) + "|" + folder + "|0|T|" + cases[i].type);
  EXPECT_FALSE(db.Add(nullptr));
}

TEST_F(RecentDownloadsDbTest, SameFileTwiceIsOneRowAndLibraryPlaceholderRemovesAgain)
{
  CDV_VrimRecentDownloadsDb db("Library");
  ASSERT_TRUE(db.OpenInFolder(Folder()));
  auto entry = MakeEntry(m_dir.File("rose.vrim"), "Rose", kDV_EntryVrim);
  // With the library mark set, the row is expected to hold "<lib>" in place of the real folder.
  entry->m_bInLibrary = 1;
  CDV_VrimFileEntry bundle;
  bundle.m_nFolderKind = kDV_FolderVrimBundle;
  entry->m_pParent = &bundle;
  EXPECT_TRUE(db.Add(entry.get()));
  // The second Add has the same file name, path and title, which form the primary key. It must
  // report success and still leave one row.
  EXPECT_TRUE(db.Add(entry.get()));
  EXPECT_EQ(Query(DbFile(), "SELECT fname,path,flags,title,type FROM recent_downloads"),
            std::vector<std::string>{"rose.vrim|<lib>|1|Rose|vrim"});
  // The row was written with the bundle as parent. Remove must find it without the parent too, so
  // matching may not depend on the bundle.
  entry->m_pParent = nullptr;
  EXPECT_TRUE(db.Remove(entry.get()));
  EXPECT_TRUE(Query(DbFile(), "SELECT fname FROM recent_downloads").empty());
  EXPECT_FALSE(db.RemoveRow(nullptr, "p", "t"));
}

TEST_F(RecentDownloadsDbTest, RowsOfEarlierDaysExpireOnTheNextOpen)
{
  {
    // The inner block closes the database, because the expiry under test happens when it is opened
    // again.
    CDV_VrimRecentDownloadsDb db("Library");
    ASSERT_TRUE(db.OpenInFolder(Folder()));
    auto a = MakeEntry(m_dir.File("old.svg"), "Old", kDV_EntrySvg);
    auto b = MakeEntry(m_dir.File("new.svg"), "New", kDV_EntrySvg);
    ASSERT_TRUE(db.Add(a.get()));
    ASSERT_TRUE(db.Add(b.get()));
    EXPECT_TRUE(db.Close());
  }
  // The column is filled with the current date on insert, so one row is moved to the past by hand
  // while the other keeps today's date.
  Query(DbFile(), "UPDATE recent_downloads SET date_added='2001-01-01' WHERE fname='old.svg'");
  CDV_VrimRecentDownloadsDb db("Library");
  ASSERT_TRUE(db.OpenInFolder(Folder()));
  EXPECT_EQ(Query(DbFile(), "SELECT fname FROM recent_downloads"),
            std::vector<std::string>{"new.svg"});
}

TEST_F(RecentDownloadsDbTest, AFailedInsertIsReportedAndCloseLeavesOtherConnectionsWorking)
{
  CDV_VrimRecentDownloadsDb db("Library");
  CDV_VrimRecentDownloadsDb other("Patterns");
  ASSERT_TRUE(db.OpenInFolder(Folder()));
  ASSERT_TRUE(other.OpenInFolder(Folder()));
  // The trigger sits in the Library file alone and aborts each insert there, so Add meets a real
  // database error while the Patterns file stays usable.
  Query(DbFile(), "CREATE TRIGGER refuse BEFORE INSERT ON recent_downloads BEGIN SELECT "
                  "RAISE(ABORT, 'refused'); END");
  auto entry = MakeEntry(m_dir.File("x.svg"), "X", kDV_EntrySvg);
  EXPECT_FALSE(db.Add(entry.get()));
  EXPECT_TRUE(db.Close());
  // Closing the first database must not shut down anything that the second still needs, so this
  // insert has to succeed afterwards.
  EXPECT_TRUE(other.Add(entry.get()));
  EXPECT_EQ(Query(m_dir.File("Patterns.down"), "SELECT fname FROM recent_downloads"),
            std::vector<std::string>{"x.svg"});
}

TEST_F(RecentDownloadsDbTest, ListAsksForEachRowAndDropsRowsWithoutEntry)
{
  CDV_VrimRecentDownloadsDb db("Library");
  ASSERT_TRUE(db.OpenInFolder(Folder()));
  auto kept = MakeEntry(m_dir.File("kept.vrim"), "Kept", kDV_EntryVrim);
  auto gone = MakeEntry(m_dir.File("gone.vrim"), "Gone", kDV_EntryVrim);
  CDV_VrimFileEntry bundle;
  bundle.m_nFolderKind = kDV_FolderVrimBundleCanvas;
  // Gives one entry a bundle as parent and leaves the other without. The callback should then
  // receive the title for the first and null for the second.
  kept->m_pParent = &bundle;
  ASSERT_TRUE(db.Add(kept.get()));
  ASSERT_TRUE(db.Add(gone.get()));

  CDV_VrimFileEntry folderEntry;
  std::vector<std::string> asked;
  // Plays the lookup: it notes what it was asked and knows just one of the two files, so the other
  // row has no entry.
  auto find = [&](CDV_VrimFileEntry* folder, const CDV_Path& location, const char* title,
                  int create) -> CDV_VrimFileEntry* {
    EXPECT_EQ(folder, &folderEntry);
    EXPECT_EQ(create, 1);
    asked.push_back(location.GetPathString() + "|" + (title != nullptr ? title : "(null)"));
    return location.GetFileName() == "kept.vrim" ? kept.get() : nullptr;
  };
  // Starts with an old element in it, which List must remove; otherwise the size would be 2.
  std::vector<CDV_VrimFileEntry*> result{&folderEntry};
  ASSERT_TRUE(db.List(result, &folderEntry, find));
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0], kept.get());
  // Sorted so that the test does not depend on the order in which List visits the rows.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{m_dir.File("gone.vrim") + "|(null)",
                                             m_dir.File("kept.vrim") + "|Kept"}));
  // The row without an entry must be gone from the table as well, not merely left out of the
  // result.
  EXPECT_EQ(Query(DbFile(), "SELECT fname FROM recent_downloads"),
            std::vector<std::string>{"kept.vrim"});
}

}  // namespace recent_downloads_db_test
