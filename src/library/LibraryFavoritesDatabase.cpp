/*
 * Stores favorite library entries as rows of an SQLite table and turns the rows back into entries.
 * Add and Remove derive the row's key from the entry through MakeKey, while Load passes each
 * stored key to the caller's resolver and deletes the rows it cannot resolve. The database has to
 * be opened through Open or OpenInFolder before rows can be read or written.
 */
#include "library/LibraryFavoritesDatabase.h"

#include <sqlite3.h>

#include "foundation/CDV_VrimAppFolders.h"
#include "library/entries/CDV_VrimFileEntry.h"

namespace {

const char kFavoritesTable[] = "favorites";
// The primary key is what lets Add replace a row instead of storing a second one. flags and type
// are outside it, so an entry whose flags changed still maps to the same row. SQLite does not
// enforce the VARCHAR lengths.
const char kCreateFavorites[] =
    "CREATE TABLE favorites ('fname' VARCHAR(255), 'path' VARCHAR(255), 'flags' INTEGER NOT "
    "NULL, 'title' VARCHAR(64), 'type' CHAR(8), PRIMARY KEY(fname,path,title))";

}  // namespace

LibraryFavoritesDatabase::LibraryFavoritesDatabase(const char* name)
    : m_name(name != nullptr ? name : "")
{
}

// Both pattern kinds share one text, and a kind without a case is stored as "bin". Load does not
// read this column.
const char* LibraryFavoritesDatabase::TypeText(int32_t entryKind)
{
  switch (entryKind)
  {
    case kDV_EntrySvg: return "svg";
    case kDV_EntryJurn: return "jurn";
    case kDV_EntryVrim: return "vrim";
    case kDV_EntryPattern:
    case kDV_EntryVrimPattern: return "vrimpat";
    default: return "bin";
  }
}

// Gives an empty string for a null entry and for a location without a buffer.
std::string GetFolderKey(const CDV_VrimFileEntry* entry)
{
  if (entry == nullptr)
    return std::string();
  CDV_String location;
  entry->GetLocationString(location);
  return location.GetBuffer() != nullptr ? location.GetBuffer() : "";
}

// The key comes from the entry's present file name, location and title. After one of these
// changes, Remove no longer matches the row stored under the old values.
bool LibraryFavoritesDatabase::MakeKey(const CDV_VrimFileEntry* entry, LibraryFavoriteKey& key)
{
  if (entry == nullptr)
    return false;
  key.fileName = entry->m_Path.GetFileName();
  key.folderKey = GetFolderKey(entry);
  key.title = entry->m_strTitle.GetBuffer() != nullptr ? entry->m_strTitle.GetBuffer() : "";
  key.flags = entry->m_pParent != nullptr && entry->m_pParent->IsBundleFolder() ? 1 : 0;
  return true;
}

bool LibraryFavoritesDatabase::Open()
{
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (folders == nullptr)
    return false;
  return OpenInFolder(folders->GetFolder(kDV_AppFolderFavorites));
}

// An open database is kept and the folder argument is then ignored. An empty name, which is also
// what a null name becomes, is refused; the name "Mats" gives "Mats.fav".
bool LibraryFavoritesDatabase::OpenInFolder(const CDV_Path& folder)
{
  if (m_file.IsOpen())
    return true;
  if (m_name.empty() || !m_filePath.SetChildPath((m_name + ".fav").c_str(), folder))
    return false;
  return m_file.Open(m_filePath, kFavoritesTable, kCreateFavorites);
}

bool LibraryFavoritesDatabase::Clear()
{
  return m_file.Run("DELETE FROM favorites");
}

