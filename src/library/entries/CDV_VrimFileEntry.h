// Library file entries: one record per file or folder of a library tree (designs, patterns,
// mats, fonts, projects, the firm's content), with the texts shown for it, its kind, its parent
// and its children. Kind classes derive from CDV_VrimFileEntry and override its operations.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "foundation/TDV_Event.h"
#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;
class CDV_Icon;

// Entry kinds (m_nKind).
enum : int32_t
{
  kDV_EntryNone = 0,
  kDV_EntryRoot = 1,
  kDV_EntryFolder = 2,
  kDV_EntrySvg = 3,
  kDV_EntryJurn = 4,
  kDV_EntryVrim = 5,
  kDV_EntryPressleafPngCut = 8,
  kDV_EntryPressleafImage = 9,
  kDV_EntryPattern = 10,
  kDV_EntryVrimPattern = 11,
  kDV_EntryVrimCanvas = 12,
  kDV_EntryVrimMonogramFrame = 13,
  kDV_EntryVrimMonogramText = 14,
};

// Folder kinds (m_nFolderKind of kind-2 entries).
enum : int32_t
{
  kDV_FolderPlain = 0,
  kDV_FolderVrimLibrary = 1,
  kDV_FolderMyLibrary = 2,
  kDV_FolderFavorites = 4,
  kDV_FolderDownloads = 6,
  kDV_FolderDownloadsChild = 7,
  kDV_FolderRecentDownloads = 8,
  kDV_FolderSvgCuts = 9,
  kDV_FolderTest = 10,
  kDV_FolderShortcut = 11,
  kDV_FolderVrimBundle = 12,
  kDV_FolderPressleaf = 13,
  kDV_FolderFont = 14,
  kDV_FolderMyPatterns = 15,
  kDV_FolderMyCanvas = 17,
  kDV_FolderVrimBundleCanvas = 19,
  kDV_FolderVrimBundleMonogramFrame = 20,
  kDV_FolderVrimBundleMonogramText = 21,
};

// Flags of AddChild / RemoveChild.
constexpr unsigned kDV_EntryKeepParent = 1;  // leave the child's parent pointer alone
constexpr unsigned kDV_EntrySorted = 2;      // AddChild: insert in title order
// Flags of RemoveAllChildren.
constexpr unsigned kDV_EntryFiles = 1;
constexpr unsigned kDV_EntryFolders = 2;
constexpr unsigned kDV_EntryKeepChildren = 0x100;  // only empty the lists
// Flags of SetFromFile: read the texts, load the picture.
constexpr unsigned kDV_EntryReadTexts = 1;
constexpr unsigned kDV_EntryLoadPicture = 2;

class CDV_VrimFileEntry
{
public:
  CDV_VrimFileEntry();
  virtual ~CDV_VrimFileEntry();
  CDV_VrimFileEntry(const CDV_VrimFileEntry&) = delete;
  CDV_VrimFileEntry& operator=(const CDV_VrimFileEntry&) = delete;

