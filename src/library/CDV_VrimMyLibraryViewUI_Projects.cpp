#include "library/internal/CDV_VrimMyLibraryViewUI_Projects.h"

#include <algorithm>

#include "library/CDV_VrimMyLibraryHost.h"
#include "library/CDV_VrimMyLibraryTreeView.h"
#include "library/CDV_VrimMyLibraryViewManager.h"

bool LibraryFolderKeepsItems(const CDV_VrimFileEntry* folder)
{
  if (folder == nullptr || folder->m_nKind != kDV_EntryFolder)
    return false;
  const int32_t kind = folder->m_nFolderKind;
  return kind == kDV_FolderFavorites || kind == kDV_FolderRecentDownloads || kind == kDV_FolderVrimLibrary ||
         folder->IsBundleFolder();
}

CDV_VrimMyLibraryViewUI_Projects::CDV_VrimMyLibraryViewUI_Projects(CDV_VrimMyLibraryUI* window, void* workspace,
                                                                   const char* title)
    : CDV_VrimMyLibraryViewUI(window, workspace, title)
{
  m_nViewKind = kVrimLibraryViewProjects;
  m_pSelection = std::make_unique<CDV_VrimFileEntrySelection>();
}

CDV_VrimMyLibraryViewUI_Projects::~CDV_VrimMyLibraryViewUI_Projects() = default;

void CDV_VrimMyLibraryViewUI_Projects::OpenEntry(CDV_VrimFileEntry* entry)
{
  CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
  if (entry == nullptr || entry->m_nKind != kDV_EntryJurn || host == nullptr)
    return;
  // The projects tab opens a project as File > Open does, asking first about unsaved changes.
  host->OpenProjectFile(entry->m_Path, kVrimLibraryOpenPending);
}

void CDV_VrimMyLibraryViewUI_Projects::ShowFolder(CDV_VrimFileEntry* entry)
{
  // The grid and the selection let go of the shown items first: the items of the folder left
  // go (they are read again when it is picked again), and the favourites and recent downloads
  // are read anew below, freeing the entries they own.
  if (m_pSelection)
    m_pSelection->Clear();
  ShowInThumbPane(nullptr);
  if (m_pCurrentFolder != nullptr && !LibraryFolderKeepsItems(m_pCurrentFolder)) {
    // Its items are read again when it is picked again.
    if (m_pManager != nullptr)
      m_pManager->UnloadFolderItems(m_pCurrentFolder);
    else
      m_pCurrentFolder->RemoveAllChildren(kDV_EntryFiles);
  }
  m_pCurrentFolder = nullptr;
  if (entry == nullptr)
    return;
  if (m_pManager != nullptr) {
    if (entry->m_nKind == kDV_EntryFolder && entry->m_nFolderKind == kDV_FolderRecentDownloads)
      m_pManager->LoadRecentDownloads();
    else if (entry->m_nKind == kDV_EntryFolder && entry->m_nFolderKind == kDV_FolderFavorites)
      m_pManager->LoadFavorites();
    else if (!LibraryFolderKeepsItems(entry))
      m_pManager->LoadFolderItems(entry);
  }
  // The folder's row shows the count of the items just read.
  if (CDV_VrimMyLibraryTreeView* pane = GetTreeView())
    RefreshRowLabels(pane->GetTreeControl(), nullptr, entry, false);
  ShowInThumbPane(entry);
  m_pCurrentFolder = entry;
}

void CDV_VrimMyLibraryViewUI_Projects::RefreshFavoritesRow()
{
  CDV_VrimMyLibraryTreeView* pane = GetTreeView();
  if (pane == nullptr || m_pManager == nullptr)
    return;
  RefreshRowLabels(pane->GetTreeControl(), nullptr, m_pManager->GetFavoritesFolder(), false);
}

bool CDV_VrimMyLibraryViewUI_Projects::AddToFavorites(CDV_VrimFileEntry* entry, bool refreshTree)
{
  CDV_VrimFileEntry* favorites = m_pManager != nullptr ? m_pManager->GetFavoritesFolder() : nullptr;
  if (entry == nullptr || favorites == nullptr)
    return false;
  if (!favorites->AddChild(entry, kDV_EntryKeepParent | kDV_EntrySorted))
    return false;
  m_pManager->StoreFavorite(entry, true);
  if (refreshTree)
    RefreshFavoritesRow();
  return true;
}

bool CDV_VrimMyLibraryViewUI_Projects::RemoveFromFavorites(CDV_VrimFileEntry* entry)
{
  CDV_VrimFileEntry* favorites = m_pManager != nullptr ? m_pManager->GetFavoritesFolder() : nullptr;
  if (entry == nullptr || favorites == nullptr)
    return false;
  if (!favorites->RemoveChild(entry, kDV_EntryKeepParent))
    return false;
  m_pManager->StoreFavorite(entry, false);
  RefreshFavoritesRow();
  ShowInThumbPane(favorites);
  return true;
}

bool CDV_VrimMyLibraryViewUI_Projects::CopyFileToFolder(const CDV_Path& path, CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return false;
  CDV_Path copy;
  // Never over a file of the same name: that import fails and nothing is registered.
  if (!path.CopyTo(folder->m_Path, nullptr, 0, &copy))
    return false;
  if (m_pManager != nullptr)
    delete m_pManager->CreateEntry(copy, folder);
  return true;
}

bool CDV_VrimMyLibraryViewUI_Projects::ShowSearchResult(const char* text)
{
  if (m_pManager == nullptr || text == nullptr)
    return false;
  // No search text: the chosen folder shows again, whole.
  if (text[0] == 0) {
    CDV_VrimFileEntry* folder = m_pCurrentFolder;
    if (folder != nullptr && m_pShownFolder != folder)
      ShowFolder(folder);
    return folder != nullptr;
  }
  CDV_VrimFileEntry* found = m_pManager->Search(text);
  ShowInThumbPane(found);
  return found != nullptr;
}

bool CDV_VrimMyLibraryViewUI_Projects::UpdateEntryTags(CDV_VrimFileEntry* entry)
{
  return m_pManager != nullptr && m_pManager->UpdateEntryInfo(entry);
}

bool CDV_VrimMyLibraryViewUI_Projects::SelectFile(const CDV_Path& path, uint64_t flags)
{
  (void)path;
  (void)flags;
  return false;
}
