/*
 * Holds a picture as tightly packed bytes, one to four channels a pixel with no padding between
 * rows, and copies, flips, turns and converts it. Construction and assignment both go through Set,
 * which checks the size and format before it sizes the buffer. Pixel access goes through the
 * bounds-checked GetPixel, while the flip and the turn work on the buffer directly. Bad arguments
 * are reported by throwing std::runtime_error.
 */
#include "image/internal/Bitmap.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "image/CDV_Image.h"

Bitmap::Bitmap(uint32_t width, uint32_t height, uint32_t format, const uint8_t* pixels)
{
  Set(width, height, format, pixels);
}

Bitmap::Bitmap(const Bitmap& other)
{
  Set(other.m_nWidth, other.m_nHeight, other.m_nFormat, other.m_pixels.data());
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
  if (this != &other)
    Set(other.m_nWidth, other.m_nHeight, other.m_nFormat, other.m_pixels.data());
  return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::Set(uint32_t width, uint32_t height, uint32_t format, const uint8_t* pixels)
{
  // These checks come before any member changes, so a refused size or format leaves the bitmap as
  // it was.
  if (width == 0)
    throw std::runtime_error("Zero width bitmap");
  if (height == 0)
    throw std::runtime_error("Zero height bitmap");
  if (format < 1 || format > 4)
    throw std::runtime_error("Invalid bitmap format");
  uint64_t bytes = 0;
  if (!DV_ImageByteCount(width, height, static_cast<uint16_t>(format * 8), bytes))
    throw std::runtime_error("Bitmap too large");
  m_nWidth = width;
  m_nHeight = height;
  m_nFormat = format;
  m_pixels.resize(bytes);
  // With null pixels a new bitmap is all zero, because resize zeroes the bytes it adds; a bitmap
  // being set again keeps its old bytes up to the old size.
  if (pixels)
    std::memmove(m_pixels.data(), pixels, bytes);
}

const uint8_t* Bitmap::GetPixel(uint32_t column, uint32_t row) const
{
  if (column >= m_nWidth || row >= m_nHeight)
    throw std::runtime_error("Pixel coordinate out of bounds");
  // The index is widened to 64 bits before multiplying, so a large picture cannot wrap it. With
  // width 10 and 3 channels, column 2 of row 1 starts at byte (2 + 10) * 3 = 36.
  return m_pixels.data() + (uint64_t(column) + uint64_t(row) * m_nWidth) * m_nFormat;
}

uint8_t* Bitmap::GetPixel(uint32_t column, uint32_t row)
{
  return const_cast<uint8_t*>(static_cast<const Bitmap*>(this)->GetPixel(column, row));
}

void Bitmap::SetPixel(uint32_t column, uint32_t row, const uint8_t* pixel)
{
  std::memcpy(GetPixel(column, row), pixel, m_nFormat);
}

void Bitmap::FlipVertically()
{
  const uint64_t rowBytes = uint64_t(m_nWidth) * m_nFormat;
  std::vector<uint8_t> row(rowBytes);
  // Each pass swaps a row with its mirror, so only half the rows are visited. With 5 rows, 0 and 4
  // then 1 and 3 change places, and row 2 stays.
  for (uint32_t i = 0; i < m_nHeight / 2; ++i)
  {
    uint8_t* a = m_pixels.data() + i * rowBytes;
    uint8_t* b = m_pixels.data() + (m_nHeight - 1 - i) * rowBytes;
    std::memcpy(row.data(), a, rowBytes);
    std::memcpy(a, b, rowBytes);
    std::memcpy(b, row.data(), rowBytes);
  }
}

void Bitmap::RotateCounterClockwise()
{
  // Pixel (x, y) moves to column y of row w - 1 - x, which needs a second buffer. In a 3 by 2
  // picture the top right pixel (2, 0) lands at (0, 0) and the top left one at (0, 2).
  std::vector<uint8_t> turned(m_pixels.size());
  const uint32_t w = m_nWidth;
  const uint32_t h = m_nHeight;
  // The new bitmap is h wide and w high.
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x)
      std::memcpy(turned.data() + (uint64_t(y) + uint64_t(w - 1 - x) * h) * m_nFormat,
                  m_pixels.data() + (uint64_t(x) + uint64_t(y) * w) * m_nFormat, m_nFormat);
  m_pixels.swap(turned);
  // The sides must change together with the buffer, since GetPixel uses m_nWidth as the row
  // length.
  m_nWidth = h;
  m_nHeight = w;
}

namespace {

uint8_t Grey(const uint8_t* p)
{
  // A plain average, cut down rather than rounded: 10, 10 and 12 give 10.
  return static_cast<uint8_t>((static_cast<double>(p[0]) + p[1] + p[2]) / 3.0);
}

void Convert(const uint8_t* s, uint32_t from, uint8_t* d, uint32_t to)
{
  // The key joins both channel counts, so 24 means from 2 channels to 4. Added alpha is 255, and
  // dropped alpha is discarded without blending. Equal counts have no case and would throw, so the
  // caller copies those pixels itself.
  switch (from * 10 + to)
  {
    case 12: d[0] = s[0]; d[1] = 255; return;
    case 13: d[0] = d[1] = d[2] = s[0]; return;
    case 14: d[0] = d[1] = d[2] = s[0]; d[3] = 255; return;
    case 21: d[0] = s[0]; return;
    case 23: d[0] = d[1] = d[2] = s[0]; return;
    case 24: d[0] = d[1] = d[2] = s[0]; d[3] = s[1]; return;
    case 31: d[0] = Grey(s); return;
    case 32: d[0] = Grey(s); d[1] = 255; return;
    case 34: std::memcpy(d, s, 3); d[3] = 255; return;
    case 41: d[0] = Grey(s); return;
    case 42: d[0] = Grey(s); d[1] = s[3]; return;
    case 43: std::memcpy(d, s, 3); return;
    default: throw std::runtime_error("Unhandled bitmap format");
  }
}

}  // namespace

void Bitmap::CopyRectFromBitmap(const Bitmap& source, uint32_t sc, uint32_t sr, uint32_t dc,
                                uint32_t dr, uint32_t w, uint32_t h)
{
  // All zeros in the source rectangle stand for the whole source; dc and dr still say where it
  // goes.
  if (sc == 0 && sr == 0 && w == 0 && h == 0)
  {
    w = source.m_nWidth;
    h = source.m_nHeight;
  }
  if (w == 0 || h == 0)
    throw std::runtime_error("Can't copy zero height/width rectangle");
  // The sums are made in 64 bits, because a 32-bit sc + w could wrap to a small number and pass.
  if (uint64_t(sc) + w > source.m_nWidth || uint64_t(sr) + h > source.m_nHeight)
    throw std::runtime_error("Rectangle doesn't fit within source bitmap");
  if (uint64_t(dc) + w > m_nWidth || uint64_t(dr) + h > m_nHeight)
    throw std::runtime_error("Rectangle doesn't fit within destination bitmap");
  if (&source == this && !(std::llabs(int64_t(dc) - sc) >= w && std::llabs(int64_t(dr) - sr) >= h))
    throw std::runtime_error("Source and destination are the same bitmap, and rects overlap. Not allowed!");
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x)
    {
      const uint8_t* s = source.GetPixel(sc + x, sr + y);
      uint8_t* d = GetPixel(dc + x, dr + y);
      if (source.m_nFormat == m_nFormat)
        std::memcpy(d, s, m_nFormat);
      else
        Convert(s, source.m_nFormat, d, m_nFormat);
    }
}
