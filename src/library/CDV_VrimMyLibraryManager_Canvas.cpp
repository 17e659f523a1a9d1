/*
 * Loads the canvas templates as a collection whose tree is built by the shared base from the
 * layout given here. A second connection, held by the manager itself, serves the template tables.
 * Opening runs from the index through favourites and template tables to the tree, which comes
 * last.
 */
#include "library/CDV_VrimMyLibraryManager_Canvas.h"

#include <strings.h>

#include "foundation/CDV_VrimAppFolders.h"
#include "library/internal/CDV_VrimLibraryFolders.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimMatsDatabase.h"
#include "library/LibraryFavoritesDatabase.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryFolderBundle.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"

namespace {

CDV_VrimMyLibraryCollection::Layout CanvasLayout()
{
  CDV_VrimMyLibraryCollection::Layout layout;
  layout.indexName = "Mats";
  layout.favoritesName = "MatTemplate";
  layout.loadFlags = 1;
  layout.builtInFolder = GetBuiltInMatsFolder;
  layout.userFolder = kDV_AppFolderMyMats;
  layout.userFolderRecursive = true;
  layout.sortSubfolders = false;
  layout.logFound = true;
  return layout;
}

}  // namespace

CDV_VrimMyLibraryManager_Canvas::CDV_VrimMyLibraryManager_Canvas(LibraryDatabaseSet* databases)
    : CDV_VrimMyLibraryCollection(databases, CanvasLayout()),
      m_pMats(std::make_unique<CDV_VrimMatsDatabaseCell>())
{
}

// Defined here because the header only declares the database cell, and unique_ptr needs the
// complete type to delete it.
CDV_VrimMyLibraryManager_Canvas::~CDV_VrimMyLibraryManager_Canvas() = default;

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_Canvas::NewUserFolder()
{
  return new CDV_VrimFileEntryFolderMyCanvas;
}

bool CDV_VrimMyLibraryManager_Canvas::OpenLibrary()
{
  // The results of these opening steps are not tested: the tree is built and true returned even
  // when one of them fails.
  BindIndex(m_Layout.indexName);
  if (m_pFavoritesDb)
    m_pFavoritesDb->Open();
  OpenMatsDatabase(m_pMats.get());
  BuildTree(m_Layout.loadFlags);
  return true;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_Canvas::CreateEntry(CDV_Path& path, void*, unsigned)
{
  // The comparison ignores case, so "VRIMMAT" is accepted too; another extension gives null before
  // the file is read.
  if (strcasecmp(path.GetExtension().c_str(), "vrimmat") != 0)
    return nullptr;
  return ReadBundleOrSingle<CDV_VrimFileEntryFolderVrimBundleCanvas, CDV_VrimFileEntryVrimCanvas>(
      path, kDV_IndexCanvasBundle | kDV_IndexBundleMember);
}
