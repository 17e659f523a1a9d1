/*
 * Keeps a library as one tree of entries under m_pRoot, in step with the index and the favourites
 * and recent-downloads databases. OpenLibrary binds the index and opens the databases before
 * BuildTree reads folders from disk; favourites and recent downloads load after that, because
 * their rows can resolve to entries of the same tree. Entries are raw pointers, and one entry may
 * be listed by its own folder and also by the favourites, recent or search folder, so those lists
 * must drop it before it is deleted.
 */
#include "library/internal/CDV_VrimMyLibraryCollection.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimLibraryTreeSearch.h"
#include "library/LibraryFavoritesDatabase.h"
#include "online/CDV_VrimRecentDownloadsDb.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"

namespace {

// How deep a folder tree is read at most, whatever its links say.
constexpr int kMaxFolderDepth = 32;

// The children of a folder, freed with the list.
struct ChildList
{
  // Frees the paths on every way out of the reading functions, early returns included.
  ~ChildList()
  {
    for (CDV_Path* path : paths)
      delete path;
  }
  std::vector<CDV_Path*> paths;
};

// Places the entries read from one folder into it as AddChild with kDV_EntrySorted would, one
// after the other: by title ignoring case, an entry after those of the same title already there
// and after those of its own read before it. Sorted once, so that a folder of many thousands of
// designs is not searched again for every one of them.
void AddReadEntries(CDV_VrimFileEntry* target, const std::vector<CDV_VrimFileEntry*>& read)
{
  // A null title sorts as an empty one. "Rose" and "rose" compare as equal, so their order comes
  // from the stable sort and the merge.
  const auto before = [](const CDV_VrimFileEntry* a, const CDV_VrimFileEntry* b) {
    const char* left = a->m_strTitle.GetBuffer();
    const char* right = b->m_strTitle.GetBuffer();
    return strcasecmp(left != nullptr ? left : "", right != nullptr ? right : "") < 0;
  };
  const bool downloads =
      target->m_nFolderKind == kDV_FolderDownloads || target->m_nFolderKind == kDV_FolderDownloadsChild;
  std::vector<CDV_VrimFileEntry*> files, folders;
  for (CDV_VrimFileEntry* entry : read)
  {
    // These entries do not pass through AddChild, so the parent link is set by hand; without it a
    // walk up the tree would stop at the entry.
    entry->m_pParent = target;
    if (entry->m_nKind == kDV_EntryFolder)
    {
      // The downloads kind passes down one level at a time: a folder placed in a downloads folder,
      // or in a child of one, is marked as a child too.
      if (downloads)
        entry->m_nFolderKind = kDV_FolderDownloadsChild;
      folders.push_back(entry);
    }
    else
    {
      files.push_back(entry);
    }
  }
  for (auto [list, fresh] : {std::pair{&target->m_Files, &files}, std::pair{&target->m_Folders, &folders}})
  {
    if (fresh->empty())
      continue;
    // std::merge needs both inputs in this same order. Example: with "Ant", "Cat" listed and
    // "cat", "Bee" read, the sort gives "Bee", "cat" and the merge gives "Ant", "Bee", "Cat",
    // "cat".
    std::stable_sort(fresh->begin(), fresh->end(), before);
    std::vector<CDV_VrimFileEntry*> merged;
    merged.reserve(list->size() + fresh->size());
    // On equal titles std::merge takes the entry already listed first.
    std::merge(list->begin(), list->end(), fresh->begin(), fresh->end(), std::back_inserter(merged), before);
    list->swap(merged);
  }
}

// Device and inode number together identify a directory whatever path leads to it. stat follows
// links, so a shortcut and its target give the same pair. On failure, or for something that is not
// a directory, the identity is left untouched.
bool FolderIdentity(const CDV_Path& folder, std::pair<uint64_t, uint64_t>& identity)
{
  struct stat info;
  if (stat(folder.GetPathString().c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return false;
  identity = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
  return true;
}

// Takes the pointer out of the file list, every occurrence of it, without deleting the entry or
// changing its parent.
void RemoveReference(CDV_VrimFileEntry* folder, CDV_VrimFileEntry* entry)
{
  if (folder == nullptr)
    return;
  auto& files = folder->m_Files;
  files.erase(std::remove(files.begin(), files.end(), entry), files.end());
}

}  // namespace

CDV_VrimMyLibraryCollection::CDV_VrimMyLibraryCollection(LibraryDatabaseSet* databases,
                                                         const Layout& layout)
    : CDV_VrimMyLibraryManager(databases), m_Layout(layout)
{
  // A null name leaves the pointer empty, which is how the later methods see that this library has
  // no such database.
  if (layout.favoritesName != nullptr)
    m_pFavoritesDb = std::make_unique<LibraryFavoritesDatabase>(layout.favoritesName);
  if (layout.recentName != nullptr)
    m_pRecentDb = std::make_unique<CDV_VrimRecentDownloadsDb>(layout.recentName);
}

CDV_VrimMyLibraryCollection::~CDV_VrimMyLibraryCollection() = default;

CDV_VrimFileEntry* CDV_VrimMyLibraryCollection::GetFavoritesFolder() const
{
  return m_pFavoritesFolder;
}

bool CDV_VrimMyLibraryCollection::OpenLibrary()
{
  BindIndex(m_Layout.indexName);
  if (m_pFavoritesDb)
    m_pFavoritesDb->Open();
  if (m_pRecentDb)
    m_pRecentDb->Open();
  BuildTree(m_Layout.loadFlags);
  return true;
}

// A folder is made here only while its pointer is null, so calling this again on a built tree does
// not add or read these folders twice. In the flags, 1 reads the files of the built-in library and
// 8 loads the favourites; 9 does both.
bool CDV_VrimMyLibraryCollection::BuildTree(unsigned flags)
{
  m_pDefaultEntry = nullptr;
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  bool favouritesMade = false;
  if (m_pFavoritesFolder == nullptr)
  {
    m_pFavoritesFolder = new CDV_VrimFileEntryFolderFavorites;
    m_pRoot->AddChild(m_pFavoritesFolder, 0);
    favouritesMade = true;
  }
  if (m_pLibraryFolder == nullptr && m_Layout.builtInFolder != nullptr)
  {
    m_pLibraryFolder = new CDV_VrimFileEntryFolderVrimLibrary;
    CDV_Path folder;
    // When no location is found, the folder still joins the tree, only without being set from a
    // path.
    if (m_Layout.builtInFolder(folders, folder))
      m_pLibraryFolder->SetFromFile(folder, 255);
    m_pRoot->AddChild(m_pLibraryFolder, 0);
    if ((flags & 1) != 0)
      LoadVrimLibrary();
  }
  if (m_pUserFolder == nullptr && m_Layout.userFolder >= 0)
  {
    m_pUserFolder = NewUserFolder();
    if (folders != nullptr)
      m_pUserFolder->SetFromFile(folders->GetFolder(m_Layout.userFolder), 255);
    m_pRoot->AddChild(m_pUserFolder, 0);
    AddFolderTree(m_pUserFolder->m_Path, m_pUserFolder, m_Layout.userFolderRecursive);
  }
  BuildExtraFolders();
  // This waits until the library and user folders are in the tree. With flags 1, as RebuildTree
  // passes, the new favourites folder is not filled here and needs a call of LoadFavorites.
  if (favouritesMade && (flags & 8) != 0)
    LoadFavorites();
  // ClearTree nulls the pointer but leaves m_bKeepsRecentFolder set, so a folder once handed to
  // SetRecentDownloadsFolder returns after a rebuild as a new object.
  if (m_bKeepsRecentFolder && m_pRecentFolder == nullptr)
  {
    m_pRecentFolder = new CDV_VrimFileEntryFolderRecentDownloads;
    m_pRoot->AddChild(m_pRecentFolder, 0);
    LoadRecentDownloads();
  }
  ++m_nBuildCount;
  return true;
}

bool CDV_VrimMyLibraryCollection::ClearTree()
{
  // The search result and the current folder can refer to entries below the root, so both are
  // reset before the children go.
  DropSearchResult();
  m_pCurrentFolder = m_pRoot;
  m_pRoot->RemoveAllChildren(kDV_EntryFiles | kDV_EntryFolders);
  m_pDefaultEntry = nullptr;
  // A folder pointer left set would refer to an entry no longer in the tree and would also stop
  // BuildTree from making that folder again.
  m_pFavoritesFolder = nullptr;
  m_pLibraryFolder = nullptr;
  m_pUserFolder = nullptr;
  m_pRecentFolder = nullptr;
  m_pTestFolder = nullptr;
  ForgetExtraFolders();
  return true;
}

bool CDV_VrimMyLibraryCollection::RebuildTree()
{
  ClearTree();
  return BuildTree(1);
}

bool CDV_VrimMyLibraryCollection::LoadVrimLibrary()
{
  if (m_pLibraryFolder == nullptr)
    return false;
  WriteProgramLog(GetProgramLog(), "Load VRIM Lib");
  m_nLoadStatus = 1;
  m_pLoadingFolder = m_pLibraryFolder;
  if (m_pIndex != nullptr)
    m_pIndex->BeginBatch();
  // Without a default title both arguments are null and m_pDefaultEntry is left as it is.
  AddFolderFiles(m_pLibraryFolder->m_Path, m_pLibraryFolder, m_Layout.defaultTitle,
                 m_Layout.defaultTitle != nullptr ? &m_pDefaultEntry : nullptr);
  if (m_pIndex != nullptr)
    m_pIndex->EndBatch();
  m_pLoadingFolder = nullptr;
  WriteProgramLog(GetProgramLog(), "Load VRIM Lib Done");
  return true;
}

// Reads the files directly inside a folder and does not enter subfolders. A folder that cannot be
// listed counts as success with nothing added; only a null target returns false. Only entries of
// folder kind are compared with what the target already lists, so a caller that reads a folder
// again has to empty its files first, as RereadFolder does.
bool CDV_VrimMyLibraryCollection::AddFolderFiles(const CDV_Path& folder, CDV_VrimFileEntry* target,
                                                 const char* defaultTitle,
                                                 CDV_VrimFileEntry** defaultOut)
{
  if (target == nullptr)
    return false;
  ChildList children;
  if (!folder.GetChildPaths(children.paths))
  {
    if (m_Layout.logMissingFolder)
      WriteProgramLog(GetProgramLog(), "Folder does not exist");
    return true;
  }
  // One folder is one transaction: the rows of all its files are written together. The entries
  // join the folder once all are read.
  const bool batch = m_pIndex != nullptr && m_pIndex->BeginBatch();
  std::vector<CDV_VrimFileEntry*> read;
  read.reserve(children.paths.size());
  for (CDV_Path* child : children.paths)
  {
    if (m_Layout.logFound)
      WriteProgramLog(GetProgramLog(), "Found: %s", child->GetPathString().c_str());
    // Shortcuts and folders are not files of the folder (one look at the link itself answers
    // both).
    struct stat info;
    if (lstat(child->GetPathString().c_str(), &info) != 0 || S_ISLNK(info.st_mode) ||
        S_ISDIR(info.st_mode))
      continue;
    CDV_VrimFileEntry* entry = CreateEntry(*child, nullptr, 0);
    if (entry == nullptr)
      continue;
    // A bundle the folder lists already (the folder is read again) keeps its entry, which the
    // tree's rows point at; the one just read goes.
    CDV_VrimFileEntry* listed = nullptr;
    if (entry->m_nKind == kDV_EntryFolder)
      for (CDV_VrimFileEntry* folderChild : target->m_Folders)
        if (folderChild->m_Path.IsEqual(entry->m_Path))
          listed = folderChild;
    if (listed != nullptr)
    {
      // From here on the kept entry stands in for the new one, so the default-title test below can
      // still pick it on a second read.
      delete entry;
      entry = listed;
    }
    else
    {
      read.push_back(entry);
    }
    // If several bundles carry the default title, the last one read wins.
    if (defaultTitle != nullptr && defaultOut != nullptr && entry->IsBundleFolder() &&
        entry->m_strTitle.IsEqualCString(defaultTitle, 1))
      *defaultOut = entry;
  }
  // Ends only a batch that BeginBatch granted to this call; LoadVrimLibrary asks for its own
  // around the whole read.
  if (batch)
    m_pIndex->EndBatch();
  AddReadEntries(target, read);
  return true;
}

// Adds subfolders only, never plain files. One visited set serves the whole walk, which is what
// stops links that lead in a circle.
bool CDV_VrimMyLibraryCollection::AddFolderTree(const CDV_Path& folder, CDV_VrimFileEntry* target,
                                                bool recursive)
{
  std::set<std::pair<uint64_t, uint64_t>> visited;
  std::pair<uint64_t, uint64_t> identity;
  if (FolderIdentity(folder, identity))
    visited.insert(identity);
  // The folders already above the target count as visited: a link back to one is not entered.
  for (CDV_VrimFileEntry* up = target; up != nullptr; up = up->m_pParent)
    if (!up->m_Path.IsEmpty() && FolderIdentity(up->m_Path, identity))
      visited.insert(identity);
  return AddFolderTreeOnce(folder, target, recursive, visited, 0);
}

bool CDV_VrimMyLibraryCollection::AddFolderTreeOnce(
    const CDV_Path& folder, CDV_VrimFileEntry* target, bool recursive,
    std::set<std::pair<uint64_t, uint64_t>>& visited, int depth)
{
  if (target == nullptr || !folder.FolderExists())
    return false;
  ChildList children;
  if (!folder.GetChildPaths(children.paths))
    return false;
  const unsigned addFlags = m_Layout.sortSubfolders ? kDV_EntrySorted : 0;
  for (CDV_Path* child : children.paths)
  {
    CDV_VrimFileEntry* entry = nullptr;
    if (child->IsShortcut())
    {
      auto* shortcut = new CDV_VrimFileEntryFolderShortcut;
      const bool bound = shortcut->SetFromFile(*child, 255);
      // With shortcutNeedsFolder, a link stays only if it binds and leads to a folder. Without it,
      // a link that does not bind is dropped when subfolders are unsorted but kept when they are
      // sorted.
      if ((m_Layout.shortcutNeedsFolder && (!bound || !shortcut->m_Path.FolderExists())) ||
          (!m_Layout.sortSubfolders && !bound))
      {
        delete shortcut;
        continue;
      }
      entry = shortcut;
    }
    else if (child->IsDirectory())
    {
      entry = new CDV_VrimFileEntryFolder("");
      entry->SetFromFile(*child, 255);
    }
    else
    {
      continue;
    }
    // The child joins before the depth test, so a folder at the limit is still listed, only
    // without its subfolders. Depth starts at 0: at depth 31 the children are added, then 31 + 1
    // >= 32 ends the descent.
    target->AddChild(entry, addFlags);
    if (!recursive || depth + 1 >= kMaxFolderDepth)
      continue;
    std::pair<uint64_t, uint64_t> identity;
    // A directory reached twice, say directly and through a shortcut, is listed both times, but
    // its subfolders are read only under the first.
    if (!FolderIdentity(entry->m_Path, identity) || !visited.insert(identity).second)
      continue;
    // The result is not used: a subfolder that cannot be read stays in the tree without children,
    // and its siblings are still read.
    AddFolderTreeOnce(entry->m_Path, entry, true, visited, depth + 1);
  }
  return true;
}

bool CDV_VrimMyLibraryCollection::LoadFavorites()
{
  if (m_pFavoritesFolder == nullptr)
    return false;
  if (m_Layout.logLoads)
    WriteProgramLog(GetProgramLog(), "Load Lib Favortites");
  // Emptied first so that loading again does not list the same entries twice.
  m_pFavoritesFolder->RemoveAllChildren(kDV_EntryFiles);
  if (m_pFavoritesDb && m_pFavoritesDb->IsOpen())
  {
    std::vector<CDV_VrimFileEntry*> entries;
    m_pFavoritesDb->Load(
        [this](const std::string& fileName, const std::string& folderKey, const std::string& title,
               int flags) -> CDV_VrimFileEntry* {
          if (m_pIndex == nullptr)
            return nullptr;
          return m_pIndex->RowToEntry(fileName.c_str(), folderKey.c_str(), title.c_str(), flags,
                                      this, true);
        },
        entries);
    // An entry with a parent stays with that folder and is merely listed here as well, so taking
    // it off this list must not delete it.
    for (CDV_VrimFileEntry* entry : entries)
    {
      // An entry whose folder is not in the tree has no owner: the favourites folder keeps it.
      m_pFavoritesFolder->AddChild(entry, entry->m_pParent != nullptr ? kDV_EntryKeepParent : 0);
    }
  }
  if (m_Layout.logLoads)
    WriteProgramLog(GetProgramLog(), "Load done");
  return true;
}

// A missing folder or database counts as success here, while LoadFavorites returns false without
// its folder.
bool CDV_VrimMyLibraryCollection::LoadRecentDownloads()
{
  if (m_pRecentFolder == nullptr || !m_pRecentDb)
    return true;
  if (m_Layout.logLoads)
    WriteProgramLog(GetProgramLog(), "Load Lib Recent Downloads");
  m_pRecentFolder->RemoveAllChildren(kDV_EntryFiles);
  std::vector<CDV_VrimFileEntry*> entries;
  // The callback resolves each stored location by searching from the root, so a file already in
  // the tree can be shared; a new entry is permitted only when create is not 0.
  m_pRecentDb->List(entries, m_pRecentFolder,
                    [this](CDV_VrimFileEntry*, const CDV_Path& location, const char* title,
                           int create) -> CDV_VrimFileEntry* {
                      return FindOrAddEntry(m_pRoot, location, title, this,
                                            create != 0 ? kDV_FindOrAddCreate : 0);
                    });
  for (CDV_VrimFileEntry* entry : entries)
    m_pRecentFolder->AddChild(entry, entry->m_pParent != nullptr ? kDV_EntryKeepParent : 0);
  if (m_Layout.logLoads)
    WriteProgramLog(GetProgramLog(), "Load done");
  return true;
}

// The first folder wins: if one is set already, the call returns without taking the new one, which
// stays with the caller. A folder that is taken joins the root.
void CDV_VrimMyLibraryCollection::SetRecentDownloadsFolder(CDV_VrimFileEntry* folder)
{
  if (m_pRecentFolder != nullptr || folder == nullptr)
    return;
  m_pRecentFolder = folder;
  m_bKeepsRecentFolder = true;
  m_pRoot->AddChild(folder, 0);
}

// Must run before an entry is deleted, or these lists and pointers would keep its old address. An
// ordinary parent folder's own list is not touched; Detach or RemoveAllChildren deals with that.
void CDV_VrimMyLibraryCollection::ForgetReferences(CDV_VrimFileEntry* entry)
{
  RemoveReference(m_pFavoritesFolder, entry);
  RemoveReference(m_pRecentFolder, entry);
  RemoveReference(m_pSearchResult, entry);
  if (m_pDefaultEntry == entry)
    m_pDefaultEntry = nullptr;
  if (m_pCurrentFolder == entry)
    m_pCurrentFolder = m_pRoot;
}

// Covers the folder and everything below it, using a stack instead of recursion, since a file
// inside a bundle may be a favourite too. Nothing is deleted here.
void CDV_VrimMyLibraryCollection::ForgetFolderTree(CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return;
  std::vector<CDV_VrimFileEntry*> pending{folder};
  while (!pending.empty())
  {
    CDV_VrimFileEntry* next = pending.back();
    pending.pop_back();
    ForgetReferences(next);
    pending.insert(pending.end(), next->m_Files.begin(), next->m_Files.end());
    pending.insert(pending.end(), next->m_Folders.begin(), next->m_Folders.end());
  }
}

// References are dropped before the files are removed, as the entries must still be readable for
// the walk. Subfolders and bundles of folder kind stay, which is why AddFolderFiles looks for
// bundles already listed.
void CDV_VrimMyLibraryCollection::UnloadFolder(CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return;
  for (CDV_VrimFileEntry* entry : folder->m_Files)
    ForgetFolderTree(entry);
  folder->RemoveAllChildren(kDV_EntryFiles);
}

bool CDV_VrimMyLibraryCollection::RereadFolder(CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return false;
  UnloadFolder(folder);
  // With no default title passed, a reread never sets m_pDefaultEntry.
  return AddFolderFiles(folder->m_Path, folder, nullptr, nullptr);
}

CDV_VrimFileEntry* CDV_VrimMyLibraryCollection::LoadTestFolder()
{
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (folders == nullptr)
    return nullptr;
  // This folder is kept in m_pTestFolder and returned, but not added under m_pRoot.
  auto* test = new CDV_VrimFileEntryFolderTest;
  test->SetFromFile(folders->GetFolder(kDV_AppFolderDTest), 255);
  AddFolderFiles(test->m_Path, test, nullptr, nullptr);
  m_pTestFolder = test;
  return test;
}

bool CDV_VrimMyLibraryCollection::AddToFavorites(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || m_pFavoritesFolder == nullptr || !m_pFavoritesDb)
    return false;
  // The database comes first, so an entry it refuses never shows up in the folder.
  if (!m_pFavoritesDb->Add(entry))
    return false;
  m_pFavoritesFolder->AddChild(entry, kDV_EntryKeepParent);
  return true;
}

bool CDV_VrimMyLibraryCollection::RemoveFromFavorites(CDV_VrimFileEntry* entry)
{
  if (entry == nullptr || !m_pFavoritesDb)
    return false;
  // The entry leaves the list whether or not the database holds it; the result speaks only for the
  // database.
  RemoveReference(m_pFavoritesFolder, entry);
  return m_pFavoritesDb->Remove(entry);
}

bool CDV_VrimMyLibraryCollection::IsInDownloadFolders(const CDV_Path& file) const
{
  const CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (folders == nullptr)
    return false;
  const std::string path = file.GetPathString();
  // The folders the program downloads into, the two outside sites' among them.
  for (int member : {kDV_AppFolderDesignDownloads, kDV_AppFolderPatternDownloads,
                     kDV_AppFolderFontDownloads, kDV_AppFolderProjectDownloads,
                     kDV_AppFolderShop1Downloads, kDV_AppFolderShop2Downloads})
  {
    std::string folder = folders->GetFolder(member).GetPathString();
    // An empty path must be skipped: the slash added below would turn it into "/", which begins
    // every absolute path.
    if (folder.empty())
      continue;
    // The closing slash makes whole folder names match: "/d/Fonts/" begins "/d/Fonts/a.ttf" but
    // not "/d/Fonts2/a.ttf".
    if (folder.back() != '/')
      folder += '/';
    // The size test leaves out the folder itself. The search starts at the folder's closing slash,
    // so with "/d/Fonts/" (9 characters) the path "/d/Fonts/../x" is caught at index 8 and does
    // not count as inside.
    if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
        path.find("/../", folder.size() - 1) == std::string::npos)
      return true;
  }
  return false;
}

