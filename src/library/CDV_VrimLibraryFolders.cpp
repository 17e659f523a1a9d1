/*
 * Works out the built-in library folders and the data folder from a record of the program's
 * folders, and removes folders from disk. The built-in ones share ResourceSubFolder, which joins
 * fixed names to the resource folder; a caller that passes no record gets the one FoldersOrFirst
 * looks up. The functions that fill `out` write it only on success.
 */
#include "library/internal/CDV_VrimLibraryFolders.h"

#include <string>

#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "foundation/CDV_VrimProcess.h"

namespace {

const CDV_VrimAppFolders* FoldersOrFirst(const CDV_VrimAppFolders* folders)
{
  return folders != nullptr ? folders : FindFolderPathsRecord(nullptr);
}

// `names` inside the resource folder, one component after another.
bool ResourceSubFolder(const CDV_VrimAppFolders* folders, const char* first, const char* second,
                       CDV_Path& out)
{
  folders = FoldersOrFirst(folders);
  if (folders == nullptr)
    return false;
  const CDV_Path& resources = folders->GetFolder(kDV_AppFolderResources);
  if (resources.IsEmpty())
    return false;
  CDV_Path folder(resources);
  // Resources at "/app/res" with "Monogram" and "Text" give "/app/res/Monogram/Text"; whether that
  // folder exists is not checked.
  folder.AppendComponent(first);
  if (second != nullptr)
    folder.AppendComponent(second);
  out = folder;
  return true;
}

}  // namespace

bool GetBuiltInLibraryFolder(const CDV_VrimAppFolders* folders, CDV_Path& out)
{
  return ResourceSubFolder(folders, "Library", nullptr, out);
}

bool GetBuiltInPatternsFolder(const CDV_VrimAppFolders* folders, CDV_Path& out)
{
  return ResourceSubFolder(folders, "Patterns", nullptr, out);
}

bool GetBuiltInMatsFolder(const CDV_VrimAppFolders* folders, CDV_Path& out)
{
  return ResourceSubFolder(folders, "Mats", nullptr, out);
}

bool GetBuiltInMonogramFramesFolder(const CDV_VrimAppFolders* folders, CDV_Path& out)
{
  return ResourceSubFolder(folders, "Monogram", "Frames", out);
}

bool GetBuiltInMonogramTextFolder(const CDV_VrimAppFolders* folders, CDV_Path& out)
{
  return ResourceSubFolder(folders, "Monogram", "Text", out);
}

bool GetLibraryDataFolder(const CDV_VrimAppFolders* folders, CDV_Path& out)
{
  folders = FoldersOrFirst(folders);
  if (folders == nullptr || folders->GetFolder(kDV_AppFolderData).IsEmpty())
    return false;
  out = folders->GetFolder(kDV_AppFolderData);
  return true;
}

bool DeleteFolderWithContents(const CDV_Path& folder)
{
  // A link is never followed: what it points at is not ours to delete.
  if (folder.IsShortcut())
    return false;
  CDV_Path target(folder);
  target.DeleteFolderContents(false);
  target.DeleteFolder(false);
  // Success is judged by what is left at the path, not by the results of the two delete calls; a
  // link found there counts as failure.
  return !target.Exists() && !target.IsShortcut();
}

int DeleteStaleInstanceFolders(const CDV_Path& location)
{
  const std::string path = location.GetPathString();
  // A location that is empty or outside the private temp root gives 0 before RemoveStaleRunFolders
  // can touch anything.
  if (path.empty() || !IsInsidePrivateTempRoot(path))
    return 0;
  CDV_Path parent;
  if (!location.GetParentFolder(parent))
    return 0;
  return RemoveStaleRunFolders(parent.GetPathString(), location.GetFileName());
}
