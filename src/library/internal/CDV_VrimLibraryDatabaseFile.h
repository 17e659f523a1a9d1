// One SQLite file of the design library (favourites, collection indexes): opens it, makes sure
// its table is there in the program's own shape, and keeps a file that is damaged or not the
// program's own aside under a free name, never deleting it, before starting a fresh one. The user
// is told of such a file through the library's notice hook (ShowLibraryNotice).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "foundation/CDV_Path.h"
#include "library/CDV_VrimLibraryNotice.h"

struct sqlite3;
struct sqlite3_stmt;

class CDV_VrimLibraryDatabaseFile
{
public:
  CDV_VrimLibraryDatabaseFile() = default;
  ~CDV_VrimLibraryDatabaseFile();
  CDV_VrimLibraryDatabaseFile(const CDV_VrimLibraryDatabaseFile&) = delete;
  CDV_VrimLibraryDatabaseFile& operator=(const CDV_VrimLibraryDatabaseFile&) = delete;

  // Opens (creating when missing) `file` read-write. When it holds no table `table`, the table is
  // made with `createStatement`. When the file is no SQLite database, fails its quick check, or
  // holds a table `table` made by another statement, it is renamed aside (with its journal) to
  // "<file>.damaged", "<file>.damaged-2", ..., the user is told, and a fresh file is made.
  // True when the connection is open with the table in place. An open connection stays.
  bool Open(const CDV_Path& file, const char* table, const char* createStatement);
  void Close();
  bool IsOpen() const { return m_pDatabase != nullptr; }
  sqlite3* GetConnection() const { return m_pDatabase; }
  // Where the last damaged file was kept (empty when none was moved aside by this object).
  const std::string& GetKeptAsidePath() const { return m_keptAside; }

  // Runs one statement without values; true when it ran to its end.
  bool Run(const char* sql);
  // Prepares one statement; null (the connection's message logged) when it cannot be.
  sqlite3_stmt* Prepare(const char* sql);
  // Steps a prepared statement to its end and finalises it; true on SQLITE_DONE (a failure is
  // logged with the connection's message).
  bool StepToEnd(sqlite3_stmt* statement);
  // Binds UTF-8 texts (copied by SQLite) to the parameters 1, 2, ... in order.
  static bool BindTexts(sqlite3_stmt* statement, std::initializer_list<const std::string*> texts,
                        int firstIndex = 1);
  // The text of a result column, empty for NULL.
  static std::string ColumnText(sqlite3_stmt* statement, int column);

private:
  enum class FileState { Good, NeedsTable, Unusable };
  FileState Check(const char* table, const char* createStatement);
  bool OpenConnection(const std::string& path);
  bool KeepAside(const std::string& path);

  sqlite3* m_pDatabase = nullptr;
  std::string m_keptAside;
};
