#include "online/CDV_VrimRecentDownloadsDb.h"

#include <sqlite3.h>

#include "foundation/CDV_VrimAppFolders.h"
#include "library/entries/CDV_VrimFileEntry.h"

namespace {

const char kCreateTable[] =
    "CREATE TABLE recent_downloads ('fname' VARCHAR(255), 'path' VARCHAR(255), 'flags' INTEGER "
    "NOT NULL, 'title' VARCHAR(64), 'type' CHAR(8), date_added DATE DEFAULT current_date, "
    "PRIMARY KEY(fname,path,title))";

// The stored key of an entry: file name, folder text (or library placeholder), title.
struct RecentDownloadKey
{
  std::string fileName;
  std::string path;
  std::string title;
  int flags = 0;
};

bool MakeRecentDownloadKey(CDV_VrimFileEntry* entry, RecentDownloadKey& key)
{
  if (entry == nullptr)
    return false;
  key.fileName = entry->m_Path.GetFileName();
  CDV_String location;
  entry->GetLocationString(location);
  key.path = location.GetBuffer() != nullptr ? location.GetBuffer() : "";
  key.title = entry->m_strTitle.GetBuffer() != nullptr ? entry->m_strTitle.GetBuffer() : "";
  const CDV_VrimFileEntry* parent = entry->m_pParent;
  const int32_t kind = parent != nullptr ? parent->m_nFolderKind : kDV_FolderPlain;
  key.flags = (kind == kDV_FolderVrimBundle || kind == kDV_FolderVrimBundleCanvas ||
               kind == kDV_FolderVrimBundleMonogramFrame || kind == kDV_FolderVrimBundleMonogramText)
                  ? 1
                  : 0;
  return true;
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

}  // namespace

CDV_VrimRecentDownloadsDb::CDV_VrimRecentDownloadsDb(const char* name)
    : m_name(name != nullptr ? name : "")
{
}

CDV_VrimRecentDownloadsDb::~CDV_VrimRecentDownloadsDb()
{
  Close();
}

const char* CDV_VrimRecentDownloadsDb::TypeWord(int32_t entryKind)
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

bool CDV_VrimRecentDownloadsDb::Open()
{
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (folders == nullptr)
    return false;
  return OpenInFolder(folders->GetFolder(kDV_AppFolderFavorites));
}

bool CDV_VrimRecentDownloadsDb::OpenInFolder(const CDV_Path& folder)
{
  if (m_pDatabase != nullptr)
    return true;
  if (sqlite3_initialize() != SQLITE_OK)
    return false;
  CDV_Path file;
  if (!file.SetChildPath((m_name + ".down").c_str(), folder))
    return false;
  const std::string path = file.GetPathString();
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
  if (rc != SQLITE_OK || db == nullptr)
  {
    if (db != nullptr)
      sqlite3_close(db);
    return false;
  }
  m_pDatabase = db;

  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_pDatabase,
                         "SELECT name FROM sqlite_master WHERE type='table' AND "
                         "name='recent_downloads'",
                         -1, &statement, nullptr) != SQLITE_OK)
  {
    Close();
    return false;
  }
  bool found = false;
  while (sqlite3_step(statement) == SQLITE_ROW)
    found = true;
  sqlite3_finalize(statement);
  if (!found && !RunStatement(kCreateTable))
  {
    Close();
    return false;
  }
  ExpireOld();
  return true;
}

bool CDV_VrimRecentDownloadsDb::RunStatement(const char* sql)
{
  if (m_pDatabase == nullptr)
    return false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_pDatabase, sql, -1, &statement, nullptr) != SQLITE_OK)
    return false;
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_finalize(statement);
  return done;
}

bool CDV_VrimRecentDownloadsDb::FolderOfPath(const std::string& path, CDV_Path& folder) const
{
  const char* libraryFolder = nullptr;
  if (path == "<lib>")
    libraryFolder = "Library";
  else if (path == "<pat>")
    libraryFolder = "Patterns";
  else if (path == "<mat>")
    libraryFolder = "Mats";
  if (libraryFolder == nullptr)
  {
    folder.SetPath(path);
    return !path.empty();
  }
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (folders == nullptr)
    return false;
  return folder.SetChildPath(libraryFolder, folders->GetFolder(kDV_AppFolderUserRoot));
}

