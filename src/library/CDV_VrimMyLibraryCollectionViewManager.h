// A library view's collection over one of the collection managers (designs, fonts, projects):
// what the view asks (top folders, loading a folder's items, favourites, rebuilding the tree,
// entries of new files, search) answered by the manager.
#pragma once

#include "library/CDV_VrimMyLibraryViewManager.h"

class CDV_VrimMyLibraryCollection;

class CDV_VrimMyLibraryCollectionViewManager : public CDV_VrimMyLibraryViewManager
{
public:
  // The manager is not owned; it must outlive the adapter.
  explicit CDV_VrimMyLibraryCollectionViewManager(CDV_VrimMyLibraryCollection* collection);

  CDV_VrimFileEntry* GetFavoritesFolder() override;
  CDV_VrimFileEntry* GetUserFolder() override;
  // The recent downloads, when the collection has them.
  CDV_VrimFileEntry* GetExtraFolder() override;
  // Reads the folder's files again.
  bool LoadFolderItems(CDV_VrimFileEntry* folder) override;
  void UnloadFolderItems(CDV_VrimFileEntry* folder) override;
  bool LoadFavorites() override;
  bool LoadRecentDownloads() override;
  void ClearTree() override;
  // Makes the top folders again and reads the built-in library.
  bool BuildTree() override;
  CDV_VrimFileEntry* CreateEntry(const CDV_Path& path, CDV_VrimFileEntry* folder) override;
  CDV_VrimFileEntry* Search(const std::string& text) override;
  bool UpdateEntryInfo(CDV_VrimFileEntry* entry) override;
  // The collection's favourites database (the view keeps the favourites folder itself).
  bool StoreFavorite(CDV_VrimFileEntry* entry, bool add) override;
  bool ScanSubfolders(CDV_VrimFileEntry* folder) override;
  bool ScanFolderFiles(CDV_VrimFileEntry* folder) override;
  void ForgetFolderTree(CDV_VrimFileEntry* folder) override;

  CDV_VrimMyLibraryCollection* GetCollection() const { return m_pCollection; }

private:
  CDV_VrimMyLibraryCollection* m_pCollection;
};
