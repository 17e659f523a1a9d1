/*
 * Draws library entries whose preview is a ready-made ".thumb" file beside the design, read as
 * JPEG by one class and as PNG by the other. SetFromFile looks for the thumbnail and loads it at
 * once when the flags ask for it; otherwise the first draw does. Both classes then pass a cairo
 * surface to DrawFitted. They differ in who owns m_pSurface: the JPEG class borrows it from
 * m_Thumbnail, while the PNG class holds its own reference and has to destroy it. The library
 * folder is one string shared by the whole program.
 */
#include "library/entries/internal/CDV_VrimFileEntryPressleaf.h"

#include <cairo.h>

#include <cstring>
#include <vector>

#include "library/entries/internal/CDV_VrimThumbnailFit.h"
#include "image/CDV_ImageJpg.h"

namespace
{
std::string& PressleafFolder()
{
  // Built at the first call, so the folder can be set or read even while other static objects are
  // still being constructed.
  static std::string folder;
  return folder;
}

// Points `thumbnail` at "<file name>.thumb" beside `path`; false when either is missing.
bool FindThumbnail(const CDV_Path& path, CDV_Path& thumbnail)
{
  // `thumbnail` receives the expected name also when the result is false.
  thumbnail = path;
  const std::string name = path.GetFileName(0) + ".thumb";
  thumbnail.ReplaceFileName(name.c_str());
  return path.FileExists() && thumbnail.FileExists();
}

// Paints `surface` fitted and centred in a W x H box at the context's origin.
void DrawFitted(CDV_DrawContext& context, cairo_surface_t* surface, const DV_RECT& rect)
{
  const double iw = cairo_image_surface_get_width(surface);
  const double ih = cairo_image_surface_get_height(surface);
  const double boxWidth = static_cast<double>(rect.right - rect.left);
  const double boxHeight = static_cast<double>(rect.bottom - rect.top);
  const CDV_VrimThumbnailFit fit = FitThumbnail(iw, ih, boxWidth, boxHeight);
  cairo_t* cr = context.GetCairo();
  // A scale of 0 would put the cairo context into an error state, so nothing is drawn without a
  // usable fit.
  if (fit.scaleX <= 0 || !cr)
    return;
  cairo_save(cr);
  // The shift comes before the scale and so counts in box units: a picture fitted to a width of
  // 100 in a box 200 wide starts at 50.
  cairo_translate(cr, (boxWidth - fit.width) / 2, (boxHeight - fit.height) / 2);
  cairo_scale(cr, fit.scaleX, fit.scaleY);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}
}  // namespace

void SetPressleafLibraryFolder(const std::string& folder) { PressleafFolder() = folder; }
const std::string& GetPressleafLibraryFolder() { return PressleafFolder(); }

CDV_VrimFileEntryPressleafImage::CDV_VrimFileEntryPressleafImage()
{
  m_nKind = kDV_EntryPressleafImage;
}

CDV_VrimFileEntryPressleafImage::~CDV_VrimFileEntryPressleafImage() { UnloadPreview(); }

bool CDV_VrimFileEntryPressleafImage::SetFromFile(const CDV_Path& path, unsigned flags)
{
  CDV_VrimFileEntry::SetFromFile(path, flags);
  m_FilePath = path;
  if (!FindThumbnail(path, m_ThumbnailPath))
    return false;
  m_strTitle.Assign(path.GetFileName(kDV_FileNameNoExtension).c_str());
  // The result of the load becomes the result of the call here, whereas the PNG class below
  // ignores it.
  if (flags & kDV_EntryLoadPicture)
    return LoadThumbnail();
  return true;
}

bool CDV_VrimFileEntryPressleafImage::LoadThumbnail()
{
  CDV_ImageJpg picture;
  // The JPEG is decoded before the old surface is touched, so an unreadable file leaves an earlier
  // thumbnail in place.
  if (!picture.LoadFile(m_ThumbnailPath) || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
    return false;
  // The pointer is only borrowed from m_Thumbnail and would dangle once that releases its surface.
  m_pSurface = nullptr;
  m_Thumbnail.ReleaseSurface();
  if (!m_Thumbnail.Create(picture.GetWidth(), picture.GetHeight(), 1))
    return false;
  m_Thumbnail.DrawImage(picture, 0, 0, false);
  m_Thumbnail.Flush();
  m_pSurface = m_Thumbnail.GetSurface();
  return m_pSurface != nullptr;
}

bool CDV_VrimFileEntryPressleafImage::UnloadPreview()
{
  if (m_pSurface)
  {
    // There is no cairo_surface_destroy here, because the surface is m_Thumbnail's to release.
    m_pSurface = nullptr;
    m_Thumbnail.ReleaseSurface();
  }
  return true;
}

bool CDV_VrimFileEntryPressleafImage::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect,
                                                    unsigned)
{
  if (!m_pSurface && !LoadThumbnail())
    return false;
  DrawFitted(context, m_pSurface, rect);
  return true;
}

