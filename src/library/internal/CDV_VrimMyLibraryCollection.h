// What the collection managers of designs, projects, patterns, canvases and monogram frames
// share: the top folders (favourites, built-in library, the user's folder, recent downloads,
// test folder), their favourites and recent-downloads databases, the reading of folders into the
// tree and the replacement of an older copy of the same content.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "library/internal/CDV_VrimLibraryEntryHelpers.h"
#include "library/CDV_VrimMyLibraryManager.h"

class CDV_VrimAppFolders;
class CDV_VrimFileEntryFolderFavorites;
class CDV_VrimRecentDownloadsDb;
class LibraryFavoritesDatabase;

class CDV_VrimMyLibraryCollection : public CDV_VrimMyLibraryManager
{
public:
  ~CDV_VrimMyLibraryCollection() override;

  // Binds the index, opens the side databases and builds the tree (Load).
  bool OpenLibrary() override;

  // Makes the top folders that are missing, in the collection's order; with flag 1 the built-in
  // library is read. A second call adds nothing.
  bool BuildTree(unsigned flags);
  // Deletes the tree's entries and builds it anew with flag 1.
  bool RebuildTree();
  // Deletes the tree's entries and forgets the top folders.
  bool ClearTree();
  // Fills the built-in library folder from the built-in folder of the collection.
  bool LoadVrimLibrary();
  bool LoadFavorites();
  // Nothing while the collection has no recent-downloads folder.
  bool LoadRecentDownloads();
  // Adds folder entries for the sub-folders and links of `folder` to `target`; with `recursive`
  // all levels. A folder reached twice (a link to an ancestor) is not entered again.
  bool AddFolderTree(const CDV_Path& folder, CDV_VrimFileEntry* target, bool recursive);
  // Adds the entries of the files of `folder` to `target`, sorted by caption. A bundle folder
  // captioned exactly `defaultTitle` goes into `defaultOut`.
  bool AddFolderFiles(const CDV_Path& folder, CDV_VrimFileEntry* target, const char* defaultTitle,
                      CDV_VrimFileEntry** defaultOut);
  // Deletes the file entries of a folder (the favourites, recent-downloads and search folders
  // forget them first) and reads the folder's files again.
  bool RereadFolder(CDV_VrimFileEntry* folder);
  // Deletes the folder's file entries after the favourites, the recent downloads and the search
  // result forget them.
  void UnloadFolder(CDV_VrimFileEntry* folder);
  // The folder and everything below it are about to go: the favourites, the recent downloads,
  // the search result and the default entry let go of all of them.
  void ForgetFolderTree(CDV_VrimFileEntry* folder);
  // Makes the test folder over "dtest" and fills it; the caller adds it to its tree.
  CDV_VrimFileEntry* LoadTestFolder();
  // Marks or unmarks an entry as a favourite (its row and the favourites folder).
  bool AddToFavorites(CDV_VrimFileEntry* entry);
  bool RemoveFromFavorites(CDV_VrimFileEntry* entry);

  CDV_VrimFileEntry* GetDefaultEntry() const { return m_pDefaultEntry; }
  CDV_VrimFileEntry* GetFavoritesFolder() const;
  CDV_VrimFileEntry* GetLibraryFolder() const { return m_pLibraryFolder; }
  CDV_VrimFileEntry* GetUserFolder() const { return m_pUserFolder; }
  CDV_VrimFileEntry* GetRecentDownloadsFolder() const { return m_pRecentFolder; }
  // The collection makes no recent-downloads folder itself; a caller may give it one (owned by
  // the tree once set), and a rebuilt tree then gets a fresh one with the recorded downloads.
  void SetRecentDownloadsFolder(CDV_VrimFileEntry* folder);
  LibraryFavoritesDatabase* GetFavoritesDatabase() const { return m_pFavoritesDb.get(); }

