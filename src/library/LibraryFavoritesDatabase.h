// The favourite items of one library collection, kept in a small SQLite database
// ("<name>.fav" in the "Favorites" folder of the application folder set). A row names an item by
// file name, folder key and title, so that the favourite is found again after a restart.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "library/internal/CDV_VrimLibraryDatabaseFile.h"

class CDV_VrimFileEntry;

// Finds (making it when missing) the collection's tree entry of a stored row: file name, folder
// key ("<lib>", "<pat>", "<mat>" or a folder path), title and flags (bit 0: a part of a content
// bundle, found by its title). Null when the file is gone. The collection manager gives it.
using FavoriteRowResolver = std::function<CDV_VrimFileEntry*(
    const std::string& fileName, const std::string& folderKey, const std::string& title,
    int flags)>;

// The folder key of an entry: "<pat>", "<mat>" or "<lib>" for an item of the built-in pattern,
// mat or design library, else the entry's folder (CDV_VrimFileEntry::GetLocationString).
std::string GetFolderKey(const CDV_VrimFileEntry* entry);

// The stored key of an entry; Add, Remove and Load all use this one form.
struct LibraryFavoriteKey
{
  std::string fileName;
  std::string folderKey;
  std::string title;
  int flags = 0;
};

class LibraryFavoritesDatabase
{
public:
  // Keeps the name; no file is touched.
  explicit LibraryFavoritesDatabase(const char* name);
  LibraryFavoritesDatabase(const LibraryFavoritesDatabase&) = delete;
  LibraryFavoritesDatabase& operator=(const LibraryFavoritesDatabase&) = delete;

  // Opens (creating when missing) "<name>.fav" in the "Favorites" folder of the first folder set
  // and makes the table "favorites" when it is not there. A damaged or foreign file is kept
  // aside and a fresh one made (the user is told).
  bool Open();
  // The same in a given folder.
  bool OpenInFolder(const CDV_Path& folder);
  bool IsOpen() const { return m_file.IsOpen(); }
  // "DELETE FROM favorites"; true when it ran to its end.
  bool Clear();
  // One entry per row, found through `resolve`; rows whose item is gone are deleted. True when
  // the query could be run.
  bool Load(const FavoriteRowResolver& resolve, std::vector<CDV_VrimFileEntry*>& entries);
  // Inserts or replaces the entry's row; true when the row was stored.
  bool Add(CDV_VrimFileEntry* entry);
  // Deletes the entry's row; true when the statement ran to its end.
  bool Remove(CDV_VrimFileEntry* entry);
  // Deletes the row of these three values; false when one is missing.
  bool DeleteRow(const char* fileName, const char* folderKey, const char* title);
  // Reads every row and throws it away.
  void Dump();

  const std::string& GetName() const { return m_name; }
  // The database file (empty before Open).
  const CDV_Path& GetFilePath() const { return m_filePath; }
  CDV_VrimLibraryDatabaseFile& GetDatabaseFile() { return m_file; }

  // The key of an entry: its file name, its folder key (the built-in placeholder or its folder),
  // its title, flag 1 when its parent is a content bundle. False for null.
  static bool MakeKey(const CDV_VrimFileEntry* entry, LibraryFavoriteKey& key);
  // The stored type text of an entry kind.
  static const char* TypeText(int32_t entryKind);

private:
  std::string m_name;
  CDV_Path m_filePath;
  CDV_VrimLibraryDatabaseFile m_file;
};

// The collection-index naming of the same class.
using CDV_VrimFavoritesDb = LibraryFavoritesDatabase;
