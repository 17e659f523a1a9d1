// The graphics-context layer under the drawing context: image copies, text fonts and the
// targets that images and text lines are drawn into.
//
// `CDV_CGContext` is a drawing target with a graphics state: the bitmap behind a drawing
// context's view surfaces (`CDV_CairoCGContext`, drawing with cairo onto the same pixels) or a
// window's painter during a paint (made by the window layer). Coordinates are top-left, y down,
// one unit a pixel.
//
// `CDV_CGImage` is an immutable copy of pixels: 32 bits a pixel, stored in memory as blue,
// green, red, alpha with premultiplied colour (ARGB32), or as blue, green, red and an unused
// byte (RGB24). Images are shared: whoever holds a reference keeps the pixels alive.
//
// `CDV_TextFont` names a face and a size for single text lines and framed paragraphs; text is
// drawn in black.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/CDV_UiTypes.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

class CDV_Image;

class CDV_CGImage
{
public:
  ~CDV_CGImage();
  CDV_CGImage(const CDV_CGImage&) = delete;
  CDV_CGImage& operator=(const CDV_CGImage&) = delete;

  // A copy of the pixels of a cairo image surface (ARGB32 or RGB24; other formats are
  // converted to ARGB32), or of the part (x, y, width, height) of it, clipped to the surface.
  // Null for an empty part or a surface that is not a readable image surface.
  static std::shared_ptr<CDV_CGImage> CopyFromSurface(cairo_surface_t* surface);
  static std::shared_ptr<CDV_CGImage> CopyFromSurfaceRect(cairo_surface_t* surface, int64_t x,
                                                          int64_t y, int64_t width,
                                                          int64_t height);
  // The part (x, y, width, height) of this image, clipped to it; null when nothing is left.
  std::shared_ptr<CDV_CGImage> CopyRect(int64_t x, int64_t y, int64_t width,
                                        int64_t height) const;
  // An image of a bitmap: 32-bit R, G, B, A (straight alpha) becomes premultiplied ARGB32,
  // 24-bit R, G, B becomes RGB24, 8-bit grey becomes RGB24 grey. Null for other depths or an
  // empty bitmap.
  static std::shared_ptr<CDV_CGImage> CreateFromImage(const CDV_Image& image);
  // A copy of 32-bit pixel rows: premultiplied B, G, R, A (`alpha`) or B, G, R, unused. Null for
  // a null pointer or an absurd size.
  static std::shared_ptr<CDV_CGImage> CreateFromPixels(const uint8_t* data, int64_t width,
                                                       int64_t height, int64_t stride,
                                                       bool alpha);
  // An opaque RGB24 image of one colour (packed 0x00BBGGRR); null for sizes below 1 or absurd.
  static std::shared_ptr<CDV_CGImage> CreateFilled(int64_t width, int64_t height,
                                                   uint32_t packedColor);

  int64_t GetWidth() const { return m_nWidth; }
  int64_t GetHeight() const { return m_nHeight; }
  int64_t GetStride() const { return m_nStride; }
  bool HasAlpha() const { return m_bAlpha; }
  const uint8_t* GetData() const;
  // The pixels as a cairo image surface (owned by the image), for drawing with cairo.
  cairo_surface_t* GetSurface() const { return m_pSurface; }

private:
  CDV_CGImage() = default;
  static std::shared_ptr<CDV_CGImage> Adopt(cairo_surface_t* surface);

  cairo_surface_t* m_pSurface = nullptr;
  int64_t m_nWidth = 0;
  int64_t m_nHeight = 0;
  int64_t m_nStride = 0;
  bool m_bAlpha = false;
};

using CDV_CGImageRef = std::shared_ptr<CDV_CGImage>;

// A text font: a face name (empty: the default face) and a size in user units.
class CDV_TextFont
{
public:
  CDV_TextFont(const char* faceName, double size);
  const std::string& GetFaceName() const { return m_strFaceName; }
  double GetSize() const { return m_fSize; }

private:
  std::string m_strFaceName;
  double m_fSize;
};

// Paragraph alignment of framed text.
constexpr int kDV_TextAlignLeft = 0;
constexpr int kDV_TextAlignCentre = 1;
constexpr int kDV_TextAlignRight = 2;

class CDV_CGContext
{
public:
  virtual ~CDV_CGContext();

  virtual void SaveGState() = 0;
  virtual void RestoreGState() = 0;
  virtual void TranslateCTM(double dx, double dy) = 0;
  virtual void ScaleCTM(double sx, double sy) = 0;
  // Draws the image scaled into the rectangle (x, y, width, height).
  virtual void DrawImage(const CDV_CGImage& image, double x, double y, double width,
                         double height) = 0;
  // Draws one line of UTF-8 text with its baseline starting at (x, y).
  virtual void DrawTextLine(const CDV_TextFont& font, const char* utf8, double x, double y) = 0;
  // Lays UTF-8 text out in lines of the rectangle's width from its top edge with the alignment
  // (kDV_TextAlign...), clipped to the rectangle.
  virtual void DrawTextFrame(const CDV_TextFont& font, const char* utf8, double left, double top,
                             double right, double bottom, int alignment) = 0;
  // Makes pending drawing reach the pixels.
  virtual void Flush() {}

  // The drawing target behind a window's native graphics context, made by the window layer's
  // adapter; null when no adapter is installed or the context is null. The caller owns it.
  static std::unique_ptr<CDV_CGContext> FromNative(CDV_NativeGraphicsContext context);
  using NativeAdapter = std::unique_ptr<CDV_CGContext> (*)(CDV_NativeGraphicsContext context);
  // Installed by the window layer at start-up; null removes it.
  static void SetNativeAdapter(NativeAdapter adapter);
};

// A graphics context over a cairo surface: draws with a cairo context of its own onto the same
// pixels. The surface must outlive the context (it holds a reference).
class CDV_CairoCGContext : public CDV_CGContext
{
public:
  explicit CDV_CairoCGContext(cairo_surface_t* surface);
  ~CDV_CairoCGContext() override;

  void SaveGState() override;
  void RestoreGState() override;
  void TranslateCTM(double dx, double dy) override;
  void ScaleCTM(double sx, double sy) override;
  void DrawImage(const CDV_CGImage& image, double x, double y, double width,
                 double height) override;
  void DrawTextLine(const CDV_TextFont& font, const char* utf8, double x, double y) override;
  void DrawTextFrame(const CDV_TextFont& font, const char* utf8, double left, double top,
                     double right, double bottom, int alignment) override;
  void Flush() override;

  cairo_t* GetCairo() const { return m_pCr; }

private:
  cairo_surface_t* m_pSurface;
  cairo_t* m_pCr;
};

// The ink bounds of one line of text in the font, in user units (width and height of the
// smallest rectangle holding the drawn glyphs; 0 x 0 for empty text).
void DV_MeasureTextInk(const CDV_TextFont& font, const char* utf8, double& width,
                       double& height);
