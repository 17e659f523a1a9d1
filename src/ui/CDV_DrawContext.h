// The raster drawing surface of the user interface: a thin, stateful wrapper over one cairo
// image surface and one cairo context.
//
// Owners create it at a pixel size, draw paths, rectangles, text, gradients and images into it,
// then hand its pixels to a view or write them to a PNG file. User space starts with the origin
// at the top-left pixel corner, x right, y down, one unit a pixel.
//
// Surface kinds (the kind argument of Create):
//   1, 8  image surface, 32 bits premultiplied ARGB, bitDepth 32
//   2     view bitmap, RGB24 (32 bits, no alpha), bitDepth 24, with a graphics context
//   3, 4  no surface: the cairo context is inert, bitDepth 24
//   5     image surface, 8-bit alpha only (A8), bitDepth 8
//   6     view bitmap, ARGB32, bitDepth 32 (24 over a caller's graphics context), with a
//         graphics context
//   7     the canvas bitmap of the CDV_BitmapCanvas base (RGB, 4 bytes a pixel), bitDepth 24,
//         with a graphics context; a kind-2 bitmap when the canvas cannot be made
// Kinds 2, 6 and 7 are the view kinds: they have a graphics context (GetCGContext) through
// which images, icons and text lines are drawn and from which image copies are taken.
//
// Colours given as one integer are packed 0x00BBGGRR (red in the low byte). Integer rectangles
// are left, top, right, bottom. Nothing here throws; a failed cairo context ignores drawing.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_Color.h"
#include "geometry/CDV_Point.h"
#include "ui/internal/CDV_BitmapCanvas.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_UiTypes.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;

class CDV_FontInfo;
class CDV_Icon;
class CDV_Image;
class CDV_Path;
class CDV_String;

// A rectangle of doubles: left, top, right, bottom.
struct DV_REALRECT
{
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

// The largest surface Create makes, in bytes of pixels (1 GiB); larger requests fail.
constexpr int64_t kDV_MaxSurfaceBytes = int64_t(1) << 30;

// The pixels of a surface as a view shows them.
struct DV_SURFACEPIXELS
{
  uint8_t* data = nullptr;
  int64_t width = 0;
  int64_t height = 0;
  int64_t stride = 0;
  int32_t format = 0;  // kDV_PixelsARGB32, kDV_PixelsRGB24 or kDV_PixelsA8
};
constexpr int32_t kDV_PixelsARGB32 = 1;
constexpr int32_t kDV_PixelsRGB24 = 2;
constexpr int32_t kDV_PixelsA8 = 3;

// One colour stop of a gradient as the drawing context reads it.
struct DV_GRADIENTSTOP
{
  float offset;      // 0 at the start, 1 at the end
  CDV_Color color;
  float opacity;     // 0 transparent to 1 opaque
};

class CDV_DrawContext : public CDV_BitmapCanvas
{
public:
  CDV_DrawContext();
  // ReleaseSurface, then the text font, then the canvas.
  ~CDV_DrawContext();
  CDV_DrawContext(const CDV_DrawContext&) = delete;
  CDV_DrawContext& operator=(const CDV_DrawContext&) = delete;

  // ------------------------------------------------------------------ lifecycle and state

