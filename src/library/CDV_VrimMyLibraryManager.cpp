/*
 * Keeps one collection's tree of entries and passes its queries to the index database. A subclass
 * attaches that database with BindIndex; until then the index calls return false or null. Folder
 * entries are made on demand along a path, while a search gives a separate folder that mostly
 * borrows entries from the tree, so the tree and the result have to be released with care.
 */
#include "library/CDV_VrimMyLibraryManager.h"

#include <algorithm>

#include "library/CDV_VrimLibraryIndex.h"
#include "library/CDV_VrimLibraryTreeSearch.h"
#include "library/LibraryDatabaseSet.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"

CDV_VrimMyLibraryManager::CDV_VrimMyLibraryManager(LibraryDatabaseSet* databases)
    : m_pDatabases(databases), m_pRoot(new CDV_VrimFileEntryRoot("")), m_pCurrentFolder(m_pRoot)
{
}

CDV_VrimMyLibraryManager::~CDV_VrimMyLibraryManager()
{
  // The result goes first: sorting it reads the parent pointers of tree entries, which must still
  // exist.
  DropSearchResult();
  delete m_pRoot;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager::GetRoot() const
{
  return m_pRoot;
}

void CDV_VrimMyLibraryManager::DropSearchResult()
{
  if (m_pSearchResult == nullptr)
    return;
  // The result refers to the tree's entries; only those made for it alone are its own.
  std::vector<CDV_VrimFileEntry*> own;
  for (CDV_VrimFileEntry* entry : m_pSearchResult->m_Files)
    if (entry->m_pParent == m_pSearchResult)
      own.push_back(entry);
  // Emptying both lists keeps borrowed entries out of the folder when it is deleted; its own ones
  // were collected before, as clearing loses the pointers.
  m_pSearchResult->m_Files.clear();
  m_pSearchResult->m_Folders.clear();
  for (CDV_VrimFileEntry* entry : own)
    delete entry;
  // Otherwise the current folder would point to deleted memory.
  if (m_pCurrentFolder == m_pSearchResult)
    m_pCurrentFolder = m_pRoot;
  delete m_pSearchResult;
  m_pSearchResult = nullptr;
}

// The base versions do nothing and report success; a collection with files to read overrides them.
bool CDV_VrimMyLibraryManager::OpenLibrary() { return true; }
bool CDV_VrimMyLibraryManager::IndexAll() { return true; }
bool CDV_VrimMyLibraryManager::IndexFolder(const CDV_Path&, bool) { return true; }

CDV_VrimFileEntry* CDV_VrimMyLibraryManager::CreateEntry(CDV_Path&, void*, unsigned)
{
  return nullptr;
}

bool CDV_VrimMyLibraryManager::RemoveEntry(CDV_VrimFileEntry* entry)
{
  return m_pIndex != nullptr && m_pIndex->RemoveEntry(entry);
}

bool CDV_VrimMyLibraryManager::BindIndex(const char* name)
{
  if (m_pDatabases == nullptr)
    return false;
  // The index stays set even when Open fails, so a non-null m_pIndex does not prove that the
  // database is open.
  m_pIndex = m_pDatabases->Find(name);
  return m_pIndex != nullptr && m_pIndex->Open();
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager::FindParent(CDV_VrimFileEntry* entry)
{
  return m_pRoot != nullptr ? FindParentFolder(m_pRoot, entry) : nullptr;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager::GetCurrentFolder()
{
  // The stored folder counts only while a parent is found for it below the root; otherwise the
  // root stands in and the stored pointer stays as it was.
  if (m_pCurrentFolder != nullptr && m_pCurrentFolder != m_pRoot &&
      FindParentFolder(m_pRoot, m_pCurrentFolder) != nullptr)
    return m_pCurrentFolder;
  return m_pRoot;
}

bool CDV_VrimMyLibraryManager::GetContentIds(std::vector<int64_t>& ids)
{
  return m_pIndex != nullptr && m_pIndex->ListFileIds(ids, kDV_IndexTypeVrim);
}

bool CDV_VrimMyLibraryManager::UpdateEntryInfo(CDV_VrimFileEntry* entry)
{
  return entry != nullptr && m_pIndex != nullptr && m_pIndex->UpdateMetadata(entry);
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager::Search(const char* text)
{
  // The previous result ends here even when there is no index, so callers must not keep its
  // pointer across searches.
  DropSearchResult();
  if (m_pIndex == nullptr)
    return nullptr;
  m_pSearchResult = m_pIndex->Search(text, this);
  return m_pSearchResult;
}

CDV_VrimFileEntry* CDV_VrimMyLibraryManager::FindOrCreateFolder(const CDV_Path& path,
                                                                CDV_VrimFileEntry* folder)
{
  if (folder == nullptr)
    return nullptr;
  CDV_Path directory(path);
  if (!path.IsDirectory() && !path.GetParentFolder(directory))
    return nullptr;
  if (directory.IsEqual(folder->m_Path))
    return folder;
  // The levels from the directory up to, not including, the folder's own path.
  std::vector<CDV_Path> chain;
  CDV_Path current(directory);
  // With `folder` at /data/lib and a directory /data/lib/a/b, the chain becomes b, a. A path
  // outside `folder` ends with null once the parent's path has four characters or fewer, before
  // any entry is made.
  while (true)
  {
    chain.push_back(current);
    CDV_Path parent;
    const bool exists = current.GetParentFolder(parent);
    if (parent.GetPathString().size() <= 4 || !exists)
      return nullptr;
    if (parent.IsEqual(folder->m_Path))
      break;
    current = parent;
  }
  CDV_VrimFileEntry* level = folder;
  // Read backwards, the chain gives the outermost level first, so each new folder has a parent to
  // join.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
  {
    CDV_VrimFileEntry* child = FindChildFolder(level, *it);
    if (child == nullptr)
    {
      child = new CDV_VrimFileEntryFolder("");
      child->SetFromFile(*it, 255);
      level->AddChild(child, kDV_EntrySorted);
    }
    level = child;
  }
  return level;
}
