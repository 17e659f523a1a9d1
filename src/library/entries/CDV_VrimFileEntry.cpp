#include "library/entries/CDV_VrimFileEntry.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_FileInfo.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

namespace
{
constexpr size_t kShortTextLimit = 64;
constexpr size_t kDescriptionLimit = 255;
constexpr uint32_t kWhite = 0x00FFFFFF;

bool SetLimitedText(CDV_String& target, const char* text, size_t limit)
{
  if (!text)
    return false;
  const size_t length = strlen(text);
  if (length < 1 || length > limit)
    return false;
  target.Assign(text);
  return true;
}

bool IsListed(const std::vector<CDV_VrimFileEntry*>& list, const CDV_VrimFileEntry* entry)
{
  return std::find(list.begin(), list.end(), entry) != list.end();
}
}  // namespace

CDV_VrimFileEntry::CDV_VrimFileEntry() = default;

CDV_VrimFileEntry::~CDV_VrimFileEntry()
{
  for (CDV_String* keyword : m_Keywords)
    delete keyword;
  m_Keywords.clear();
  // Deletes every child; a folder kind that does not own its children has emptied its lists
  // before this runs.
  CDV_VrimFileEntry::RemoveAllChildren(kDV_EntryFiles | kDV_EntryFolders);
  m_nKind = kDV_EntryNone;
}

namespace {

std::string DateText(const CDV_DateTime& date)
{
  char text[32];
  snprintf(text, sizeof(text), "%04d-%02d-%02d", static_cast<int>(date.GetYear()),
           static_cast<int>(date.GetMonth()), static_cast<int>(date.GetDay()));
  return text;
}

}  // namespace

std::string CDV_VrimFileEntry::FileDateText(const CDV_Path& path)
{
  CDV_DateTime date;
  date.SetToCurrentTime();
  CDVNS_File file;
  file.SetPath(path);
  file.GetModifiedDate(date);
  return DateText(date);
}

std::string CDV_VrimFileEntry::DateTextOfTime(int64_t seconds)
{
  CDV_DateTime date;
  if (!date.SetFromUnixTime(seconds))
    date.SetToCurrentTime();
  return DateText(date);
}

bool CDV_VrimFileEntry::SetFromFile(const CDV_Path& path, unsigned)
{
  TakePath(path, FileDateText(path));
  return true;
}

void CDV_VrimFileEntry::TakePath(const CDV_Path& path, const std::string& date)
{
  m_Path = path;
  m_strFileName.Assign(path.GetFileName(0).c_str());
  m_strExtension.Assign(path.GetExtension(0).c_str());
  m_strExtension.MakeLower();
  m_strTitle = m_strFileName;
  m_strDate.Assign(date.c_str());
}

bool CDV_VrimFileEntry::SaveInfo(const CDV_Path&) { return false; }

bool CDV_VrimFileEntry::CopyFrom(CDV_VrimFileEntry* other)
{
  if (!other)
    return false;
  m_Path = other->m_Path;
  m_strFileName = other->m_strFileName;
  m_strExtension = other->m_strExtension;
  m_strTitle = other->m_strTitle;
  m_strDate = other->m_strDate;
  return true;
}

bool CDV_VrimFileEntry::IsPreviewLoaded() { return true; }
bool CDV_VrimFileEntry::LoadPreview() { return true; }
bool CDV_VrimFileEntry::UnloadPreview() { return true; }
bool CDV_VrimFileEntry::IsVirtualFolder() { return false; }
int64_t CDV_VrimFileEntry::GetFileId() { return 0; }
bool CDV_VrimFileEntry::DrawThumbnail(CDV_DrawContext&, const DV_RECT&, unsigned) { return true; }
bool CDV_VrimFileEntry::DrawPreview(CDV_DrawContext&, const DV_RECT&) { return true; }
void* CDV_VrimFileEntry::GetReserved() { return nullptr; }
bool CDV_VrimFileEntry::EnsureContentRead() { return true; }
bool CDV_VrimFileEntry::IsContentDeferred() const { return false; }

