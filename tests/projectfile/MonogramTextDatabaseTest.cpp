// The monogram-text database: created with its table on first start, reused afterwards.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "projectfile/CDV_VrimMonogramTextDatabase.h"

namespace monogram_text_database_test {

namespace {

// The declaration of the table as SQLite keeps it, or empty.
std::string TableSql(sqlite3* db, const char* table)
{
    sqlite3_stmt* stmt = nullptr;
    std::string sql;
    if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the name, so `table` must
        // stay valid until the statement is finalized below.
        sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    // The column text belongs to the statement and is already copied into `sql`. Finalizing a null
    // statement does nothing, so this also holds when preparing failed.
    sqlite3_finalize(stmt);
    return sql;
}

// Gives -1 when the query cannot be prepared or yields no row, for instance when the table does
// not exist, so an expected 0 proves an empty table and not a missing one.
int64_t CountRows(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    int64_t n = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM monogram_text", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return n;
}

}  // namespace

TEST(MonogramTextDatabase, FirstStartCreatesFileWithTableAndSecondOpenIsImmediate)
{
    vrimtest::TempDir dir;
    const std::string file = dir.File("MonogramText.dat");
    ASSERT_FALSE(std::filesystem::exists(file));

    sqlite3* holder = nullptr;
    ASSERT_TRUE(OpenMonogramTextDatabase(holder, dir.Str()));
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(std::filesystem::exists(file));
    // SQLite keeps the declaration's text, so the comparison is literal: other quoting or spacing
    // in the statement fails here even if the columns are equivalent.
    EXPECT_EQ(TableSql(holder, "monogram_text"),
              "CREATE TABLE 'monogram_text' ('mat_id' INTEGER NOT NULL, 'name' VARCHAR(255) NOT NULL, "
              "'vsz' INTEGER(255) NOT NULL, PRIMARY KEY ('mat_id', 'name'))");
    EXPECT_EQ(CountRows(holder), 0);

    // The second call answers at once with the same connection, even with the file gone.
    sqlite3* first = holder;
    // The connection is still open while its file goes. With the file gone, a call that created
    // the database anew would be caught by the existence check below.
    std::filesystem::remove(file);
    EXPECT_TRUE(OpenMonogramTextDatabase(holder, dir.Str()));
    EXPECT_EQ(holder, first);
    EXPECT_FALSE(std::filesystem::exists(file));
    sqlite3_close(holder);
}

TEST(MonogramTextDatabase, ExistingFileOpensWithoutTouchingItsTables)
{
    vrimtest::TempDir dir;
    sqlite3* made = nullptr;
    ASSERT_TRUE(OpenMonogramTextDatabase(made, dir.Str()));
    ASSERT_EQ(sqlite3_exec(made, "INSERT INTO monogram_text VALUES (7, 'HG3', 12)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed first, so the count below comes from the file through a new connection: 1 means the
    // row was stored and the second open did not empty the table.
    sqlite3_close(made);

    sqlite3* holder = nullptr;
    ASSERT_TRUE(OpenMonogramTextDatabase(holder, dir.Str()));
    EXPECT_EQ(CountRows(holder), 1);
    // The table is there already: a second creation is refused.
    EXPECT_FALSE(CreateMonogramTextTable(holder));
    // The refused creation must leave the inserted row in place.
    EXPECT_EQ(CountRows(holder), 1);
    sqlite3_close(holder);
}

TEST(MonogramTextDatabase, RefusesMissingFolderAndNullConnection)
{
    vrimtest::TempDir dir;
    sqlite3* holder = nullptr;
    EXPECT_FALSE(OpenMonogramTextDatabase(holder, ""));
    // SQLite can create a missing file but not missing directories.
    EXPECT_FALSE(OpenMonogramTextDatabase(holder, dir.File("no/such/folder")));
    EXPECT_EQ(holder, nullptr);
    // Checks the topmost missing folder, since creating any part of the path would have to make
    // it.
    EXPECT_FALSE(std::filesystem::exists(dir.File("no")));
    EXPECT_FALSE(CreateMonogramTextTable(nullptr));
}

}  // namespace monogram_text_database_test