  // Destroys the cairo context, the surface and the graphics context; true.
  bool ReleaseSurface();
  // Makes a surface of width x height (each clamped to 1..32767) of the kind. When a surface of
  // that size exists already and the kind draws on the same sort of pixels (an image kind, a
  // view bitmap, the canvas), it is kept with its contents and cairo state and the answer is
  // true; a kind outside 1..8 at that size keeps it too. Otherwise the surface is made anew.
  // False for a kind outside 1..8 at a new size, and when the surface cannot be made (too many
  // bytes, no memory): the context is then without a surface. The kind is always recorded.
  // `callerContext`, for kinds 2 and 6, becomes the graphics context (not owned).
  bool Create(int64_t width, int64_t height, uint32_t kind, CDV_CGContext* callerContext = nullptr);
  // A surface over another surface's pixels (taken with GetSurfacePixels), in their format and
  // with their stride: what is drawn here lands in those pixels, which stay the other surface's
  // (the caller marks that one dirty once it has finished here). The kind is recorded as given;
  // a view kind (2, 6) gets a graphics context of its own. Only the pixels are read, so that
  // contexts clipped to separate rows of one surface may be made and drawn on separate threads.
  // False (and no surface) without pixels or for another format.
  bool CreateOverPixels(const DV_SURFACEPIXELS& pixels, uint32_t kind);
  // True when a surface exists.
  bool IsValid() const;
  // 0 non-zero winding, 1 even-odd (the rule after Create); other values are ignored.
  void SetFillRule(int rule);
  // False sets the source-over operator; true leaves the operator as it is.
  void SetSourceOver(bool flag);
  // True: the source operator (plain copy); false: XOR.
  void SetCopyMode(bool flag);
  // cairo save / restore, counted in the save depth.
  void Save();
  void Restore();
  void Translate(double dx, double dy);
  void Scale(double sx, double sy);
  // Degrees; 90 turns the x axis onto the y axis (downward).
  void Rotate(double degrees);
  // Multiplies the matrix by an affine 3 x 3 matrix in row layout (translation in the third
  // row).
  void Transform(const double matrix[3][3]);

  // ------------------------------------------------------------------ colour and lines

  void SetColor(uint32_t packedColor);
  void SetColor(const CDV_Color& color);
  void SetColorAlpha(uint32_t packedColor, double alpha);
  // The record's colour at the alpha; the pen colour is not changed.
  void SetColorAlpha(const CDV_Color& color, double alpha);
  // Opaque grey of level / 255; the pen colour is not changed.
  void SetGray(int level);
  void SetLineWidth(double width);
  // 0 butt, 1 round, 2 square.
  void SetLineCap(int cap);
  // 0 miter, 1 round, 2 bevel.
  void SetLineJoin(int join);
  void SetMiterLimit(double limit);
  // Dash lengths with offset 0; count 0 gives solid lines.
  void SetDash(const double* dashes, int count);
  // 0 solid, 1 dashed 2 on 2 off; other values change nothing.
  void SetLineStyle(int style);

  // ------------------------------------------------------------------ paths

  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  void ClosePath();
  // Sets the dash to d on, d off (it stays in force) and adds a segment to (x, y).
  void DashedLineTo(double x, double y, double dashLength);
  void AddRect(double x, double y, double width, double height);
  void AddRect(const DV_RECT& rect);
  void AddCircle(double cx, double cy, double radius);
  void AddRoundRect(double x, double y, double width, double height, double radius);
  // Direction 0: apex at the middle of the left edge; 2: at the middle of the right edge.
  void AddTriangle(const DV_RECT& rect, int direction);

  // ------------------------------------------------------------------ painting

