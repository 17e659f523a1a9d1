/*
 * Opens a SQLite file that has to hold one given table, and starts a new file when the old one
 * cannot be used. Open connects and lets Check sort the file into good, lacking its table, or
 * unusable; an unusable file is closed, renamed by KeepAside and replaced by a new one at the same
 * path. m_pDatabase is set only while a connection stands. For statements, Prepare makes one,
 * BindTexts fills it, StepToEnd runs and finalizes it, and Run joins the first and the last.
 */
#include "library/internal/CDV_VrimLibraryDatabaseFile.h"

#include <sqlite3.h>

#include "foundation/CDV_LogFile.h"

namespace {

// The extra files SQLite may keep beside a database; they follow the file aside, so that a
// fresh file never picks up the journal of the damaged one.
const char* const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

bool PathExists(const std::string& path)
{
  CDV_Path p;
  p.SetPath(path.c_str());
  return p.Exists();
}

// Renames `from` to the plain name `newName` in its own folder; fails on an existing name.
bool RenameWithinFolder(const std::string& from, const std::string& newName)
{
  CDV_Path p;
  p.SetPath(from.c_str());
  return p.Rename(newName.c_str());
}

}  // namespace

CDV_VrimLibraryDatabaseFile::~CDV_VrimLibraryDatabaseFile()
{
  Close();
}

void CDV_VrimLibraryDatabaseFile::Close()
{
  if (m_pDatabase != nullptr)
  {
    sqlite3_close(m_pDatabase);
    m_pDatabase = nullptr;
  }
}

bool CDV_VrimLibraryDatabaseFile::OpenConnection(const std::string& path)
{
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails: the error text is read from it,
  // and it must still be closed. Without a handle only the result code is left to describe the
  // error.
  if (rc != SQLITE_OK || db == nullptr)
  {
    WriteProgramLog(GetProgramLog(), "Cannot open the library database %s: %s", path.c_str(),
                    db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if (db != nullptr)
      sqlite3_close(db);
    return false;
  }
  // A statement that meets another connection's lock keeps trying for up to 2000 milliseconds
  // before it fails as busy.
  sqlite3_busy_timeout(db, 2000);
  m_pDatabase = db;
  return true;
}

// Compares the stored CREATE text with createStatement character for character, so a table of the
// same name with other columns, or merely other spacing, makes the file unusable. When no row is
// found the state stays NeedsTable, as for a newly made file.
CDV_VrimLibraryDatabaseFile::FileState CDV_VrimLibraryDatabaseFile::Check(
    const char* table, const char* createStatement)
{
  // A file that is no database fails here already ("file is not a database").
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_pDatabase, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK)
    return FileState::Unusable;
  bool healthy = sqlite3_step(statement) == SQLITE_ROW && ColumnText(statement, 0) == "ok";
  sqlite3_finalize(statement);
  if (!healthy)
    return FileState::Unusable;

  statement = nullptr;
  if (sqlite3_prepare_v2(m_pDatabase,
                         "SELECT sql FROM sqlite_master WHERE type='table' AND name=?", -1,
                         &statement, nullptr) != SQLITE_OK)
    return FileState::Unusable;
  sqlite3_bind_text(statement, 1, table, -1, SQLITE_TRANSIENT);
  FileState state = FileState::NeedsTable;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
    state = ColumnText(statement, 0) == createStatement ? FileState::Good : FileState::Unusable;
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE)
    return FileState::Unusable;
  return state;
}

bool CDV_VrimLibraryDatabaseFile::KeepAside(const std::string& path)
{
  const std::string base = CDV_Path(path.c_str()).GetFileName();
  // With "Mats.dat" and an existing "Mats.dat.damaged" the second attempt gives
  // "Mats.dat.damaged-2", and its journal becomes "Mats.dat.damaged-2-journal". A name therefore
  // counts as free only if none of its companion names is taken either.
  for (int attempt = 1; attempt <= 100; ++attempt)
  {
    std::string name = base + ".damaged";
    if (attempt > 1)
      name += "-" + std::to_string(attempt);
    const std::string folder = path.substr(0, path.size() - base.size());
    bool taken = PathExists(folder + name);
    for (const char* suffix : kCompanionSuffixes)
      taken = taken || PathExists(folder + name + suffix);
    if (taken)
      continue;
    if (!RenameWithinFolder(path, name))
      return false;
    for (const char* suffix : kCompanionSuffixes)
      if (PathExists(path + suffix))
        RenameWithinFolder(path + suffix, name + suffix);
    m_keptAside = folder + name;
    return true;
  }
  return false;
}

