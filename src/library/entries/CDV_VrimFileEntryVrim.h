// The library entry of a design content file (".vrim"), and the same entry for one member of a
// design bundle: texts from the header tag, the stored thumbnail, the design object on demand
// and the instruction files.
#pragma once

#include <cstdint>

#include "document/selection/CDV_VrimSelection.h"
#include "library/entries/CDV_VrimFileEntry.h"

class CDV_VrimDigiFile;
class CDV_VrimObject;

// Load options of the library's scans: header and descriptive tags, no object data.
constexpr uint32_t kDV_EntryContentLoadOptions = 3;

class CDV_VrimFileEntryVrim : public CDV_VrimFileEntry
{
public:
  CDV_VrimFileEntryVrim();
  ~CDV_VrimFileEntryVrim() override;

  // Moves the other entry's content file here.
  bool CopyFrom(CDV_VrimFileEntry* other) override;
  bool IsPreviewLoaded() override;
  bool LoadPreview() override;
  bool UnloadPreview() override;
  int64_t GetFileId() override;
  // The loaded design fitted into the rectangle; nothing when it is not loaded. True.
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override;
  // The stored thumbnail fitted to the rectangle; false without one.
  bool DrawPreview(CDV_DrawContext& context, const DV_RECT& rect) override;
  CDV_Icon* CreateIcon(int64_t size) override;
  bool HasContents() override;
  bool HasHelp() override;
  // Extracts the instruction files into the folder.
  bool ReadHelp(const CDV_Path& target) override;
  void* GetPreviewObject(bool load) override;
  bool EnsureContentRead() override;
  // Takes the file from what the library index holds for it: the path (name, extension), its
  // modification time (seconds) as the folder listing gave it, the caption, the category and
  // the content id; the file itself is read on first use (drawn, placed, its texts shown or
  // edited). `secondFormat` is the index's "vrim2" type.
  void SetFromIndexRow(const CDV_Path& path, int64_t modified, const char* title,
                       const char* category, int64_t fileId, bool secondFormat);
  // Whether the contents wait to be read (the entry was made from the index).
  bool IsContentDeferred() const override { return m_bContentDeferred != 0; }
  // Whether the content file is of the second format (header flag 0x100).
  bool IsSecondFormat();
  // Loads the header and descriptive tags of the file and takes it; false when the file is
  // missing (error 0) or refused (the reader's error; the header's title when one was read).
  virtual bool SetFromContentPath(const CDV_Path& path, unsigned flags);
  // Takes a file read elsewhere (a bundle member); the path is the file that holds it.
  virtual bool SetFromContentFile(CDV_VrimDigiFile* file, const CDV_Path& path);

  // Holds the file (owned from now on, also when the checks fail) and takes its texts; false for
  // null or a file without an object or a header tag.
  bool TakeContentFile(CDV_VrimDigiFile* file);
  // The content file; with flag bit 0 the caller takes it over.
  CDV_VrimDigiFile* GetContentFile(unsigned flags);
  // Items over all extra-contents tags; 0 without a file.
  int64_t GetItemCount();

  CDV_VrimDigiFile* m_pContentFile = nullptr;
  CDV_VrimSelection m_Selection;
  CDV_VrimObject* m_pPreviewObject = nullptr;
  uint8_t m_bBundlePart = 0;
  // Made from the index: the file is read on first use.
  uint8_t m_bContentDeferred = 0;
  uint8_t m_bDeferredSecondFormat = 0;
  int64_t m_nDeferredFileId = 0;

protected:
  // Where the content file starts inside m_Path (0 for a file of its own) and its length
  // (0: to the end).
  virtual int64_t ContentStart() const { return 0; }
  virtual int64_t ContentLength() const { return 0; }
};

// One member of a design bundle; m_Path is the bundle file.
class CDV_VrimFileEntryVrimBundlePart : public CDV_VrimFileEntryVrim
{
public:
  CDV_VrimFileEntryVrimBundlePart();
  void SetMemberOffset(int64_t offset) { m_nMemberOffset = offset; }
  void SetMemberLength(int64_t length) { m_nMemberLength = length; }

  int64_t m_nMemberOffset = 0;
  int64_t m_nMemberLength = 0;

protected:
  int64_t ContentStart() const override { return m_nMemberOffset; }
  int64_t ContentLength() const override { return m_nMemberLength; }
};
