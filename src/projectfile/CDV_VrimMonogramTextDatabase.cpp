// Opening the monogram-text database and giving a new one its table.

#include "projectfile/CDV_VrimMonogramTextDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace {

// Prepares, runs once and finalises one statement; true when it ran to completion.
bool RunOnce(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        (void)sqlite3_errmsg(db);  // the message is not shown to the user
        return false;
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        (void)sqlite3_errmsg(db);
        return false;
    }
    return true;
}

}  // namespace

bool CreateMonogramTextTable(sqlite3* holder)
{
    if (!holder)
        return false;
    if (!RunOnce(holder,
                 "CREATE TABLE 'monogram_text' ('mat_id' INTEGER NOT NULL, 'name' VARCHAR(255) NOT NULL, "
                 "'vsz' INTEGER(255) NOT NULL, PRIMARY KEY ('mat_id', 'name'))"))
        return false;
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(holder,
                                      "INSERT OR REPLACE INTO monogram_text (mat_id, name, vsz) VALUES (?1, ?2, ?3)",
                                      -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) {
        (void)sqlite3_errmsg(holder);
        return false;
    }
    return true;
}

bool OpenMonogramTextDatabase(sqlite3*& holder, const std::string& dataFolder)
{
    if (holder)
        return true;
    if (sqlite3_initialize() != SQLITE_OK)
        return false;
    if (dataFolder.empty())
        return false;

    const std::filesystem::path path = std::filesystem::path(dataFolder) / kMonogramTextDatabaseName;
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK || !db) {
        sqlite3_close(db);  // a handle returned with an error is released, never kept
        return false;
    }
    if (!existed && !CreateMonogramTextTable(db)) {
        sqlite3_close(db);
        std::filesystem::remove(path, ec);  // a new file without its table is not left behind
        return false;
    }
    holder = db;
    return true;
}