  // Flag bit 0 keeps the path.
  void Stroke(int flags);
  void Fill(int flags);
  void Clip(bool keepPath);
  // Save, then Clip; undone by Restore; true.
  bool PushClip(bool keepPath);
  void ClipRect(double x, double y, double width, double height);
  // Every pixel in the clip becomes transparent (black without alpha).
  void Clear();
  void FillAll(uint32_t packedColor);
  void FillAll(const CDV_Color& color);
  void ReplaceAll(uint32_t packedColor, double alpha);
  void ReplaceAll(const CDV_Color& color, double alpha);
  void PaintColor(uint32_t packedColor, double alpha);
  void PaintColor(const CDV_Color& color, double alpha);
  void FillRect(const DV_RECT& rect, uint32_t packedColor);
  void FillRect(const DV_RECT& rect, const CDV_Color& color);
  void FillRect(const DV_REALRECT& rect, uint32_t packedColor);
  void FillRect(const DV_REALRECT& rect, const CDV_Color& color);
  void FillRectAlpha(const DV_RECT& rect, uint32_t packedColor, double alpha);
  void FillRectAlpha(const DV_RECT& rect, const CDV_Color& color, double alpha);
  void FillRectAlpha(const DV_REALRECT& rect, uint32_t packedColor, double alpha);
  void FillRectAlpha(const DV_REALRECT& rect, const CDV_Color& color, double alpha);
  void FrameRect(const DV_RECT& rect, uint32_t packedColor);
  void FrameRect(const DV_REALRECT& rect, uint32_t packedColor);
  void FrameRect(const DV_RECT& rect, const CDV_Color& color);
  void FrameRect(const DV_REALRECT& rect, const CDV_Color& color);
  void FillRoundRect(const DV_RECT& rect, uint32_t packedColor, double radius);
  void FillRoundRect(const DV_RECT& rect, const CDV_Color& color, double radius);
  void FillRoundRect(const DV_REALRECT& rect, uint32_t packedColor, double radius);
  void FillRoundRect(const DV_REALRECT& rect, const CDV_Color& color, double radius);
  // A two-tone sunken frame with line width 1.
  void DrawSunkenFrame(const DV_RECT& rect);
  // Fills the current path with a gradient record (the object fill gradient or its lighter
  // twin): its kind (1 radial from the circle at the drawn start point to the one at the drawn
  // end point, each radius the distance to its drawn radius point; otherwise linear from start
  // to end) and its stops in order. A record with an Update operation has it called first.
  // Flag bit 0 keeps the path; bit 1 takes each stop's alpha from its colour's luminance
  // instead of its opacity. Every alpha is multiplied by `opacity`.
  template <class Gradient>
  void FillGradient(Gradient& gradient, int flags, double opacity);
  template <class Gradient>
  void FillGradientValue(Gradient& gradient, int flags, double opacity)
  {
    FillGradient(gradient, flags, opacity);
  }
  // The same from the record's fields.
  void FillGradientStops(int32_t kind, const CDV_Point drawn[2], const CDV_Point drawnRadius[2],
                         const DV_GRADIENTSTOP* stops, size_t count, int flags, double opacity);

  // ------------------------------------------------------------------ groups and masks

  void PushGroup();
  // The group as a pattern the caller owns (DestroyPattern), or null without a cairo context.
  cairo_pattern_t* PopGroup();
  void PopGroupToSource();
  // Paints the group through the mask pattern, then destroys the mask pattern.
  void PopGroupMasked(cairo_pattern_t* mask);
  void Mask(cairo_pattern_t* pattern);
  void DestroyPattern(cairo_pattern_t* pattern);

  // ------------------------------------------------------------------ text through cairo

  // The face by name (normal slant and weight) at the record's size in user units.
  void SetFont(const CDV_FontInfo& font);
  // The text with its baseline starting at (x, y).
  void DrawText(const CDV_String& text, int64_t x, int64_t y);
  // The text on the rectangle's bottom edge as baseline: alignment 2 right, 1 centred, else
  // left.
  void DrawTextInRect(const char* utf8, const DV_RECT& rect, int alignment);

  // ------------------------------------------------------------------ graphics-context bridge

