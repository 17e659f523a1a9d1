// Pixel exchange of the drawing context: the graphics-context bridge, copies between contexts,
// bitmaps, PNG files, thumbnails and text lines.
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "image/CDV_ImageFilter.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_FontInfo.h"
#include "ui/CDV_Icon.h"

namespace {

// Collects what cairo's PNG writer produces. The buffer starts at 5 bytes a pixel (within
// reason) and, when a write does not fit, grows to capacity + used + incoming bytes.
struct PngStream
{
  std::vector<uint8_t> bytes;
};

// Called by cairo once per chunk of encoded output, with `closure` being the PngStream that
// SaveThumbnailPng passed in. It reports success every time, so cairo keeps writing until the
// picture is complete.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length)
{
  auto* stream = static_cast<PngStream*>(closure);
  std::vector<uint8_t>& bytes = stream->bytes;
  // With a capacity of 100, 90 bytes used and 20 arriving, 110 does not fit and the buffer is
  // reserved at 100 + 90 + 20 = 210. Growing by more than the missing bytes keeps many small
  // writes from reallocating each time.
  if (bytes.size() + length > bytes.capacity())
    bytes.reserve(bytes.capacity() + bytes.size() + length);
  bytes.insert(bytes.end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// ------------------------------------------------------------------------------ bridge

void CDV_DrawContext::Flush()
{
  if (m_pSurface)
    cairo_surface_flush(m_pSurface);
}

// Needed after pixels were changed other than through cairo, because cairo may otherwise keep
// using what it remembers of the old contents. Flush is its counterpart and belongs before such
// access.
void CDV_DrawContext::MarkDirty()
{
  if (m_pSurface)
    cairo_surface_mark_dirty(m_pSurface);
}

// Cairo wants a corner and a size, while the rectangle holds edges: left 10 and right 30 become x
// 10 and width 20.
void CDV_DrawContext::MarkDirtyRect(const DV_RECT& rect)
{
  if (m_pSurface)
    cairo_surface_mark_dirty_rectangle(m_pSurface, static_cast<int>(rect.left),
                                       static_cast<int>(rect.top),
                                       static_cast<int>(rect.right - rect.left),
                                       static_cast<int>(rect.bottom - rect.top));
}

// Takes a snapshot of the surface for the DrawToCGContext family. The result is null when the
// surface or the graphics context is missing, so every caller tests it before drawing.
CDV_CGImageRef CDV_DrawContext::CreateCGImage()
{
  if (!m_pCGContext || !m_pSurface)
    return nullptr;
  // Both drawing routes have to finish their pending work before the copy, or the snapshot could
  // lack the latest drawing of one of them.
  Flush();
  m_pCGContext->Flush();
  CDV_CGImageRef image = CDV_CGImage::CopyFromSurface(m_pSurface);
  MarkDirty();
  return image;
}

// The snapshot lands at the origin in its own pixel size; the two integer arguments do not scale
// it.
void CDV_DrawContext::DrawToCGContext(CDV_CGContext* target, int64_t, int64_t)
{
  if (!target)
    return;
  const CDV_CGImageRef image = CreateCGImage();
  if (!image)
    return;
  target->DrawImage(*image, 0.0, 0.0, static_cast<double>(image->GetWidth()),
                    static_cast<double>(image->GetHeight()));
}

void CDV_DrawContext::DrawToCGContext(CDV_NativeGraphicsContext target, int64_t targetWidth,
                                      int64_t targetHeight)
{
  // The wrapper lives only for this call. If it comes back null, the pointer overload returns
  // without drawing.
  std::unique_ptr<CDV_CGContext> context = CDV_CGContext::FromNative(target);
  DrawToCGContext(context.get(), targetWidth, targetHeight);
}

void CDV_DrawContext::DrawToCGContext(CDV_BitmapCanvas& canvas)
{
  DrawToCGContext(canvas.GetBitmapContext(), 0, 16);
  // The overload above accepts a null context, but this direct call does not go through it and so
  // needs its own test.
  if (canvas.GetBitmapContext())
    canvas.GetBitmapContext()->Flush();
}

void CDV_DrawContext::DrawToCGContextAt(CDV_CGContext* target, double x, double y)
{
  if (!target)
    return;
  const CDV_CGImageRef image = CreateCGImage();
  if (!image)
    return;
  target->SaveGState();
  target->DrawImage(*image, x, y, static_cast<double>(image->GetWidth()),
                    static_cast<double>(image->GetHeight()));
  target->RestoreGState();
}

void CDV_DrawContext::DrawToCGContextAt(CDV_NativeGraphicsContext target, double x, double y)
{
  std::unique_ptr<CDV_CGContext> context = CDV_CGContext::FromNative(target);
  DrawToCGContextAt(context.get(), x, y);
}

// Works in two steps: the source part is cut out of a full snapshot, then stretched to the
// destination size. A 10 x 10 source drawn into a 20 x 20 destination is doubled. If the cut
// yields nothing, the target stays untouched.
void CDV_DrawContext::DrawRectToCGContext(const DV_RECT& source, CDV_CGContext* target,
                                          const DV_RECT& dest)
{
  if (!target)
    return;
  const CDV_CGImageRef image = CreateCGImage();
  if (!image)
    return;
  const CDV_CGImageRef part =
      image->CopyRect(source.left, source.top, source.Width(), source.Height());
  if (!part)
    return;
  target->DrawImage(*part, static_cast<double>(dest.left), static_cast<double>(dest.top),
                    static_cast<double>(dest.Width()), static_cast<double>(dest.Height()));
}

void CDV_DrawContext::DrawRectToCGContext(const DV_RECT& source,
                                          CDV_NativeGraphicsContext target, const DV_RECT& dest)
{
  std::unique_ptr<CDV_CGContext> context = CDV_CGContext::FromNative(target);
  DrawRectToCGContext(source, context.get(), dest);
}

void CDV_DrawContext::DrawIcon(const CDV_Icon& icon, int64_t x, int64_t y, int64_t width,
                               int64_t height)
{
  // The order matters: cairo's pending drawing goes into the pixels first, the icon is drawn over
  // it through the graphics context, that context is flushed, and only then is cairo told that the
  // pixels changed.
  Flush();
  if (!m_pCGContext)
    return;
  // The bitmap's y axis grows downward like the icon's: no mirroring is needed.
  m_pCGContext->SaveGState();
  // The icon takes edges instead of a size: x 10 with width 32 gives a right edge of 42.
  icon.DrawToCGContextRect(m_pCGContext, DV_RECT{x, y, x + width, y + height});
  m_pCGContext->RestoreGState();
  m_pCGContext->Flush();
  MarkDirty();
}

void CDV_DrawContext::DrawIcon(const CDV_Icon& icon, const DV_RECT& rect)
{
  DrawIcon(icon, rect.left, rect.top, rect.Width(), rect.Height());
}

// ------------------------------------------------------------------------------ copies

void CDV_DrawContext::DrawInto(CDV_DrawContext& other, double x, double y)
{
  // This context is the source and `other` receives the drawing. The surface origin is placed at
  // (x, y) in the user space of `other`, so a transformation or clip active there applies.
  if (!m_pSurface || !other.m_pCr)
    return;
  // Saving and restoring gives `other` its previous source back; otherwise its next drawing would
  // still paint with this surface.
  cairo_save(other.m_pCr);
  cairo_set_source_surface(other.m_pCr, m_pSurface, x, y);
  cairo_paint(other.m_pCr);
  cairo_restore(other.m_pCr);
}

void CDV_DrawContext::DrawIntoWithAlpha(CDV_DrawContext& other, double x, double y, double alpha)
{
  if (!m_pSurface || !other.m_pCr)
    return;
  cairo_save(other.m_pCr);
  cairo_set_source_surface(other.m_pCr, m_pSurface, x, y);
  // `alpha` is applied on top of the transparency the pixels already have: at 0.5 a
  // half-transparent pixel contributes a quarter.
  cairo_paint_with_alpha(other.m_pCr, alpha);
  cairo_restore(other.m_pCr);
}

void CDV_DrawContext::BlitTo(CDV_DrawContext& other, double dstX, double dstY, double srcX,
                             double srcY, double width, double height)
{
  if (!m_pSurface || !other.m_pCr)
    return;
  cairo_save(other.m_pCr);
  // The offset shifts the whole surface so that source point (srcX, srcY) falls on (dstX, dstY).
  // With srcX 30 and dstX 100 the surface starts at 70, and its column 30 lands on 100. The
  // rectangle below then limits what is painted.
  cairo_set_source_surface(other.m_pCr, m_pSurface, dstX - srcX, dstY - srcY);
  // Without this, a path left in `other` would be filled along with the rectangle. cairo_save does
  // not keep the path, so such a path is gone after the call.
  cairo_new_path(other.m_pCr);
  cairo_rectangle(other.m_pCr, dstX, dstY, width, height);
  cairo_fill(other.m_pCr);
  cairo_restore(other.m_pCr);
}

void CDV_DrawContext::BlitRect(const DV_RECT* source, CDV_DrawContext& other, const DV_RECT* dest)
{
  // A null rectangle stands for the whole area of its context. The destination decides the copied
  // size and the source only supplies its top left corner, so nothing is scaled.
  const DV_RECT src = source ? *source : m_rect;
  const DV_RECT dst = dest ? *dest : other.m_rect;
  BlitTo(other, static_cast<double>(dst.left), static_cast<double>(dst.top),
         static_cast<double>(src.left), static_cast<double>(src.top),
         static_cast<double>(dst.Width()), static_cast<double>(dst.Height()));
}

// ------------------------------------------------------------------------------ pixels

uint8_t* CDV_DrawContext::ImagePixels32(int64_t& stride)
{
  // The stride is cleared first, so every null return comes with a stride of 0. The returned
  // pointer belongs to the surface and must not be freed or used after the surface is gone.
  stride = 0;
  if (!m_pSurface || (m_nSurfaceKind != 1 && m_nSurfaceKind != 8))
    return nullptr;
  uint8_t* data = cairo_image_surface_get_data(m_pSurface);
  if (!data)
    return nullptr;
  stride = cairo_image_surface_get_stride(m_pSurface);
  return data;
}

// Hands out a borrowed pointer, never a copy, which is why `isCopy` is false on every path. It
// does not flush, so a caller that needs finished cairo drawing calls Flush first.
uint8_t* CDV_DrawContext::GetPixelData(bool& isCopy)
{
  isCopy = false;
  if (!m_pSurface)
    return nullptr;
  if (m_nSurfaceKind == 7)
  {
    // For this kind the separate pixel surface comes first, then the pixel buffer, then the
    // surface itself. GetStride makes the same choices in the same order; change both together, or
    // rows are read with a step that belongs to other memory.
    if (m_pPixelSurface)
      return cairo_image_surface_get_data(m_pPixelSurface);
    return GetPixelBuffer() ? GetPixelBuffer() : cairo_image_surface_get_data(m_pSurface);
  }
  if (m_nSurfaceKind == 2 || m_nSurfaceKind == 6)
    return nullptr;
  return cairo_image_surface_get_data(m_pSurface);
}

// Gives the row step for the pointer from GetPixelData, and 0 for the kinds where that method
// returns null.
int64_t CDV_DrawContext::GetStride()
{
  if (!m_pSurface)
    return 0;
  if (m_nSurfaceKind == 7)
  {
    if (m_pPixelSurface)
      return cairo_image_surface_get_stride(m_pPixelSurface);
    return GetPixelBuffer() ? GetRowBytes() : cairo_image_surface_get_stride(m_pSurface);
  }
  if (m_nSurfaceKind == 2 || m_nSurfaceKind == 6)
    return 0;
  return cairo_image_surface_get_stride(m_pSurface);
}

// Describes the main surface directly and asks cairo for its size and format instead of relying on
// the surface kind. On failure `out` is left in its default state.
bool CDV_DrawContext::GetSurfacePixels(DV_SURFACEPIXELS& out)
{
  out = DV_SURFACEPIXELS{};
  if (!m_pSurface)
    return false;
  Flush();
  out.data = cairo_image_surface_get_data(m_pSurface);
  if (!out.data)
    return false;
  out.width = cairo_image_surface_get_width(m_pSurface);
  out.height = cairo_image_surface_get_height(m_pSurface);
  out.stride = cairo_image_surface_get_stride(m_pSurface);
  switch (cairo_image_surface_get_format(m_pSurface))
  {
    case CAIRO_FORMAT_ARGB32:
      out.format = kDV_PixelsARGB32;
      break;
    case CAIRO_FORMAT_RGB24:
      out.format = kDV_PixelsRGB24;
      break;
    case CAIRO_FORMAT_A8:
      out.format = kDV_PixelsA8;
      break;
    default:
      // The pointer and sizes are already filled in here, so they are cleared again before
      // reporting an unsupported format.
      out = DV_SURFACEPIXELS{};
      return false;
  }
  return true;
}

// Returns a new image that the caller owns, with red, green, blue, alpha byte order and plain, not
// premultiplied, colours. Without readable 32-bit pixels the image is created with size 0 x 0; the
// pointer itself is not null.
CDV_Image* CDV_DrawContext::CreateImage()
{
  auto* image = new CDV_Image;
  Flush();
  int64_t stride = 0;
  const uint8_t* data = ImagePixels32(stride);
  if (!data || m_nBitDepth != 32)
  {
    image->Create(0, 0, 32, nullptr, false);
    return image;
  }
  const int64_t width = m_rect.right;
  const int64_t height = m_rect.bottom;
  if (!image->Create(width, height, 32, nullptr, false))
    return image;
  for (int64_t y = 0; y < height; ++y)
  {
    // The two sides have separate row steps: the surface uses its stride, while the image rows are
    // packed at 4 x width bytes.
    const uint8_t* s = data + y * stride;
    uint8_t* d = image->m_pPixels + y * width * 4;
    for (int64_t x = 0; x < width; ++x, s += 4, d += 4)
    {
      unsigned b = s[0], g = s[1], r = s[2];
      const unsigned a = s[3];
      // Cairo stores colours multiplied by alpha, and this divides it out again: red 64 at alpha
      // 128 becomes 64 * 255 / 128 = 127. Alpha 0 is left out to avoid dividing by zero, and alpha
      // 255 would change nothing. The limit of 255 catches a colour larger than its alpha, which
      // would not fit in a byte.
      if (a > 0 && a < 255)
      {
        r = std::min(255u, r * 255 / a);
        g = std::min(255u, g * 255 / a);
        b = std::min(255u, b * 255 / a);
      }
      d[0] = static_cast<uint8_t>(r);
      d[1] = static_cast<uint8_t>(g);
      d[2] = static_cast<uint8_t>(b);
      d[3] = static_cast<uint8_t>(a);
    }
  }
  return image;
}

// Unlike CreateImage, this fills an image the caller supplies and only swaps red and blue. The
// colours stay premultiplied.
bool CDV_DrawContext::CopyToImage(CDV_Image& image)
{
  Flush();
  int64_t stride = 0;
  const uint8_t* data = ImagePixels32(stride);
  const bool viewKind = m_nSurfaceKind == 2 || m_nSurfaceKind == 6;
  // No surface, or one of the two view kinds, asks for a 0 x 0 image.
  const int64_t width = (m_pSurface && !viewKind) ? m_rect.right : 0;
  const int64_t height = (m_pSurface && !viewKind) ? m_rect.bottom : 0;
  if (!image.Create(width, height, 32, nullptr, false))
    return true;
  if (!data || m_nBitDepth != 32)
  {
    // The size is known but the pixels cannot be read as 32-bit, so the image becomes fully
    // transparent black.
    std::memset(image.m_pPixels, 0, image.m_nByteSize);
    return true;
  }
  for (int64_t y = 0; y < height; ++y)
  {
    const uint8_t* s = data + y * stride;
    uint8_t* d = image.m_pPixels + y * width * 4;
    for (int64_t x = 0; x < width; ++x, s += 4, d += 4)
    {
      d[0] = s[2];
      d[1] = s[1];
      d[2] = s[0];
      d[3] = s[3];
    }
  }
  return true;
}

bool CDV_DrawContext::CreateMaskImage(CDV_Image& image)
{
  Flush();
  const int64_t width = m_pSurface ? m_rect.right : 0;
  const int64_t height = m_pSurface ? m_rect.bottom : 0;
  if (!image.Create(width, height, 8, nullptr, false))
    return false;
  // Starting from zero gives a defined mask even when the pixels turn out to be unreadable and the
  // method returns early.
  std::memset(image.m_pPixels, 0, image.m_nByteSize);
  int64_t stride = 0;
  const uint8_t* data = ImagePixels32(stride);
  if (!data || m_nBitDepth != 32)
    return true;
  // The mask marks fully transparent pixels: alpha 0 gives 255, while any other alpha, even 1,
  // gives 0. Byte 3 of each surface pixel is its alpha.
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
      image.m_pPixels[y * width + x] = data[y * stride + x * 4 + 3] == 0 ? 255 : 0;
  return true;
}

void CDV_DrawContext::DrawImage(const CDV_Image& image, int64_t x, int64_t y, bool bottomUp)
{
  DrawImageRect(image, DV_RECT{0, 0, image.m_nWidth, image.m_nHeight}, x, y, bottomUp);
}

// Writes straight into the surface memory and replaces what was there; nothing is blended, and
// cairo's clip and transformation have no effect. Depths other than 8, 24 and 32 bits draw
// nothing.
void CDV_DrawContext::DrawImageRect(const CDV_Image& image, const DV_RECT& source, int64_t x,
                                    int64_t y, bool bottomUp)
{
  Flush();
  int64_t stride = 0;
  uint8_t* data = ImagePixels32(stride);
  const int bpp = image.m_nBitsPerPixel;
  if (!data || !image.m_pPixels || (bpp != 8 && bpp != 24 && bpp != 32))
    return;
  // The source rectangle within the image.
  const int64_t srcLeft = std::max<int64_t>(source.left, 0);
  const int64_t srcTop = std::max<int64_t>(source.top, 0);
  const int64_t srcRight = std::min<int64_t>(source.right, image.m_nWidth);
  const int64_t srcBottom = std::min<int64_t>(source.bottom, image.m_nHeight);
  if (srcRight <= srcLeft || srcBottom <= srcTop)
    return;
  const int64_t rows = srcBottom - srcTop;
  const int64_t cols = srcRight - srcLeft;
  // The part of the destination inside the surface.
  const int64_t firstRow = std::max<int64_t>(0, -y);
  const int64_t lastRow = std::min<int64_t>(rows, m_rect.bottom - y);
  // Columns count from the left of the source part. With x = -3, 10 columns and a surface 5 wide,
  // the range is 3 up to but not including min(10, 5 + 3) = 8, so columns 3 to 7 land on 0 to 4.
  // Entirely outside, the range is empty and the loops do not run.
  const int64_t firstCol = std::max<int64_t>(0, -x);
  const int64_t lastCol = std::min<int64_t>(cols, m_rect.right - x);
  const int64_t bytesPerPixel = bpp / 8;
  const int64_t rowBytes = image.GetRowBytes();
  for (int64_t i = firstRow; i < lastRow; ++i)
  {
    // Bottom-up reading counts from the lower edge of the source: with rows 0 to 3, i = 0 reads
    // row 3. Rows clipped off at the top of the surface are skipped in this reversed order too.
    const int64_t imageRow = bottomUp ? srcBottom - 1 - i : srcTop + i;
    const uint8_t* s = image.m_pPixels + imageRow * rowBytes + (srcLeft + firstCol) * bytesPerPixel;
    uint8_t* d = data + (y + i) * stride + (x + firstCol) * 4;
    for (int64_t j = firstCol; j < lastCol; ++j, s += bytesPerPixel, d += 4)
    {
      if (bpp == 32)
      {
        // Converts to cairo's premultiplied blue, green, red, alpha order: a value of 200 at alpha
        // 128 is stored as 200 * 128 / 255 = 100.
        const unsigned a = s[3];
        d[0] = static_cast<uint8_t>(s[2] * a / 255);
        d[1] = static_cast<uint8_t>(s[1] * a / 255);
        d[2] = static_cast<uint8_t>(s[0] * a / 255);
        d[3] = static_cast<uint8_t>(a);
      }
      else if (bpp == 24)
      {
        d[0] = s[2];
        d[1] = s[1];
        d[2] = s[0];
        d[3] = 255;
      }
      else
      {
        // A single byte serves as grey for all three colours. Like the 24-bit case, it has no
        // alpha and is written opaque.
        d[0] = d[1] = d[2] = s[0];
        d[3] = 255;
      }
    }
  }
  MarkDirty();
}

// ------------------------------------------------------------------------------ files

bool CDV_DrawContext::SavePng(const CDV_Path& path)
{
  // Three routes lead to the writer: 32-bit pixels are passed as they are, alpha-only surfaces are
  // packed first, and everything else is painted into a temporary context. Size, resolution and
  // the premultiplied flag are set once for all of them.
  if (!m_pSurface)
    return false;
  Flush();
  CDV_RawPixels raw;
  raw.Init();
  raw.m_nWidth = static_cast<uint64_t>(m_rect.right);
  raw.m_nHeight = static_cast<uint64_t>(m_rect.bottom);
  raw.m_nResolutionX = static_cast<int64_t>(static_cast<uint64_t>(m_fResolutionX));
  raw.m_nResolutionY = static_cast<int64_t>(static_cast<uint64_t>(m_fResolutionY));
  raw.m_bPremultiplied = 1;

  int64_t stride = 0;
  if (uint8_t* data = ImagePixels32(stride); data && m_nBitDepth == 32)
  {
    // A 32-bit image surface: its rows are exactly 4 x width bytes.
    raw.m_nBitsPerPixel = 32;
    raw.m_pPixels = data;
    return WriteRawPng(raw, path);
  }
  if (cairo_image_surface_get_format(m_pSurface) == CAIRO_FORMAT_A8)
  {
    // Alpha only: written as grey, its rows packed without the surface's row padding.
    const uint8_t* data = cairo_image_surface_get_data(m_pSurface);
    const int64_t surfaceStride = cairo_image_surface_get_stride(m_pSurface);
    if (!data)
      return false;
    // Cairo pads A8 rows to a multiple of 4 bytes, so at width 5 the rows start at 0, 8, 16 in the
    // surface but at 0, 5, 10 here. `raw` only points at this buffer, so it has to live until the
    // writer returns.
    std::vector<uint8_t> packed(static_cast<size_t>(m_rect.right * m_rect.bottom));
    for (int64_t row = 0; row < m_rect.bottom; ++row)
      std::memcpy(packed.data() + row * m_rect.right, data + row * surfaceStride,
                  static_cast<size_t>(m_rect.right));
    raw.m_nBitsPerPixel = 8;
    raw.m_pPixels = packed.data();
    return WriteRawPng(raw, path);
  }
  // The view kinds (RGB bitmaps with 4 bytes a pixel among them): painted into a temporary
  // 32-bit image first, so that the writer reads whole pixels.
  CDV_DrawContext copy;
  if (!copy.Create(m_rect.right, m_rect.bottom, 1) || !copy.m_pCr)
    return false;
  DrawInto(copy, 0.0, 0.0);
  // The painting must have reached the memory before it is read directly. `copy` owns those pixels
  // and therefore stays in scope until the file is written.
  copy.Flush();
  uint8_t* data = copy.ImagePixels32(stride);
  if (!data)
    return false;
  raw.m_nBitsPerPixel = 32;
  raw.m_pPixels = data;
  return WriteRawPng(raw, path);
}

bool CDV_DrawContext::SaveThumbnailPng(const CDV_Path& path, int64_t maxWidth, int64_t maxHeight)
{
  // Goes through an in-memory PNG: cairo encodes the surface, and decoding that gives an image
  // which can be resized, sharpened and saved. Limits of zero or less are refused.
  if (!m_pSurface || maxWidth <= 0 || maxHeight <= 0)
    return false;
  Flush();
  PngStream stream;
  const uint64_t pixels = static_cast<uint64_t>(m_rect.right) * static_cast<uint64_t>(m_rect.bottom);
  // A 100 x 100 surface reserves 50,000 bytes. The reservation stops at 64 MiB, but the stream can
  // still grow beyond that.
  stream.bytes.reserve(static_cast<size_t>(std::min<uint64_t>(pixels * 5, uint64_t(64) << 20)));
  if (cairo_surface_write_to_png_stream(m_pSurface, AppendPng, &stream) != CAIRO_STATUS_SUCCESS)
    return false;
  CDV_ImagePng image;
  if (!image.LoadFromMemory(stream.bytes.data(), stream.bytes.size()))
    return false;
  const int64_t w = image.m_nWidth;
  const int64_t h = image.m_nHeight;
  if (w <= 0 || h <= 0)
    return false;
  // Fit inside maxWidth x maxHeight with the same proportions. (A picture whose width already
  // equals the maximum width is fitted too: its height may still exceed the maximum.)
  int64_t newWidth = maxWidth;
  int64_t newHeight = h * maxWidth / w;
  // The width is tried first. For 400 x 300 within 100 x 50 the height would be 75, so it is set
  // to 50 and the width becomes 50 * 400 / 300 = 66. A picture smaller than the limits is enlarged
  // by the same arithmetic.
  if (newHeight > maxHeight)
  {
    newHeight = maxHeight;
    newWidth = maxHeight * w / h;
  }
  // Integer division can reach zero on very long or narrow pictures: 1000 x 2 at width 100 gives
  // height 0, which is raised to 1.
  newWidth = std::max<int64_t>(newWidth, 1);
  newHeight = std::max<int64_t>(newHeight, 1);
  // A picture that already has the final size is saved without resampling or sharpening.
  if (newWidth != w || newHeight != h)
  {
    image.Resize(newWidth, newHeight, false);
    CDV_ImageFilterSharpen sharpen;
    for (int i = 0; i < 3; ++i)
      sharpen.ApplyInPlace(image);
  }
  return image.SaveFile(path);
}

// ------------------------------------------------------------------------------ text lines

void CDV_DrawContext::SetTextFont(const CDV_FontInfo& font)
{
  // The extra zero byte ends the name even when it fills the whole field without a terminator of
  // its own. The new font replaces any earlier one.
  char face[sizeof font.m_szFaceName + 1] = {};
  std::memcpy(face, font.m_szFaceName, sizeof font.m_szFaceName);
  m_pTextFont = std::make_unique<CDV_TextFont>(face, static_cast<double>(font.m_nSize));
}

void CDV_DrawContext::DrawTextLine(const CDV_String& text, int64_t x, int64_t y)
{
  // Without a chosen font, a default CDV_FontInfo is installed and stays in use for later calls,
  // including MeasureText.
  if (!m_pTextFont)
    SetTextFont(CDV_FontInfo());
  if (!m_pCGContext)
    return;
  m_pCGContext->DrawTextLine(*m_pTextFont, text.GetBuffer(), static_cast<double>(x),
                             static_cast<double>(y));
}

void CDV_DrawContext::DrawTextFrame(const char* utf8, const DV_RECT& rect, int alignment)
{
  if (!m_pTextFont)
    SetTextFont(CDV_FontInfo());
  if (!m_pCGContext)
    return;
  // Null text is drawn as an empty string. The bottom edge passed on lies two rectangle heights
  // below the top: top 10 and height 20 give 50.
  m_pCGContext->DrawTextFrame(*m_pTextFont, utf8 ? utf8 : "", static_cast<double>(rect.left),
                              static_cast<double>(rect.top), static_cast<double>(rect.right),
                              static_cast<double>(rect.top + 2 * rect.Height()), alignment);
}

bool CDV_DrawContext::MeasureText(const CDV_String& text, int64_t& width, int64_t& height)
{
  width = height = 0;
  // No default font is installed here, unlike in the drawing methods. Before SetTextFont or a
  // first text drawing, the result is false with both sizes 0.
  if (!m_pTextFont)
    return false;
  double w = 0.0, h = 0.0;
  DV_MeasureTextInk(*m_pTextFont, text.GetBuffer(), w, h);
  // Adding 1 before the fraction is cut off leaves room for a partly covered pixel: 12.3 gives 13,
  // and an exact 12.0 gives 13 as well. Negative results become 0.
  width = std::max<int64_t>(0, static_cast<int64_t>(w + 1.0));
  height = std::max<int64_t>(0, static_cast<int64_t>(h + 1.0));
  return true;
}
