// The library entry of a canvas (mat template) content file, and the same entry for one member
// of a canvas bundle: the template's named items and the material sizes the template database
// gives for it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_String.h"
#include "library/entries/CDV_VrimFileEntry.h"

class CDV_Image;
class CDV_VrimDigiCanvas;
class CDV_VrimDigiFile;
class CDV_VrimObject;

// One named item of the template and its number within its extra-contents tag.
struct CDV_VrimFileEntryCanvasItem
{
  CDV_String m_strName;
  int64_t m_nItem = 0;
};

// One material size of the template.
struct CDV_VrimFileEntryCanvasSize
{
  CDV_String m_strName;
  double m_dWidth = 0.0;
  double m_dHeight = 0.0;
};

class CDV_VrimFileEntryVrimCanvas : public CDV_VrimFileEntry
{
public:
  CDV_VrimFileEntryVrimCanvas();
  ~CDV_VrimFileEntryVrimCanvas() override;

  bool IsPreviewLoaded() override;
  bool LoadPreview() override;
  bool UnloadPreview() override;
  int64_t GetFileId() override;
  // The stored thumbnail, shrunk to fit and centred; true also when there is none.
  bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags) override;
  // The stored thumbnail fitted to the rectangle at its corner; false without one.
  bool DrawPreview(CDV_DrawContext& context, const DV_RECT& rect) override;
  CDV_Icon* CreateIcon(int64_t size) override;
  void* GetPreviewObject(bool load) override;
  virtual bool SetFromContentPath(const CDV_Path& path, unsigned flags);
  virtual bool SetFromContentFile(CDV_VrimDigiFile* file, const CDV_Path& path);
  // Item n of the extra-contents tags (owned by the caller), or null.
  virtual CDV_VrimObject* LoadItemObject(int64_t item);

  // Holds a canvas file (kind 5; another kind stays with the caller) and takes its texts;
  // false without a canvas object or header tag.
  bool TakeContentFile(CDV_VrimDigiFile* file);
  // Appends the items of the file's extra-contents tags (numbered from 0 in each tag), or one
  // item named like the contents tag when there are none. True.
  bool BuildItemList();
  const CDV_String* GetItem(int64_t index) const;
  // The first item named exactly so; else the first item; null for an empty list.
  const CDV_String* FindItem(const CDV_String& name) const;
  // The index of the first view (item) named exactly so; else 0; -1 for a template without views.
  int64_t FindView(const CDV_String& name) const;
  // The template's outline for the view at the index (owned by the caller), or null.
  CDV_VrimObject* CreateViewObject(int64_t view);
  // Empties the size list.
  void ClearSizes() { m_Sizes.clear(); }
  bool AddSize(CDV_VrimFileEntryCanvasSize* size);
  CDV_VrimFileEntryCanvasSize* GetSize(int64_t index) const;

  std::vector<std::unique_ptr<CDV_VrimFileEntryCanvasItem>> m_Items;
  std::vector<std::unique_ptr<CDV_VrimFileEntryCanvasSize>> m_Sizes;
  CDV_VrimDigiCanvas* m_pContentFile = nullptr;
  CDV_VrimSelection m_Selection;
  CDV_Image* m_pThumbnail = nullptr;
  CDV_VrimObject* m_pPreviewObject = nullptr;

protected:
  // Where the content file starts inside m_Path, and its length (0: to the end).
  virtual int64_t ContentStart() const { return 0; }
  virtual int64_t ContentLength() const { return 0; }
  virtual bool IsBundlePart() const { return false; }
};

// One member of a canvas bundle; m_Path is the bundle file.
class CDV_VrimFileEntryVrimBundleCanvasPart : public CDV_VrimFileEntryVrimCanvas
{
public:
  CDV_VrimFileEntryVrimBundleCanvasPart();
  void SetMemberOffset(int64_t offset) { m_nMemberOffset = offset; }
  void SetMemberLength(int64_t length) { m_nMemberLength = length; }

  uint8_t m_bBundlePart = 1;
  int64_t m_nMemberOffset = 0;
  int64_t m_nMemberLength = 0;

protected:
  int64_t ContentStart() const override { return m_nMemberOffset; }
  int64_t ContentLength() const override { return m_nMemberLength; }
  bool IsBundlePart() const override { return true; }
};