  // The graphics context of a view kind, or null.
  CDV_CGContext* GetCGContext() const { return m_pCGContext; }
  void Flush();
  void MarkDirty();
  void MarkDirtyRect(const DV_RECT& rect);
  // A copy of the pixels (the caller drops the reference); null without a graphics context.
  CDV_CGImageRef CreateCGImage();
  // Draws the pixels unscaled with their top-left corner at the target's origin. Nothing for a
  // null target or without a graphics context. The width and height are not needed on this
  // platform: the target's y axis already grows downward.
  void DrawToCGContext(CDV_CGContext* target, int64_t targetWidth, int64_t targetHeight);
  void DrawToCGContext(CDV_NativeGraphicsContext target, int64_t targetWidth,
                       int64_t targetHeight);
  void DrawToCGContext(CDV_BitmapCanvas& canvas);
  // Draws the pixels unscaled with their top-left corner at (x, y) of the target.
  void DrawToCGContextAt(CDV_CGContext* target, double x, double y);
  void DrawToCGContextAt(CDV_NativeGraphicsContext target, double x, double y);
  void DrawToCGContextAtOrigin(CDV_CGContext* target) { DrawToCGContextAt(target, 0, 0); }
  // Draws the source rectangle of the pixels scaled into the destination rectangle.
  void DrawRectToCGContext(const DV_RECT& source, CDV_CGContext* target, const DV_RECT& dest);
  void DrawRectToCGContext(const DV_RECT& source, CDV_NativeGraphicsContext target,
                           const DV_RECT& dest);
  // Draws the icon into the rectangle through the graphics context.
  void DrawIcon(const CDV_Icon& icon, int64_t x, int64_t y, int64_t width, int64_t height);
  void DrawIcon(const CDV_Icon& icon, const DV_RECT& rect);

  // ------------------------------------------------------------------ copies between contexts

  // This surface painted onto the other with its origin at (x, y).
  void DrawInto(CDV_DrawContext& other, double x, double y);
  void DrawIntoWithAlpha(CDV_DrawContext& other, double x, double y, double alpha);
  // The width x height block at (srcX, srcY) of this surface lands at (dstX, dstY) of the other.
  void BlitTo(CDV_DrawContext& other, double dstX, double dstY, double srcX, double srcY,
              double width, double height);
  // Null rectangles mean the whole surfaces; only the destination's size counts.
  void BlitRect(const DV_RECT* source, CDV_DrawContext& other, const DV_RECT* dest);

  // ------------------------------------------------------------------ pixels and bitmaps

  // The surface pixels (never a copy: `isCopy` becomes false); kind 7 reads the pixel surface
  // when one is set, else the canvas bitmap; null for kinds 2 and 6 and without a surface.
  uint8_t* GetPixelData(bool& isCopy);
  int64_t GetStride();
  // The pixels of any surface as a view shows them; false without a surface.
  bool GetSurfacePixels(DV_SURFACEPIXELS& out);
  // A new 32-bit bitmap (owned by the caller) with straight alpha; 0 x 0 unless the surface is
  // a 32-bit image surface.
  CDV_Image* CreateImage();
  // Sizes the bitmap to the surface (32 bits) and copies the premultiplied pixels as they are.
  bool CopyToImage(CDV_Image& image);
  // An 8-bit bitmap at the surface size: 255 where a 32-bit surface is fully transparent, else 0.
  bool CreateMaskImage(CDV_Image& image);
  // Copies the bitmap into a 32-bit image surface at (x, y), clipped to the surface; with
  // `bottomUp` the last stored row lands at y.
  void DrawImage(const CDV_Image& image, int64_t x, int64_t y, bool bottomUp);
  void DrawImageRect(const CDV_Image& image, const DV_RECT& source, int64_t x, int64_t y,
                     bool bottomUp);

  // ------------------------------------------------------------------ files

  // Writes the pixels as a PNG file with the context's resolution; false without a surface or
  // when the file cannot be written.
  bool SavePng(const CDV_Path& path);
  // Writes the picture fitted inside maxWidth x maxHeight (keeping its proportions; sharpened
  // three times when it had to be scaled) as a PNG file.
  bool SaveThumbnailPng(const CDV_Path& path, int64_t maxWidth, int64_t maxHeight);

  // ------------------------------------------------------------------ text lines

  // Selects the text font of the text-line operations (face name and size in user units).
  void SetTextFont(const CDV_FontInfo& font);
  // Draws one black line of text through the graphics context with its baseline starting at
  // (x, y); selects the default font (size 12) first when none is set.
  void DrawTextLine(const CDV_String& text, int64_t x, int64_t y);
  // Lays the text out in the rectangle with the alignment (2 right, 1 centre, else left).
  void DrawTextFrame(const char* utf8, const DV_RECT& rect, int alignment);
  // The line's ink size plus 1 in each direction, truncated; false and (0, 0) without a text
  // font.
  bool MeasureText(const CDV_String& text, int64_t& width, int64_t& height);

