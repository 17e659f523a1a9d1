// What a library view asks of its collection, answered by one of the program's collection
// managers (designs, projects): the view's folders, loads, favourites and searches go to it.
#pragma once

#include "library/CDV_VrimMyLibraryViewManager.h"

class CDV_VrimMyLibraryCollection;

class CDV_VrimMyLibraryCollectionViewManager : public CDV_VrimMyLibraryViewManager
{
public:
  // The collection is not owned; null answers nothing.
  explicit CDV_VrimMyLibraryCollectionViewManager(CDV_VrimMyLibraryCollection* collection);

  CDV_VrimFileEntry* GetFavoritesFolder() override;
  CDV_VrimFileEntry* GetUserFolder() override;
  // Reads the folder's files again (the entries shown before are forgotten everywhere).
  bool LoadFolderItems(CDV_VrimFileEntry* folder) override;
  bool LoadFavorites() override;
  bool LoadRecentDownloads() override;
  void ClearTree() override;
  bool BuildTree() override;
  CDV_VrimFileEntry* CreateEntry(const CDV_Path& path, CDV_VrimFileEntry* folder) override;
  CDV_VrimFileEntry* Search(const std::string& text) override;
  bool UpdateEntryInfo(CDV_VrimFileEntry* entry) override;
  // Only the favourites row: the view keeps the favourites folder.
  bool StoreFavorite(CDV_VrimFileEntry* entry, bool add) override;
  bool ScanSubfolders(CDV_VrimFileEntry* folder) override;
  bool ScanFolderFiles(CDV_VrimFileEntry* folder) override;

  CDV_VrimMyLibraryCollection* GetCollection() const { return m_pCollection; }

private:
  CDV_VrimMyLibraryCollection* m_pCollection;
};