bool CDV_VrimFileEntryPressleafImage::DrawPreview(CDV_DrawContext& context, const DV_RECT& rect)
{
  return DrawThumbnail(context, rect, 0);
}

CDV_Icon* CDV_VrimFileEntryPressleafImage::CreateIcon(int64_t) { return nullptr; }

CDV_VrimFileEntryPressleafPngCut::CDV_VrimFileEntryPressleafPngCut()
{
  m_nKind = kDV_EntryPressleafPngCut;
}

CDV_VrimFileEntryPressleafPngCut::~CDV_VrimFileEntryPressleafPngCut() { UnloadPreview(); }

bool CDV_VrimFileEntryPressleafPngCut::SetFromFile(const CDV_Path& path, unsigned flags)
{
  CDV_VrimFileEntry::SetFromFile(path, flags);
  m_FilePath = path;
  if (!FindThumbnail(path, m_ThumbnailPath))
    return false;
  // A thumbnail that cannot be opened does not fail the entry. m_pSurface then stays null and
  // DrawThumbnail tries again.
  if (flags & kDV_EntryLoadPicture)
    LoadThumbnail();
  m_strTitle.Assign(path.GetFileName(kDV_FileNameNoExtension).c_str());
  return true;
}

bool CDV_VrimFileEntryPressleafPngCut::LoadThumbnail()
{
  FILE* file = m_ThumbnailPath.OpenFile("rb");
  if (!file)
    return false;
  std::vector<unsigned char> bytes;
  unsigned char block[16384];
  size_t count = 0;
  while ((count = fread(block, 1, sizeof(block), file)) > 0)
    bytes.insert(bytes.end(), block, block + count);
  fclose(file);
  // The read callback receives nothing but `this`, so the buffer, its length and the position
  // travel through members. They are valid only during the cairo call below, since `bytes` is
  // local.
  m_pData = bytes.data();
  m_nDataLength = static_cast<int64_t>(bytes.size());
  m_nReadPosition = 0;
  auto read = [](void* closure, unsigned char* data, unsigned int length) -> cairo_status_t {
    auto* self = static_cast<CDV_VrimFileEntryPressleafPngCut*>(closure);
    const int64_t left = self->m_nDataLength - self->m_nReadPosition;
    // The callback must deliver exactly the length asked for, so a short rest is an error: with 10
    // bytes left, a request for 16 fails and copies nothing.
    if (left <= 0 || static_cast<int64_t>(length) > left)
      return CAIRO_STATUS_READ_ERROR;
    memcpy(data, self->m_pData + self->m_nReadPosition, length);
    self->m_nReadPosition += length;
    return CAIRO_STATUS_SUCCESS;
  };
  if (m_pSurface)
    cairo_surface_destroy(m_pSurface);
  // Cairo returns a surface in an error state, not null, for a PNG it cannot decode. This method
  // still returns true then, and DrawThumbnail checks the status.
  m_pSurface = cairo_image_surface_create_from_png_stream(read, this);
  // `bytes` is freed on return, so the pointer into it must not outlive this call.
  m_pData = nullptr;
  m_nDataLength = 0;
  m_nReadPosition = 0;
  return true;
}

bool CDV_VrimFileEntryPressleafPngCut::UnloadPreview()
{
  if (m_pSurface)
    cairo_surface_destroy(m_pSurface);
  m_pSurface = nullptr;
  return true;
}

bool CDV_VrimFileEntryPressleafPngCut::DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect,
                                                     unsigned)
{
  if (!m_pSurface && !LoadThumbnail())
    return false;
  // A damaged PNG counts as drawn but paints nothing. Its surface is not null, so the file is not
  // read again for each draw.
  if (cairo_surface_status(m_pSurface) != CAIRO_STATUS_SUCCESS)
    return true;
  DrawFitted(context, m_pSurface, rect);
  return true;
}

bool CDV_VrimFileEntryPressleafPngCut::DrawPreview(CDV_DrawContext& context, const DV_RECT& rect)
{
  return DrawThumbnail(context, rect, 0);
}

CDV_Icon* CDV_VrimFileEntryPressleafPngCut::CreateIcon(int64_t) { return nullptr; }
