// The in-memory raster image: a width, a height, a resolution, a pixel depth and one owned
// block of pixels.
//
// Pixel layouts by depth: 8 bits one grey value, 24 bits R, G, B, 32 bits R, G, B, A with
// straight (not premultiplied) alpha. Rows are stored top row first with no filler bytes, so a
// row holds width x (bits per pixel / 8) bytes. Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>

class CDV_Path;

class CDV_Image
{
public:
  // An empty image: no pixels, 0 x 0, depth 0, 72 x 72 dots per inch.
  CDV_Image();
  virtual ~CDV_Image();
  CDV_Image(const CDV_Image&) = delete;
  CDV_Image& operator=(const CDV_Image&) = delete;

  // Deletes the pixel block and sets the byte size to 0; width, height, depth and resolution
  // stay.
  virtual void Free();
  // Reads a file into the image; the plain bitmap reads no format and answers false.
  virtual bool LoadFile(const CDV_Path& path);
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
  // The largest size with the source's proportions that fits the box, computed as Resize does.
  static void FitSize(int64_t sourceWidth, int64_t sourceHeight, int64_t boxWidth,
                      int64_t boxHeight, int64_t& outWidth, int64_t& outHeight);

  // Writes a packed colour 0x00BBGGRR (the top byte ignored) to every pixel: R, G, B for
  // 24-bit images, R, G, B, 255 for 32-bit images; other depths are left unchanged.
  void Fill(uint32_t packedColor);

  // Reads pixel (x, y) as a packed colour 0xFFBBGGRR (alpha always reported as 255); false
  // outside the image.
  bool GetPixelColor(int64_t x, int64_t y, uint32_t& packedColor) const;

  // Accessors of the fields.
  int64_t GetWidth() const { return m_nWidth; }
  int64_t GetHeight() const { return m_nHeight; }
  uint16_t GetBitsPerPixel() const { return m_nBitsPerPixel; }
  uint8_t* GetPixels() const { return m_pPixels; }
  uint64_t GetByteSize() const { return m_nByteSize; }
  bool IsEmpty() const { return m_pPixels == nullptr; }

  uint64_t m_nByteSize = 0;      // size of the pixel block in bytes; 0 without pixels
  int64_t m_nWidth = 0;          // pixels per row
  int64_t m_nHeight = 0;         // rows
  int64_t m_nResolutionX = 72;   // dots per inch
  int64_t m_nResolutionY = 72;   // dots per inch
  uint16_t m_nBitsPerPixel = 0;  // 8, 24 or 32 in use
  uint8_t* m_pPixels = nullptr;  // owned, new[]
  bool m_bTransparency = false;

protected:
  // The base Free, callable from destructors.
  void FreePixels();
};

// The largest pixel block the image classes allocate (bytes): 2 GiB. Larger requests fail.
constexpr uint64_t kDV_MaxImageBytes = uint64_t(1) << 31;
