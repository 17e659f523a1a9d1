// Library folders: the kind-2 entries of the library trees. Most classes differ only in their
// folder kind and starting caption; favourites and recent downloads list entries they do not
// own, the shortcut folder lists the target of a symbolic link, the font folder stands for one
// font.
#pragma once

#include <functional>

#include "library/entries/CDV_VrimFileEntry.h"

class CDV_VrimFont;

class CDV_VrimFileEntryFolder : public CDV_VrimFileEntry
{
public:
  explicit CDV_VrimFileEntryFolder(const char* caption = nullptr);

  // Frees the pictures of the file children; true.
  bool UnloadPreview() override;
  // Favourites, recent downloads and bundle folders list entries that are not files of their
  // own folder.
  bool IsVirtualFolder() override;

protected:
  CDV_VrimFileEntryFolder(int32_t folderKind, const char* caption);
};

class CDV_VrimFileEntryFolderVrimLibrary : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderVrimLibrary();
};

class CDV_VrimFileEntryFolderMyLibrary : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderMyLibrary();
};

// Lists file entries owned by other folders (added with the keep-parent flag).
class CDV_VrimFileEntryFolderFavorites : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderFavorites();
  ~CDV_VrimFileEntryFolderFavorites() override;
  // A file entry added without the keep-parent flag (it has no folder in the tree) is owned by
  // this folder until RemoveChild without that flag hands it back.
  bool AddChild(CDV_VrimFileEntry* entry, unsigned flags) override;
  bool RemoveChild(CDV_VrimFileEntry* entry, unsigned flags) override;
  // Bit 0 empties the file list and deletes the entries this folder owns (with the keep-children
  // flag it only empties the list); bit 1 deletes the sub-folders.
  void RemoveAllChildren(unsigned flags) override;

protected:
  CDV_VrimFileEntryFolderFavorites(int32_t folderKind, const char* caption);

private:
  void DeleteOwnFiles();

  std::vector<CDV_VrimFileEntry*> m_vOwnFiles;
};

class CDV_VrimFileEntryFolderDownloads : public CDV_VrimFileEntryFolder
{
public:
  explicit CDV_VrimFileEntryFolderDownloads(const char* caption = nullptr);
};

class CDV_VrimFileEntryFolderDownloadsChild : public CDV_VrimFileEntryFolder
{
public:
  explicit CDV_VrimFileEntryFolderDownloadsChild(const char* caption = nullptr);
};

// The same non-owning rules as the favourites.
class CDV_VrimFileEntryFolderRecentDownloads : public CDV_VrimFileEntryFolderFavorites
{
public:
  CDV_VrimFileEntryFolderRecentDownloads();
};

class CDV_VrimFileEntryFolderSvgCuts : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderSvgCuts();
};

class CDV_VrimFileEntryFolderTest : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderTest();
};

// A folder reached through a symbolic link: it lists the target, titled by the link's name.
class CDV_VrimFileEntryFolderShortcut : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderShortcut();
  // `path` is the link itself; false (nothing changed) when it cannot be resolved.
  bool SetFromFile(const CDV_Path& path, unsigned flags) override;

  CDV_Path m_ShortcutPath;
};

class CDV_VrimFileEntryFolderPressleaf : public CDV_VrimFileEntryFolder
{
public:
  explicit CDV_VrimFileEntryFolderPressleaf(const char* caption = nullptr);
};

class CDV_VrimFileEntryFolderMyPatterns : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderMyPatterns();
};

class CDV_VrimFileEntryFolderMyCanvas : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderMyCanvas();
};

// The shape-file services of the font system a font folder uses. Empty members: fonts have no
// shape files to load (LoadShapes still answers whether a font is set).
struct CDV_VrimFontShapeHooks
{
  std::function<void(CDV_VrimFont* font, int64_t first, int64_t second)> loadShapeFile;
  std::function<void(CDV_VrimFont* font)> dropShapeFile;
  std::function<void*(CDV_VrimFont* font)> getShapeFile;
};
CDV_VrimFontShapeHooks& GetFontShapeHooks();

// Stands for one font of the font list (the font is not owned).
class CDV_VrimFileEntryFolderFont : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderFont();

  bool UnloadPreview() override;
  int64_t GetFileId() override;
  CDV_Icon* CreateIcon(int64_t size) override;

  virtual bool SetFont(CDV_VrimFont* font);
  virtual bool LoadShapes(int64_t first, int64_t second);
  virtual bool IsContentFont();
  virtual bool IsFontEntry();
  void* GetShapeFile() const;

  CDV_VrimFont* m_pFont = nullptr;
  uint8_t m_bShapesLoaded = 0;
};
