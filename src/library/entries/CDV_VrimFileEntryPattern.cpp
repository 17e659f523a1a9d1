/*
 * Backs two kinds of library pattern entry: pattern content files and ordinary pictures. The first
 * kind owns the parsed content file and decodes its thumbnail on demand; the second writes a small
 * JPEG when it is set and loads later thumbnails from that. Both give pictures out through
 * HandOver, where flag bit 0 decides whether the caller or the entry owns the result. A pattern
 * file's thumbnail can be decoded only while its content file is held, so after UnloadPreview it
 * takes a LoadPreview to get one again.
 */
#include "library/entries/CDV_VrimFileEntryPattern.h"

#include <memory>
#include <string>

#include "foundation/CDV_TempFolder.h"
#include "projectfile/digi/CDV_VrimDigiFile.h"
#include "projectfile/digi/CDV_VrimDigiFile_TagContentPattern.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "projectfile/digi/CDV_VrimDigiKinds.h"
#include "library/entries/internal/CDV_VrimFileEntryContentFile.h"
#include "library/entries/CDV_VrimFileEntryVrim.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImageJpg.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Numbers the picture patterns' thumbnail files of this run, from 1.
int64_t s_nThumbnailCounter = 1;

// Hands the cached picture over (flag bit 0) or keeps it cached.
CDV_Image* HandOver(CDV_Image*& cache, CDV_Image* picture, unsigned flags)
{
  if (flags & 1)
  {
    // The cache lets go because the entry's destructor deletes what it still holds, and the caller
    // owns this picture now.
    cache = nullptr;
    return picture;
  }
  // A picture that came from the cache is stored back unchanged; a freshly loaded one becomes the
  // entry's from here.
  cache = picture;
  return picture;
}

// The picture through the picture loaders at 24 bits a pixel, or null.
CDV_Image* LoadPicture24(const CDV_Path& path)
{
  // The loader is a hook that may be unset, so it is tested before the call. When it fails, the
  // unique_ptr frees the image.
  auto& load = GetDigiHooks().loadPatternPicture;
  auto image = std::make_unique<CDV_Image>();
  if (path.IsEmpty() || !load || !load(path, *image, 24, nullptr, nullptr))
    return nullptr;
  return image.release();
}

}  // namespace

bool LoadPatternFilePicture(const CDV_Path& file, const CDV_ContentKey*, CDV_Image& out)
{
  // The loaded picture belongs to this function and is freed on return, after its content went to
  // `out`.
  std::unique_ptr<CDV_Image> picture(CDV_VrimDigiPattern::LoadPatternImage(file));
  return picture && out.CopyFrom(*picture);
}

// ---------------------------------------------------------------------------------------------
// Pattern content files

CDV_VrimFileEntryVrimPattern::CDV_VrimFileEntryVrimPattern() : m_Selection(nullptr) { m_nKind = kDV_EntryVrimPattern; }

CDV_VrimFileEntryVrimPattern::~CDV_VrimFileEntryVrimPattern()
{
  delete m_pThumbnail;
  delete m_pContentFile;
}

bool CDV_VrimFileEntryVrimPattern::SetFromContentPath(const CDV_Path& path, unsigned flags)
{
  CDV_VrimFileEntry::SetFromFile(path, flags);
  if (!path.FileExists())
    return false;
  auto* file = new CDV_VrimDigiPattern();
  // TakeContentFile owns the file whatever it returns, so the delete below is only for a failed
  // load, and comes after the error code has been read.
  if (file->LoadFile(path, kDV_EntryContentLoadOptions))
    return TakeContentFile(file);
  m_nLoadError = file->GetLastError();
  delete file;
  return false;
}

bool CDV_VrimFileEntryVrimPattern::SetFromContentFile(CDV_VrimDigiFile* file, const CDV_Path& path)
{
  const bool taken = TakeContentFile(file);
  if (taken)
  {
    // Extension and path change only for an accepted file. A file refused for lack of a pattern or
    // header tag is still held, and freed, by the entry.
    m_strExtension.Assign("pattern");
    m_Path = path;
  }
  return taken;
}