// The entries vector is emptied first, even when the query then cannot be prepared.
bool LibraryFavoritesDatabase::Load(const FavoriteRowResolver& resolve,
                                    std::vector<CDV_VrimFileEntry*>& entries)
{
  entries.clear();
  sqlite3_stmt* statement = m_file.Prepare("SELECT fname,path,flags,title FROM favorites");
  if (statement == nullptr)
    return false;
  // Rows of items that are gone are deleted once the query has ended.
  std::vector<LibraryFavoriteKey> gone;
  while (sqlite3_step(statement) == SQLITE_ROW)
  {
    LibraryFavoriteKey key;
    key.fileName = CDV_VrimLibraryDatabaseFile::ColumnText(statement, 0);
    key.folderKey = CDV_VrimLibraryDatabaseFile::ColumnText(statement, 1);
    key.flags = sqlite3_column_int(statement, 2);
    key.title = CDV_VrimLibraryDatabaseFile::ColumnText(statement, 3);
    // A null answer costs the row its place in the table, so the resolver should return null only
    // for items that are really gone. An empty resolver counts as null for each row.
    CDV_VrimFileEntry* entry =
        resolve ? resolve(key.fileName, key.folderKey, key.title, key.flags) : nullptr;
    if (entry != nullptr)
      entries.push_back(entry);
    else
      gone.push_back(std::move(key));
  }
  sqlite3_finalize(statement);
  // The result of the delete is not checked; a row that survives is passed to the resolver again
  // at the next Load.
  for (const LibraryFavoriteKey& key : gone)
    DeleteRow(key.fileName.c_str(), key.folderKey.c_str(), key.title.c_str());
  return true;
}

// Adding the same file name, folder key and title twice leaves one row, holding the flags and type
// of the second call.
bool LibraryFavoritesDatabase::Add(CDV_VrimFileEntry* entry)
{
  LibraryFavoriteKey key;
  if (!MakeKey(entry, key))
    return false;
  sqlite3_stmt* statement = m_file.Prepare(
      "INSERT OR REPLACE INTO favorites (fname, path, flags, title, type) VALUES (?,?,?,?,?)");
  if (statement == nullptr)
    return false;
  const std::string type = TypeText(entry->m_nKind);
  // SQLite counts parameters from 1: the first call fills 1 and 2, the flags go to 3, and the last
  // call starts at 4 for title and type. The bound strings are locals that live until StepToEnd
  // has returned.
  if (!CDV_VrimLibraryDatabaseFile::BindTexts(statement, {&key.fileName, &key.folderKey}) ||
      sqlite3_bind_int(statement, 3, key.flags) != SQLITE_OK ||
      !CDV_VrimLibraryDatabaseFile::BindTexts(statement, {&key.title, &type}, 4))
  {
    // A statement that is not handed to StepToEnd must be finalized here, or it would stay open on
    // the database.
    sqlite3_finalize(statement);
    return false;
  }
  return m_file.StepToEnd(statement);
}

// Works from the key alone, so the entry's flags and kind play no part in finding the row.
bool LibraryFavoritesDatabase::Remove(CDV_VrimFileEntry* entry)
{
  LibraryFavoriteKey key;
  if (!MakeKey(entry, key))
    return false;
  return DeleteRow(key.fileName.c_str(), key.folderKey.c_str(), key.title.c_str());
}

bool LibraryFavoritesDatabase::DeleteRow(const char* fileName, const char* folderKey,
                                         const char* title)
{
  // Checked before the strings are built, since constructing a std::string from null is undefined.
  if (fileName == nullptr || folderKey == nullptr || title == nullptr)
    return false;
  sqlite3_stmt* statement =
      m_file.Prepare("DELETE FROM favorites WHERE fname=? AND path=? AND title=?");
  if (statement == nullptr)
    return false;
  const std::string values[3] = {fileName, folderKey, title};
  if (!CDV_VrimLibraryDatabaseFile::BindTexts(statement, {&values[0], &values[1], &values[2]}))
  {
    sqlite3_finalize(statement);
    return false;
  }
  return m_file.StepToEnd(statement);
}

void LibraryFavoritesDatabase::Dump()
{
  sqlite3_stmt* statement = m_file.Prepare("SELECT * FROM favorites");
  if (statement == nullptr)
    return;
  // Stepping alone makes SQLite fetch each row; no column is read.
  while (sqlite3_step(statement) == SQLITE_ROW)
  {
  }
  sqlite3_finalize(statement);
}
