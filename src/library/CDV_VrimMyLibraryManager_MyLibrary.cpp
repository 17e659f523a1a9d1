/*
 * Turns design and SVG files into library entries and keeps the design index in step with the
 * disk. CreateEntry serves both uses: the tree keeps the entries it returns, while indexing a
 * folder deletes them at once and leaves only their rows. File stamps let unchanged files be
 * skipped or made from their row. Two site folders join the tree beside those of the shared base.
 */
#include "library/CDV_VrimMyLibraryManager_MyLibrary.h"

#include <sys/stat.h>

#include <memory>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/internal/CDV_VrimLibraryFolders.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/LibraryFavoritesDatabase.h"
#include "online/CDV_VrimRecentDownloadsDb.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryFolderBundle.h"
#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"

namespace {

CDV_VrimMyLibraryCollection::Layout DesignLayout()
{
  CDV_VrimMyLibraryCollection::Layout layout;
  layout.indexName = "Designs";
  layout.favoritesName = "Library";
  layout.recentName = "Library";
  layout.loadFlags = 1;
  layout.builtInFolder = GetBuiltInLibraryFolder;
  layout.defaultTitle = "Basic Shapes";
  layout.userFolder = kDV_AppFolderMyDesigns;
  layout.userFolderRecursive = false;
  layout.shortcutNeedsFolder = true;
  layout.logMissingFolder = true;
  return layout;
}

// The starting folder has depth 0, so the deepest folder read has depth 31; links that lead ever
// deeper end there.
constexpr int kMaxIndexDepth = 32;

}  // namespace

CDV_VrimMyLibraryManager_MyLibrary::CDV_VrimMyLibraryManager_MyLibrary(LibraryDatabaseSet* databases)
    : CDV_VrimMyLibraryCollection(databases, DesignLayout())
{
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_MyLibrary::NewUserFolder()
{
  return new CDV_VrimFileEntryFolderMyLibrary;
}

void CDV_VrimMyLibraryManager_MyLibrary::BuildExtraFolders()
{
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  const int members[2] = {kDV_AppFolderShop1Downloads, kDV_AppFolderShop2Downloads};
  CDV_VrimFileEntry** sites[2] = {&m_pSite1, &m_pSite2};
  for (int i = 0; i < 2; ++i)
  {
    // A folder already in the tree is kept, so a second call adds nothing.
    if (*sites[i] != nullptr)
      continue;
    auto* site = new CDV_VrimFileEntryFolderSvgCuts;
    // The path must be set before AddFolderTree, which reads the folder from it. Without a known
    // download folder the site is still added, with the path it was made with.
    if (folders != nullptr && !folders->GetFolder(members[i]).IsEmpty())
      site->SetFromFile(folders->GetFolder(members[i]), 255);
    AddFolderTree(site->m_Path, site, false);
    m_pRoot->AddChild(site, 0);
    *sites[i] = site;
  }
}

void CDV_VrimMyLibraryManager_MyLibrary::ForgetExtraFolders()
{
  // Only the pointers are dropped here. Left set, they would make BuildExtraFolders skip both
  // sites after the tree was cleared.
  m_pSite1 = nullptr;
  m_pSite2 = nullptr;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager_MyLibrary::CreateEntry(CDV_Path& path, void*, unsigned)
{
  std::string extension = path.GetExtension();
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "vrim" || extension == "vrim2")
  {
    auto design = std::make_unique<CDV_VrimFileEntryVrim>();
    // A design the index knows unchanged (same size and time as when it was read) is made from
    // its row; the file is read when the entry is first drawn or used.
    CDV_VrimLibraryIndex::UnchangedFile known;
    if (m_pIndex != nullptr && m_pIndex->FindUnchangedDesign(path, known))
    {
      design->SetFromIndexRow(path, known.modified, known.title.c_str(), known.category.c_str(),
                              known.fileId, known.secondFormat);
      return design.release();
    }
    // The extension does not tell a single design from a bundle, so the file is tried as a design
    // first and as a bundle only when that fails.
    const bool read = design->SetFromContentPath(path, kDV_EntryReadTexts);
    WriteProgramLog(GetProgramLog(), "Load .vrim %d %s", read ? 1 : 0,
                    path.GetPathString().c_str());
    if (!read)
    {
      auto bundle = std::make_unique<CDV_VrimFileEntryFolderVrimBundle>();
      if (!bundle->SetFromBundle(path, kDV_EntryReadTexts))
        return nullptr;
      RegisterBundleMembers(bundle.get(), kDV_IndexBundleMember | kDV_IndexDesignBundle);
      return bundle.release();
    }
    RegisterContent(design.get(), 0);
    if (m_pIndex != nullptr)
      m_pIndex->NoteFileStamp(path);
    return design.release();
  }
  if (extension == "svg" || extension == "svgz")
  {
    auto svg = std::make_unique<CDV_VrimFileEntrySvg>();
    // The title and keywords the file carries go into the index, where the search finds them.
    if (!svg->SetFromFile(path, kDV_EntryReadTexts))
      return nullptr;
    if (m_pIndex != nullptr)
      m_pIndex->InsertEntry(svg.get(), 0);
    return svg.release();
  }
  return nullptr;
}

bool CDV_VrimMyLibraryManager_MyLibrary::RemoveEntry(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr)
    return false;
  // The favourites and recent rows go first, while the entry's index row still exists; the result
  // speaks for the index row alone.
  if (m_pFavoritesDb)
    m_pFavoritesDb->Remove(entry);
  if (m_pRecentDb)
    m_pRecentDb->Remove(entry);
  return CDV_VrimMyLibraryManager::RemoveEntry(entry);
}

