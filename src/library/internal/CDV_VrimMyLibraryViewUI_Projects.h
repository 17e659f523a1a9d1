// The projects view's behaviour over its collection: picking a folder loads its items, the
// favourites, importing a project file into a folder (never over a file of the same name), and
// opening a project through the library host.
#pragma once

#include "library/internal/CDV_VrimMyLibraryViewUI.h"

class CDV_VrimMyLibraryViewUI_Projects : public CDV_VrimMyLibraryViewUI
{
public:
  CDV_VrimMyLibraryViewUI_Projects(CDV_VrimMyLibraryUI* window, void* workspace, const char* title);
  ~CDV_VrimMyLibraryViewUI_Projects() override;

  // The collection the view works on (not owned; null: none).
  void SetManager(CDV_VrimMyLibraryViewManager* manager) { m_pManager = manager; }
  CDV_VrimMyLibraryViewManager* GetManager() override { return m_pManager; }

  // A project entry opens in the workspace (through the library host).
  void OpenEntry(CDV_VrimFileEntry* entry) override;
  // Drops the items of the folder shown before (unless it keeps them), loads the picked one's
  // items (recent downloads, favourites or its own) and shows it.
  void ShowFolder(CDV_VrimFileEntry* entry) override;
  // Adds the entry to the favourites folder as a reference and stores it; false for a null entry
  // or one already there.
  bool AddToFavorites(CDV_VrimFileEntry* entry, bool refreshTree) override;
  bool RemoveFromFavorites(CDV_VrimFileEntry* entry) override;
  // Copies the file into the folder under its own name, never over an existing file, and
  // registers it; whether the copy was made.
  bool CopyFileToFolder(const CDV_Path& path, CDV_VrimFileEntry* folder) override;
  bool ShowSearchResult(const char* text) override;
  bool UpdateEntryTags(CDV_VrimFileEntry* entry) override;
  bool SelectFile(const CDV_Path& path, uint64_t flags) override;

protected:
  // Relabels the favourites folder's row.
  void RefreshFavoritesRow();

  CDV_VrimMyLibraryViewManager* m_pManager = nullptr;
};

// Whether a folder keeps the entries it lists when another folder is picked (favourites, recent
// downloads and content bundles).
bool LibraryFolderKeepsItems(const CDV_VrimFileEntry* folder);
