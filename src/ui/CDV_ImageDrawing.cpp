/*
 * Turns program images into drawable copies, cairo bitmap contexts or direct drawing on a canvas.
 * CreateCGImage does the checking and conversion for the other functions, which pass its null
 * result on as null or as drawing nothing.
 */
#include "ui/internal/CDV_ImageDrawing.h"

#include <cairo.h>

#include <vector>

#include "image/CDV_Image.h"
#include "ui/internal/CDV_BitmapCanvas.h"

CDV_CGImageRef CreateCGImage(const CDV_Image& image, bool flip)
{
  const int bpp = image.m_nBitsPerPixel / 8;
  if (!image.m_pPixels || (bpp != 3 && bpp != 4) || image.m_nWidth <= 0 ||
      image.m_nHeight <= 0)
    return nullptr;
  if (!flip)
    return CDV_CGImage::CreateFromImage(image);
  // Flipped: rows bottom first, opaque B, G, R, x.
  const int64_t w = image.m_nWidth;
  const int64_t h = image.m_nHeight;
  std::vector<uint8_t> rows(static_cast<size_t>(w * h * 4));
  for (int64_t y = 0; y < h; ++y)
  {
    // Output row y reads source row h - 1 - y: with three rows, row 0 comes from row 2. Stepping
    // by bpp skips a fourth source byte, so its value is lost.
    const uint8_t* s = image.GetPixelPtr(0, h - 1 - y);
    uint8_t* d = rows.data() + y * w * 4;
    for (int64_t x = 0; x < w; ++x, s += bpp, d += 4)
    {
      d[0] = s[2];
      d[1] = s[1];
      d[2] = s[0];
      d[3] = 255;
    }
  }
  return CDV_CGImage::CreateFromPixels(rows.data(), w, h, w * 4, false);
}

std::unique_ptr<CDV_CairoCGContext> CreateBitmapContext(const CDV_Image& image, bool flip)
{
  const CDV_CGImageRef copy = CreateCGImage(image, flip);
  if (!copy)
    return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(
      copy->HasAlpha() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
      static_cast<int>(copy->GetWidth()), static_cast<int>(copy->GetHeight()));
  // Cairo reports failure through an error surface rather than a null pointer, hence the status
  // test.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  // SOURCE copies the pixels with their alpha instead of blending them over the new surface.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, copy->GetSurface(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  auto context = std::make_unique<CDV_CairoCGContext>(surface);
  cairo_surface_destroy(surface);  // the context holds its own reference
  return context;
}

std::unique_ptr<CDV_CairoCGContext> CreateArgbContext(const CDV_Image& image)
{
  if (image.m_nBitsPerPixel != 32)
    return nullptr;
  return CreateBitmapContext(image, false);
}

void DrawToContext(const CDV_Image& image, CDV_BitmapCanvas& canvas, double x, double y,
                   bool flip)
{
  CDV_CGContext* context = canvas.GetBitmapContext();
  // Always unflipped, as the transform below does the mirroring; flipping here too would cancel
  // it.
  const CDV_CGImageRef copy = CreateCGImage(image, false);
  if (!context || !copy)
    return;
  const auto w = static_cast<double>(copy->GetWidth());
  const auto h = static_cast<double>(copy->GetHeight());
  if (!flip)
  {
    context->DrawImage(*copy, x, y, w, h);
    return;
  }
  context->SaveGState();
  // Together with the scale this maps a local row v to h + y - v. With y 10 and h 20, row 0 lands
  // at 30 and row 20 at 10, so the image fills the same area upside down. As y is already in the
  // translation, the image is drawn at 0.
  context->TranslateCTM(0, h + y);
  context->ScaleCTM(1, -1);
  context->DrawImage(*copy, x, 0, w, h);
  context->RestoreGState();
}
