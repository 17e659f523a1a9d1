// Searches over a library tree: items are a folder's file entries, subfolders its folder
// entries. Paths are compared exactly (file names on Linux differ by case).
#pragma once

#include <cstdint>

#include "foundation/CDV_Path.h"

class CDV_VrimFileEntry;
class CDV_VrimMyLibraryManager;

// Flag of FindOrAddEntry: make the entry through the manager when the tree has none.
constexpr unsigned kDV_FindOrAddCreate = 1;

CDV_VrimFileEntry* GetItemAt(CDV_VrimFileEntry* folder, int64_t index);
CDV_VrimFileEntry* GetSubfolderAt(CDV_VrimFileEntry* folder, int64_t index);
// The first child whose caption equals the name exactly; its index through `index`.
CDV_VrimFileEntry* FindItemByName(CDV_VrimFileEntry* folder, const char* name, int64_t* index);
CDV_VrimFileEntry* FindSubfolderByName(CDV_VrimFileEntry* folder, const char* name,
                                       int64_t* index);
// The direct subfolder bound to the path.
CDV_VrimFileEntry* FindChildFolder(CDV_VrimFileEntry* folder, const CDV_Path& path);
// Depth first below the folder (never the folder itself); favourites (4), kind 5 and
// recent-downloads (8) folders are passed over as answers but searched.
CDV_VrimFileEntry* FindFolderByPath(CDV_VrimFileEntry* folder, const CDV_Path& path);
CDV_VrimFileEntry* FindItemByPath(CDV_VrimFileEntry* folder, const CDV_Path& path);
// The folder that holds the entry as an item or subfolder, searched from `folder` down.
CDV_VrimFileEntry* FindParentFolder(CDV_VrimFileEntry* folder, CDV_VrimFileEntry* entry);
// The tree's entry of a file (or of the part `partName` of a bundle file); with
// kDV_FindOrAddCreate a missing one is made by the manager and added to its folder when the
// folder is in the tree (otherwise the new entry belongs to the caller).
CDV_VrimFileEntry* FindOrAddEntry(CDV_VrimFileEntry* root, const CDV_Path& path,
                                  const char* partName, CDV_VrimMyLibraryManager* manager,
                                  unsigned flags);
// The same search under the name the index uses.
inline CDV_VrimFileEntry* FindEntryForPath(CDV_VrimFileEntry* root, const CDV_Path& path,
                                           const char* partName, CDV_VrimMyLibraryManager* manager,
                                           unsigned flags)
{
  return FindOrAddEntry(root, path, partName, manager, flags);
}
