/*
 * Keeps one list of loaded shape files for each owner pointer in a process-wide registry and
 * answers index and name lookups on it. Create registers a list, LoadFolder fills m_All, and the
 * sub-lists then collect pointers to files that are already in m_All. SetView picks which of the
 * four vectors GetAt and FindInView read, while FindByName goes through m_All whatever the view
 * is. The list owns the files in m_All, so a file pointer handed out is good until Clear runs or
 * the list is removed.
 */
#include "library/CDV_VrimShapeFileList.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <strings.h>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "library/LibraryShapeFile.h"

namespace {

// The registry owns its lists: those still registered when the program ends go with it.
std::vector<std::unique_ptr<CDV_VrimShapeFileList>>& Registry()
{
  static std::vector<std::unique_ptr<CDV_VrimShapeFileList>> s_registry;
  return s_registry;
}

// The extension is compared without its dot and ignoring case: "LCUT2" passes, while "lcut" (4
// characters) and "lcut20" (6) fail the size test before any text is compared.
bool IsShapeFileExtension(const std::string& extension)
{
  return extension.size() == 5 && strncasecmp(extension.c_str(), "lcut2", 5) == 0;
}

// A file whose name has no buffer is compared as an empty name, because strcmp must not be given
// null. The comparison is case-sensitive.
bool NameIs(const LibraryShapeFile* file, const char* name)
{
  const char* own = file->GetName().GetBuffer();
  return std::strcmp(own != nullptr ? own : "", name) == 0;
}

}  // namespace

CDV_VrimShapeFileList::~CDV_VrimShapeFileList()
{
  Clear(this);
}

// The caller gets a plain pointer and must not delete it, as the registry owns the list. The
// pointer stays good when the registry vector grows, since only the unique_ptr moves.
CDV_VrimShapeFileList* CDV_VrimShapeFileList::Create(const void* owner)
{
  if (Find(owner) != nullptr)
    return nullptr;
  // The constructor is private, so std::make_unique could not reach it; a member function can call
  // new.
  Registry().push_back(std::unique_ptr<CDV_VrimShapeFileList>(new CDV_VrimShapeFileList(owner)));
  return Registry().back().get();
}

CDV_VrimShapeFileList* CDV_VrimShapeFileList::Find(const void* owner)
{
  for (const std::unique_ptr<CDV_VrimShapeFileList>& list : Registry())
    if (list->m_pOwner == owner)
      return list.get();
  return nullptr;
}

bool CDV_VrimShapeFileList::Remove(const void* owner)
{
  std::vector<std::unique_ptr<CDV_VrimShapeFileList>>& registry = Registry();
  for (auto it = registry.begin(); it != registry.end(); ++it)
    if ((*it)->m_pOwner == owner)
    {
      // Taken out of the registry before it goes: its files may look the registry up.
      std::unique_ptr<CDV_VrimShapeFileList> list = std::move(*it);
      // The slot is null after the move, and erase drops it. The list itself is deleted when the
      // local goes out of scope at the return, along with its files. Returning at once also
      // matters because erase invalidates the iterator.
      registry.erase(it);
      return true;
    }
  return false;
}

// Swapping leaves the registry empty before the first list is deleted, so a lookup made during the
// deletion finds nothing. The lists go when the local vector does.
void CDV_VrimShapeFileList::RemoveAll()
{
  std::vector<std::unique_ptr<CDV_VrimShapeFileList>> lists;
  lists.swap(Registry());
}

// The chosen view is not reset: a list that showed its favorites still does so afterwards, and is
// then empty until new ones are added.
void CDV_VrimShapeFileList::Clear(CDV_VrimShapeFileList* list)
{
  if (list == nullptr)
    return;
  // The sub-lists point into the loaded files: they go first.
  list->m_Favorites.clear();
  list->m_ListB.clear();
  list->m_ListC.clear();
  for (LibraryShapeFile* file : list->m_All)
    delete file;
  list->m_All.clear();
}

// Works in two passes: first the child paths are filtered by extension, then the kept ones are
// loaded. Without clearFirst the files are appended, with no check for files loaded earlier, so
// loading one folder twice gives two objects for each file.
bool CDV_VrimShapeFileList::LoadFolder(CDV_VrimShapeFileList* list, const CDV_Path& folder,
                                       bool clearFirst)
{
  if (list == nullptr)
    return false;
  CDV_ProgramLog* log = GetProgramLog();
  WriteProgramLog(log, "Path: %s", folder.GetPathString().c_str());
  if (clearFirst)
    Clear(list);
  std::vector<CDV_Path*> children;
  folder.GetChildPaths(children);
  std::vector<std::unique_ptr<CDV_Path>> kept;
  for (CDV_Path* child : children)
  {
    // The child paths arrive as raw pointers that this loop has to free. Wrapping each one at once
    // means a skipped child is deleted by the continue.
    std::unique_ptr<CDV_Path> owned(child);
    if (!IsShapeFileExtension(owned->GetExtension()))
      continue;
    WriteProgramLog(log, "\tadd");
    kept.push_back(std::move(owned));
  }
  for (const std::unique_ptr<CDV_Path>& path : kept)
  {
    auto file = std::make_unique<LibraryShapeFile>();
    const std::string text = path->GetPathString();
    if (file->Load(*path, true))
    {
      // Ownership passes to m_All only here. A file that fails to load stays with its unique_ptr
      // and is deleted at the end of the pass.
      list->m_All.push_back(file.release());
      WriteProgramLog(log, "\tLoad OK: %s", text.c_str());
    }
    else
    {
      WriteProgramLog(log, "\tLoad FAILED: %s", text.c_str());
    }
  }
  return true;
}

