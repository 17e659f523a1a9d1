// Start-up of the design library's files: the notice through which a damaged library database
// kept aside or a refused shape file is reported to the user, and the documents' shape-file
// list, and the user's favourite shape files marked in it at start-up.
#pragma once

#include <string>
#include <vector>

class CDV_VrimApplicationSettings;
class CDV_VrimShapeFileList;

void InstallLibraryFileHooks();
// Marks as favourites the loaded shape files of the list whose names are among `names` (exact
// names, in the order given); the number newly marked.
int MarkFavoriteShapeFiles(CDV_VrimShapeFileList* list, const std::vector<std::string>& names);
// Start-up: the shape files that the settings name as favourites are marked in the documents'
// list. While the settings name none, the list is not loaded for it.
int LoadFavoriteShapeFiles(const CDV_VrimApplicationSettings& settings);
