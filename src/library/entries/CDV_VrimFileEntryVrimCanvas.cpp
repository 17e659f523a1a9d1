/*
 * Holds one canvas template for the library, either a file of its own or a stretch inside a
 * bundle. SetFromContentPath and SetFromContentFile both go through TakeContentFile, which keeps
 * the parsed file; its tags then serve the drawing, preview and item methods. Objects and
 * thumbnails are read on demand from m_Path at ContentStart(), so the path and the held file must
 * belong together. BuildItemList has to run once a file is held, because the lookups by index and
 * name work on the list it fills.
 */
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"

#include "document/objects/CDV_VrimObject.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "library/entries/internal/CDV_VrimFileEntryContentFile.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

CDV_VrimFileEntryVrimCanvas::CDV_VrimFileEntryVrimCanvas() : m_Selection(nullptr) { m_nKind = kDV_EntryVrimCanvas; }

CDV_VrimFileEntryVrimCanvas::~CDV_VrimFileEntryVrimCanvas()
{
  // The entry owns these three raw pointers; the items and sizes are freed by their unique_ptr
  // lists.
  delete m_pPreviewObject;
  delete m_pThumbnail;
  delete m_pContentFile;
}

CDV_VrimFileEntryVrimBundleCanvasPart::CDV_VrimFileEntryVrimBundleCanvasPart() { m_bReadOnly = 1; }

bool CDV_VrimFileEntryVrimCanvas::SetFromContentPath(const CDV_Path& path, unsigned flags)
{
  CDV_VrimFileEntry::SetFromFile(path, flags);
  if (!path.FileExists())
    return false;
  auto* file = new CDV_VrimDigiCanvas();
  if (file->LoadFile(path, kDV_EntryContentLoadOptions))
  {
    // A file of another kind is not taken: it stays ours to free.
    const bool taken = TakeContentFile(file);
    // TakeContentFile can return false and still hold the file, when the kind is right but the
    // object or header is missing. Comparing the pointers instead of testing the result avoids
    // freeing a file the entry owns.
    if (m_pContentFile != file)
      delete file;
    return taken;
  }
  // The error has to be copied out before the file that reports it is deleted.
  m_nLoadError = file->GetLastError();
  delete file;
  return false;
}

bool CDV_VrimFileEntryVrimCanvas::SetFromContentFile(CDV_VrimDigiFile* file, const CDV_Path& path)
{
  const bool taken = TakeContentFile(file);
  if (taken)
  {
    m_strExtension.Assign("vrimmat");
    m_Path = path;
  }
  return taken;
}

bool CDV_VrimFileEntryVrimCanvas::TakeContentFile(CDV_VrimDigiFile* file)
{
  // The cast yields null for a null file as well as for another class, so both are refused while
  // the previous file stays held.
  auto* canvas = dynamic_cast<CDV_VrimDigiCanvas*>(file);
  if (!canvas || canvas->GetKind() != kDigiKindCanvas)
    return false;
  // Handing in the file already held must not free it, as it is used again below.
  if (canvas != m_pContentFile)
    delete m_pContentFile;
  // Stored before the tag checks, so a false from here on leaves the file with the entry and not
  // with the caller.
  m_pContentFile = canvas;
  CDV_VrimDigiFile_TagContents* tag = canvas->GetCanvas();
  if (!tag || tag->m_nObjectLength == 0 || !canvas->GetHeader())
    return false;
  TakeContentFileTexts(*this, *canvas);
  m_bReadOnly = IsContentFileMarked(*canvas) ? 1 : 0;
  return true;
}

bool CDV_VrimFileEntryVrimCanvas::BuildItemList()
{
  if (m_pContentFile)
    AppendContentItems(m_Items, *m_pContentFile, m_pContentFile->GetContents());
  return true;
}

const CDV_String* CDV_VrimFileEntryVrimCanvas::GetItem(int64_t index) const
{
  if (index < 0 || index >= static_cast<int64_t>(m_Items.size()))
    return nullptr;
  // The name lives in a separately allocated item, so the pointer survives growth of the list and
  // ends with the item.
  return &m_Items[static_cast<size_t>(index)]->m_strName;
}

const CDV_String* CDV_VrimFileEntryVrimCanvas::FindItem(const CDV_String& name) const
{
  CDV_VrimFileEntryCanvasItem* item = FindContentItem(m_Items, name);
  return item ? &item->m_strName : nullptr;
}

int64_t CDV_VrimFileEntryVrimCanvas::FindView(const CDV_String& name) const
{
  if (m_Items.empty())
    return -1;
  // With views "A" and "B", "B" gives 1 and an unknown "C" gives 0, so 0 does not prove a match.
  for (size_t i = 0; i < m_Items.size(); ++i)
    if (m_Items[i]->m_strName.IsEqual(name, 1))
      return static_cast<int64_t>(i);
  return 0;
}

