/*
 * Holds a library design whose content file may be read at once or left until it is needed. An
 * entry set from an index row carries only the index's texts and id; EnsureContentRead loads the
 * file at the first call that wants more. The entry owns two things: the parsed content file, and
 * the preview object that LoadPreview builds from it. DrawThumbnail uses the preview object, while
 * DrawPreview and the icon use the picture stored in the file.
 */
#include "library/entries/CDV_VrimFileEntryVrim.h"

#include <memory>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Color.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_Tag.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContents.h"
#include "library/entries/internal/CDV_VrimFileEntryContentFile.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Drawing flags of library thumbnails.
const uint32_t kThumbnailDrawFlags = 0x1007;

}  // namespace

CDV_VrimFileEntryVrim::CDV_VrimFileEntryVrim() : m_Selection(nullptr) { m_nKind = kDV_EntryVrim; }

CDV_VrimFileEntryVrim::~CDV_VrimFileEntryVrim()
{
  delete m_pPreviewObject;
  delete m_pContentFile;
}

// A design that lies inside a bundle. The flag set here makes LoadPreview read the object at the
// member's place and length, and makes DrawPreview honour the rectangle's corner.
CDV_VrimFileEntryVrimBundlePart::CDV_VrimFileEntryVrimBundlePart()
{
  m_bBundlePart = 1;
  m_bReadOnly = 1;
}

bool CDV_VrimFileEntryVrim::SetFromContentPath(const CDV_Path& path, unsigned flags)
{
  // A row set earlier must not trigger a later read, so the deferral ends before the new path is
  // taken.
  m_bContentDeferred = 0;
  m_nLoadError = 0;
  CDV_VrimFileEntry::SetFromFile(path, flags);
  if (!path.FileExists())
    return false;
  auto file = std::make_unique<CDV_VrimDigiFile>();
  if (file->LoadFile(path, kDV_EntryContentLoadOptions))
    return TakeContentFile(file.release());
  // A load can fail after the header was read, in which case the entry still gets its real title.
  m_nLoadError = file->GetLastError();
  if (CDV_VrimDigiFile_TagHeader* header = file->GetHeader())
    m_strTitle = header->m_strTitle;
  return false;
}

void CDV_VrimFileEntryVrim::SetFromIndexRow(const CDV_Path& path, int64_t modified,
                                            const char* title, const char* category,
                                            int64_t fileId, bool secondFormat)
{
  // Sets path and date first, since an empty index title leaves the title as it is after this
  // call.
  TakePath(path, DateTextOfTime(modified));
  m_nLoadError = 0;
  if (title != nullptr && *title != '\0')
    m_strTitle.Assign(title);
  m_strCategory.Assign(category != nullptr ? category : "");
  m_nDeferredFileId = fileId;
  m_bDeferredSecondFormat = secondFormat ? 1 : 0;
  m_bReadOnly = 1;
  // From now on the id and the format flag are answered from the index values, and the first call
  // that needs the content reads the file.
  m_bContentDeferred = 1;
}

bool CDV_VrimFileEntryVrim::EnsureContentRead()
{
  if (!m_bContentDeferred)
    return m_pContentFile != nullptr;
  // Cleared before the load, so a file that cannot be read is tried once and not on each call.
  // Later calls just tell whether a content file is held.
  m_bContentDeferred = 0;
  auto file = std::make_unique<CDV_VrimDigiFile>();
  if (!file->LoadFile(m_Path, kDV_EntryContentLoadOptions))
  {
    // The file changed or went since it was indexed: the entry keeps the index's texts.
    m_nLoadError = file->GetLastError();
    return false;
  }
  // The header's texts replace the index's (the keywords come only from the file).
  for (CDV_String* keyword : m_Keywords)
    delete keyword;
  m_Keywords.clear();
  return TakeContentFile(file.release());
}

bool CDV_VrimFileEntryVrim::IsSecondFormat()
{
  // Answers from the index while the read is deferred, so asking for the format does not open the
  // file.
  if (m_bContentDeferred)
    return m_bDeferredSecondFormat != 0;
  return m_pContentFile != nullptr && (m_pContentFile->m_nContentFlags & 0x100) != 0;
}

bool CDV_VrimFileEntryVrim::SetFromContentFile(CDV_VrimDigiFile* file, const CDV_Path& path)
{
  m_bContentDeferred = 0;
  const bool taken = TakeContentFile(file);
  if (taken)
  {
    m_strExtension.Assign("vrim");
    m_Path = path;
  }
  return taken;
}

bool CDV_VrimFileEntryVrim::TakeContentFile(CDV_VrimDigiFile* file)
{
  if (!file)
    return false;
  // The entry owns `file` from here even when the result is false, so callers release their
  // pointer and must not free it. The test spares a file that is handed in again.
  if (file != m_pContentFile)
    delete m_pContentFile;
  m_pContentFile = file;
  m_bContentDeferred = 0;
  m_bReadOnly = 1;
  CDV_VrimDigiFile_TagContents* contents = file->GetContents();
  // A file without a stored object, or without a header, cannot serve as a design.
  if (!contents || contents->m_nObjectLength == 0 || !file->GetHeader())
    return false;
  return TakeContentFileTexts(*this, *file);
}

