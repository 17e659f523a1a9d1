/*
 * Sets up the folder entries of the library trees and keeps their rules of ownership. Most
 * constructors just hand a folder kind and caption to the common one, and later decisions test
 * that kind. The favourites class keeps two lists: the entries it shows and, among those it was
 * given, the ones it must delete. The font folder passes shape loading, lookup and release to a
 * shared set of hooks, each of which may be empty.
 */
#include "library/entries/CDV_VrimFileEntryFolder.h"

#include <algorithm>
#include <vector>

#include "text/CDV_VrimFont.h"

CDV_VrimFileEntryFolder::CDV_VrimFileEntryFolder(const char* caption)
    : CDV_VrimFileEntryFolder(kDV_FolderPlain, caption)
{
}

CDV_VrimFileEntryFolder::CDV_VrimFileEntryFolder(int32_t folderKind, const char* caption)
{
  // The entry kind marks this as a folder, while the folder kind tells the folders apart. A null
  // caption leaves both name and title as the base class set them.
  m_nKind = kDV_EntryFolder;
  m_nFolderKind = folderKind;
  if (caption)
  {
    m_strFileName.Assign(caption);
    m_strTitle.Assign(caption);
  }
}

bool CDV_VrimFileEntryFolder::UnloadPreview()
{
  // Only the direct file children are visited, not the sub-folders, and their answers are ignored.
  for (CDV_VrimFileEntry* file : m_Files)
    file->UnloadPreview();
  return true;
}

bool CDV_VrimFileEntryFolder::IsVirtualFolder()
{
  // The folder kind decides, not the class, so a new kind that lists foreign entries has to be
  // added here.
  switch (m_nFolderKind)
  {
    case 4:
    case 5:
    case kDV_FolderRecentDownloads:
    case kDV_FolderVrimBundle:
    case kDV_FolderVrimBundleCanvas:
    case kDV_FolderVrimBundleMonogramFrame:
    case kDV_FolderVrimBundleMonogramText:
      return true;
    default:
      return false;
  }
}

CDV_VrimFileEntryFolderVrimLibrary::CDV_VrimFileEntryFolderVrimLibrary()
    : CDV_VrimFileEntryFolder(kDV_FolderVrimLibrary, "VRIM Library")
{
}

CDV_VrimFileEntryFolderMyLibrary::CDV_VrimFileEntryFolderMyLibrary()
    : CDV_VrimFileEntryFolder(kDV_FolderMyLibrary, "My Library")
{
}

CDV_VrimFileEntryFolderFavorites::CDV_VrimFileEntryFolderFavorites()
    : CDV_VrimFileEntryFolder(kDV_FolderFavorites, "Favorites")
{
}

CDV_VrimFileEntryFolderFavorites::CDV_VrimFileEntryFolderFavorites(int32_t folderKind,
                                                                   const char* caption)
    : CDV_VrimFileEntryFolder(folderKind, caption)
{
}

CDV_VrimFileEntryFolderFavorites::~CDV_VrimFileEntryFolderFavorites()
{
  // Both child lists are emptied here, before the base destructor runs, so it finds no entries in
  // them that belong to other folders.
  DeleteOwnFiles();
  m_Folders.clear();
}

bool CDV_VrimFileEntryFolderFavorites::AddChild(CDV_VrimFileEntry* entry, unsigned flags)
{
  // The base class lists the entry first. If it refuses, no ownership is recorded and the entry
  // stays with the caller.
  if (!CDV_VrimFileEntryFolder::AddChild(entry, flags))
    return false;
  // An entry given without the keep-parent flag has no folder in the tree: this folder owns it.
  if (!(flags & kDV_EntryKeepParent) && entry->m_nKind != kDV_EntryFolder)
    m_vOwnFiles.push_back(entry);
  return true;
}

bool CDV_VrimFileEntryFolderFavorites::RemoveChild(CDV_VrimFileEntry* entry, unsigned flags)
{
  // With the keep-parent flag an owned entry leaves the visible list but stays in m_vOwnFiles, so
  // this folder still deletes it later.
  if (!CDV_VrimFileEntryFolder::RemoveChild(entry, flags))
    return false;
  // Taken out with its parent cleared, an owned entry goes to the caller.
  if (!(flags & kDV_EntryKeepParent))
    m_vOwnFiles.erase(std::remove(m_vOwnFiles.begin(), m_vOwnFiles.end(), entry), m_vOwnFiles.end());
  return true;
}

void CDV_VrimFileEntryFolderFavorites::RemoveAllChildren(unsigned flags)
{
  if (flags & kDV_EntryFiles)
  {
    // Keeping the children clears just the visible list; entries in m_vOwnFiles remain and are
    // deleted by a later DeleteOwnFiles, at the latest in the destructor.
    if (flags & kDV_EntryKeepChildren)
      m_Files.clear();
    else
      DeleteOwnFiles();
  }
  // The base class is passed the folder bit alone, because the files have been dealt with above
  // under this class's own rules.
  if (flags & kDV_EntryFolders)
    CDV_VrimFileEntry::RemoveAllChildren(kDV_EntryFolders);
}

void CDV_VrimFileEntryFolderFavorites::DeleteOwnFiles()
{
  // Only the entries given to this folder are touched: the others belong to folders of the tree,
  // which may have freed them already.
  m_Files.clear();
  // Swapping into a local list empties m_vOwnFiles before the first delete, so nothing reached
  // from an entry's destructor finds a half-deleted list, and a second call has nothing to delete.
  std::vector<CDV_VrimFileEntry*> owned;
  owned.swap(m_vOwnFiles);
  for (CDV_VrimFileEntry* entry : owned)
    delete entry;
}

