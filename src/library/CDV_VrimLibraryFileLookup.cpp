/*
 * Finds the library tree's entry for a file on disk and, if asked, makes one. The containing item
 * is looked up first, then the title and the location are tried within it; only when both miss
 * does CreateEntry run. A new entry is sorted into the tree where a folder for it was found, and
 * otherwise is given no parent here.
 */
#include "library/CDV_VrimLibraryFileLookup.h"

#include "foundation/CDV_Path.h"
#include "library/CDV_VrimLibraryTreeSearch.h"
#include "library/CDV_VrimMyLibraryManager.h"
#include "library/entries/CDV_VrimFileEntry.h"

CDV_VrimFileEntry* FindOrMakeFileEntry(CDV_VrimMyLibraryManager* library, const CDV_Path& location,
                                       const char* title, CDV_VrimFileEntry* folder,
                                       unsigned create)
{
  if (library == nullptr || !location.FileExists())
    return nullptr;
  CDV_VrimFileEntry* root = library->GetRoot();
  CDV_Path directory;
  location.GetParentFolder(directory);
  CDV_VrimFileEntry* directoryItem = FindFolderByPath(root, directory);
  CDV_VrimFileEntry* item = title != nullptr ? FindFolderByPath(root, location) : directoryItem;
  if (item == folder)
    item = nullptr;
  if (item != nullptr)
  {
    if (title != nullptr)
      if (CDV_VrimFileEntry* found = FindItemByName(item, title, nullptr))
        return found;
    if (CDV_VrimFileEntry* found = FindItemByPath(item, location))
      return found;
  }
  if ((create & kDV_MakeFileEntry) == 0)
    return nullptr;
  CDV_Path file(location);
  CDV_VrimFileEntry* entry = library->CreateEntry(file, nullptr, 0);
  if (entry == nullptr)
    return nullptr;
  CDV_VrimFileEntry* answer = entry;
  if (title != nullptr && entry->IsBundleFolder())
  {
    answer = FindItemByName(entry, title, nullptr);
    if (answer == nullptr)
    {
      // The new bundle is in no folder yet, so it is deleted here when the wanted member is
      // missing.
      delete entry;
      return nullptr;
    }
  }
  // A bundle read anew lives in the folder of its directory, a single file in the item found.
  CDV_VrimFileEntry* home = answer != entry || item == nullptr ? directoryItem : item;
  // The bundle itself is added, even when the answer is one of its members.
  if (home != nullptr && home != folder)
    home->AddChild(entry, kDV_EntrySorted);
  return answer;
}