  // Takes name, extension (lower case), title and modification date from the path; true.
  virtual bool SetFromFile(const CDV_Path& path, unsigned flags);
  // Writes the entry's texts into a file; only entries whose files carry texts can.
  virtual bool SaveInfo(const CDV_Path& target);
  // Copies path, file name, extension, title and date; false for null.
  virtual bool CopyFrom(CDV_VrimFileEntry* other);
  virtual bool IsPreviewLoaded();
  virtual bool LoadPreview();
  virtual bool UnloadPreview();
  virtual bool IsVirtualFolder();
  virtual int64_t GetFileId();
  virtual bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags);
  virtual bool DrawPreview(CDV_DrawContext& context, const DV_RECT& rect);
  virtual void* GetReserved();
  virtual bool AddChild(CDV_VrimFileEntry* entry, unsigned flags);
  virtual bool RemoveChild(CDV_VrimFileEntry* entry, unsigned flags);
  virtual void RemoveAllChildren(unsigned flags);
  // A new icon (owned by the caller) of size x size pixels, or null.
  virtual CDV_Icon* CreateIcon(int64_t size);
  virtual bool HasContents();
  virtual bool HasHelp();
  // `target` is a destination folder (content files) or a help target (projects).
  virtual bool ReadHelp(const CDV_Path& target);
  virtual void* GetPreviewObject(bool load);
  // Reads the file's contents when the entry was made from the library index alone (its
  // caption and content id known, the file not yet opened); true when they are there. Entries
  // that always read their files at once answer true.
  virtual bool EnsureContentRead();
  // Whether the entry was made from the index and has not read its file yet.
  virtual bool IsContentDeferred() const;

  // Texts: titles, artists and categories of 1 to 64 bytes, descriptions of 1 to 255 bytes.
  bool SetTitle(const char* text);
  bool SetArtist(const char* text);
  bool SetCategory(const char* text);
  bool SetDescription(const char* text);
  // Takes ownership of a non-empty keyword; a null or empty one stays with the caller (false).
  bool AddKeyword(CDV_String* keyword);
  void GetKeywordsString(CDV_String& out) const;
  // The folder of the entry, or the library placeholder "<pat>", "<mat>", "<lib>".
  void GetLocationString(CDV_String& out) const;
  bool IsBundleFolder() const;
  bool CanMove() const;
  bool Detach();
  CDV_VrimFileEntry* GetRoot();

  // The shared icon routine: draws the entry with DrawThumbnail into a white size x size
  // surface and wraps its image in an icon of the matching size class. `oneSurface` draws
  // straight into the view surface.
  CDV_Icon* CreateIconFromThumbnail(int64_t size, bool oneSurface);
  // Size class of an icon of `size` pixels: 1 for 16, 3 for 32, 6 otherwise.
  static int64_t IconSizeClass(int64_t size);
  // "%04d-%02d-%02d" of the file's modification date, today when it cannot be read.
  static std::string FileDateText(const CDV_Path& path);
  // The same text of a modification time (seconds since 1970) in the current time zone as last
  // looked up (tzset).
  static std::string DateTextOfTime(int64_t seconds);
  // What SetFromFile takes, with the date text given.
  void TakePath(const CDV_Path& path, const std::string& date);

  std::vector<CDV_String*> m_Keywords;
  CDV_String m_strFileName;
  CDV_Path m_Path;
  int32_t m_nKind = kDV_EntryNone;
  int32_t m_nFolderKind = kDV_FolderPlain;
  CDV_String m_strTitle;
  CDV_String m_strArtist;
  CDV_String m_strCategory;
  CDV_String m_strDate;
  CDV_String m_strExtension;
  CDV_String m_strDescription;
  std::vector<CDV_VrimFileEntry*> m_Files;
  std::vector<CDV_VrimFileEntry*> m_Folders;
  CDV_VrimFileEntry* m_pParent = nullptr;
  int64_t m_nLoadError = 0;
  uint8_t m_bReadOnly = 0;
  uint8_t m_bInLibrary = 0;
};

// The invisible top of a library tree.
class CDV_VrimFileEntryRoot : public CDV_VrimFileEntry
{
public:
  explicit CDV_VrimFileEntryRoot(const char* caption = nullptr);
};

// The entries chosen in a thumbnail view, by their view index (not owned).
class CDV_VrimFileEntrySelection
{
public:
  CDV_VrimFileEntrySelection() = default;
  virtual ~CDV_VrimFileEntrySelection() = default;

  bool Add(int64_t index, CDV_VrimFileEntry* entry);
  bool Remove(int64_t index);
  CDV_VrimFileEntry* GetEntry(int64_t index) const;
  void Clear();

  int64_t m_nAnchor = -1;
  std::map<int64_t, CDV_VrimFileEntry*> m_Entries;
};

// Carries an entry chosen or opened in a tree control to its listeners.
using CDV_VrimFileEntryEvent = TDV_Event<CDV_VrimFileEntry*>;
