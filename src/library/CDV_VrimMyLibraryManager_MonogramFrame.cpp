/*
 * Opens the monogram frame collection together with a separate SQLite connection for frame data,
 * which the manager owns until its destruction. The shared base builds the tree from the layout,
 * and CreateEntry turns each accepted file into a bundle folder or a single frame.
 */
#include "library/CDV_VrimMyLibraryManager_MonogramFrame.h"

#include <sqlite3.h>
#include <strings.h>

#include "library/internal/CDV_VrimLibraryFolders.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/LibraryFavoritesDatabase.h"
#include "projectfile/CDV_VrimMonogramFrameDatabase.h"
#include "library/entries/CDV_VrimFileEntryVrimMonogram.h"

namespace {

CDV_VrimMyLibraryCollection::Layout FrameLayout()
{
  CDV_VrimMyLibraryCollection::Layout layout;
  layout.indexName = "MonogramFrames";
  layout.favoritesName = "MonogramFrame";
  layout.loadFlags = 1;
  layout.builtInFolder = GetBuiltInMonogramFramesFolder;
  layout.defaultTitle = "Classic";
  layout.logFound = true;
  return layout;
}

}  // namespace

CDV_VrimMyLibraryManager_MonogramFrame::CDV_VrimMyLibraryManager_MonogramFrame(
    LibraryDatabaseSet* databases)
    : CDV_VrimMyLibraryCollection(databases, FrameLayout())
{
}

CDV_VrimMyLibraryManager_MonogramFrame::~CDV_VrimMyLibraryManager_MonogramFrame()
{
  // sqlite3_close refuses with SQLITE_BUSY while prepared statements remain, so users of
  // GetFrameDatabase must finalize theirs before the manager goes.
  if (m_pFrameDatabase != nullptr)
    sqlite3_close(m_pFrameDatabase);
}

bool CDV_VrimMyLibraryManager_MonogramFrame::OpenLibrary()
{
  BindIndex(m_Layout.indexName);
  if (m_pFavoritesDb)
    m_pFavoritesDb->Open();
  CDV_Path data;
  // Without a data folder the connection stays null and loading continues.
  if (GetLibraryDataFolder(nullptr, data))
    OpenMonogramFrameDatabase(m_pFrameDatabase, data.GetPathString());
  BuildTree(m_Layout.loadFlags);
  return true;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_MonogramFrame::CreateEntry(CDV_Path& path, void*,
                                                                        unsigned)
{
  if (strcasecmp(path.GetExtension().c_str(), "vrimmgf") != 0)
    return nullptr;
  // The flags mark members of a frame bundle in the index; the template's second type is the entry
  // for a file holding one frame.
  return ReadBundleOrSingle<CDV_VrimFileEntryFolderVrimBundleMonogramFrame,
                            CDV_VrimFileEntryVrimMonogramFrame>(
      path, kDV_IndexFrameBundle | kDV_IndexBundleMember);
}
