// The off-screen RGB bitmap record of the toolkit: a pixel buffer of 4 bytes a pixel (blue,
// green, red and an unused byte, 4 x width bytes a row, top row first), the bitmap graphics
// context that draws on it, and a current font. The drawing context extends it and uses its
// bitmap for surface kind 7.
#pragma once

#include <cstdint>

#include "ui/CDV_FontInfo.h"
#include "ui/CDV_UiTypes.h"

typedef struct _cairo_surface cairo_surface_t;

class CDV_CGContext;
class CDV_Icon;

class CDV_BitmapCanvas
{
public:
  // As after Init.
  CDV_BitmapCanvas();
  // Release.
  ~CDV_BitmapCanvas();
  CDV_BitmapCanvas(const CDV_BitmapCanvas&) = delete;
  CDV_BitmapCanvas& operator=(const CDV_BitmapCanvas&) = delete;

  // No bitmap, depth 24, scales 1.0, the font at its defaults.
  void Init();
  // Frees the bitmap, its context and its pixels; the record is as after Init.
  void Release();
  // Makes the bitmap: width and height each at least 1, 4 bytes a pixel, the unused byte 255
  // (opaque black at first), "Helvetica" 12 as the font. `depth` is stored. False when the
  // bitmap cannot be made (an absurd size included); the canvas is then empty.
  bool Create(int64_t width, int64_t height, int64_t depth);
  // The bitmap context's y axis already grows downward: nothing to do.
  void FlipVertical() {}
  // Draws the icon into the rectangle: its image scaled into it, or without one its icon
  // reference centred at its own size. Nothing without a bitmap.
  void DrawIcon(const CDV_Icon& icon, const DV_RECT& rect);
  void SaveState();
  void RestoreState();

  bool HasBitmap() const { return m_pBitmapContext != nullptr; }
  void GetSize(int64_t& width, int64_t& height) const
  {
    width = m_nCanvasWidth;
    height = m_nCanvasHeight;
  }
  CDV_CGContext* GetBitmapContext() const { return m_pBitmapContext; }
  uint8_t* GetPixelBuffer() const { return m_pPixelBuffer; }
  int64_t GetRowBytes() const { return m_nRowBytes; }
  // The cairo surface over the pixel buffer (RGB24), or null.
  cairo_surface_t* GetBitmapSurface() const { return m_pBitmapSurface; }

  CDV_FontInfo m_canvasFont;
  int64_t m_nCanvasDepth;
  double m_fScaleX;
  double m_fScaleY;

protected:
  CDV_CGContext* m_pBitmapContext;    // owned
  cairo_surface_t* m_pBitmapSurface;  // owned, over m_pPixelBuffer
  uint8_t* m_pPixelBuffer;            // owned
  int64_t m_nRowBytes;
  int64_t m_nCanvasWidth;
  int64_t m_nCanvasHeight;
};
