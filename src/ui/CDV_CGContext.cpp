/*
 * Implements shared pixel images, text measuring and a cairo-backed drawing target. The image
 * factories check sizes, fill a new cairo surface and hand it to Adopt, which wraps it in a shared
 * image or destroys it. Measuring and both text calls build their Pango layout through the same
 * helper, so that font size and text handling agree between them. Drawing calls change the clip,
 * matrix and colour only between a save and a restore, leaving the caller's state as it was.
 */
#include "ui/CDV_CGContext.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

#include "foundation/CDV_String.h"
#include "image/CDV_Image.h"

namespace {

// The largest image copy made here (bytes).
constexpr int64_t kMaxImageBytes = int64_t(1) << 30;

// The sides are limited before they are multiplied, so the byte count can't overflow 64 bits.
// 20000 x 20000 passes the side limits but needs 1.6 billion bytes and is refused.
bool SaneSize(int64_t width, int64_t height)
{
  return width >= 1 && height >= 1 && width <= 32767 && height <= 32767 &&
         width * height * 4 <= kMaxImageBytes;
}

// One adapter for the whole process, null until SetNativeAdapter is called; FromNative yields null
// while it is.
CDV_CGContext::NativeAdapter g_nativeAdapter = nullptr;

// ------------------------------------------------------------------------------ text

PangoFontDescription* MakeDescription(const CDV_TextFont& font)
{
  PangoFontDescription* description = pango_font_description_new();
  const std::string& face = font.GetFaceName();
  pango_font_description_set_family(description, face.empty() ? "Sans" : face.c_str());
  double size = font.GetSize();
  // Written as a negation so that NaN, for which each comparison is false, also becomes 1.
  if (!(size > 0.0))
    size = 1.0;
  size = std::min(size, 10000.0);
  // An absolute size is in device units and doesn't vary with the font resolution. Pango counts
  // 1024 units to one, so size 12 is passed as 12288.
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  return description;
}

// A layout of one line (or, with a width, a wrapped paragraph) of valid UTF-8 text on `cr`.
PangoLayout* MakeLayout(cairo_t* cr, const CDV_TextFont& font, const char* utf8)
{
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = MakeDescription(font);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  // Null text is laid out as empty text. Pango expects valid UTF-8, so the bytes go through
  // MakeValidUtf8 before they reach the layout.
  const std::string text = MakeValidUtf8(utf8, utf8 ? std::strlen(utf8) : 0);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  return layout;
}

}  // namespace

// ------------------------------------------------------------------------------ CDV_CGImage

CDV_CGImage::~CDV_CGImage()
{
  if (m_pSurface)
    cairo_surface_destroy(m_pSurface);
}

// Takes over the caller's reference in every case: a surface in an error state is destroyed here
// and null returned. Callers must not destroy the surface after this call. The size, stride and
// alpha flag are read once and kept beside the surface.
CDV_CGImageRef CDV_CGImage::Adopt(cairo_surface_t* surface)
{
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
  {
    if (surface)
      cairo_surface_destroy(surface);
    return nullptr;
  }
  CDV_CGImageRef image(new CDV_CGImage);
  image->m_pSurface = surface;
  image->m_nWidth = cairo_image_surface_get_width(surface);
  image->m_nHeight = cairo_image_surface_get_height(surface);
  image->m_nStride = cairo_image_surface_get_stride(surface);
  image->m_bAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
  return image;
}

const uint8_t* CDV_CGImage::GetData() const
{
  return m_pSurface ? cairo_image_surface_get_data(m_pSurface) : nullptr;
}

CDV_CGImageRef CDV_CGImage::CopyFromSurface(cairo_surface_t* surface)
{
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
    return nullptr;
  return CopyFromSurfaceRect(surface, 0, 0, cairo_image_surface_get_width(surface),
                             cairo_image_surface_get_height(surface));
}

