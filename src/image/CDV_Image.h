// The in-memory raster image: a width, a height, a resolution, a pixel depth and one owned
// block of pixels.
//
// Pixel layouts by depth: 8 bits one grey value, 24 bits R, G, B, 32 bits R, G, B, A with
// straight (not premultiplied) alpha. Rows are stored top row first with no filler bytes, so a
// row holds width x (bits per pixel / 8) bytes. Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "image/CDV_PictureClaim.h"

class CDV_BitPlane;
class CDV_Color;
class CDV_Path;

// One colour of an image palette: red, green and blue first, then a spare byte.
struct CDV_PaletteEntry
{
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t spare = 0;
};
using CDV_ImagePalette = std::vector<CDV_PaletteEntry>;

class CDV_Image
{
public:
  // An empty image: no pixels, 0 x 0, depth 0, 72 x 72 dots per inch.
  CDV_Image();
  virtual ~CDV_Image();
  CDV_Image(const CDV_Image&) = delete;
  CDV_Image& operator=(const CDV_Image&) = delete;

  // Deletes the pixel block and the palette and sets the byte size to 0; width, height, depth
  // and resolution stay.
  virtual void Free();
  // Reads a file into the image; the plain bitmap reads no format and answers false.
  virtual bool LoadFile(const CDV_Path& path);
  // A spare hook for the format classes; does nothing.
  virtual void Hook() {}
  // Copies this 24-bit image into the 24-bit destination with its top-left corner at (x, y).
  // Only the part that falls inside the destination is written.
  virtual void BlitRgb(CDV_Image& destination, int64_t x, int64_t y) const;
  // Blends the source, first resized to the rectangle when its size differs, over this image
  // with its top-left at (left, top). Each pixel's weight is the source alpha (255 for 24-bit
  // sources) times the opacity; only the part inside this image changes, and this image's
  // alpha bytes stay.
  virtual void BlendImage(const CDV_Image& source, int64_t left, int64_t top, int64_t right,
                          int64_t bottom, double opacity);
  // The transparency flag (true when the image carries transparent pixels).
  virtual bool HasTransparency() const { return m_bTransparency; }
  virtual void SetTransparency(bool value) { m_bTransparency = value; }

  // Sizes the image: Free, then width, height and depth are stored and the byte size becomes
  // width x height x depth / 8. With pixels and `copy` set the block is copied; with pixels and
  // `copy` clear the image adopts the block (allocated with new[]); without pixels a block of
  // that size is allocated, its contents not set. False (and the image left empty) for a
  // negative size, a depth that is not a whole number of bytes, or a size whose byte count does
  // not fit in memory.
  bool Create(int64_t width, int64_t height, uint16_t bitsPerPixel, uint8_t* pixels, bool copy);
  // Like Create, always 32 bits a pixel: 32-bit sources are copied, 24-bit sources expanded to
  // R, G, B, 255; without a source the block is allocated. False for other source depths.
  bool Create32(int64_t width, int64_t height, uint16_t sourceBitsPerPixel, const uint8_t* pixels);
  // A deep copy of another image: size, depth, resolution and pixels.
  bool CopyFrom(const CDV_Image& other);
  // Hands the pixel block (new[]) to the caller; the image keeps its size but holds no pixels.
  uint8_t* DetachPixels();
  // Gives this image's pixels, size and depth to another image, which adopts the block.
  bool MovePixelsTo(CDV_Image& other);
  // Changes width and height; the block is replaced (contents not kept) only when it is too
  // small for the new size. The byte size always describes the block held.
  void SetSize(int64_t width, int64_t height);
  // Keeps the palette (owned from now on; null removes it).
  void SetPalette(CDV_ImagePalette* palette);
  CDV_ImagePalette* GetPalette() const { return m_pPalette; }
  int64_t GetPaletteSize() const;

  // Bytes of one row: width x (bits per pixel / 8).
  int64_t GetRowBytes() const { return m_nWidth * (m_nBitsPerPixel / 8); }
  // Start of pixel (x, y); no bounds check.
  uint8_t* GetPixelPtr(int64_t x, int64_t y) const
  {
    return m_pPixels + (x + y * m_nWidth) * (m_nBitsPerPixel / 8);
  }

  // Resamples the pixels to a new size. Nothing happens without pixels or when the size does
  // not change. With `keepAspect` the size is first fitted inside new width x new height with
  // the old proportions.
  void Resize(int64_t newWidth, int64_t newHeight, bool keepAspect);
  // The same with a smoothing wish, which this resampler has no use for.
  void Resize(int64_t newWidth, int64_t newHeight, bool keepAspect, bool smooth)
  {
    (void)smooth;
    Resize(newWidth, newHeight, keepAspect);
  }
  // Resize to a new width; with `keepAspect` the height follows in proportion.
  void ResizeToWidth(int64_t newWidth, bool keepAspect);
  // Resize to a new height; with `keepAspect` the width follows in proportion.
  void ResizeToHeight(int64_t newHeight, bool keepAspect);
  // Resize into another image; this one stays. False without pixels or when the size is the
  // same.
  bool ResizeInto(CDV_Image& destination, int64_t newWidth, int64_t newHeight,
                  bool keepAspect) const;
  // The largest size with the source's proportions that fits the box, computed as Resize does.
  static void FitSize(int64_t sourceWidth, int64_t sourceHeight, int64_t boxWidth,
                      int64_t boxHeight, int64_t& outWidth, int64_t& outHeight);

