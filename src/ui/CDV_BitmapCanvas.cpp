/*
 * Owns a block of 32-bit pixels, a cairo surface wrapped around it and a graphics context that
 * draws on that surface. Create first releases what was held and then builds the three in the
 * order pixels, surface, context. Release takes them down in reverse, because each one uses the
 * one made before it. Until a Create succeeds there is no context, and icon drawing and state
 * calls do nothing.
 */
#include "ui/internal/CDV_BitmapCanvas.h"

#include <cairo.h>

#include <new>

#include "ui/CDV_CGContext.h"
#include "ui/CDV_Icon.h"

namespace {

// The largest bitmap made here (bytes).
constexpr int64_t kMaxCanvasBytes = int64_t(1) << 30;

}  // namespace

CDV_BitmapCanvas::CDV_BitmapCanvas()
    : m_pBitmapContext(nullptr), m_pBitmapSurface(nullptr), m_pPixelBuffer(nullptr)
{
  Init();
}

CDV_BitmapCanvas::~CDV_BitmapCanvas()
{
  Release();
}

void CDV_BitmapCanvas::Init()
{
  m_pBitmapContext = nullptr;
  m_pBitmapSurface = nullptr;
  m_pPixelBuffer = nullptr;
  m_nRowBytes = 0;
  m_nCanvasWidth = 0;
  m_nCanvasHeight = 0;
  m_nCanvasDepth = 24;
  m_fScaleX = 1.0;
  m_fScaleY = 1.0;
  m_canvasFont.Init();
}

void CDV_BitmapCanvas::Release()
{
  delete m_pBitmapContext;
  if (m_pBitmapSurface)
  {
    // Finishing cuts the surface off from the pixel buffer, so another holder of a surface
    // reference can't reach the memory deleted below.
    cairo_surface_finish(m_pBitmapSurface);
    cairo_surface_destroy(m_pBitmapSurface);
  }
  delete[] m_pPixelBuffer;
  Init();
}

bool CDV_BitmapCanvas::Create(int64_t width, int64_t height, int64_t depth)
{
  Release();
  width = width < 1 ? 1 : width;
  height = height < 1 ? 1 : height;
  // The side limits are tested first, which keeps the product small. 16384 x 16384 x 4 is exactly
  // the byte limit and passes.
  if (width > 32767 || height > 32767 || width * height * 4 > kMaxCanvasBytes)
    return false;
  const int64_t rowBytes = 4 * width;
  uint8_t* pixels = new (std::nothrow) uint8_t[rowBytes * height];
  if (!pixels)
    return false;
  for (int64_t i = 0; i < rowBytes * height; i += 4)
  {
    pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
    pixels[i + 3] = 255;
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      pixels, CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height),
      static_cast<int>(rowBytes));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
  {
    cairo_surface_destroy(surface);
    delete[] pixels;
    return false;
  }
  m_pPixelBuffer = pixels;
  m_pBitmapSurface = surface;
  m_pBitmapContext = new CDV_CairoCGContext(surface);
  m_nRowBytes = rowBytes;
  m_nCanvasWidth = width;
  m_nCanvasHeight = height;
  // The depth is only recorded; the pixels take 4 bytes each whatever it is.
  m_nCanvasDepth = depth;
  m_canvasFont.SetFaceName("Helvetica");
  m_canvasFont.SetSize(12);
  return true;
}

void CDV_BitmapCanvas::DrawIcon(const CDV_Icon& icon, const DV_RECT& rect)
{
  if (!m_pBitmapContext)
    return;
  icon.DrawToCGContextRect(m_pBitmapContext, rect);
  m_pBitmapContext->Flush();
}

void CDV_BitmapCanvas::SaveState()
{
  if (m_pBitmapContext)
    m_pBitmapContext->SaveGState();
}

void CDV_BitmapCanvas::RestoreState()
{
  if (m_pBitmapContext)
    m_pBitmapContext->RestoreGState();
}