CDV_VrimFileEntryFolderDownloads::CDV_VrimFileEntryFolderDownloads(const char* caption)
    : CDV_VrimFileEntryFolder(kDV_FolderDownloads, caption)
{
}

CDV_VrimFileEntryFolderDownloadsChild::CDV_VrimFileEntryFolderDownloadsChild(const char* caption)
    : CDV_VrimFileEntryFolder(kDV_FolderDownloadsChild, caption)
{
}

// The constructor with a kind is used because the default one would mark this folder as
// favourites.
CDV_VrimFileEntryFolderRecentDownloads::CDV_VrimFileEntryFolderRecentDownloads()
    : CDV_VrimFileEntryFolderFavorites(kDV_FolderRecentDownloads, "Recent Downloads")
{
}

CDV_VrimFileEntryFolderSvgCuts::CDV_VrimFileEntryFolderSvgCuts()
    : CDV_VrimFileEntryFolder(kDV_FolderSvgCuts, "SVGCuts")
{
}

CDV_VrimFileEntryFolderTest::CDV_VrimFileEntryFolderTest()
    : CDV_VrimFileEntryFolder(kDV_FolderTest, "** Testing **")
{
}

CDV_VrimFileEntryFolderShortcut::CDV_VrimFileEntryFolderShortcut()
    : CDV_VrimFileEntryFolder(kDV_FolderShortcut, nullptr)
{
}

bool CDV_VrimFileEntryFolderShortcut::SetFromFile(const CDV_Path& path, unsigned flags)
{
  CDV_Path target;
  if (!path.ResolveShortcut(target))
    return false;
  // The link is remembered here while the base class is given the target. The title is assigned
  // last, so the link's name replaces whatever title the base call left.
  m_ShortcutPath = path;
  CDV_VrimFileEntry::SetFromFile(target, flags);
  m_strTitle.Assign(path.GetFileName(0).c_str());
  return true;
}

CDV_VrimFileEntryFolderPressleaf::CDV_VrimFileEntryFolderPressleaf(const char* caption)
    : CDV_VrimFileEntryFolder(kDV_FolderPressleaf, caption)
{
}

CDV_VrimFileEntryFolderMyPatterns::CDV_VrimFileEntryFolderMyPatterns()
    : CDV_VrimFileEntryFolder(kDV_FolderMyPatterns, "My Patterns")
{
}

CDV_VrimFileEntryFolderMyCanvas::CDV_VrimFileEntryFolderMyCanvas()
    : CDV_VrimFileEntryFolder(kDV_FolderMyCanvas, "My Mat Templates")
{
}

// One set of hooks serves the whole program. It is created on the first call and returned by
// reference, so callers install a hook by assigning to its member.
CDV_VrimFontShapeHooks& GetFontShapeHooks()
{
  static CDV_VrimFontShapeHooks hooks;
  return hooks;
}

CDV_VrimFileEntryFolderFont::CDV_VrimFileEntryFolderFont()
    : CDV_VrimFileEntryFolder(kDV_FolderFont, nullptr)
{
}

// A null font is refused and the present one stays. The pointer is stored without ownership, so
// the font must outlive its use here. Artist and category are set for content fonts only.
bool CDV_VrimFileEntryFolderFont::SetFont(CDV_VrimFont* font)
{
  if (!font)
    return false;
  m_pFont = font;
  if (font->GetKind() == kVrimFontKindContent)
  {
    m_strArtist = font->GetContentLabel1();
    m_strCategory = font->GetContentLabel2();
  }
  m_strFileName = font->GetName();
  m_strTitle = font->GetName();
  return true;
}

bool CDV_VrimFileEntryFolderFont::LoadShapes(int64_t first, int64_t second)
{
  if (!m_pFont)
    return false;
  if (GetFontShapeHooks().loadShapeFile)
    GetFontShapeHooks().loadShapeFile(m_pFont, first, second);
  // The flag is set even if no load hook is installed; it records that loading was asked for, and
  // UnloadPreview relies on it.
  m_bShapesLoaded = 1;
  return true;
}

bool CDV_VrimFileEntryFolderFont::IsContentFont()
{
  return m_pFont && m_pFont->GetKind() == kVrimFontKindContent;
}

bool CDV_VrimFileEntryFolderFont::IsFontEntry() { return true; }

void* CDV_VrimFileEntryFolderFont::GetShapeFile() const
{
  if (!m_pFont || !GetFontShapeHooks().getShapeFile)
    return nullptr;
  return GetFontShapeHooks().getShapeFile(m_pFont);
}

bool CDV_VrimFileEntryFolderFont::UnloadPreview()
{
  // The drop hook runs only after a LoadShapes, and clearing the flag below keeps a second unload
  // from dropping the same shape file again.
  if (m_pFont && m_bShapesLoaded == 1 && GetFontShapeHooks().dropShapeFile)
    GetFontShapeHooks().dropShapeFile(m_pFont);
  m_bShapesLoaded = 0;
  return true;
}

int64_t CDV_VrimFileEntryFolderFont::GetFileId()
{
  return m_pFont ? static_cast<int64_t>(m_pFont->GetContentId()) : 0;
}

// Font folders supply no icon of their own, so callers must accept null.
CDV_Icon* CDV_VrimFileEntryFolderFont::CreateIcon(int64_t) { return nullptr; }