  // How a collection is made up.
  struct Layout
  {
    const char* indexName = nullptr;
    const char* favoritesName = nullptr;
    const char* recentName = nullptr;       // null: no recent-downloads database
    unsigned loadFlags = 1;                 // BuildTree flags of Load
    // The built-in folder; null: the collection has no built-in library.
    bool (*builtInFolder)(const CDV_VrimAppFolders*, CDV_Path&) = nullptr;
    const char* defaultTitle = nullptr;     // the built-in bundle that becomes the default entry
    int userFolder = -1;                    // member of the folder set, -1 none
    bool userFolderRecursive = false;
    bool sortSubfolders = true;             // canvases keep the listing order
    bool shortcutNeedsFolder = false;       // designs: only links to existing folders
    bool logFound = false;                  // "Found: %s" for every child read
    bool logMissingFolder = false;          // "Folder does not exist"
    bool logLoads = true;                   // "Load Lib Favortites" ... "Load done"
  };

protected:
  CDV_VrimMyLibraryCollection(LibraryDatabaseSet* databases, const Layout& layout);

  // The user's folder entry of the collection (its own class and caption).
  virtual CDV_VrimFileEntry* NewUserFolder() = 0;
  // The top folders after the built-in library (the design collection's outside-site folders).
  virtual void BuildExtraFolders() {}
  virtual void ForgetExtraFolders() {}

  // Registers a newly read entry that carries a content id: an older copy indexed elsewhere is
  // replaced only when both lie in the program's download folders (the older file goes to the
  // Trash, its favourite follows); a user's own file is never deleted or moved, both stay
  // indexed. `flags` are the InsertEntry flags. True when the row was written.
  bool RegisterContent(CDV_VrimFileEntry* entry, int64_t flags);
  // Indexes every member of a bundle with the flags and removes the bundle's own row.
  void RegisterBundleMembers(CDV_VrimFileEntry* bundle, int64_t flags);
  // A content file of a kind that also comes in bundles (canvases, monogram frames and texts):
  // first as a bundle folder whose members are indexed with `memberFlags` and list their part
  // names, else as a single entry (part names, then its row with flags 0). Null when neither
  // reads.
  template <class TBundle, class TSingle>
  CDV_VrimFileEntry* ReadBundleOrSingle(const CDV_Path& path, int64_t memberFlags)
  {
    auto* bundle = new TBundle;
    if (bundle->SetFromBundle(path, 1))
    {
      RegisterBundleMembers(bundle, memberFlags);
      for (CDV_VrimFileEntry* member : bundle->m_Files)
        CollectPartNames(member);
      return bundle;
    }
    delete bundle;
    auto* single = new TSingle;
    if (!single->SetFromContentPath(path, 3))
    {
      delete single;
      return nullptr;
    }
    CollectPartNames(single);
    RegisterContent(single, 0);
    return single;
  }
  void ForgetReferences(CDV_VrimFileEntry* entry);
  bool IsInDownloadFolders(const CDV_Path& file) const;

  Layout m_Layout;
  CDV_VrimFileEntry* m_pDefaultEntry = nullptr;
  CDV_VrimFileEntryFolderFavorites* m_pFavoritesFolder = nullptr;
  CDV_VrimFileEntry* m_pLibraryFolder = nullptr;
  CDV_VrimFileEntry* m_pUserFolder = nullptr;
  CDV_VrimFileEntry* m_pRecentFolder = nullptr;
  bool m_bKeepsRecentFolder = false;   // a rebuilt tree gets its "Recent Downloads" folder again
  CDV_VrimFileEntry* m_pTestFolder = nullptr;
  CDV_VrimFileEntry* m_pLoadingFolder = nullptr;
  std::unique_ptr<LibraryFavoritesDatabase> m_pFavoritesDb;
  std::unique_ptr<CDV_VrimRecentDownloadsDb> m_pRecentDb;

private:
  bool AddFolderTreeOnce(const CDV_Path& folder, CDV_VrimFileEntry* target, bool recursive,
                         std::set<std::pair<uint64_t, uint64_t>>& visited, int depth);
};
