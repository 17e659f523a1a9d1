// A small self-contained pixel buffer (1 to 4 bytes a pixel) for textures. Unlike the rest of
// the image code it reports misuse by throwing std::runtime_error.
#pragma once

#include <cstdint>
#include <vector>

class Bitmap
{
public:
  // Bytes per pixel: 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA.
  enum Format : uint32_t
  {
    Format_Grey = 1,
    Format_GreyAlpha = 2,
    Format_RGB = 3,
    Format_RGBA = 4
  };

  Bitmap(uint32_t width, uint32_t height, uint32_t format, const uint8_t* pixels = nullptr);
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  ~Bitmap();

  // Throws "Zero width bitmap", "Zero height bitmap", "Invalid bitmap format" (and "Bitmap too
  // large" past the pixel budget); otherwise sizes the block and copies the pixels when given.
  void Set(uint32_t width, uint32_t height, uint32_t format, const uint8_t* pixels);

  uint32_t GetWidth() const { return m_nWidth; }
  uint32_t GetHeight() const { return m_nHeight; }
  uint32_t GetFormat() const { return m_nFormat; }
  uint8_t* GetPixels() { return m_pixels.data(); }
  const uint8_t* GetPixels() const { return m_pixels.data(); }

  // Throws "Pixel coordinate out of bounds" outside the bitmap.
  uint8_t* GetPixel(uint32_t column, uint32_t row);
  const uint8_t* GetPixel(uint32_t column, uint32_t row) const;
  void SetPixel(uint32_t column, uint32_t row, const uint8_t* pixel);

  void FlipVertically();
  // A quarter turn counter-clockwise: (x, y) goes to column y, row width - 1 - x.
  void RotateCounterClockwise();
  // Copies a rectangle of the source to (destColumn, destRow), converting between formats.
  // All of source column, row, width and height 0 means the whole source.
  void CopyRectFromBitmap(const Bitmap& source, uint32_t sourceColumn, uint32_t sourceRow,
                          uint32_t destColumn, uint32_t destRow, uint32_t width,
                          uint32_t height);

private:
  uint32_t m_nFormat = 0;
  uint32_t m_nWidth = 0;
  uint32_t m_nHeight = 0;
  std::vector<uint8_t> m_pixels;
};
