// The working pictures of colour reduction and colour tracing: flat pixel buffers with a row
// table, so that a pixel is one indexed access.
//
// - CDV_RgbMap: three bytes per pixel (red, green, blue).
// - CDV_RgbaMap: one 32-bit value per pixel whose bytes, from the lowest, are red, green, blue
//   and alpha; it counts its pixels with alpha below 255.
// - CDV_IndexedMap: one signed palette index per pixel (-1 for a transparent pixel) and a
//   palette of 256 four-byte entries (red, green, blue, a spare byte).
// - CDV_GrayMap: one value per pixel from 0 (black) to 765 (white), a sum of three channels.
//
// Every buffer is sized by a checked product within kDV_MaxImageBytes; creating a map that
// would exceed it fails and leaves an empty map. The caller keeps x and y inside the map.
#pragma once

#include <cstdint>
#include <vector>

#include "image/CDV_Image.h"
#include "image/CDV_ImageFilter.h"

class CDV_RgbMap
{
public:
  // An all-black map; a negative size, or one beyond the size limit, gives an empty map.
  CDV_RgbMap(int32_t width, int32_t height);
  CDV_RgbMap(const CDV_RgbMap& other);
  CDV_RgbMap& operator=(const CDV_RgbMap& other);

  int32_t GetWidth() const { return m_nWidth; }
  int32_t GetHeight() const { return m_nHeight; }
  // The packed colour red | green << 8 | blue << 16 of (x, y).
  uint32_t GetPixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b);
  uint8_t* GetRow(int32_t y) { return m_rows[static_cast<size_t>(y)]; }

private:
  void RebuildRows();

  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  std::vector<uint8_t> m_data;
  std::vector<uint8_t*> m_rows;
};

class CDV_RgbaMap
{
public:
  CDV_RgbaMap() = default;
  CDV_RgbaMap(const CDV_RgbaMap& other);
  CDV_RgbaMap& operator=(const CDV_RgbaMap& other);

  // Allocates width x height pixels (all 0) and clears the count; false (and an empty map) for a
  // negative size or one beyond the limit.
  bool Create(int32_t width, int32_t height);
  void Free();

  // The map of an 8-, 24- or 32-bit picture, or of a rectangle of it (clipped to the picture):
  // 32-bit pixels are copied and those with alpha below 255 counted, 24-bit pixels get alpha
  // 255, 8-bit pixels are read as grey (the byte in all three channels, alpha 255). False for
  // other depths, a picture without pixels or an empty rectangle.
  bool FromImage(const CDV_Image& image, const FilterRect* rect);
  // The map of a three-byte map, every pixel opaque.
  bool FromRgbMap(const CDV_RgbMap& map);
  // A copy smoothed with the 5 x 5 kernel 2 4 5 4 2 / 4 9 12 9 4 / 5 12 15 12 5 / ... (sum
  // 159) for each of the four bytes; pixels within two pixels of the border are copied.
  bool Smooth(CDV_RgbaMap& smoothed) const;

  int32_t GetWidth() const { return m_nWidth; }
  int32_t GetHeight() const { return m_nHeight; }
  bool IsEmpty() const { return m_nWidth <= 0 || m_nHeight <= 0; }
  uint32_t GetPixel(int32_t x, int32_t y) const { return m_rows[static_cast<size_t>(y)][x]; }
  void SetPixel(int32_t x, int32_t y, uint32_t value) { m_rows[static_cast<size_t>(y)][x] = value; }
  const uint32_t* GetRow(int32_t y) const { return m_rows[static_cast<size_t>(y)]; }

  // Pixels whose alpha byte is below 255.
  uint32_t m_nTransparentCount = 0;

private:
  void RebuildRows();

  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  std::vector<uint32_t> m_pixels;
  std::vector<uint32_t*> m_rows;
};

class CDV_IndexedMap
{
public:
  CDV_IndexedMap() = default;
  // Create(width, height); an impossible size gives an empty map.
  CDV_IndexedMap(int32_t width, int32_t height);
  CDV_IndexedMap(const CDV_IndexedMap& other);
  CDV_IndexedMap& operator=(const CDV_IndexedMap& other);

  // Allocates the indices (all 0), clears the counts and the palette; false (and an empty map)
  // for a negative size or one beyond the limit.
  bool Create(int32_t width, int32_t height);
  void Free();

  int32_t GetWidth() const { return m_nWidth; }
  int32_t GetHeight() const { return m_nHeight; }
  int32_t GetIndex(int32_t x, int32_t y) const { return m_rows[static_cast<size_t>(y)][x]; }
  void SetIndex(int32_t x, int32_t y, int32_t index) { m_rows[static_cast<size_t>(y)][x] = index; }
  // The palette entry of the low byte of the pixel's index (so never outside the palette).
  const uint8_t* GetPaletteColor(int32_t x, int32_t y) const
  {
    return m_palette[static_cast<uint8_t>(GetIndex(x, y))];
  }
  // A copy of the valid palette entries (the first colour count of them).
  CDV_ImagePalette GetValidPalette() const;

  int32_t m_nColors = 0;
  uint8_t m_palette[256][4] = {};
  uint32_t m_nTransparentCount = 0;

private:
  void RebuildRows();

  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  std::vector<int32_t> m_indices;
  std::vector<int32_t*> m_rows;
};

class CDV_GrayMap
{
public:
  CDV_GrayMap() = default;
  CDV_GrayMap(const CDV_GrayMap& other);
  CDV_GrayMap& operator=(const CDV_GrayMap& other);

  // Allocates width x height values (all 0); false (and an empty map) for a negative size or
  // one beyond the limit.
  bool Create(int32_t width, int32_t height);
  void Free();

  int32_t GetWidth() const { return m_nWidth; }
  int32_t GetHeight() const { return m_nHeight; }
  // Stores min(value, 765).
  void SetPixel(int32_t x, int32_t y, uint64_t value)
  {
    m_rows[static_cast<size_t>(y)][x] = value < 765 ? value : 765;
  }
  uint64_t GetPixel(int32_t x, int32_t y) const { return m_rows[static_cast<size_t>(y)][x]; }

private:
  void RebuildRows();

  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  std::vector<uint64_t> m_pixels;
  std::vector<uint64_t*> m_rows;
};
