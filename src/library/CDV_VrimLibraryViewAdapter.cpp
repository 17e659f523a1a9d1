#include "library/CDV_VrimLibraryViewAdapter.h"

#include "library/CDV_VrimMyLibraryCollection.h"
#include "library/LibraryFavoritesDatabase.h"
#include "projectfile/library/CDV_VrimFileEntry.h"

CDV_VrimFileEntry* CDV_VrimLibraryViewAdapter::GetFavoritesFolder()
{
  return m_pCollection != nullptr ? m_pCollection->GetFavoritesFolder() : nullptr;
}

CDV_VrimFileEntry* CDV_VrimLibraryViewAdapter::GetUserFolder()
{
  return m_pCollection != nullptr ? m_pCollection->GetUserFolder() : nullptr;
}

CDV_VrimFileEntry* CDV_VrimLibraryViewAdapter::GetExtraFolder()
{
  return m_pCollection != nullptr ? m_pCollection->GetRecentDownloadsFolder() : nullptr;
}

bool CDV_VrimLibraryViewAdapter::LoadFolderItems(CDV_VrimFileEntry* folder)
{
  return m_pCollection != nullptr && m_pCollection->RereadFolder(folder);
}

bool CDV_VrimLibraryViewAdapter::LoadFavorites()
{
  return m_pCollection != nullptr && m_pCollection->LoadFavorites();
}

bool CDV_VrimLibraryViewAdapter::LoadRecentDownloads()
{
  return m_pCollection != nullptr && m_pCollection->LoadRecentDownloads();
}

void CDV_VrimLibraryViewAdapter::ClearTree()
{
  if (m_pCollection != nullptr)
    m_pCollection->ClearTree();
}

bool CDV_VrimLibraryViewAdapter::BuildTree()
{
  return m_pCollection != nullptr && m_pCollection->BuildTree(1);
}

CDV_VrimFileEntry* CDV_VrimLibraryViewAdapter::CreateEntry(const CDV_Path& path, CDV_VrimFileEntry*)
{
  if (m_pCollection == nullptr)
    return nullptr;
  CDV_Path file(path);
  return m_pCollection->CreateFileEntry(file);
}

CDV_VrimFileEntry* CDV_VrimLibraryViewAdapter::Search(const std::string& text)
{
  return m_pCollection != nullptr ? m_pCollection->Search(text.c_str()) : nullptr;
}

bool CDV_VrimLibraryViewAdapter::UpdateEntryInfo(CDV_VrimFileEntry* entry)
{
  return m_pCollection != nullptr && m_pCollection->UpdateEntryInfo(entry);
}

bool CDV_VrimLibraryViewAdapter::StoreFavorite(CDV_VrimFileEntry* entry, bool add)
{
  LibraryFavoritesDatabase* favourites =
      m_pCollection != nullptr ? m_pCollection->GetFavoritesDatabase() : nullptr;
  if (favourites == nullptr || entry == nullptr)
    return false;
  return add ? favourites->Add(entry) : favourites->Remove(entry);
}

bool CDV_VrimLibraryViewAdapter::ScanSubfolders(CDV_VrimFileEntry* folder)
{
  return m_pCollection != nullptr && folder != nullptr &&
         m_pCollection->AddFolderTree(folder->m_Path, folder, false);
}

bool CDV_VrimLibraryViewAdapter::ScanFolderFiles(CDV_VrimFileEntry* folder)
{
  return m_pCollection != nullptr && folder != nullptr &&
         m_pCollection->AddFolderFiles(folder->m_Path, folder, nullptr, nullptr);
}