bool CDV_VrimFileEntryVrimPattern::TakeContentFile(CDV_VrimDigiFile* file)
{
  if (!file)
    return false;
  // Handing in the file already held must not free it just before it is stored again.
  if (file != m_pContentFile)
    delete m_pContentFile;
  m_pContentFile = file;
  if (!file->GetPattern() || !file->GetHeader())
    return false;
  TakeContentFileTexts(*this, *file);
  m_bReadOnly = IsContentFileMarked(*file) ? 1 : 0;
  return true;
}

bool CDV_VrimFileEntryVrimPattern::UnloadPreview()
{
  // m_Path is kept, which lets LoadPreview read the same file again.
  delete m_pContentFile;
  m_pContentFile = nullptr;
  delete m_pThumbnail;
  m_pThumbnail = nullptr;
  return true;
}

int64_t CDV_VrimFileEntryVrimPattern::GetFileId() { return ContentFileId(m_pContentFile); }

bool CDV_VrimFileEntryVrimPattern::IsPreviewLoaded() { return m_pContentFile != nullptr; }

bool CDV_VrimFileEntryVrimPattern::LoadPreview()
{
  if (m_pContentFile)
    return true;
  if (m_Path.IsEmpty() || !m_Path.FileExists())
    return false;
  auto* file = new CDV_VrimDigiPattern();
  if (!file->LoadFile(m_Path, kDV_EntryContentLoadOptions))
  {
    m_nLoadError = file->GetLastError();
    delete file;
    return false;
  }
  return TakeContentFile(file);
}

CDV_Image* CDV_VrimFileEntryVrimPattern::GetThumbnail(unsigned flags)
{
  CDV_Image* picture = m_pThumbnail;
  if (!picture)
  {
    // Without a content file, or with a pattern tag of another type, there is nothing to decode.
    auto* tag = m_pContentFile ? dynamic_cast<CDV_VrimDigiFile_TagContentPattern*>(m_pContentFile->GetPattern()) : nullptr;
    if (!tag)
      return nullptr;
    picture = tag->LoadThumbnail(m_Path);
    // Small pictures are stored without a thumbnail: the picture itself stands in for it,
    // fitted into the thumbnail's square.
    if (!picture && tag->m_nThumbnailSize == 0)
    {
      // The tag gives place, length and type of the stored picture. A file whose thumbnail size is
      // not 0 skips this step, so a thumbnail that fails to decode gives null.
      picture = DigiDecodeStoredImage(m_Path, tag->m_nImageDataPosition, tag->m_nImageDataLength, tag->m_nImageType);
      // Either side over the limit of 80 causes the resize: 120 x 60 is reduced, 64 x 64 stays as
      // it is.
      if (picture && (picture->GetWidth() > kDigiPatternThumbnailSize || picture->GetHeight() > kDigiPatternThumbnailSize))
        picture->Resize(kDigiPatternThumbnailSize, kDigiPatternThumbnailSize, true);
    }
    if (!picture)
      return nullptr;
  }
  return HandOver(m_pThumbnail, picture, flags);
}

bool CDV_VrimFileEntryVrimPattern::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags)
{
  context.Save();
  const bool cached = m_pThumbnail != nullptr;
  std::unique_ptr<CDV_Image> decoded;
  CDV_Image* picture = cached ? m_pThumbnail : nullptr;
  if (!picture)
  {
    // Bit 0 makes the decoded picture this call's own, freed on return, so drawing does not fill
    // the cache. A cached picture is borrowed instead.
    decoded.reset(GetThumbnail(1));
    picture = decoded.get();
  }
  if (picture)
    DrawImageCentred(context, *picture, rect, flags);
  context.Restore();
  return true;
}

CDV_Icon* CDV_VrimFileEntryVrimPattern::CreateIcon(int64_t size)
{
  return CreateEntryIcon(size, false,
                         [this](CDV_DrawContext& context, const DV_RECT& rect) { DrawThumbnail(context, rect, 0); });
}

// ---------------------------------------------------------------------------------------------
// Pictures used as patterns

CDV_VrimFileEntryPattern::CDV_VrimFileEntryPattern() : m_Selection(nullptr) { m_nKind = kDV_EntryPattern; }