CDV_CGImageRef CDV_CGImage::CopyFromSurfaceRect(cairo_surface_t* surface, int64_t x, int64_t y,
                                                int64_t width, int64_t height)
{
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
    return nullptr;
  const int64_t sw = cairo_image_surface_get_width(surface);
  const int64_t sh = cairo_image_surface_get_height(surface);
  // Clips the part to the surface, counting a negative width or height as 0. With x = -5 and width
  // 8 on a surface 10 wide, left is 0 and right is 3, so three columns remain.
  const int64_t left = std::max<int64_t>(x, 0);
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t right = std::min<int64_t>(sw, x + std::max<int64_t>(width, 0));
  const int64_t bottom = std::min<int64_t>(sh, y + std::max<int64_t>(height, 0));
  if (right <= left || bottom <= top || !SaneSize(right - left, bottom - top))
    return nullptr;
  // Finishes pending cairo drawing, so that the bytes read directly below are up to date.
  cairo_surface_flush(surface);
  const cairo_format_t sourceFormat = cairo_image_surface_get_format(surface);
  // RGB24 stays RGB24 and the rest becomes ARGB32. The formats therefore match only for these two,
  // both of 4 bytes a pixel, which the row copy below relies on.
  const cairo_format_t format =
      sourceFormat == CAIRO_FORMAT_RGB24 ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
  cairo_surface_t* copy = cairo_image_surface_create(format, static_cast<int>(right - left),
                                                     static_cast<int>(bottom - top));
  if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(copy);
    return nullptr;
  }
  if (sourceFormat == format)
  {
    const uint8_t* src = cairo_image_surface_get_data(surface);
    const int srcStride = cairo_image_surface_get_stride(surface);
    uint8_t* dst = cairo_image_surface_get_data(copy);
    const int dstStride = cairo_image_surface_get_stride(copy);
    if (!src || !dst)
    {
      cairo_surface_destroy(copy);
      return nullptr;
    }
    // Goes row by row because the copy is usually narrower than the source and has a stride of its
    // own.
    for (int64_t row = top; row < bottom; ++row)
      std::memcpy(dst + (row - top) * dstStride, src + row * srcStride + left * 4,
                  static_cast<size_t>((right - left) * 4));
    // Tells cairo that the pixels were changed without it, so it drops anything it had cached of
    // them.
    cairo_surface_mark_dirty(copy);
  }
  else
  {
    cairo_t* cr = cairo_create(copy);
    // SOURCE replaces the target's pixels, alpha included, instead of blending over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The negative offset moves the source so that its pixel (left, top) lands on (0, 0) of the
    // copy.
    cairo_set_source_surface(cr, surface, static_cast<double>(-left), static_cast<double>(-top));
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  return Adopt(copy);
}

CDV_CGImageRef CDV_CGImage::CopyRect(int64_t x, int64_t y, int64_t width, int64_t height) const
{
  return CopyFromSurfaceRect(m_pSurface, x, y, width, height);
}

// Reads the bitmap as tightly packed rows: row y starts at y * width * bytes per pixel, with no
// padding between rows. The target rows follow cairo's stride instead, so the two positions are
// worked out separately.
CDV_CGImageRef CDV_CGImage::CreateFromImage(const CDV_Image& image)
{
  const int bpp = image.m_nBitsPerPixel;
  if (!image.m_pPixels || (bpp != 8 && bpp != 24 && bpp != 32) ||
      !SaneSize(image.m_nWidth, image.m_nHeight))
    return nullptr;
  const cairo_format_t format = bpp == 32 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
  cairo_surface_t* surface = cairo_image_surface_create(
      format, static_cast<int>(image.m_nWidth), static_cast<int>(image.m_nHeight));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  uint8_t* dst = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int64_t bytesPerPixel = bpp / 8;
  for (int64_t y = 0; y < image.m_nHeight; ++y)
  {
    const uint8_t* s = image.m_pPixels + y * image.m_nWidth * bytesPerPixel;
    uint8_t* d = dst + y * stride;
    for (int64_t x = 0; x < image.m_nWidth; ++x, s += bytesPerPixel, d += 4)
    {
      if (bpp == 8)
      {
        d[0] = d[1] = d[2] = s[0];
        d[3] = 255;
      }
      else if (bpp == 24)
      {
        // The bitmap holds red first and the surface blue first, so the outer two bytes change
        // places.
        d[0] = s[2];
        d[1] = s[1];
        d[2] = s[0];
        d[3] = 255;
      }
      else
      {
        // Premultiplies each colour by alpha, rounding down: red 200 with alpha 128 gives 25600 /
        // 255 = 100. With alpha 0 the colour is lost and all four bytes are 0.
        const unsigned a = s[3];
        d[0] = static_cast<uint8_t>(s[2] * a / 255);
        d[1] = static_cast<uint8_t>(s[1] * a / 255);
        d[2] = static_cast<uint8_t>(s[0] * a / 255);
        d[3] = static_cast<uint8_t>(a);
      }
    }
  }
  cairo_surface_mark_dirty(surface);
  return Adopt(surface);
}

