/*
 * Reads 1-bit pictures into planes of packed 64-bit words and expands such planes into ordinary
 * images. A file's bytes are loaded whole, the first byte picks the PBM, PNG or TIFF reader, and
 * the PBM reader is implemented here. It parses the header, sizes a local plane and fills it row
 * by row or pixel by pixel, handing it over only once the picture is complete. Code that reads or
 * writes the words relies on the first pixel being the top bit.
 */
#include "image/CDV_BitPlane.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "foundation/CDV_Path.h"
#include "image/CDV_Image.h"

// ---- The plane ----

bool CDV_BitPlane::Allocate(int64_t width, int64_t height)
{
  // The old words and sizes go first, so every failure below leaves an empty plane.
  m_pWords.reset();
  m_nWidth = m_nHeight = m_nWordsPerRow = 0;
  if (width < 0 || height < 0 || width > INT_MAX || height > INT_MAX)
    return false;
  // Rounds up to whole words: a width of 65 gives (65 + 63) / 64 = 2.
  const int64_t words = (width + kWordBits - 1) / kWordBits;
  // Rows count in whole words (at least one), so a narrow plane cannot hide a huge height.
  const uint64_t rowBytes = static_cast<uint64_t>(words > 0 ? words : 1) * sizeof(uint64_t);
  // Dividing the budget instead of multiplying the sizes keeps the test itself from overflowing.
  if (static_cast<uint64_t>(height) > kDV_MaxImageBytes / rowBytes)
    return false;
  // The extra word keeps the request above zero bytes, for which calloc may return null and a
  // plane without pixels would look like a failed allocation.
  m_pWords.reset(static_cast<uint64_t*>(std::calloc(static_cast<size_t>(words * height) + 1, sizeof(uint64_t))));
  if (!m_pWords)
    return false;
  m_nWidth = width;
  m_nHeight = height;
  m_nWordsPerRow = words;
  return true;
}

bool CDV_BitPlane::Get(int64_t x, int64_t y) const
{
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
    return false;
  // Pixel 0 of a word sits at bit 63. Pixel 65 is therefore in word 1, at bit 63 - 1 = 62.
  return (GetRow(y)[x / kWordBits] >> (kWordBits - 1 - x % kWordBits)) & 1;
}

void CDV_BitPlane::Put(int64_t x, int64_t y, bool black)
{
  // Besides guarding memory, this test keeps the padding bits past the width clear.
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
    return;
  uint64_t& word = GetRow(y)[x / kWordBits];
  const uint64_t mask = uint64_t(1) << (kWordBits - 1 - x % kWordBits);
  word = black ? word | mask : word & ~mask;
}

void CDV_BitPlane::SetRowFromBytes(int64_t y, const uint8_t* bytes, bool setIsBlack)
{
  if (y < 0 || y >= m_nHeight || m_nWidth == 0)
    return;
  uint64_t* row = GetRow(y);
  const int64_t rowBytes = (m_nWidth + 7) / 8;
  // XOR with all ones turns a row in which clear bits are black into one in which set bits are.
  const uint64_t flip = setIsBlack ? 0 : ~uint64_t(0);
  const int64_t whole = rowBytes / 8;
  for (int64_t i = 0; i < whole; ++i)
  {
    uint64_t word = 0;
    std::memcpy(&word, bytes + 8 * i, 8);
    // The swap puts the file's first byte at the top of the word, where a little-endian load has
    // it at the bottom.
    row[i] = __builtin_bswap64(word) ^ flip;
  }
  // The leftover bytes are read singly, so nothing past the end of the row is touched. A width of
  // 70 has 9 bytes: eight fill word 0 and the ninth goes to the top of word 1.
  if (whole < m_nWordsPerRow)
  {
    uint64_t word = 0;
    for (int64_t b = 8 * whole, shift = 56; b < rowBytes; ++b, shift -= 8)
      word |= static_cast<uint64_t>(bytes[b]) << shift;
    row[whole] = word ^ flip;
  }
  // The bits past the width stay clear, whatever the file's row held there.
  const int tail = static_cast<int>(m_nWidth % kWordBits);
  // Needed even when no bytes were left over: a width of 60 fills one whole word, of which the low
  // 4 bits are padding. A tail of 0 is skipped because shifting by 64 is undefined.
  if (tail != 0)
    row[m_nWordsPerRow - 1] &= ~uint64_t(0) << (kWordBits - tail);
}

// ---- PBM ----

namespace {
// Skips blanks and "#" comments (to the end of the line); false at the end of the data.
bool SkipPbmBlanks(const uint8_t* data, size_t size, size_t& at)
{
  while (at < size)
  {
    const uint8_t c = data[at];
    if (c == '#')
    {
      // Stops on the line end itself, which the next round skips as a blank.
      while (at < size && data[at] != '\n' && data[at] != '\r')
        ++at;
    }
    else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
      ++at;
    else
      return true;
  }
  return false;
}

// A decimal number of the header; false when there is none or it passes INT_MAX.
bool ReadPbmNumber(const uint8_t* data, size_t size, size_t& at, int64_t& value)
{
  if (!SkipPbmBlanks(data, size, at) || data[at] < '0' || data[at] > '9')
    return false;
  value = 0;
  while (at < size && data[at] >= '0' && data[at] <= '9')
  {
    value = value * 10 + (data[at++] - '0');
    // Testing after each digit stops a long run of digits well before the 64-bit value could
    // overflow.
    if (value > INT_MAX)
      return false;
  }
  return true;
}
}  // namespace