bool CDV_VrimLibraryDatabaseFile::Open(const CDV_Path& file, const char* table,
                                       const char* createStatement)
{
  if (m_pDatabase != nullptr)
    return true;
  if (table == nullptr || createStatement == nullptr || sqlite3_initialize() != SQLITE_OK)
    return false;
  const std::string path = file.GetPathString();
  if (path.empty() || !OpenConnection(path))
    return false;

  FileState state = Check(table, createStatement);
  if (state == FileState::Unusable)
  {
    // The connection has to go before the rename, or SQLite would still hold the file and its
    // companions under their old names.
    Close();
    if (!KeepAside(path))
    {
      WriteProgramLog(GetProgramLog(), "Cannot move the damaged library database %s aside",
                      path.c_str());
      return false;
    }
    WriteProgramLog(GetProgramLog(), "Damaged library database %s kept as %s", path.c_str(),
                    m_keptAside.c_str());
    ShowLibraryNotice("The library file \"" + path + "\" was damaged or not one of this program's. It was "
           "kept as \"" + m_keptAside + "\" and a new, empty one was made.");
    if (!OpenConnection(path))
      return false;
    state = Check(table, createStatement);
  }
  // Reached by a fresh file as well as by a sound one that lacks the table; a second unusable
  // result falls through to the failure below.
  if (state == FileState::NeedsTable && Run(createStatement))
    state = FileState::Good;
  if (state != FileState::Good)
  {
    Close();
    return false;
  }
  return true;
}

bool CDV_VrimLibraryDatabaseFile::Run(const char* sql)
{
  return StepToEnd(Prepare(sql));
}

sqlite3_stmt* CDV_VrimLibraryDatabaseFile::Prepare(const char* sql)
{
  if (m_pDatabase == nullptr || sql == nullptr)
    return nullptr;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_pDatabase, sql, -1, &statement, nullptr) != SQLITE_OK)
  {
    WriteProgramLog(GetProgramLog(), "Library database statement failed: %s",
                    sqlite3_errmsg(m_pDatabase));
    sqlite3_finalize(statement);
    return nullptr;
  }
  return statement;
}

// Takes the statement over and finalizes it on success and failure alike, so the caller must not
// use it afterwards. Only one step is made: a statement that yields a row counts as failed.
bool CDV_VrimLibraryDatabaseFile::StepToEnd(sqlite3_stmt* statement)
{
  if (statement == nullptr)
    return false;
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done && m_pDatabase != nullptr)
    WriteProgramLog(GetProgramLog(), "Library database step failed: %s",
                    sqlite3_errmsg(m_pDatabase));
  sqlite3_finalize(statement);
  return done;
}

// Parameters count from 1: two texts with firstIndex 3 fill the third and the fourth. SQLite
// copies each text, so the strings need not outlive the call. On false the statement is still the
// caller's to finalize.
bool CDV_VrimLibraryDatabaseFile::BindTexts(sqlite3_stmt* statement,
                                            std::initializer_list<const std::string*> texts,
                                            int firstIndex)
{
  if (statement == nullptr)
    return false;
  int index = firstIndex;
  for (const std::string* text : texts)
  {
    if (text == nullptr ||
        sqlite3_bind_text(statement, index, text->c_str(), static_cast<int>(text->size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
      return false;
    ++index;
  }
  return true;
}

std::string CDV_VrimLibraryDatabaseFile::ColumnText(sqlite3_stmt* statement, int column)
{
  const unsigned char* text = sqlite3_column_text(statement, column);
  if (text == nullptr)
    return std::string();
  // The byte count is asked after the text, so it is the length of the UTF-8 form, and a zero byte
  // inside the text does not cut it short.
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}
