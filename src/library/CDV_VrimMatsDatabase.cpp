/*
 * Keeps the sizes of the garment templates in an SQLite file and copies those matching a title and
 * view into a canvas entry. Opening runs in a fixed order: the connection goes into the cell, gets
 * its busy time-out, and then the missing tables are built and filled inside one transaction.
 * Lookups and the explicit build work on the cell's connection and return false while the cell is
 * not open. Statements are finalized before the function that prepared them returns, so the cell's
 * destructor can close the connection.
 */
#include "library/CDV_VrimMatsDatabase.h"

#include <sqlite3.h>

#include <memory>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"

namespace {

// There is no IF NOT EXISTS, so this statement fails on a table that exists. BuildMatsDatabase
// relies on that to stop before it inserts anything.
const char kCreateMats[] =
    "CREATE TABLE mats ('mat_id' INTEGER NOT NULL, 'name' VARCHAR(255) NOT NULL, 'vsz' INTEGER "
    "(255) NOT NULL, PRIMARY KEY(mat_id,name))";
// The key is mat_id with sz and leaves out v, so one template can hold a size name once across all
// its views. With INSERT OR REPLACE a second row of the same id and size name replaces the first.
const char kCreateMatSizes[] =
    "CREATE TABLE mat_sz ('mat_id' INTEGER NOT NULL, 'v' VARCHAR(255) NOT NULL, 'sz' "
    "VARCHAR(255) NOT NULL, 'w' REAL NOT NULL, 'h' REAL NOT NULL, PRIMARY KEY(mat_id,sz))";
const char kInsertMats[] = "INSERT OR REPLACE INTO mats (mat_id, name, vsz) VALUES (?,?,?)";
const char kInsertMatSizes[] =
    "INSERT OR REPLACE INTO mat_sz (mat_id, v, sz, w, h) VALUES (?,?,?,?,?)";
// The title must match exactly, while LIKE ignores the case of ASCII letters. The title "Sneakers"
// with the pattern "%Side%" gives one row: size "9", 8 by 11.
const char kLookup[] =
    "SELECT sz,w,h FROM mat_sz JOIN mats ON mats.mat_id=mat_sz.mat_id WHERE mats.name=? AND "
    "mat_sz.v LIKE ?";

struct MatRow
{
  int id;
  const char* name;
  int vsz;
};

struct MatSizeRow
{
  int id;
  const char* view;
  const char* size;
  double width;
  double height;
};

const MatRow kMatRows[] = {{0, "Shorts", 1}, {1, "Sneakers", 3}, {2, "T-shirt", 1}};

// The first value is the id of a row in kMatRows. A size row whose id is not there is never found,
// because the lookup joins the two tables on it.
const MatSizeRow kMatSizeRows[] = {
    {0, "Front/Back", "Small", 8.0, 11.0},  {0, "Front/Back", "Medium", 10.0, 12.0},
    {0, "Front/Back", "Large", 12.0, 14.0}, {1, "Side", "9", 8.0, 11.0},
    {1, "Top", "8", 10.0, 12.0},            {2, "Front/Back", "Small", 8.0, 11.0},
    {2, "Front/Back", "Medium", 10.0, 12.0},
};

// Runs one statement without parameters; true when it ran to completion.
bool RunToCompletion(sqlite3* db, const char* sql)
{
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
  {
    sqlite3_finalize(statement);
    return false;
  }
  // Only SQLITE_DONE counts as success, so a statement that returns a row would be reported as not
  // completed. That suits the CREATE and transaction statements passed here.
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_finalize(statement);
  return done;
}

bool InsertMatRows(sqlite3* db)
{
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, kInsertMats, -1, &statement, nullptr) != SQLITE_OK)
    return false;
  for (const MatRow& row : kMatRows)
  {
    sqlite3_bind_int(statement, 1, row.id);
    sqlite3_bind_text(statement, 2, row.name, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 3, row.vsz);
    sqlite3_step(statement);
    // A statement that has been stepped must be reset before new values can be bound, so the one
    // prepared statement serves every row.
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  return true;
}

bool InsertMatSizeRows(sqlite3* db)
{
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, kInsertMatSizes, -1, &statement, nullptr) != SQLITE_OK)
    return false;
  for (const MatSizeRow& row : kMatSizeRows)
  {
    sqlite3_bind_int(statement, 1, row.id);
    sqlite3_bind_text(statement, 2, row.view, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, row.size, -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(statement, 4, row.width);
    sqlite3_bind_double(statement, 5, row.height);
    sqlite3_step(statement);
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  return true;
}

// Whether the database has a table of that name; false also when the question fails.
bool HasTable(sqlite3* db, const char* name, bool& failed)
{
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", -1,
                         &statement, nullptr) != SQLITE_OK)
  {
    failed = true;
    return false;
  }
  sqlite3_bind_text(statement, 1, name, -1, SQLITE_TRANSIENT);
  // One step answers the question: a row means the table exists, SQLITE_DONE means it does not,
  // and any other code sets `failed`.
  const int rc = sqlite3_step(statement);
  sqlite3_finalize(statement);
  // The flag is set here but never cleared, so the caller can pass the same one to several calls
  // and test it once.
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    failed = true;
  return rc == SQLITE_ROW;
}

