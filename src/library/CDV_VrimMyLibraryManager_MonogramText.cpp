/*
 * Supplies the monogram text collection with its layout and its file reader, and leaves loading to
 * the shared base class. No user folder is set in the layout, and NewUserFolder returns null to
 * match.
 */
#include "library/CDV_VrimMyLibraryManager_MonogramText.h"

#include <strings.h>

#include "library/internal/CDV_VrimLibraryFolders.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/entries/CDV_VrimFileEntryVrimMonogram.h"

namespace {

CDV_VrimMyLibraryCollection::Layout TextLayout()
{
  CDV_VrimMyLibraryCollection::Layout layout;
  layout.indexName = "MonogramText";
  layout.favoritesName = "MonogramText";
  layout.loadFlags = 1;
  layout.builtInFolder = GetBuiltInMonogramTextFolder;
  layout.defaultTitle = "Basic";
  layout.logFound = true;
  return layout;
}

}  // namespace

CDV_VrimMyLibraryManager_MonogramText::CDV_VrimMyLibraryManager_MonogramText(
    LibraryDatabaseSet* databases)
    : CDV_VrimMyLibraryCollection(databases, TextLayout())
{
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_MonogramText::CreateEntry(CDV_Path& path, void*,
                                                                       unsigned)
{
  // Case does not matter, but the extension must match in full; a frame file ("vrimmgf") gives
  // null here.
  if (strcasecmp(path.GetExtension().c_str(), "vrimmgt") != 0)
    return nullptr;
  return ReadBundleOrSingle<CDV_VrimFileEntryFolderVrimBundleMonogramText,
                            CDV_VrimFileEntryVrimMonogramText>(
      path, kDV_IndexTextBundle | kDV_IndexBundleMember);
}