bool CDV_VrimFileEntry::AddChild(CDV_VrimFileEntry* entry, unsigned flags)
{
  if (!entry)
    return false;
  const bool isFolder = entry->m_nKind == kDV_EntryFolder;
  std::vector<CDV_VrimFileEntry*>& list = isFolder ? m_Folders : m_Files;
  if (IsListed(list, entry))
    return false;
  if (!(flags & kDV_EntryKeepParent))
    entry->m_pParent = this;
  if (isFolder &&
      (m_nFolderKind == kDV_FolderDownloads || m_nFolderKind == kDV_FolderDownloadsChild))
    entry->m_nFolderKind = kDV_FolderDownloadsChild;
  auto position = list.end();
  if (flags & kDV_EntrySorted)
  {
    const char* title = entry->m_strTitle.GetBuffer();
    position = std::find_if(list.begin(), list.end(), [title](CDV_VrimFileEntry* child) {
      return strcasecmp(child->m_strTitle.GetBuffer(), title) > 0;
    });
  }
  list.insert(position, entry);
  return true;
}

bool CDV_VrimFileEntry::RemoveChild(CDV_VrimFileEntry* entry, unsigned flags)
{
  if (!entry)
    return false;
  for (std::vector<CDV_VrimFileEntry*>* list : {&m_Files, &m_Folders})
  {
    auto found = std::find(list->begin(), list->end(), entry);
    if (found == list->end())
      continue;
    if (!(flags & kDV_EntryKeepParent))
      entry->m_pParent = nullptr;
    list->erase(found);
    return true;
  }
  return false;
}

void CDV_VrimFileEntry::RemoveAllChildren(unsigned flags)
{
  const bool keep = (flags & kDV_EntryKeepChildren) != 0;
  if (flags & kDV_EntryFiles)
  {
    std::vector<CDV_VrimFileEntry*> files;
    files.swap(m_Files);
    if (!keep)
      for (CDV_VrimFileEntry* child : files)
        delete child;
  }
  if (flags & kDV_EntryFolders)
  {
    std::vector<CDV_VrimFileEntry*> folders;
    folders.swap(m_Folders);
    if (!keep)
      for (CDV_VrimFileEntry* child : folders)
        delete child;
  }
}

CDV_Icon* CDV_VrimFileEntry::CreateIcon(int64_t) { return nullptr; }
bool CDV_VrimFileEntry::HasContents() { return false; }
bool CDV_VrimFileEntry::HasHelp() { return false; }
bool CDV_VrimFileEntry::ReadHelp(const CDV_Path&) { return false; }
void* CDV_VrimFileEntry::GetPreviewObject(bool) { return nullptr; }

bool CDV_VrimFileEntry::SetTitle(const char* text)
{
  return SetLimitedText(m_strTitle, text, kShortTextLimit);
}

bool CDV_VrimFileEntry::SetArtist(const char* text)
{
  return SetLimitedText(m_strArtist, text, kShortTextLimit);
}

bool CDV_VrimFileEntry::SetCategory(const char* text)
{
  return SetLimitedText(m_strCategory, text, kShortTextLimit);
}

bool CDV_VrimFileEntry::SetDescription(const char* text)
{
  return SetLimitedText(m_strDescription, text, kDescriptionLimit);
}

bool CDV_VrimFileEntry::AddKeyword(CDV_String* keyword)
{
  if (!keyword || keyword->IsEmpty())
    return false;
  m_Keywords.push_back(keyword);
  return true;
}

void CDV_VrimFileEntry::GetKeywordsString(CDV_String& out) const
{
  std::string joined;
  for (const CDV_String* keyword : m_Keywords)
  {
    if (!joined.empty())
      joined += ' ';
    joined += keyword->GetBuffer();
  }
  out.Assign(joined.c_str());
}