bool CDV_VrimRecentDownloadsDb::List(std::vector<CDV_VrimFileEntry*>& result,
                                     CDV_VrimFileEntry* folderEntry,
                                     const FindOrMakeFileEntryFunction& find)
{
  result.clear();
  if (m_pDatabase == nullptr)
    return false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_pDatabase, "SELECT fname,path,flags,title FROM recent_downloads", -1,
                         &statement, nullptr) != SQLITE_OK)
    return false;
  // Rows to drop are removed once the query has ended.
  std::vector<RecentDownloadKey> gone;
  while (sqlite3_step(statement) == SQLITE_ROW)
  {
    RecentDownloadKey key;
    key.fileName = ColumnText(statement, 0);
    key.path = ColumnText(statement, 1);
    key.flags = sqlite3_column_int(statement, 2);
    key.title = ColumnText(statement, 3);
    CDV_VrimFileEntry* entry = nullptr;
    CDV_Path folder;
    CDV_Path location;
    if (find && FolderOfPath(key.path, folder) &&
        location.SetChildPath(key.fileName.c_str(), folder))
      entry = find(folderEntry, location, (key.flags & 1) != 0 ? key.title.c_str() : nullptr, 1);
    if (entry == nullptr)
      gone.push_back(key);
    else
      result.push_back(entry);
  }
  sqlite3_finalize(statement);
  for (const RecentDownloadKey& key : gone)
    RemoveRow(key.fileName.c_str(), key.path.c_str(), key.title.c_str());
  return true;
}

bool CDV_VrimRecentDownloadsDb::Add(CDV_VrimFileEntry* entry)
{
  RecentDownloadKey key;
  if (m_pDatabase == nullptr || !MakeRecentDownloadKey(entry, key))
    return false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_pDatabase,
                         "INSERT OR REPLACE INTO recent_downloads (fname, path, flags, title, type) "
                         "VALUES (?,?,?,?,?)",
                         -1, &statement, nullptr) != SQLITE_OK)
    return false;
  sqlite3_bind_text(statement, 1, key.fileName.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 2, key.path.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(statement, 3, key.flags);
  sqlite3_bind_text(statement, 4, key.title.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 5, TypeWord(entry->m_nKind), -1, SQLITE_TRANSIENT);
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_finalize(statement);
  return done;
}

bool CDV_VrimRecentDownloadsDb::Remove(CDV_VrimFileEntry* entry)
{
  RecentDownloadKey key;
  if (!MakeRecentDownloadKey(entry, key))
    return false;
  return RemoveRow(key.fileName.c_str(), key.path.c_str(), key.title.c_str());
}

bool CDV_VrimRecentDownloadsDb::RemoveRow(const char* fileName, const char* path, const char* title)
{
  if (m_pDatabase == nullptr || fileName == nullptr || path == nullptr || title == nullptr)
    return false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_pDatabase,
                         "DELETE FROM recent_downloads WHERE fname=? AND path=? AND title=?", -1,
                         &statement, nullptr) != SQLITE_OK)
    return false;
  sqlite3_bind_text(statement, 1, fileName, -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 2, path, -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 3, title, -1, SQLITE_TRANSIENT);
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_finalize(statement);
  return done;
}

bool CDV_VrimRecentDownloadsDb::Clear()
{
  return RunStatement("DELETE FROM recent_downloads");
}

bool CDV_VrimRecentDownloadsDb::ExpireOld()
{
  return RunStatement("DELETE FROM recent_downloads WHERE date_added < current_date");
}

bool CDV_VrimRecentDownloadsDb::Close()
{
  if (m_pDatabase != nullptr)
  {
    sqlite3_close(m_pDatabase);
    m_pDatabase = nullptr;
  }
  return true;
}