CDV_CGImageRef CDV_CGImage::CreateFromPixels(const uint8_t* data, int64_t width, int64_t height,
                                            int64_t stride, bool alpha)
{
  // A stride below one full row, negative ones included, is refused, as rows would overlap or run
  // backwards. A larger stride is fine: with width 3 and stride 16, 12 bytes of each row are
  // copied and 4 skipped.
  if (!data || !SaneSize(width, height) || stride < width * 4)
    return nullptr;
  cairo_surface_t* surface =
      cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                 static_cast<int>(width), static_cast<int>(height));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  uint8_t* dst = cairo_image_surface_get_data(surface);
  const int dstStride = cairo_image_surface_get_stride(surface);
  for (int64_t y = 0; y < height; ++y)
    std::memcpy(dst + y * dstStride, data + y * stride, static_cast<size_t>(width * 4));
  cairo_surface_mark_dirty(surface);
  return Adopt(surface);
}

CDV_CGImageRef CDV_CGImage::CreateFilled(int64_t width, int64_t height, uint32_t packedColor)
{
  if (!SaneSize(width, height))
    return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 / 255 and blue 1.
  cairo_set_source_rgb(cr, (packedColor & 0xFF) / 255.0, ((packedColor >> 8) & 0xFF) / 255.0,
                       ((packedColor >> 16) & 0xFF) / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return Adopt(surface);
}

// ------------------------------------------------------------------------------ fonts

CDV_TextFont::CDV_TextFont(const char* faceName, double size)
    : m_strFaceName(faceName ? faceName : ""), m_fSize(size)
{
}

// Pango needs a cairo context to lay text out, so a 1 x 1 surface serves as one; nothing is drawn
// on it. The results are set to 0 first and then replaced by the ink extents converted from Pango
// units, so 5120 becomes 5.
void DV_MeasureTextInk(const CDV_TextFont& font, const char* utf8, double& width, double& height)
{
  width = height = 0.0;
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  PangoLayout* layout = MakeLayout(cr, font, utf8);
  // Line breaks in the text don't start a new paragraph, so it stays one line, as in DrawTextLine.
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  PangoRectangle ink{};
  pango_layout_get_extents(layout, &ink, nullptr);
  width = static_cast<double>(ink.width) / PANGO_SCALE;
  height = static_cast<double>(ink.height) / PANGO_SCALE;
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
}

// ------------------------------------------------------------------------------ contexts

CDV_CGContext::~CDV_CGContext() = default;

std::unique_ptr<CDV_CGContext> CDV_CGContext::FromNative(CDV_NativeGraphicsContext context)
{
  if (!context || !g_nativeAdapter)
    return nullptr;
  return g_nativeAdapter(context);
}

void CDV_CGContext::SetNativeAdapter(NativeAdapter adapter)
{
  g_nativeAdapter = adapter;
}

// Takes a reference of its own beside the one held by the cairo context; the destructor gives both
// back. The surface pointer must be valid here, since it is used at once.
CDV_CairoCGContext::CDV_CairoCGContext(cairo_surface_t* surface)
    : m_pSurface(cairo_surface_reference(surface)), m_pCr(cairo_create(surface))
{
}

CDV_CairoCGContext::~CDV_CairoCGContext()
{
  cairo_destroy(m_pCr);
  cairo_surface_destroy(m_pSurface);
}

void CDV_CairoCGContext::SaveGState()
{
  cairo_save(m_pCr);
}

void CDV_CairoCGContext::RestoreGState()
{
  cairo_restore(m_pCr);
}

void CDV_CairoCGContext::TranslateCTM(double dx, double dy)
{
  cairo_translate(m_pCr, dx, dy);
}

void CDV_CairoCGContext::ScaleCTM(double sx, double sy)
{
  cairo_scale(m_pCr, sx, sy);
}

void CDV_CairoCGContext::DrawImage(const CDV_CGImage& image, double x, double y, double width,
                                   double height)
{
  // The image size is a divisor below, so an empty image must return here.
  if (!image.GetSurface() || image.GetWidth() <= 0 || image.GetHeight() <= 0 || width <= 0 ||
      height <= 0)
    return;
  cairo_save(m_pCr);
  // The clip is set before the matrix changes, while x, y, width and height are still in the
  // caller's units.
  cairo_rectangle(m_pCr, x, y, width, height);
  cairo_clip(m_pCr);
  cairo_translate(m_pCr, x, y);
  // From here one unit is one image pixel: an image 100 wide drawn into a width of 50 gets a
  // factor of 0.5.
  cairo_scale(m_pCr, width / image.GetWidth(), height / image.GetHeight());
  cairo_set_source_surface(m_pCr, image.GetSurface(), 0, 0);
  cairo_paint(m_pCr);
  cairo_restore(m_pCr);
}

void CDV_CairoCGContext::DrawTextLine(const CDV_TextFont& font, const char* utf8, double x,
                                      double y)
{
  PangoLayout* layout = MakeLayout(m_pCr, font, utf8);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  // Pango draws from the top of the layout, while y names the baseline. With y = 100 and a
  // baseline 11 below the top, drawing starts at 89.
  const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
  cairo_save(m_pCr);
  cairo_set_source_rgb(m_pCr, 0, 0, 0);
  cairo_move_to(m_pCr, x, y - baseline);
  pango_cairo_show_layout(m_pCr, layout);
  // The current path isn't part of what cairo_save keeps, so the point set by cairo_move_to would
  // outlast the restore and join the caller's next path.
  cairo_new_path(m_pCr);
  cairo_restore(m_pCr);
  g_object_unref(layout);
}

void CDV_CairoCGContext::DrawTextFrame(const CDV_TextFont& font, const char* utf8, double left,
                                       double top, double right, double bottom, int alignment)
{
  // An empty or inverted rectangle draws nothing; past this point the layout width is positive. In
  // Pango a width of -1 would mean no wrapping.
  if (right <= left || bottom <= top)
    return;
  PangoLayout* layout = MakeLayout(m_pCr, font, utf8);
  pango_layout_set_width(layout, static_cast<int>((right - left) * PANGO_SCALE));
  // Breaks between words, and inside a word only when it is too long for a line of its own.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  // An alignment value other than right or centre is treated as left.
  pango_layout_set_alignment(layout, alignment == kDV_TextAlignRight    ? PANGO_ALIGN_RIGHT
                                     : alignment == kDV_TextAlignCentre ? PANGO_ALIGN_CENTER
                                                                        : PANGO_ALIGN_LEFT);
  cairo_save(m_pCr);
  cairo_rectangle(m_pCr, left, top, right - left, bottom - top);
  cairo_clip(m_pCr);
  cairo_set_source_rgb(m_pCr, 0, 0, 0);
  cairo_move_to(m_pCr, left, top);
  pango_cairo_show_layout(m_pCr, layout);
  cairo_new_path(m_pCr);
  cairo_restore(m_pCr);
  g_object_unref(layout);
}

void CDV_CairoCGContext::Flush()
{
  if (m_pSurface)
    cairo_surface_flush(m_pSurface);
}