EDV_BitPlaneRead ReadPbmBitPlane(const uint8_t* data, size_t size, CDV_BitPlane& plane)
{
  if (!data || size < 2 || data[0] != 'P' || (data[1] != '1' && data[1] != '4'))
    return EDV_BitPlaneRead::NotBilevel;
  const bool plain = data[1] == '1';
  size_t at = 2;
  int64_t width = 0, height = 0;
  // At least one byte must follow the height, because the step below passes over it unread.
  if (!ReadPbmNumber(data, size, at, width) || !ReadPbmNumber(data, size, at, height) || at >= size)
    return EDV_BitPlaneRead::Broken;
  // One blank ends the header.
  ++at;
  const int64_t rowBytes = (width + 7) / 8;
  // Packed data must be fully present before the plane is allocated, so a short file with a huge
  // header costs no memory. Both factors come from numbers of at most INT_MAX, so the product fits
  // 64 bits. Text data has no such test up front; its loop finds the early end.
  if (!plain && static_cast<uint64_t>(height) * static_cast<uint64_t>(rowBytes) > size - std::min(at, size))
    return EDV_BitPlaneRead::Broken;
  CDV_BitPlane read;
  if (!read.Allocate(width, height))
    return EDV_BitPlaneRead::TooLarge;
  if (!plain)
  {
    for (int64_t y = 0; y < height; ++y)
      read.SetRowFromBytes(y, data + at + y * rowBytes, true);
  }
  else
  {
    // One character "0" or "1" a pixel, blanks between them anywhere.
    for (int64_t y = 0; y < height; ++y)
      for (int64_t x = 0; x < width; ++x)
      {
        // Only blanks may stand between the digits; a "#" comment is accepted in the header but
        // makes the picture Broken here.
        while (at < size && data[at] != '0' && data[at] != '1')
        {
          const uint8_t c = data[at];
          if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            return EDV_BitPlaneRead::Broken;
          ++at;
        }
        if (at >= size)
          return EDV_BitPlaneRead::Broken;
        // Zeros need no store, since a newly allocated plane is all white.
        if (data[at++] == '1')
          read.Put(x, y, true);
      }
  }
  // The caller's plane changes only here, so a failed read leaves it as it was.
  plane = std::move(read);
  return EDV_BitPlaneRead::Read;
}

// ---- Any 1-bit file ----

EDV_BitPlaneRead ReadBitPlaneFromMemory(const uint8_t* data, size_t size, CDV_BitPlane& plane)
{
  if (!data || size < 2)
    return EDV_BitPlaneRead::NotBilevel;
  if (data[0] == 'P')
    return ReadPbmBitPlane(data, size, plane);
  // 0x89 is the first byte of the PNG signature. Whatever is neither this nor "P" is left to the
  // TIFF reader to accept or turn down.
  if (data[0] == 0x89)
    return ReadPngBitPlane(data, size, plane);
  return ReadTiffBitPlane(data, size, plane);
}

EDV_BitPlaneRead ReadBitPlaneFile(const CDV_Path& path, CDV_BitPlane& plane)
{
  size_t size = 0;
  std::unique_ptr<unsigned char[]> bytes(path.ReadFile(&size));
  if (!bytes)
    return EDV_BitPlaneRead::CannotOpen;
  return ReadBitPlaneFromMemory(bytes.get(), size, plane);
}

bool ExpandBitPlane(const CDV_BitPlane& plane, CDV_Image& image, uint16_t bitsPerPixel)
{
  if (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
    return false;
  const int64_t width = plane.GetWidth(), height = plane.GetHeight();
  if (!image.Create(width, height, bitsPerPixel, nullptr, false))
    return false;
  const int64_t step = bitsPerPixel / 8;
  for (int64_t y = 0; y < height; ++y)
  {
    const uint64_t* row = plane.GetRow(y);
    // The pointer is fetched anew for each row, so the loop assumes nothing about how the image
    // spaces its rows.
    uint8_t* out = image.GetPixelPtr(0, y);
    for (int64_t x = 0; x < width; ++x, out += step)
    {
      const bool black =
          (row[x / CDV_BitPlane::kWordBits] >> (CDV_BitPlane::kWordBits - 1 - x % CDV_BitPlane::kWordBits)) & 1;
      // At 32 bits only the three colour bytes take the black or white value; alpha is set apart
      // so that black pixels stay opaque.
      std::memset(out, black ? 0 : 255, step == 4 ? 3 : static_cast<size_t>(step));
      if (step == 4)
        out[3] = 255;
    }
  }
  return true;
}