// A kind outside 0 to 3 is ignored and the previous view stays.
void CDV_VrimShapeFileList::SetView(CDV_VrimShapeFileList* list, int kind)
{
  if (list != nullptr && kind >= kViewAll && kind <= kViewListB)
    list->m_nView = kind;
}

// Returns a reference to the live vector, so an index from a caller can mean another file after an
// add or a remove.
const std::vector<LibraryShapeFile*>& CDV_VrimShapeFileList::CurrentView() const
{
  switch (m_nView)
  {
    case kViewFavorites: return m_Favorites;
    case kViewListC: return m_ListC;
    case kViewListB: return m_ListB;
    default: return m_All;
  }
}

LibraryShapeFile* CDV_VrimShapeFileList::GetAt(CDV_VrimShapeFileList* list, int64_t index)
{
  // Negative indexes are turned away before the cast, which would make them huge unsigned values.
  // With two favorites in view, index 1 gives the second and index 2 gives null.
  if (list == nullptr || index < 0)
    return nullptr;
  const std::vector<LibraryShapeFile*>& view = list->CurrentView();
  if (static_cast<uint64_t>(index) >= view.size())
    return nullptr;
  return view[static_cast<size_t>(index)];
}

LibraryShapeFile* CDV_VrimShapeFileList::FindByName(CDV_VrimShapeFileList* list, const char* name)
{
  if (list == nullptr || name == nullptr)
    return nullptr;
  for (LibraryShapeFile* file : list->m_All)
    if (NameIs(file, name))
      return file;
  return nullptr;
}

LibraryShapeFile* CDV_VrimShapeFileList::FindInView(CDV_VrimShapeFileList* list, const char* name)
{
  if (list == nullptr || name == nullptr)
    return nullptr;
  for (LibraryShapeFile* file : list->CurrentView())
    if (NameIs(file, name))
      return file;
  return nullptr;
}

bool CDV_VrimShapeFileList::Contains(const std::vector<LibraryShapeFile*>& files,
                                     const LibraryShapeFile* file)
{
  return std::find(files.begin(), files.end(), file) != files.end();
}

// Compares pointers, not names: two loaded files with the same name can both be added.
bool CDV_VrimShapeFileList::AddOnce(std::vector<LibraryShapeFile*>& target, LibraryShapeFile* file)
{
  // Only loaded files: a sub-list never holds a file the list does not own.
  if (file == nullptr || Contains(target, file) || !Contains(m_All, file))
    return false;
  target.push_back(file);
  return true;
}

bool CDV_VrimShapeFileList::AddFavorite(CDV_VrimShapeFileList* list, LibraryShapeFile* file)
{
  return list != nullptr && list->AddOnce(list->m_Favorites, file);
}

// Takes out just the sub-list's pointer; the file stays loaded in m_All.
bool CDV_VrimShapeFileList::RemoveFavorite(CDV_VrimShapeFileList* list, LibraryShapeFile* file)
{
  if (list == nullptr)
    return false;
  auto it = std::find(list->m_Favorites.begin(), list->m_Favorites.end(), file);
  if (file == nullptr || it == list->m_Favorites.end())
    return false;
  list->m_Favorites.erase(it);
  return true;
}

bool CDV_VrimShapeFileList::AddToListB(CDV_VrimShapeFileList* list, LibraryShapeFile* file)
{
  return list != nullptr && list->AddOnce(list->m_ListB, file);
}

bool CDV_VrimShapeFileList::AddToListC(CDV_VrimShapeFileList* list, LibraryShapeFile* file)
{
  return list != nullptr && list->AddOnce(list->m_ListC, file);
}

void CDV_VrimShapeFileList::ClearListC(CDV_VrimShapeFileList* list)
{
  if (list != nullptr)
    list->m_ListC.clear();
}

CDV_VrimShapeFileList* GetDocumentShapeFileList()
{
  if (CDV_VrimShapeFileList* list = CDV_VrimShapeFileList::Find(nullptr))
    return list;
  // Cannot return null here, because Find has just shown that the null owner has no list. The
  // folder is read only on this path, so later calls return the list without reading it again.
  CDV_VrimShapeFileList* list = CDV_VrimShapeFileList::Create(nullptr);
  const CDV_VrimAppFolders* folders = FindFolderPathsRecord(nullptr);
  if (folders != nullptr && !folders->GetFolder(kDV_AppFolderSourceShapes).IsEmpty())
    CDV_VrimShapeFileList::LoadFolder(list, folders->GetFolder(kDV_AppFolderSourceShapes), false);
  return list;
}
