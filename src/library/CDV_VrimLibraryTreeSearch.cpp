#include "library/CDV_VrimLibraryTreeSearch.h"

#include <cstring>

#include "library/CDV_VrimMyLibraryManager.h"
#include "library/entries/CDV_VrimFileEntry.h"

namespace {

CDV_VrimFileEntry* At(const std::vector<CDV_VrimFileEntry*>& list, int64_t index)
{
  if (index < 0 || index >= static_cast<int64_t>(list.size()))
    return nullptr;
  return list[static_cast<size_t>(index)];
}

CDV_VrimFileEntry* ByName(const std::vector<CDV_VrimFileEntry*>& list, const char* name,
                          int64_t* index)
{
  if (name == nullptr)
    return nullptr;
  for (size_t i = 0; i < list.size(); ++i)
  {
    const char* caption = list[i]->m_strTitle.GetBuffer();
    if (caption != nullptr && std::strcmp(caption, name) == 0)
    {
      if (index != nullptr)
        *index = static_cast<int64_t>(i);
      return list[i];
    }
  }
  return nullptr;
}

// Folders that only refer to entries living elsewhere: never the answer of a path search.
bool IsReferenceFolder(const CDV_VrimFileEntry* folder)
{
  return folder->m_nFolderKind == kDV_FolderFavorites || folder->m_nFolderKind == 5 ||
         folder->m_nFolderKind == kDV_FolderRecentDownloads;
}

}  // namespace

CDV_VrimFileEntry* GetItemAt(CDV_VrimFileEntry* folder, int64_t index)
{
  return folder != nullptr ? At(folder->m_Files, index) : nullptr;
}

CDV_VrimFileEntry* GetSubfolderAt(CDV_VrimFileEntry* folder, int64_t index)
{
  return folder != nullptr ? At(folder->m_Folders, index) : nullptr;
}

CDV_VrimFileEntry* FindItemByName(CDV_VrimFileEntry* folder, const char* name, int64_t* index)
{
  return folder != nullptr ? ByName(folder->m_Files, name, index) : nullptr;
}

CDV_VrimFileEntry* FindSubfolderByName(CDV_VrimFileEntry* folder, const char* name,
                                       int64_t* index)
{
  return folder != nullptr ? ByName(folder->m_Folders, name, index) : nullptr;
}

CDV_VrimFileEntry* FindChildFolder(CDV_VrimFileEntry* folder, const CDV_Path& path)
{
  if (folder == nullptr)
    return nullptr;
  for (CDV_VrimFileEntry* child : folder->m_Folders)
    if (child->m_Path.IsEqual(path))
      return child;
  return nullptr;
}

CDV_VrimFileEntry* FindFolderByPath(CDV_VrimFileEntry* folder, const CDV_Path& path)
{
  if (folder == nullptr || folder->m_Folders.empty())
    return nullptr;
  for (CDV_VrimFileEntry* child : folder->m_Folders)
    if (child->m_Path.IsEqual(path) && !IsReferenceFolder(child))
      return child;
  for (CDV_VrimFileEntry* child : folder->m_Folders)
    if (CDV_VrimFileEntry* found = FindFolderByPath(child, path))
      return found;
  return nullptr;
}

CDV_VrimFileEntry* FindItemByPath(CDV_VrimFileEntry* folder, const CDV_Path& path)
{
  if (folder == nullptr)
    return nullptr;
  for (CDV_VrimFileEntry* item : folder->m_Files)
    if (item->m_Path.IsEqual(path))
      return item;
  for (CDV_VrimFileEntry* child : folder->m_Folders)
    if (CDV_VrimFileEntry* found = FindItemByPath(child, path))
      return found;
  return nullptr;
}

CDV_VrimFileEntry* FindParentFolder(CDV_VrimFileEntry* folder, CDV_VrimFileEntry* entry)
{
  if (folder == nullptr || entry == nullptr)
    return nullptr;
  for (CDV_VrimFileEntry* item : folder->m_Files)
    if (item == entry)
      return folder;
  for (CDV_VrimFileEntry* child : folder->m_Folders)
    if (child == entry)
      return folder;
  for (CDV_VrimFileEntry* child : folder->m_Folders)
    if (CDV_VrimFileEntry* found = FindParentFolder(child, entry))
      return found;
  return nullptr;
}

CDV_VrimFileEntry* FindOrAddEntry(CDV_VrimFileEntry* root, const CDV_Path& path,
                                  const char* partName, CDV_VrimMyLibraryManager* manager,
                                  unsigned flags)
{
  if (!path.FileExists())
    return nullptr;
  CDV_Path parent;
  path.GetParentFolder(parent);
  CDV_VrimFileEntry* folder = FindFolderByPath(root, parent);
  if (partName != nullptr)
  {
    // Every part of a bundle shares the bundle's path: a part is known by its name only.
    if (CDV_VrimFileEntry* bundle = FindFolderByPath(root, path))
      return FindItemByName(bundle, partName, nullptr);
  }
  else if (folder != nullptr)
  {
    if (CDV_VrimFileEntry* item = FindItemByPath(folder, path))
      return item;
  }
  if ((flags & kDV_FindOrAddCreate) == 0 || manager == nullptr)
    return nullptr;
  CDV_Path file(path);
  CDV_VrimFileEntry* entry = manager->CreateEntry(file, nullptr, 0);
  if (entry == nullptr || partName == nullptr)
  {
    if (entry != nullptr && folder != nullptr)
      folder->AddChild(entry, kDV_EntrySorted);
    return entry;
  }
  // A bundle read anew: its part is the answer, the bundle goes into its folder of the tree.
  CDV_VrimFileEntry* part = FindItemByName(entry, partName, nullptr);
  if (part == nullptr || folder == nullptr)
  {
    delete entry;
    return nullptr;
  }
  folder->AddChild(entry, kDV_EntrySorted);
  return part;
}
