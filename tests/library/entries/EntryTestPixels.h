// Pictures and pixel reads shared by the entry tests.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "ui/CDV_DrawContext.h"

namespace entrytest
{
// The bytes of a PNG of solid red, width x height pixels.
inline std::string RedPngBytes(int width, int height)
{
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string bytes;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

// The premultiplied ARGB pixel at (x, y) of an image-surface context.
inline uint32_t PixelAt(CDV_DrawContext& context, int x, int y)
{
  cairo_surface_t* surface = context.GetSurface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface) +
                                            x * 4);
}
}  // namespace entrytest
