// One library collection: its tree of folder and file entries under a root, its current folder,
// its index database and the last search result. Each collection (designs, fonts, projects,
// patterns, canvases, monogram frames and texts) has its own subclass.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Path.h"

class CDV_VrimFileEntry;
class CDV_VrimFileEntryRoot;
class CDV_VrimLibraryIndex;
class LibraryDatabaseSet;

class CDV_VrimMyLibraryManager
{
public:
  // `databases` is the program's database set (not owned; null leaves the manager without an
  // index).
  explicit CDV_VrimMyLibraryManager(LibraryDatabaseSet* databases);
  virtual ~CDV_VrimMyLibraryManager();
  CDV_VrimMyLibraryManager(const CDV_VrimMyLibraryManager&) = delete;
  CDV_VrimMyLibraryManager& operator=(const CDV_VrimMyLibraryManager&) = delete;

  virtual int64_t GetLibraryKind() const = 0;
  // Binds the index database, opens the side databases and builds the tree.
  virtual bool OpenLibrary();
  // Registers every file of the collection's built-in folders without keeping entries.
  virtual bool IndexAll();
  virtual bool IndexFolder(const CDV_Path& folder, bool recursive);
  // The entry of one file (or content bundle), registered in the index; the caller owns it.
  // The path follows the file when the manager moves it.
  virtual CDV_VrimFileEntry* CreateEntry(CDV_Path& path, void* reserved, unsigned flags);
  // Deletes the entry's index row; true when the statement finished.
  virtual bool RemoveEntry(CDV_VrimFileEntry* entry);

  // The folder entry of the folder of `path` (the path itself when it is a directory) below
  // `folder`, made level by level where missing; null for a path outside `folder`.
  CDV_VrimFileEntry* FindOrCreateFolder(const CDV_Path& path, CDV_VrimFileEntry* folder);

  CDV_VrimFileEntry* FindParent(CDV_VrimFileEntry* entry);
  CDV_VrimFileEntry* GetCurrentFolder();
  void SetCurrentFolder(CDV_VrimFileEntry* folder) { m_pCurrentFolder = folder; }
  // Appends the "vrim" content ids of the collection's index.
  bool GetContentIds(std::vector<int64_t>& ids);
  // Writes the entry's title, category and keywords into its row.
  bool UpdateEntryInfo(CDV_VrimFileEntry* entry);
  // The entries whose title or keywords contain the text, as references in a folder the manager
  // keeps until the next search; null when the query fails.
  CDV_VrimFileEntry* Search(const char* text);
  CDV_VrimFileEntry* GetSearchResult() const { return m_pSearchResult; }

  CDV_VrimFileEntry* GetRoot() const;
  CDV_VrimLibraryIndex* GetIndex() const { return m_pIndex; }
  LibraryDatabaseSet* GetDatabases() const { return m_pDatabases; }
  int64_t GetLoadStatus() const { return m_nLoadStatus; }
  int64_t GetBuildCount() const { return m_nBuildCount; }

  // The same operations under the names the collection managers use.
  int64_t GetCollectionKind() const { return GetLibraryKind(); }
  bool Load() { return OpenLibrary(); }
  bool IndexBuiltInFolders() { return IndexAll(); }
  CDV_VrimFileEntry* CreateFileEntry(CDV_Path& path, void* reserved = nullptr, unsigned flags = 0)
  {
    return CreateEntry(path, reserved, flags);
  }
  bool RemoveFromIndex(CDV_VrimFileEntry* entry) { return RemoveEntry(entry); }
  CDV_VrimFileEntry* FindOrCreateFolderForPath(const CDV_Path& path, CDV_VrimFileEntry* folder)
  {
    return FindOrCreateFolder(path, folder);
  }

protected:
  // Binds the index to the set's database of that name and opens it.
  bool BindIndex(const char* name);
  void DropSearchResult();

  int64_t m_nLoadStatus = 0;
  int64_t m_nBuildCount = 0;
  uint8_t m_bRetry = 1;
  LibraryDatabaseSet* m_pDatabases;
  CDV_VrimFileEntryRoot* m_pRoot;
  CDV_VrimLibraryIndex* m_pIndex = nullptr;
  CDV_VrimFileEntry* m_pSearchResult = nullptr;
  CDV_VrimFileEntry* m_pCurrentFolder;
};
