/*
 * Forwards what a library view asks to the collection behind m_pCollection and turns a missing
 * collection into an ordinary failure: null where an entry is expected, false where success is
 * reported. Unloading a folder is the exception, since it then falls back to the base class. The
 * adapter has no state besides that pointer, and it tests the pointer again on every call.
 */
#include "library/CDV_VrimMyLibraryCollectionViewManager.h"

#include "library/internal/CDV_VrimMyLibraryCollection.h"
#include "library/LibraryFavoritesDatabase.h"

CDV_VrimMyLibraryCollectionViewManager::CDV_VrimMyLibraryCollectionViewManager(CDV_VrimMyLibraryCollection* collection)
    : m_pCollection(collection)
{
}

CDV_VrimFileEntry* CDV_VrimMyLibraryCollectionViewManager::GetFavoritesFolder()
{
  return m_pCollection != nullptr ? m_pCollection->GetFavoritesFolder() : nullptr;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryCollectionViewManager::GetUserFolder()
{
  return m_pCollection != nullptr ? m_pCollection->GetUserFolder() : nullptr;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryCollectionViewManager::GetExtraFolder()
{
  return m_pCollection != nullptr ? m_pCollection->GetRecentDownloadsFolder() : nullptr;
}

bool CDV_VrimMyLibraryCollectionViewManager::LoadFolderItems(CDV_VrimFileEntry* folder)
{
  // The tests run left to right, so a null folder gives false and the collection is not asked.
  return m_pCollection != nullptr && folder != nullptr && m_pCollection->RereadFolder(folder);
}

void CDV_VrimMyLibraryCollectionViewManager::UnloadFolderItems(CDV_VrimFileEntry* folder)
{
  if (m_pCollection != nullptr)
    m_pCollection->UnloadFolder(folder);
  else
    CDV_VrimMyLibraryViewManager::UnloadFolderItems(folder);
}

bool CDV_VrimMyLibraryCollectionViewManager::LoadFavorites()
{
  return m_pCollection != nullptr && m_pCollection->LoadFavorites();
}

bool CDV_VrimMyLibraryCollectionViewManager::LoadRecentDownloads()
{
  return m_pCollection != nullptr && m_pCollection->LoadRecentDownloads();
}

void CDV_VrimMyLibraryCollectionViewManager::ClearTree()
{
  if (m_pCollection != nullptr)
    m_pCollection->ClearTree();
}

bool CDV_VrimMyLibraryCollectionViewManager::BuildTree()
{
  return m_pCollection != nullptr && m_pCollection->BuildTree(1);
}

// The folder plays no part: whichever one the view passes, the collection gets the same arguments
// for the same path.
CDV_VrimFileEntry* CDV_VrimMyLibraryCollectionViewManager::CreateEntry(const CDV_Path& path, CDV_VrimFileEntry* folder)
{
  (void)folder;
  if (m_pCollection == nullptr)
    return nullptr;
  CDV_Path file(path);
  return m_pCollection->CreateEntry(file, nullptr, 0);
}

CDV_VrimFileEntry* CDV_VrimMyLibraryCollectionViewManager::Search(const std::string& text)
{
  // The collection sees a pointer into text, good only while the caller's string lives unchanged.
  return m_pCollection != nullptr ? m_pCollection->Search(text.c_str()) : nullptr;
}

bool CDV_VrimMyLibraryCollectionViewManager::UpdateEntryInfo(CDV_VrimFileEntry* entry)
{
  return m_pCollection != nullptr && m_pCollection->UpdateEntryInfo(entry);
}

bool CDV_VrimMyLibraryCollectionViewManager::StoreFavorite(CDV_VrimFileEntry* entry, bool add)
{
  // A collection may have no favourites database; that gives false, just as a missing collection
  // or entry does.
  LibraryFavoritesDatabase* favorites = m_pCollection != nullptr ? m_pCollection->GetFavoritesDatabase() : nullptr;
  if (favorites == nullptr || entry == nullptr)
    return false;
  return add ? favorites->Add(entry) : favorites->Remove(entry);
}

bool CDV_VrimMyLibraryCollectionViewManager::ScanSubfolders(CDV_VrimFileEntry* folder)
{
  // The null test has to stand before folder->m_Path is read. The folder goes in twice, as the
  // path to scan and as the entry itself.
  return m_pCollection != nullptr && folder != nullptr &&
         m_pCollection->AddFolderTree(folder->m_Path, folder, false);
}

bool CDV_VrimMyLibraryCollectionViewManager::ScanFolderFiles(CDV_VrimFileEntry* folder)
{
  return m_pCollection != nullptr && folder != nullptr &&
         m_pCollection->AddFolderFiles(folder->m_Path, folder, nullptr, nullptr);
}

void CDV_VrimMyLibraryCollectionViewManager::ForgetFolderTree(CDV_VrimFileEntry* folder)
{
  if (m_pCollection != nullptr)
    m_pCollection->ForgetFolderTree(folder);
}