void CDV_VrimFileEntry::GetLocationString(CDV_String& out) const
{
  if (m_bInLibrary == 1)
  {
    if (m_nKind == kDV_EntryPattern || m_nKind == kDV_EntryVrimPattern)
    {
      out.Assign("<pat>");
      return;
    }
    if (m_nKind == kDV_EntryVrimCanvas)
    {
      out.Assign("<mat>");
      return;
    }
    if (m_nKind == kDV_EntryVrim)
    {
      out.Assign("<lib>");
      return;
    }
  }
  std::string folder = m_Path.GetDirectoryString(0);
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  out.Assign(folder.c_str());
}

bool CDV_VrimFileEntry::IsBundleFolder() const
{
  if (m_nKind != kDV_EntryFolder)
    return false;
  return m_nFolderKind == kDV_FolderVrimBundle || m_nFolderKind == kDV_FolderVrimBundleCanvas ||
         m_nFolderKind == kDV_FolderVrimBundleMonogramFrame ||
         m_nFolderKind == kDV_FolderVrimBundleMonogramText;
}

bool CDV_VrimFileEntry::CanMove() const
{
  if (m_nKind == kDV_EntrySvg || m_nKind == kDV_EntryJurn)
    return true;
  if (m_nKind == kDV_EntryVrim)
    return !(m_pParent && m_pParent->m_nKind == kDV_EntryFolder &&
             m_pParent->m_nFolderKind == kDV_FolderVrimBundle);
  return false;
}

bool CDV_VrimFileEntry::Detach()
{
  if (m_pParent)
  {
    m_pParent->RemoveChild(this, 0);
    m_pParent = nullptr;
  }
  return true;
}

CDV_VrimFileEntry* CDV_VrimFileEntry::GetRoot()
{
  CDV_VrimFileEntry* entry = this;
  while (entry->m_pParent)
    entry = entry->m_pParent;
  return entry;
}

int64_t CDV_VrimFileEntry::IconSizeClass(int64_t size)
{
  return size == 16 ? 1 : size == 32 ? 3 : 6;
}

CDV_Icon* CDV_VrimFileEntry::CreateIconFromThumbnail(int64_t size, bool oneSurface)
{
  const DV_RECT rect{0, 0, size, size};
  CDV_DrawContext view;
  if (!view.Create(size, size, 2))
    return nullptr;
  view.FillAll(kWhite);
  if (oneSurface)
  {
    DrawThumbnail(view, rect, 0);
  }
  else
  {
    CDV_DrawContext surface;
    if (!surface.Create(size, size, 1))
      return nullptr;
    surface.FillAll(kWhite);
    DrawThumbnail(surface, rect, 0);
    surface.Flush();
    CDV_CGImageRef drawn = CDV_CGImage::CopyFromSurface(surface.GetSurface());
    if (drawn && view.GetCGContext())
      view.GetCGContext()->DrawImage(*drawn, 0.0, 0.0, static_cast<double>(size),
                                     static_cast<double>(size));
  }
  CDV_CGImageRef image = view.CreateCGImage();
  if (!image)
    return nullptr;
  auto* icon = new CDV_Icon(IconSizeClass(size));
  icon->SetCGImage(std::move(image));
  return icon;
}

CDV_VrimFileEntryRoot::CDV_VrimFileEntryRoot(const char* caption)
{
  m_nKind = kDV_EntryRoot;
  if (caption)
  {
    m_strFileName.Assign(caption);
    m_strTitle.Assign(caption);
  }
}

bool CDV_VrimFileEntrySelection::Add(int64_t index, CDV_VrimFileEntry* entry)
{
  if (!entry || index < 0)
    return false;
  m_nAnchor = index;
  m_Entries[index] = entry;
  return true;
}

bool CDV_VrimFileEntrySelection::Remove(int64_t index) { return m_Entries.erase(index) > 0; }

CDV_VrimFileEntry* CDV_VrimFileEntrySelection::GetEntry(int64_t index) const
{
  auto found = m_Entries.find(index);
  return found == m_Entries.end() ? nullptr : found->second;
}

void CDV_VrimFileEntrySelection::Clear()
{
  m_Entries.clear();
  m_nAnchor = -1;
}
