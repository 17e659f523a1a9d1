// Opening the monogram-frame database.

#include "projectfile/CDV_VrimMonogramFrameDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace {

// True when the open connection reads as a database that holds at least one table. A file that
// is not a SQLite database fails here (SQLite opens lazily), and so does a zero-length file.
bool HoldsTables(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "SELECT COUNT(*) FROM sqlite_master WHERE type = ?1";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    bool ok = false;
    if (sqlite3_bind_text(stmt, 1, "table", -1, SQLITE_STATIC) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        ok = sqlite3_column_int64(stmt, 0) > 0;
    sqlite3_finalize(stmt);
    return ok;
}

}  // namespace

bool OpenMonogramFrameDatabase(sqlite3*& holder, const std::string& dataFolder)
{
    if (holder)
        return true;
    if (sqlite3_initialize() != SQLITE_OK)
        return false;
    if (dataFolder.empty())
        return false;

    const std::filesystem::path path =
        std::filesystem::path(dataFolder) / kMonogramFrameDatabaseName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;  // never leave an empty database behind for a missing file

    // Read-write without create: a file removed in the meantime fails instead of coming back empty.
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK || !db || !HoldsTables(db)) {
        sqlite3_close(db);  // a handle returned with an error is released, never kept
        return false;
    }
    holder = db;
    return true;
}