// Writes the entry's index row and first replaces an older entry with the same file id, provided
// its file still exists. An id of 0 skips the search. The result tells whether the new row was
// stored.
bool CDV_VrimMyLibraryCollection::RegisterContent(CDV_VrimFileEntry* entry, int64_t flags)
{
  if (m_pIndex == nullptr || entry == nullptr)
    return false;
  const int64_t id = entry->GetFileId();
  CDV_VrimFileEntry* older = id != 0 ? m_pIndex->FindByFileId(id, this, false) : nullptr;
  if (older != nullptr && older != entry && older->m_Path.FileExists())
  {
    const bool samePath = older->m_Path.IsEqual(entry->m_Path);
    // Only the program's own downloads are replaced; a user's file stays where it is.
    const bool replace =
        samePath || (IsInDownloadFolders(older->m_Path) && IsInDownloadFolders(entry->m_Path));
    if (replace)
    {
      // Has to be read before ForgetReferences takes the older entry off the list; the new entry
      // then takes over its place among the favourites.
      const bool wasFavourite =
          m_pFavoritesFolder != nullptr &&
          std::find(m_pFavoritesFolder->m_Files.begin(), m_pFavoritesFolder->m_Files.end(),
                    older) != m_pFavoritesFolder->m_Files.end();
      if (wasFavourite && m_pFavoritesDb)
        m_pFavoritesDb->Remove(older);
      if (m_pRecentDb && m_pRecentFolder != nullptr)
        m_pRecentDb->Remove(older);
      // The databases and the index need the older entry to find its rows, so it is deleted only
      // after they, the lists and its parent have let go of it.
      m_pIndex->RemoveEntry(older);
      ForgetReferences(older);
      older->Detach();
      // With equal paths the file on disk now belongs to the new entry, and moving it to the trash
      // would lose the content being registered.
      if (!samePath)
      {
        CDV_Path olderFile(older->m_Path);
        olderFile.MoveToTrash();
      }
      delete older;
      const bool stored = m_pIndex->InsertEntry(entry, flags);
      if (wasFavourite && m_pFavoritesDb && m_pFavoritesDb->Add(entry) &&
          m_pFavoritesFolder != nullptr)
        m_pFavoritesFolder->AddChild(entry, kDV_EntryKeepParent);
      return stored;
    }
  }
  // Reached when there is no older entry, when its file is gone, or when both files are kept, for
  // example a download and a copy in one of the user's own folders.
  return m_pIndex->InsertEntry(entry, flags);
}

// Swaps the bundle's own index row for one row per file listed directly in it; folders inside the
// bundle are not entered.
void CDV_VrimMyLibraryCollection::RegisterBundleMembers(CDV_VrimFileEntry* bundle, int64_t flags)
{
  if (m_pIndex == nullptr || bundle == nullptr)
    return;
  m_pIndex->RemoveEntry(bundle);
  for (CDV_VrimFileEntry* member : bundle->m_Files)
    m_pIndex->InsertEntry(member, flags);
}