  // ------------------------------------------------------------------ fields

  const DV_RECT& GetRect() const { return m_rect; }
  int64_t GetWidth() const { return m_rect.right; }
  int64_t GetHeight() const { return m_rect.bottom; }
  int64_t GetBitDepth() const { return m_nBitDepth; }
  int64_t GetSaveDepth() const { return m_nSaveDepth; }
  int32_t GetKind() const { return m_nKind; }
  cairo_t* GetCairo() const { return m_pCr; }
  cairo_surface_t* GetSurface() const { return m_pSurface; }
  // For kind 7: pixel access reads this image surface (not owned) instead of the canvas.
  void SetPixelSurface(cairo_surface_t* surface) { m_pPixelSurface = surface; }
  const CDV_TextFont* GetTextFont() const { return m_pTextFont.get(); }

  double m_fUserFactor = 1.0;    // the owner's drawing scale
  // Device pixels: an object's path whose device box is at most this wide and this high is drawn
  // as that box (small previews, where such a path shows as a dot); 0 draws every path as it is.
  double m_fDotPathPixels = 0.0;
  double m_fResolutionX = 96.0;  // dots per inch written into PNG files
  double m_fResolutionY = 96.0;
  double m_fZoomFactor = 1.0;    // the zoomable previews' current zoom
  int32_t m_nReserved = 1;
  CDV_Color m_penColor;          // the last colour set by SetColor / SetColorAlpha (packed)
  int64_t m_nReserved2 = 0;

private:
  // The image-surface pixels of a 32-bit image surface (kinds 1 and 8), or null.
  uint8_t* ImagePixels32(int64_t& stride);
  void SetSourcePacked(uint32_t packedColor, double alpha, bool withAlpha);
  void RectPath(const DV_REALRECT& rect);
  void RoundRectPath(double l, double t, double r, double b, double radius);
  void FillRectWith(const DV_REALRECT& rect, double red, double green, double blue);
  void FillRectAlphaWith(const DV_REALRECT& rect, double red, double green, double blue,
                         double alpha);
  void FrameRectWith(const DV_REALRECT& rect, double red, double green, double blue);
  void FillRoundRectWith(const DV_REALRECT& rect, double red, double green, double blue,
                         double radius);
  void PaintWith(double red, double green, double blue, double alpha, int op);

  cairo_surface_t* m_pSurface = nullptr;       // owned
  cairo_surface_t* m_pPixelSurface = nullptr;  // not owned
  cairo_t* m_pCr = nullptr;                    // owned
  std::unique_ptr<CDV_TextFont> m_pTextFont;
  CDV_CGContext* m_pCGContext = nullptr;       // see m_bOwnsCGContext
  bool m_bOwnsCGContext = false;
  DV_RECT m_rect;
  int64_t m_nBitDepth = 24;
  int64_t m_nSaveDepth = 0;
  int32_t m_nKind = 0;
  int32_t m_nSurfaceKind = 0;  // the kind the current surface was made as (0 without one)
};

template <class Gradient>
void CDV_DrawContext::FillGradient(Gradient& gradient, int flags, double opacity)
{
  if constexpr (requires { gradient.Update(); })
    gradient.Update();
  std::vector<DV_GRADIENTSTOP> stops;
  stops.reserve(gradient.m_vStops.size());
  for (const auto* stop : gradient.m_vStops)
    stops.push_back(DV_GRADIENTSTOP{stop->m_fOffset, stop->m_color, stop->m_fOpacity});
  FillGradientStops(gradient.m_nKind, gradient.m_ptDraw, gradient.m_ptDrawRadius, stops.data(),
                    stops.size(), flags, opacity);
}
