// Handing a bitmap (CDV_Image) to the drawing layer: image copies, bitmap contexts over a copy
// of its pixels, and drawing it into a canvas. The image library stays below the toolkit, so
// these live here.
//
// Copies are cairo ARGB32 (premultiplied B, G, R, A in memory) for 32-bit bitmaps and RGB24
// for 24-bit ones. With the flip flag the rows are taken bottom first and alpha is ignored
// (the copy is opaque).
#pragma once

#include <cstdint>
#include <memory>

#include "ui/CDV_CGContext.h"

class CDV_BitmapCanvas;
class CDV_Image;

// An image copy of the bitmap's 24- or 32-bit pixels; null for other depths or no pixels.
CDV_CGImageRef CreateCGImage(const CDV_Image& image, bool flip);

// A bitmap context over a new surface holding a copy of the pixels; null where CreateCGImage
// gives none. The context keeps the surface alive; cairo_get_target of its cairo context
// reaches it.
std::unique_ptr<CDV_CairoCGContext> CreateBitmapContext(const CDV_Image& image, bool flip);

// The 32-bit pixels in a new bitmap context (premultiplied), for PNG and TIFF bitmaps.
std::unique_ptr<CDV_CairoCGContext> CreateArgbContext(const CDV_Image& image);

// Draws the bitmap at (x, y) in the canvas's bitmap context, at one unit a pixel. With `flip`
// it is drawn upside down within the same rectangle (rows bottom first).
void DrawToContext(const CDV_Image& image, CDV_BitmapCanvas& canvas, double x, double y,
                   bool flip);
