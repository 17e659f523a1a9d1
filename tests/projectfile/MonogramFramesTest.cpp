// Opening the monogram-frame database: success only on an existing database that holds tables.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "projectfile/CDV_VrimMonogramFrameDatabase.h"

namespace monogram_frames_test {

namespace {

// Makes "MonogramFrame.dat" in folder with one table and one row.
void MakeFrameDatabase(const std::string& folder)
{
    const std::string path = folder + "/MonogramFrame.dat";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE frames (id INTEGER PRIMARY KEY, name TEXT)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO frames (name) VALUES (?1)", -1, &stmt, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(stmt, 1, "Wreath", -1, SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

std::string FirstFrameName(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    std::string name;
    if (sqlite3_prepare_v2(db, "SELECT name FROM frames ORDER BY id", -1, &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return name;
}

}  // namespace

TEST(MonogramFrames, OpensExistingDatabaseOnceAndKeepsConnection)
{
    vrimtest::TempDir dir;
    MakeFrameDatabase(dir.Str());
    sqlite3* holder = nullptr;
    ASSERT_TRUE(OpenMonogramFrameDatabase(holder, dir.Str()));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(FirstFrameName(holder), "Wreath");

    // A second call with the same holder keeps the same connection, even when the folder is gone.
    sqlite3* first = holder;
    std::filesystem::remove(dir.File("MonogramFrame.dat"));
    EXPECT_TRUE(OpenMonogramFrameDatabase(holder, dir.Str()));
    EXPECT_EQ(holder, first);
    sqlite3_close(holder);
}

TEST(MonogramFrames, MissingFileFailsEveryTimeAndCreatesNothing)
{
    vrimtest::TempDir dir;
    sqlite3* holder = nullptr;
    for (int call = 0; call < 2; ++call) {
        EXPECT_FALSE(OpenMonogramFrameDatabase(holder, dir.Str())) << "call " << call;
        EXPECT_EQ(holder, nullptr);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("MonogramFrame.dat")));
}

// Files that are present but hold no usable database: the connection is closed again, the
// holder stays null, the file is left as it was, and a later call still fails.
TEST(MonogramFrames, EmptyOrBrokenFilesAreNotSuccess)
{
    struct Case {
        const char* label;
        std::string bytes;
        bool asFolder;
    };
    const Case cases[] = {
        {"zero-length file", std::string(), false},
        {"not a database", std::string("this is not a SQLite database, just text\n"), false},
        {"truncated header", std::string("SQLite format 3\0", 16), false},
        {"a folder of that name", std::string(), true},
    };
    for (const Case& c : cases) {
        vrimtest::TempDir dir;
        const std::string path = dir.File("MonogramFrame.dat");
        if (c.asFolder)
            ASSERT_TRUE(std::filesystem::create_directory(path));
        else
            ASSERT_TRUE(vrimtest::WriteBytes(path, c.bytes));
        sqlite3* holder = nullptr;
        EXPECT_FALSE(OpenMonogramFrameDatabase(holder, dir.Str())) << c.label;
        EXPECT_EQ(holder, nullptr) << c.label;
        EXPECT_FALSE(OpenMonogramFrameDatabase(holder, dir.Str())) << c.label;
        EXPECT_EQ(holder, nullptr) << c.label;
        if (!c.asFolder) {
            EXPECT_EQ(vrimtest::ReadBytes(path), c.bytes) << c.label;
        }
    }
}

TEST(MonogramFrames, DatabaseWithoutTablesIsNotSuccess)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("MonogramFrame.dat");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // A valid database file with a set user version but no table.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(std::filesystem::file_size(path), 0u);

    sqlite3* holder = nullptr;
    EXPECT_FALSE(OpenMonogramFrameDatabase(holder, dir.Str()));
    EXPECT_EQ(holder, nullptr);

    // Once the library has a table the same folder opens.
    MakeFrameDatabase(dir.Str());
    EXPECT_TRUE(OpenMonogramFrameDatabase(holder, dir.Str()));
    ASSERT_NE(holder, nullptr);
    sqlite3_close(holder);
}

TEST(MonogramFrames, EmptyDataFolderFails)
{
    sqlite3* holder = nullptr;
    EXPECT_FALSE(OpenMonogramFrameDatabase(holder, std::string()));
    EXPECT_EQ(holder, nullptr);
}

}  // namespace monogram_frames_test
