// Monogram template entries: text templates (".vrimmgt") whose children named by layout codes
// mark where the letters go, and frames (".vrimmgf") whose child "TEXT" marks the box that takes
// the text; their members of bundle files, and the bundle folders that show those members.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "document/selection/CDV_VrimSelection.h"
#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"

class CDV_VrimDigiFile;
class CDV_VrimDigiFile_TagContents;
class CDV_VrimObject;

// A box in template units, relative to the template's top-left corner.
struct CDV_VrimMonogramBox
{
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

// Where the letters of a monogram text go.
struct CDV_VrimMonogramLayout
{
  int64_t m_nLetterCount = 0;
  int64_t m_nBigMiddle = 0;  // 1 when the last three-letter group code is "LG3M"
  CDV_VrimMonogramBox m_GroupBox;
  CDV_VrimMonogramBox m_LetterBox[4];
};

// The box of a frame that takes the text.
struct CDV_VrimMonogramTextBox : CDV_VrimMonogramBox
{
};

// Fills the layout from the template's direct children named by layout codes ("L0", "L1",
// "L1L", "L2", "L2R", "LG2V", "L3", "L4", "LG2", "LG3", "LG3M", "LG3V", "V2H1", "LG4").
void ComputeMonogramLayout(CDV_VrimObject& templateObject, CDV_VrimMonogramLayout& layout);
// The frame's box, or the box of its first direct child named "TEXT".
void ComputeMonogramTextBox(CDV_VrimObject& frame, CDV_VrimMonogramTextBox& box);

// What the text and frame entries share; the monogram tag is the kind's own contents slot.
class CDV_VrimFileEntryVrimMonogram : public CDV_VrimFileEntry
{
public:
  ~CDV_VrimFileEntryVrimMonogram() override;

  bool IsPreviewLoaded() override;
  bool LoadPreview() override;
  bool UnloadPreview() override;
  int64_t GetFileId() override;
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override;
  bool DrawPreview(CDV_DrawContext& context, const DV_RECT& rect) override;
  CDV_Icon* CreateIcon(int64_t size) override;
  void* GetPreviewObject(bool load) override;
  virtual bool SetFromContentPath(const CDV_Path& path, unsigned flags);
  virtual bool SetFromContentFile(CDV_VrimDigiFile* file, const CDV_Path& path);
  // Item n of the extra-contents tags (owned by the caller), or null.
  virtual CDV_VrimObject* LoadItemObject(int64_t item, unsigned flags);

  // Holds a file of the entry's kind (another stays with the caller) and takes its texts; false
  // without the monogram object or a header tag.
  bool TakeContentFile(CDV_VrimDigiFile* file);
  // Appends each extra-contents tag's items (numbered from 0 in each tag), or one item named
  // like the monogram tag when there are none. True.
  bool BuildItemList();
  bool AddItem(CDV_VrimFileEntryCanvasItem* item);
  CDV_VrimFileEntryCanvasItem* GetItem(int64_t index) const;
  // The first item named exactly so; else the first; null for an empty list.
  CDV_VrimFileEntryCanvasItem* FindItem(const CDV_String& name) const;

  std::vector<std::unique_ptr<CDV_VrimFileEntryCanvasItem>> m_Items;
  CDV_VrimDigiFile* m_pContentFile = nullptr;
  CDV_VrimSelection m_Selection;
  CDV_VrimObject* m_pPreviewObject = nullptr;
  uint8_t m_bBundlePart = 0;

protected:
  CDV_VrimFileEntryVrimMonogram(int32_t kind, int contentKind, const char* extension);
  // The kind's contents slot of the file.
  virtual CDV_VrimDigiFile_TagContents* GetMonogramTag(CDV_VrimDigiFile& file) = 0;
  virtual CDV_VrimDigiFile* NewContentFile() = 0;
  // Where the content file starts inside m_Path, and its length (0: to the end).
  virtual int64_t ContentStart() const { return 0; }
  virtual int64_t ContentLength() const { return 0; }
  // The template object, loaded when it is not yet.
  CDV_VrimObject* LoadedTemplate();
  // The object of item n over the file's extra-contents tags (owned by the caller), or null.
  CDV_VrimObject* ReadItemObject(int64_t item);

  int m_nContentKind;
  const char* m_pszExtension;
};

class CDV_VrimFileEntryVrimMonogramText : public CDV_VrimFileEntryVrimMonogram
{
public:
  CDV_VrimFileEntryVrimMonogramText();
  ~CDV_VrimFileEntryVrimMonogramText() override;
  // The letter places; the template is loaded first. Kept once worked out from a template.
  const CDV_VrimMonogramLayout& GetLayout();

  std::unique_ptr<CDV_VrimMonogramLayout> m_pGeometry;

protected:
  CDV_VrimDigiFile_TagContents* GetMonogramTag(CDV_VrimDigiFile& file) override;
  CDV_VrimDigiFile* NewContentFile() override;
};

class CDV_VrimFileEntryVrimMonogramFrame : public CDV_VrimFileEntryVrimMonogram
{
public:
  CDV_VrimFileEntryVrimMonogramFrame();
  ~CDV_VrimFileEntryVrimMonogramFrame() override;
  // The box that takes the text; the frame is loaded first. Kept once worked out from a frame.
  const CDV_VrimMonogramTextBox& GetTextBox();

  std::unique_ptr<CDV_VrimMonogramTextBox> m_pGeometry;

protected:
  CDV_VrimDigiFile_TagContents* GetMonogramTag(CDV_VrimDigiFile& file) override;
  CDV_VrimDigiFile* NewContentFile() override;
};

// Members of monogram bundles; m_Path is the bundle file.
class CDV_VrimFileEntryVrimBundleMonogramTextPart : public CDV_VrimFileEntryVrimMonogramText
{
public:
  CDV_VrimFileEntryVrimBundleMonogramTextPart();
  void SetMemberOffset(int64_t offset) { m_nMemberOffset = offset; }
  void SetMemberLength(int64_t length) { m_nMemberLength = length; }
  int64_t m_nMemberOffset = 0;
  int64_t m_nMemberLength = 0;

protected:
  int64_t ContentStart() const override { return m_nMemberOffset; }
  int64_t ContentLength() const override { return m_nMemberLength; }
};

class CDV_VrimFileEntryVrimBundleMonogramFramePart : public CDV_VrimFileEntryVrimMonogramFrame
{
public:
  CDV_VrimFileEntryVrimBundleMonogramFramePart();
  void SetMemberOffset(int64_t offset) { m_nMemberOffset = offset; }
  void SetMemberLength(int64_t length) { m_nMemberLength = length; }
  int64_t m_nMemberOffset = 0;
  int64_t m_nMemberLength = 0;

protected:
  int64_t ContentStart() const override { return m_nMemberOffset; }
  int64_t ContentLength() const override { return m_nMemberLength; }
};

// A monogram bundle file shown as a folder of its members.
class CDV_VrimFileEntryFolderVrimBundleMonogramText : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderVrimBundleMonogramText();
  // Loads the bundle (flag bit 1: with object data, bit 0: header and metadata) and adds a part
  // for each member that can be taken; false when the file is missing or does not load.
  bool SetFromBundle(const CDV_Path& path, unsigned flags);

  CDV_VrimDigiBundleMonogramText m_Bundle;
};

class CDV_VrimFileEntryFolderVrimBundleMonogramFrame : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderVrimBundleMonogramFrame();
  bool SetFromBundle(const CDV_Path& path, unsigned flags);

  CDV_VrimDigiBundleMonogramFrame m_Bundle;
};
