// The files downloaded today into one library, kept in a small SQLite database ("<name>.down" in
// the user's "Favorites" folder) so that the library can show them under "Recent Downloads".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"

struct sqlite3;
class CDV_VrimFileEntry;

// Asks the design library for the entry of a file: (folder entry, file location, stored title or
// null, create flag). Answers the entry the library holds or one it made, null when the file
// cannot be shown.
using FindOrMakeFileEntryFunction =
    std::function<CDV_VrimFileEntry*(CDV_VrimFileEntry* folder, const CDV_Path& location,
                                     const char* title, int create)>;

class CDV_VrimRecentDownloadsDb
{
public:
  explicit CDV_VrimRecentDownloadsDb(const char* name);
  ~CDV_VrimRecentDownloadsDb();
  CDV_VrimRecentDownloadsDb(const CDV_VrimRecentDownloadsDb&) = delete;
  CDV_VrimRecentDownloadsDb& operator=(const CDV_VrimRecentDownloadsDb&) = delete;

  // Opens (creating when missing) "<name>.down" in the "Favorites" folder of the first folder
  // set, makes the table and removes the rows of earlier days.
  bool Open();
  // The same in a given folder.
  bool OpenInFolder(const CDV_Path& folder);
  // One entry per row, made through `find`; rows whose file gives no entry are removed.
  bool List(std::vector<CDV_VrimFileEntry*>& result, CDV_VrimFileEntry* folder,
            const FindOrMakeFileEntryFunction& find);
  bool Add(CDV_VrimFileEntry* entry);
  bool Remove(CDV_VrimFileEntry* entry);
  bool RemoveRow(const char* fileName, const char* path, const char* title);
  bool Clear();
  bool ExpireOld();
  // Closes this connection only; SQLite itself stays up for the other databases.
  bool Close();

  bool IsOpen() const { return m_pDatabase != nullptr; }
  // The stored kind word of an entry kind.
  static const char* TypeWord(int32_t entryKind);

private:
  bool RunStatement(const char* sql);
  bool FolderOfPath(const std::string& path, CDV_Path& folder) const;

  std::string m_name;
  sqlite3* m_pDatabase = nullptr;
};
