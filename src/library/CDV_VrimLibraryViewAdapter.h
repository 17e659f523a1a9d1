// A library view's collection: the view's questions answered by a collection manager.
#pragma once

#include <string>

#include "library/CDV_VrimMyLibraryViewManager.h"

class CDV_VrimMyLibraryCollection;

class CDV_VrimLibraryViewAdapter : public CDV_VrimMyLibraryViewManager
{
public:
  // `collection` is not owned.
  explicit CDV_VrimLibraryViewAdapter(CDV_VrimMyLibraryCollection* collection)
      : m_pCollection(collection)
  {
  }

  CDV_VrimFileEntry* GetFavoritesFolder() override;
  CDV_VrimFileEntry* GetUserFolder() override;
  // The recent downloads, when the collection has them.
  CDV_VrimFileEntry* GetExtraFolder() override;
  // Reads the folder's files again (the favourites and search results forget the old entries).
  bool LoadFolderItems(CDV_VrimFileEntry* folder) override;
  bool LoadFavorites() override;
  bool LoadRecentDownloads() override;
  void ClearTree() override;
  bool BuildTree() override;
  CDV_VrimFileEntry* CreateEntry(const CDV_Path& path, CDV_VrimFileEntry* folder) override;
  CDV_VrimFileEntry* Search(const std::string& text) override;
  bool UpdateEntryInfo(CDV_VrimFileEntry* entry) override;
  // The favourites row only: the view keeps the favourites folder itself.
  bool StoreFavorite(CDV_VrimFileEntry* entry, bool add) override;
  bool ScanSubfolders(CDV_VrimFileEntry* folder) override;
  bool ScanFolderFiles(CDV_VrimFileEntry* folder) override;

  CDV_VrimMyLibraryCollection* GetCollection() const { return m_pCollection; }

private:
  CDV_VrimMyLibraryCollection* m_pCollection;
};