bool CDV_VrimMyLibraryManager_MyLibrary::IndexAll()
{
  CDV_Path folder;
  // A built-in folder that cannot be found is passed over, and the result is true either way.
  if (GetBuiltInLibraryFolder(nullptr, folder))
    IndexFolder(folder, true);
  if (GetBuiltInPatternsFolder(nullptr, folder))
    IndexFolder(folder, true);
  return true;
}

bool CDV_VrimMyLibraryManager_MyLibrary::IndexFolder(const CDV_Path& folder, bool recursive)
{
  // Device and inode number identify a folder whatever path leads to it. With the start entered
  // first, a link inside it that points back to it is not followed.
  std::set<std::pair<uint64_t, uint64_t>> visited;
  struct stat info;
  if (stat(folder.GetPathString().c_str(), &info) == 0)
    visited.insert({static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)});
  // One batch spans the whole descent; IndexFolderOnce opens none of its own.
  const bool batch = m_pIndex != nullptr && m_pIndex->BeginBatch();
  const bool done = IndexFolderOnce(folder, recursive, visited, 0);
  if (batch)
    m_pIndex->EndBatch();
  return done;
}

bool CDV_VrimMyLibraryManager_MyLibrary::IndexFolderOnce(
    const CDV_Path& folder, bool recursive, std::set<std::pair<uint64_t, uint64_t>>& visited,
    int depth)
{
  std::vector<CDV_Path*> children;
  if (!folder.FolderExists() || !folder.GetChildPaths(children))
    return false;
  // The child paths belong to this loop, which deletes each one after use.
  for (CDV_Path* child : children)
  {
    if (child->IsShortcut() || child->IsDirectory())
    {
      struct stat info;
      // The insert comes last, so a folder refused for its depth is not marked as visited. Since
      // stat follows links, a link to a folder is entered, while a link to a file is passed over.
      if (recursive && depth + 1 < kMaxIndexDepth &&
          stat(child->GetPathString().c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
          visited.insert({static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)})
              .second)
        IndexFolderOnce(*child, true, visited, depth + 1);
    }
    else if (m_pIndex == nullptr || !m_pIndex->IsFileUnchanged(*child))
    {
      // CreateEntry may change the path it is given, so it gets a copy, and the stamp is noted for
      // the path as it stands afterwards. That happens even when no entry was made, as for an
      // extension it does not take.
      CDV_Path file(*child);
      delete CreateEntry(file, nullptr, 0);
      if (m_pIndex != nullptr)
        m_pIndex->NoteFileStamp(file);
    }
    delete child;
  }
  return true;
}
