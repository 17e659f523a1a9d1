// The built-in library folders inside the program's resources and the clean-up of the
// per-instance temporary folders, over a folder-paths record (the application folder set).
#pragma once

#include "foundation/CDV_Path.h"

#include "foundation/CDV_VrimAppFolders.h"

// "Library", "Patterns" or "Mats" inside the resource folder of the record; false (the location
// untouched) without a record or a resource folder. A null record takes the first set.
bool GetBuiltInLibraryFolder(const CDV_VrimAppFolders* folders, CDV_Path& out);
bool GetBuiltInPatternsFolder(const CDV_VrimAppFolders* folders, CDV_Path& out);
bool GetBuiltInMatsFolder(const CDV_VrimAppFolders* folders, CDV_Path& out);
// "Frames" or "Text" inside the resource folder's "Monogram".
bool GetBuiltInMonogramFramesFolder(const CDV_VrimAppFolders* folders, CDV_Path& out);
bool GetBuiltInMonogramTextFolder(const CDV_VrimAppFolders* folders, CDV_Path& out);
// The "Data" folder of the record: the index databases live there.
bool GetLibraryDataFolder(const CDV_VrimAppFolders* folders, CDV_Path& out);

// Deletes the folder's files, then the folder; false when the folder is still there.
bool DeleteFolderWithContents(const CDV_Path& folder);
// Removes the folders that ended instances of the program left beside `location` (the
// per-instance temporary folder, named after the process id): only inside the program's own
// temporary root, only numeric names other than the own one whose run lock is free; links are
// removed, never followed. The number of folders removed (0 when `location` does not lie in the
// program's temporary root).
int DeleteStaleInstanceFolders(const CDV_Path& location);

// The folder-paths record of an owner (the first one for null), under the library's name.
inline CDV_VrimAppFolders* GetFolderPathsRecord(const void* owner)
{
  return FindFolderPathsRecord(owner);
}
// Frees every folder-paths record at the end of the program; pointers handed out before dangle.
inline void DestroyFolderPathsRecord()
{
  ResetAppFoldersForTesting();
}