  // Writes a packed colour 0x00BBGGRR (the top byte ignored) to every pixel: R, G, B for
  // 24-bit images, R, G, B, 255 for 32-bit images; other depths are left unchanged.
  void Fill(uint32_t packedColor);
  void Fill(const CDV_Color& color);
  // Sets every alpha byte of a 32-bit image to opacity x 255 (truncated).
  void SetAlpha(double opacity);

  // Reads pixel (x, y) as a packed colour 0xFFBBGGRR (alpha always reported as 255); false
  // outside the image. With a palette the byte is an index: its entry's colour (index written
  // to `paletteIndex` when given), or opaque black and false when the palette has no such
  // entry.
  bool GetPixelColor(int64_t x, int64_t y, uint32_t& packedColor,
                     int64_t* paletteIndex = nullptr) const;
  // The alpha byte of pixel (x, y) of a 32-bit image; 0 for other depths or outside.
  uint8_t GetAlphaAt(int64_t x, int64_t y) const;

  // Rows in reverse order.
  void FlipVertical();
  // Every row's pixels in reverse order.
  void FlipHorizontal();
  void MirrorHorizontal() { FlipHorizontal(); }
  // A quarter turn (90 clockwise, 270 or -90 counter-clockwise) or a half turn of 24- or 32-bit
  // pixels; other angles change nothing.
  void Rotate(int angle);
  // Turns about the centre by any angle; pixels no source pixel reaches become 0.
  void RotateByAngle(int angle);

  // A mask of this image's transparency in `destination` (depth 8, 24 or 32): 255 - alpha,
  // raised to 255 above the threshold; all 0 for a 24-bit image. Without a rectangle (null)
  // the whole image; a rectangle is clipped to the image.
  void MakeAlphaMask(int targetBitsPerPixel, CDV_Image& destination, const int64_t* rect,
                     int threshold) const;
  void AlphaToGrey(int targetBitsPerPixel, CDV_Image& destination, const int64_t* rect,
                   int threshold) const
  {
    MakeAlphaMask(targetBitsPerPixel, destination, rect, threshold);
  }
  void Clear() { Free(); }
  // Writes the image as a 1-bit BMP file (see WriteBmpMonochrome).
  bool SaveMonochromeBmp(const CDV_Path& path) const;
  void SetHasAlpha(bool value) { SetTransparency(value); }

  // Accessors of the fields.
  int64_t GetWidth() const { return m_nWidth; }
  int64_t GetHeight() const { return m_nHeight; }
  uint16_t GetBitsPerPixel() const { return m_nBitsPerPixel; }
  uint8_t* GetPixels() const { return m_pPixels; }
  uint64_t GetByteSize() const { return m_nByteSize; }
  bool IsEmpty() const { return m_pPixels == nullptr; }

  // The same picture as bits, when it was read from a black-and-white file of one bit a pixel
  // and its pixels have not changed since: every member here that changes the pixels lets it go,
  // and code that writes pixels through GetPixels or GetPixelPtr calls DropBitPlane. CopyFrom
  // shares it. Null otherwise.
  const CDV_BitPlane* GetBitPlane() const { return m_pBitPlane.get(); }
  const std::shared_ptr<const CDV_BitPlane>& ShareBitPlane() const { return m_pBitPlane; }
  void SetBitPlane(std::shared_ptr<const CDV_BitPlane> plane) { m_pBitPlane = std::move(plane); }
  void DropBitPlane() { m_pBitPlane.reset(); }

  uint64_t m_nByteSize = 0;      // size of the pixel block in bytes; 0 without pixels
  int64_t m_nWidth = 0;          // pixels per row
  int64_t m_nHeight = 0;         // rows
  int64_t m_nResolutionX = 72;   // dots per inch
  int64_t m_nResolutionY = 72;   // dots per inch
  uint16_t m_nBitsPerPixel = 0;  // 8, 24 or 32 in use
  uint8_t* m_pPixels = nullptr;  // owned, new[]
  CDV_ImagePalette* m_pPalette = nullptr;  // owned, may be null
  bool m_bTransparency = false;
  // Why the last read of a picture file refused it before allocating for it (None: it did not).
  SDV_PictureRefusal m_Refusal;

protected:
  std::shared_ptr<const CDV_BitPlane> m_pBitPlane;

  // The base Free, callable from destructors.
  void FreePixels();
};

// The largest pixel block the image classes allocate (bytes): 2 GiB. Larger requests fail.
// Every decoder checks a picture's size against it before allocating anything.
constexpr uint64_t kDV_MaxImageBytes = uint64_t(1) << 31;

// The byte count of width x height pixels of the depth (bits, a multiple of 8), or false when
// a size is negative or the block would exceed kDV_MaxImageBytes. No product can wrap.
bool DV_ImageByteCount(int64_t width, int64_t height, uint16_t bitsPerPixel, uint64_t& bytes);
// Whether the image has a pixel block that holds all its width x height pixels at its depth.
bool DV_ImagePixelsComplete(const CDV_Image& image);