CDV_VrimObject* CDV_VrimFileEntryVrimCanvas::CreateViewObject(int64_t view)
{
  if (view < 0 || view >= static_cast<int64_t>(m_Items.size()))
    return nullptr;
  return LoadItemObject(m_Items[static_cast<size_t>(view)]->m_nItem);
}

bool CDV_VrimFileEntryVrimCanvas::AddSize(CDV_VrimFileEntryCanvasSize* size)
{
  if (!size)
    return false;
  // The list takes ownership: the size must come from new and must not be added twice or freed by
  // the caller.
  m_Sizes.emplace_back(size);
  return true;
}

CDV_VrimFileEntryCanvasSize* CDV_VrimFileEntryVrimCanvas::GetSize(int64_t index) const
{
  if (index < 0 || index >= static_cast<int64_t>(m_Sizes.size()))
    return nullptr;
  return m_Sizes[static_cast<size_t>(index)].get();
}

bool CDV_VrimFileEntryVrimCanvas::IsPreviewLoaded() { return m_pPreviewObject != nullptr; }

bool CDV_VrimFileEntryVrimCanvas::LoadPreview()
{
  if (m_pPreviewObject)
    return true;
  if (!m_pContentFile)
    return false;
  CDV_VrimDigiFile_TagContents* tag = m_pContentFile->GetCanvas();
  if (!tag)
    return false;
  // A plain file is read from its start. A bundle member without extra items is read from its own
  // offset and length, and one with extra items shows item 0.
  if (!IsBundlePart())
    m_pPreviewObject = tag->LoadObject(m_Path);
  else if (m_pContentFile->GetExtraCount() == 0)
    m_pPreviewObject = tag->LoadObjectAt(m_Path, ContentStart(), ContentLength());
  else
    m_pPreviewObject = tag->LoadExtraItem(0, m_Path, ContentStart());
  return m_pPreviewObject != nullptr;
}

bool CDV_VrimFileEntryVrimCanvas::UnloadPreview()
{
  delete m_pPreviewObject;
  // Cleared so that a later LoadPreview reads the object again and the destructor does not free it
  // twice.
  m_pPreviewObject = nullptr;
  return true;
}

int64_t CDV_VrimFileEntryVrimCanvas::GetFileId() { return ContentFileId(m_pContentFile); }

bool CDV_VrimFileEntryVrimCanvas::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags)
{
  context.Save();
  CDV_VrimDigiFile_TagContents* tag = m_pContentFile ? m_pContentFile->GetCanvas() : nullptr;
  if (tag)
  {
    // A bundle member's thumbnail lies at the member's place in the bundle.
    std::unique_ptr<CDV_Image> decoded;
    // A thumbnail set on the entry is used as it is; otherwise one is decoded for this draw and
    // freed at the end of the block.
    CDV_Image* picture = m_pThumbnail;
    if (!picture)
    {
      decoded.reset(tag->LoadThumbnailAt(m_Path, ContentStart()));
      picture = decoded.get();
    }
    if (picture)
      DrawImageCentred(context, *picture, rect, flags);
  }
  context.Restore();
  return true;
}

bool CDV_VrimFileEntryVrimCanvas::DrawPreview(CDV_DrawContext& context, const DV_RECT& rect)
{
  CDV_VrimDigiFile_TagContents* tag = m_pContentFile ? m_pContentFile->GetCanvas() : nullptr;
  return DrawStoredPreview(context, rect, tag, m_Path, ContentStart());
}

CDV_Icon* CDV_VrimFileEntryVrimCanvas::CreateIcon(int64_t size)
{
  return CreateEntryIcon(size, false,
                         [this](CDV_DrawContext& context, const DV_RECT& rect) { DrawThumbnail(context, rect, 0); });
}

void* CDV_VrimFileEntryVrimCanvas::GetPreviewObject(bool load)
{
  if (load)
    LoadPreview();
  return m_pPreviewObject;
}

CDV_VrimObject* CDV_VrimFileEntryVrimCanvas::LoadItemObject(int64_t item)
{
  if (!m_pContentFile || m_pContentFile->GetExtraCount() == 0 || item < 0)
    return nullptr;
  CDV_VrimDigiFile_TagContentsExtra* extra = m_pContentFile->GetExtra(0);
  // The first item serves as the handle through which item n is read, so without it even a valid
  // number gives null.
  CDV_VrimDigiFile_TagContents* first = extra ? extra->GetItem(0) : nullptr;
  if (!first)
    return nullptr;
  // Item n of the file, for a file of its own as for a bundle member.
  return first->LoadExtraItem(item, m_Path, ContentStart());
}