CDV_VrimDigiFile* CDV_VrimFileEntryVrim::GetContentFile(unsigned flags)
{
  EnsureContentRead();
  CDV_VrimDigiFile* file = m_pContentFile;
  // With bit 0 the caller takes the file and has to free it. The entry is then left without
  // content.
  if (flags & 1)
    m_pContentFile = nullptr;
  return file;
}

int64_t CDV_VrimFileEntryVrim::GetItemCount()
{
  if (!EnsureContentRead())
    return 0;
  int64_t count = 0;
  // Adds up the items of the extra content tags: tags with 3 and 2 items give 5. Null tags are
  // skipped.
  for (int64_t i = 0; i < m_pContentFile->GetExtraCount(); ++i)
    if (CDV_VrimDigiFile_TagContentsExtra* extra = m_pContentFile->GetExtra(i))
      count += extra->GetItemCount();
  return count;
}

bool CDV_VrimFileEntryVrim::CopyFrom(CDV_VrimFileEntry* other)
{
  if (!other)
    return false;
  CDV_VrimFileEntry::CopyFrom(other);
  auto* source = dynamic_cast<CDV_VrimFileEntryVrim*>(other);
  // The content file moves over and is not duplicated: `other` has none afterwards. Another type
  // of entry gives no file, and the result is false although the base texts were already copied.
  CDV_VrimDigiFile* file = source ? source->GetContentFile(1) : nullptr;
  if (!file || !TakeContentFile(file))
    return false;
  // Only an entry that already showed a preview builds one from the new file; otherwise it waits
  // for LoadPreview.
  if (m_pPreviewObject)
  {
    delete m_pPreviewObject;
    m_pPreviewObject = nullptr;
    LoadPreview();
  }
  return true;
}

bool CDV_VrimFileEntryVrim::IsPreviewLoaded() { return m_pPreviewObject != nullptr; }

bool CDV_VrimFileEntryVrim::LoadPreview()
{
  if (m_pPreviewObject)
    return true;
  if (!EnsureContentRead())
    return false;
  CDV_VrimDigiFile_TagContents* contents = m_pContentFile->GetContents();
  if (!contents)
    return false;
  m_pPreviewObject = m_bBundlePart ? contents->LoadObjectAt(m_Path, ContentStart(), ContentLength())
                                   : contents->LoadObject(m_Path);
  return m_pPreviewObject != nullptr;
}

bool CDV_VrimFileEntryVrim::UnloadPreview()
{
  delete m_pPreviewObject;
  m_pPreviewObject = nullptr;
  return true;
}

int64_t CDV_VrimFileEntryVrim::GetFileId()
{
  // A deferred entry gives the id stored in the index, so no file is read for it.
  return m_bContentDeferred ? m_nDeferredFileId : ContentFileId(m_pContentFile);
}

bool CDV_VrimFileEntryVrim::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned)
{
  context.Save();
  // Does not load anything: without a prior LoadPreview nothing is painted, and the result is
  // still true.
  if (m_pPreviewObject)
  {
    const CDV_Color black(0.0, 0.0, 0.0);
    m_pPreviewObject->DrawFittedToRect(&context, rect, kThumbnailDrawFlags, &black, &black);
  }
  context.Restore();
  return true;
}

bool CDV_VrimFileEntryVrim::DrawPreview(CDV_DrawContext& context, const DV_RECT& rect)
{
  if (!EnsureContentRead() || !m_pContentFile->GetContents())
    return false;
  // The picture is decoded anew for each draw and freed on return.
  std::unique_ptr<CDV_Image> picture(m_pContentFile->GetContents()->LoadThumbnailAt(m_Path, ContentStart()));
  if (!picture)
    return false;
  if (m_bBundlePart)
    DrawImageScaled(context, *picture, rect, rect.left, rect.top);
  else
    DrawImageScaled(context, *picture, rect, 0, 0);
  return true;
}

CDV_Icon* CDV_VrimFileEntryVrim::CreateIcon(int64_t size)
{
  // Uses the stored picture through DrawPreview, so an icon needs no preview object but does cause
  // a deferred file to be read.
  return CreateEntryIcon(size, false, [this](CDV_DrawContext& context, const DV_RECT& rect) { DrawPreview(context, rect); });
}

// Reads a deferred file, since the index row does not tell about extra content.
bool CDV_VrimFileEntryVrim::HasContents() { return EnsureContentRead() && m_pContentFile->GetExtraCount() > 0; }

bool CDV_VrimFileEntryVrim::HasHelp() { return EnsureContentRead() && m_pContentFile->GetInstructions(); }

bool CDV_VrimFileEntryVrim::ReadHelp(const CDV_Path& target)
{
  if (!EnsureContentRead() || !m_pContentFile->GetInstructions())
    return false;
  // A bundle member's instruction files lie at the member's place in the bundle.
  return m_pContentFile->GetInstructions()->ExtractFiles(m_Path, ContentStart(), target);
}

void* CDV_VrimFileEntryVrim::GetPreviewObject(bool load)
{
  // The returned object stays the entry's, so the caller must not delete it. UnloadPreview makes
  // the pointer invalid.
  if (load)
    LoadPreview();
  return m_pPreviewObject;
}