CDV_VrimFileEntryPattern::~CDV_VrimFileEntryPattern()
{
  delete m_pThumbnail;
  delete m_pImage;
  DeleteThumbnailFile();
}

void CDV_VrimFileEntryPattern::DeleteThumbnailFile()
{
  // An empty path means that no file was made. Clearing it afterwards makes a second call
  // harmless.
  if (!m_ThumbnailPath.IsEmpty())
    m_ThumbnailPath.DeleteFile();
  m_ThumbnailPath = CDV_Path();
}

bool CDV_VrimFileEntryPattern::SetFromFile(const CDV_Path& path, unsigned flags)
{
  CDV_VrimFileEntry::SetFromFile(path, flags);
  if (!path.FileExists())
    return false;
  // The old file and cached thumbnail show the former picture. Both go before the new one is made,
  // so a failure further down leaves the entry without a thumbnail.
  DeleteThumbnailFile();
  delete m_pThumbnail;
  m_pThumbnail = nullptr;
  // The number is taken also when the thumbnail cannot be made.
  const int64_t number = s_nThumbnailCounter++;
  std::string folder;
  if (!GetProgramTempFolder(folder))
    return false;
  // The counter is shared by the entries of this kind, so two of them never write the same name:
  // the first gets pathumb_1.jpg, the next pathumb_2.jpg.
  const CDV_Path target(folder + "/pathumb_" + std::to_string(number) + ".jpg");
  std::unique_ptr<CDV_Image> picture(LoadPicture24(path));
  if (!picture)
    return false;
  picture->Resize(kDV_PatternThumbnailSize, kDV_PatternThumbnailSize, true);
  CDV_JpegSaveOptions options;
  options.Init();
  if (!CDV_ImageJpg::SaveFile(options, *picture, target))
    return false;
  // Stored only after the save worked, since GetThumbnail and DeleteThumbnailFile take a non-empty
  // path to mean that the file is there.
  m_ThumbnailPath = target;
  return true;
}

CDV_Image* CDV_VrimFileEntryPattern::GetThumbnail(unsigned flags)
{
  CDV_Image* picture = m_pThumbnail;
  if (!picture)
  {
    auto jpeg = std::make_unique<CDV_ImageJpg>();
    if (m_ThumbnailPath.IsEmpty() || !jpeg->LoadFile(m_ThumbnailPath))
      return nullptr;
    picture = jpeg.release();
  }
  return HandOver(m_pThumbnail, picture, flags);
}

CDV_Image* CDV_VrimFileEntryPattern::GetImage(unsigned flags)
{
  CDV_Image* picture = m_pImage ? m_pImage : LoadPicture24(m_Path);
  if (!picture)
    return nullptr;
  return HandOver(m_pImage, picture, flags);
}

bool CDV_VrimFileEntryPattern::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect, unsigned flags)
{
  context.Save();
  // Taken over, not borrowed, because Resize below changes the picture itself. A cached thumbnail
  // leaves the cache here, and the next GetThumbnail loads the JPEG again.
  std::unique_ptr<CDV_Image> picture(GetThumbnail(1));
  if (picture)
  {
    const int64_t w = rect.right - rect.left;
    const int64_t h = rect.bottom - rect.top;
    if (picture->GetWidth() > w || picture->GetHeight() > h)
      picture->Resize(w, h, true);
    // Both halves are rounded down before the subtraction: a box 100 wide and a picture 61 wide
    // give 50 - 30 = 20. A picture that fills the side starts at 0.
    const int64_t x = w > picture->GetWidth() ? w / 2 - picture->GetWidth() / 2 : 0;
    const int64_t y = h > picture->GetHeight() ? h / 2 - picture->GetHeight() / 2 : 0;
    CopyImageToContext(context, *picture, x, y, (flags & 1) != 0);
  }
  context.Restore();
  return true;
}

CDV_Icon* CDV_VrimFileEntryPattern::CreateIcon(int64_t size)
{
  return CreateEntryIcon(size, true,
                         [this](CDV_DrawContext& context, const DV_RECT& rect) { DrawThumbnail(context, rect, 0); });
}