// Builds whichever template table is missing, with its rows, in one transaction that is taken
// before the tables are looked at, so that two programs opening a fresh file build them once.
bool BuildMissingTemplateTables(sqlite3* db)
{
  // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. If another
  // connection holds it, this waits up to the busy time-out.
  if (!RunToCompletion(db, "BEGIN IMMEDIATE"))
    return false;
  bool failed = false;
  const bool hasMats = HasTable(db, "mats", failed);
  const bool hasSizes = HasTable(db, "mat_sz", failed);
  // Each table is handled by itself, so a file that has one of them gets just the other. After a
  // failure the remaining work is skipped.
  if (!failed && !hasMats)
    failed = !RunToCompletion(db, kCreateMats) || !InsertMatRows(db);
  if (!failed && !hasSizes)
    failed = !RunToCompletion(db, kCreateMatSizes) || !InsertMatSizeRows(db);
  if (failed)
  {
    // Undoes a table created earlier in this transaction, so a half-built pair is not left behind.
    RunToCompletion(db, "ROLLBACK");
    return false;
  }
  return RunToCompletion(db, "COMMIT");
}

}  // namespace

CDV_VrimMatsDatabaseCell::~CDV_VrimMatsDatabaseCell()
{
  if (m_pDatabase != nullptr)
    sqlite3_close(m_pDatabase);
}

void SetMatsDatabaseBusyTimeout(sqlite3* database)
{
  if (database != nullptr)
    sqlite3_busy_timeout(database, kDV_MatsBusyTimeoutMs);
}

bool OpenMatsDatabase(CDV_VrimMatsDatabaseCell* cell)
{
  if (cell == nullptr)
    return false;
  if (cell->m_pDatabase != nullptr)
    return true;
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (folders == nullptr)
    return false;
  return OpenMatsDatabaseInFolder(cell, folders->GetFolder(kDV_AppFolderData));
}

bool OpenMatsDatabaseInFolder(CDV_VrimMatsDatabaseCell* cell, const CDV_Path& folder)
{
  if (cell == nullptr)
    return false;
  if (cell->m_pDatabase != nullptr)
    return true;
  if (sqlite3_initialize() != SQLITE_OK)
    return false;
  CDV_Path file;
  if (!file.SetChildPath(kDV_MatsDatabaseFileName, folder))
    return false;
  const std::string path = file.GetPathString();
  sqlite3* db = nullptr;
  const int rc = sqlite3_open(path.c_str(), &db);
  // sqlite3_open usually hands back a handle even when it fails, and that handle has to be closed
  // too.
  if (rc != SQLITE_OK || db == nullptr)
  {
    if (db != nullptr)
      sqlite3_close(db);
    return false;
  }
  // From here the cell owns the connection and its destructor closes it, whatever building the
  // tables returns.
  cell->m_pDatabase = db;
  // Must come before the tables are built, because BEGIN IMMEDIATE is the first statement that may
  // have to wait for the other connection.
  SetMatsDatabaseBusyTimeout(db);
  // The collection index makes this file with its own table only; the template tables are built
  // here when they are missing so that the templates are offered their sizes.
  return BuildMissingTemplateTables(db);
}

bool LookupCanvasSizes(CDV_VrimMatsDatabaseCell* cell, CDV_VrimFileEntryVrimCanvas* entry,
                       const CDV_String& view)
{
  if (entry == nullptr)
    return false;
  // Emptied before the cell is checked, so a call with a closed database leaves the entry without
  // sizes. A caller that wants to keep its list must check the connection first.
  entry->ClearSizes();
  if (cell == nullptr || cell->m_pDatabase == nullptr)
    return false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(cell->m_pDatabase, kLookup, -1, &statement, nullptr) != SQLITE_OK)
  {
    sqlite3_finalize(statement);
    return false;
  }
  std::unique_ptr<char[]> name(entry->m_strTitle.CreateValidUtf8Copy());
  // The view "Side" becomes "%Side%". A null or empty view becomes "%%", which matches every view
  // of the template.
  const std::string pattern =
      std::string("%") + (view.GetBuffer() != nullptr ? view.GetBuffer() : "") + "%";
  std::unique_ptr<char[]> like(CDV_String::CreateValidUtf8Copy(pattern.c_str()));
  sqlite3_bind_text(statement, 1, name ? name.get() : "", -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 2, like ? like.get() : "%%", -1, SQLITE_TRANSIENT);
  while (sqlite3_step(statement) == SQLITE_ROW)
  {
    auto* size = new CDV_VrimCanvasSize;
    const unsigned char* text = sqlite3_column_text(statement, 0);
    size->m_strName = CDV_String(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    size->m_dWidth = sqlite3_column_double(statement, 1);
    size->m_dHeight = sqlite3_column_double(statement, 2);
    entry->AddSize(size);
  }
  sqlite3_finalize(statement);
  return true;
}

bool BuildMatsDatabase(CDV_VrimMatsDatabaseCell* cell)
{
  if (cell == nullptr || cell->m_pDatabase == nullptr)
    return false;
  sqlite3* db = cell->m_pDatabase;
  // Stops at the first CREATE that fails: when "mats" exists, "mat_sz" is not tried and no row is
  // inserted. No transaction is opened here, so each statement commits by itself unless the caller
  // has one open.
  if (!RunToCompletion(db, kCreateMats) || !RunToCompletion(db, kCreateMatSizes))
    return false;
  return InsertMatRows(db) && InsertMatSizeRows(db);
}
