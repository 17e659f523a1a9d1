// What a library view asks of its collection: its top folders, loading a folder's items, the
// favourites, rebuilding the folder tree, making the entry of a new file, searching. The
// collection managers answer it (the application hands each view an adapter over its manager);
// tests give views their own.
#pragma once

#include <string>

#include "library/entries/CDV_VrimFileEntry.h"

class CDV_Path;
class CDV_VrimFileEntry;

class CDV_VrimMyLibraryViewManager
{
public:
  virtual ~CDV_VrimMyLibraryViewManager() = default;
  // The favourites folder, the user's own folder and an optional further top folder (null when
  // there is none).
  virtual CDV_VrimFileEntry* GetFavoritesFolder() = 0;
  virtual CDV_VrimFileEntry* GetUserFolder() = 0;
  virtual CDV_VrimFileEntry* GetExtraFolder() { return nullptr; }
  // Loads the items of a folder, the favourites, the recent downloads.
  virtual bool LoadFolderItems(CDV_VrimFileEntry* folder) = 0;
  // Lets go of a folder's items (read again when it is next shown); the collection's other lists
  // (favourites, search result) keep nothing of them.
  virtual void UnloadFolderItems(CDV_VrimFileEntry* folder);
  virtual bool LoadFavorites() = 0;
  virtual bool LoadRecentDownloads() { return false; }
  // Forgets and rebuilds the collection's folder tree.
  virtual void ClearTree() = 0;
  virtual bool BuildTree() = 0;
  // Makes (and registers) the entry of a file now in `folder`; the caller owns it. Null when the
  // file is no item of the collection.
  virtual CDV_VrimFileEntry* CreateEntry(const CDV_Path& path, CDV_VrimFileEntry* folder) = 0;
  // The folder of the items that match (kept by the collection until the next search).
  virtual CDV_VrimFileEntry* Search(const std::string& text) = 0;
  virtual bool UpdateEntryInfo(CDV_VrimFileEntry* entry) = 0;
  // Stores or removes the entry in the collection's favourites.
  virtual bool StoreFavorite(CDV_VrimFileEntry* entry, bool add) = 0;
  // Reads the folder's subfolders from disk, one level (folders and folder links).
  virtual bool ScanSubfolders(CDV_VrimFileEntry* folder) = 0;
  // Reads the files of a linked folder.
  virtual bool ScanFolderFiles(CDV_VrimFileEntry* folder) { (void)folder; return false; }
  // The folder and everything below it are about to be deleted: nothing of the collection may
  // keep referring to them (favourites, recent downloads, the search result).
  virtual void ForgetFolderTree(CDV_VrimFileEntry* folder) { (void)folder; }
};

inline void CDV_VrimMyLibraryViewManager::UnloadFolderItems(CDV_VrimFileEntry* folder)
{
  if (folder != nullptr)
    folder->RemoveAllChildren(kDV_EntryFiles);
}
