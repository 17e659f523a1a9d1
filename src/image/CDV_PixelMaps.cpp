/*
 * Keeps pixel grids as one contiguous vector plus a table of row pointers into it, and fills them
 * from images or from one another. Because the table points into the map's own vector, each copy
 * and each successful Create ends in RebuildRows; a table copied as it stands would still point
 * into the source map. Create frees the map first and sets the size only after the pixels are
 * allocated, so a failed Create leaves an empty map. FromImage and FromRgbMap go through Create
 * and then write row by row, while Smooth reads one map and writes another.
 */
#include "image/internal/CDV_PixelMaps.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Allocates width x height elements of T within the image size limit; false (buffer emptied)
// for a negative size, one beyond the limit or when memory runs out.
template <typename T>
bool AllocatePixels(std::vector<T>& pixels, int32_t width, int32_t height)
{
  pixels.clear();
  uint64_t bytes = 0;
  // The limit is asked for in bits a pixel, hence sizeof(T) * 8: 32 for a uint32_t map.
  if (!DV_ImageByteCount(width, height, sizeof(T) * 8, bytes))
    return false;
  try
  {
    pixels.assign(static_cast<size_t>(bytes / sizeof(T)), T{});
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  return true;
}

// Points rows[y] at the first element of row y, which lies y * width * perPixel elements into
// pixels. In an RGB map 10 pixels wide perPixel is 3, so row 2 starts at byte 60. The pointers
// hold only until the vector reallocates, so this must run again after each change of its size.
template <typename T>
void PointRows(std::vector<T*>& rows, std::vector<T>& pixels, int32_t width, int32_t height,
               size_t perPixel = 1)
{
  rows.resize(static_cast<size_t>(std::max(height, 0)));
  for (int32_t y = 0; y < height; ++y)
    rows[static_cast<size_t>(y)] =
        pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * perPixel;
}

}  // namespace

// ---- CDV_RgbMap ----

CDV_RgbMap::CDV_RgbMap(int32_t width, int32_t height)
{
  uint64_t bytes = 0;
  // A refused size leaves the members at their initial values. Running out of memory is not caught
  // here as it is in AllocatePixels, so bad_alloc leaves the constructor.
  if (DV_ImageByteCount(width, height, 24, bytes))
  {
    m_nWidth = width;
    m_nHeight = height;
    m_data.assign(static_cast<size_t>(bytes), 0);
  }
  RebuildRows();
}

CDV_RgbMap::CDV_RgbMap(const CDV_RgbMap& other)
    : m_nWidth(other.m_nWidth), m_nHeight(other.m_nHeight), m_data(other.m_data)
{
  RebuildRows();
}

CDV_RgbMap& CDV_RgbMap::operator=(const CDV_RgbMap& other)
{
  if (this != &other)
  {
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_data = other.m_data;
    RebuildRows();
  }
  return *this;
}

void CDV_RgbMap::RebuildRows()
{
  PointRows(m_rows, m_data, m_nWidth, m_nHeight, 3);
}

uint32_t CDV_RgbMap::GetPixel(int32_t x, int32_t y) const
{
  // Neither coordinate is checked: x must lie from 0 to width - 1 and y from 0 to height - 1.
  const uint8_t* p = m_rows[static_cast<size_t>(y)] + static_cast<size_t>(x) * 3;
  // The first byte lands in the lowest bits, so the bytes 0x11, 0x22, 0x33 give 0x00332211. The
  // top byte stays 0; FromRgbMap fills it with the alpha.
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
}

void CDV_RgbMap::SetPixel(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b)
{
  uint8_t* p = m_rows[static_cast<size_t>(y)] + static_cast<size_t>(x) * 3;
  p[0] = r;
  p[1] = g;
  p[2] = b;
}

// ---- CDV_RgbaMap ----

CDV_RgbaMap::CDV_RgbaMap(const CDV_RgbaMap& other)
    : m_nTransparentCount(other.m_nTransparentCount),
      m_nWidth(other.m_nWidth),
      m_nHeight(other.m_nHeight),
      m_pixels(other.m_pixels)
{
  RebuildRows();
}

CDV_RgbaMap& CDV_RgbaMap::operator=(const CDV_RgbaMap& other)
{
  if (this != &other)
  {
    m_nTransparentCount = other.m_nTransparentCount;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_pixels = other.m_pixels;
    RebuildRows();
  }
  return *this;
}

bool CDV_RgbaMap::Create(int32_t width, int32_t height)
{
  Free();
  if (!AllocatePixels(m_pixels, width, height))
    return false;
  m_nWidth = width;
  m_nHeight = height;
  RebuildRows();
  return true;
}

void CDV_RgbaMap::Free()
{
  // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
  // capacity.
  std::vector<uint32_t>().swap(m_pixels);
  std::vector<uint32_t*>().swap(m_rows);
  m_nWidth = 0;
  m_nHeight = 0;
  m_nTransparentCount = 0;
}

void CDV_RgbaMap::RebuildRows()
{
  PointRows(m_rows, m_pixels, m_nWidth, m_nHeight);
}

// Copies the part of the image inside rect, or the whole image for a null rect, into 32-bit pixels
// with red lowest and alpha highest. On failure the map is left empty, since its former content is
// freed before the image is checked.
bool CDV_RgbaMap::FromImage(const CDV_Image& image, const FilterRect* rect)
{
  Free();
  const int64_t step = image.m_nBitsPerPixel / 8;
  if ((image.m_nBitsPerPixel != 8 && image.m_nBitsPerPixel != 24 && image.m_nBitsPerPixel != 32) ||
      !DV_ImagePixelsComplete(image))
    return false;
  int64_t left = 0, top = 0, right = image.m_nWidth, bottom = image.m_nHeight;
  if (rect != nullptr)
  {
    // Right and bottom are clamped against the already clamped left and top, so they never fall
    // below them. A rect from -20 to -5 becomes 0 to 0, and the zero width is refused below.
    left = std::clamp<int64_t>(rect->left, 0, image.m_nWidth);
    top = std::clamp<int64_t>(rect->top, 0, image.m_nHeight);
    right = std::clamp<int64_t>(rect->right, left, image.m_nWidth);
    bottom = std::clamp<int64_t>(rect->bottom, top, image.m_nHeight);
  }
  const int64_t width = right - left;
  const int64_t height = bottom - top;
  // The extents are 64-bit, so they are held against INT32_MAX before the casts that Create needs.
  if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX ||
      !Create(static_cast<int32_t>(width), static_cast<int32_t>(height)))
    return false;
  const int64_t rowBytes = image.GetRowBytes();
  uint32_t transparent = 0;
  for (int32_t y = 0; y < m_nHeight; ++y)
  {
    const uint8_t* s = image.m_pPixels + (top + y) * rowBytes + left * step;
    uint32_t* d = m_rows[static_cast<size_t>(y)];
    for (int32_t x = 0; x < m_nWidth; ++x, s += step)
    {
      // Only 32-bit sources bring their own alpha; the others get 0xFF. A grey byte times 0x010101
      // fills all three colour channels, so 0x40 becomes 0xFF404040.
      if (step == 4)
      {
        d[x] = uint32_t(s[0]) | (uint32_t(s[1]) << 8) | (uint32_t(s[2]) << 16) |
               (uint32_t(s[3]) << 24);
        // Counts every pixel that is not fully opaque, so an alpha of 254 counts as much as one of
        // 0.
        transparent += s[3] < 255 ? 1 : 0;
      }
      else if (step == 3)
        d[x] = uint32_t(s[0]) | (uint32_t(s[1]) << 8) | (uint32_t(s[2]) << 16) | 0xFF000000u;
      else
        d[x] = uint32_t(s[0]) * 0x010101u | 0xFF000000u;
    }
  }
  // Stored after Create, whose call to Free resets the count to 0.
  m_nTransparentCount = transparent;
  return true;
}

bool CDV_RgbaMap::FromRgbMap(const CDV_RgbMap& map)
{
  if (!Create(map.GetWidth(), map.GetHeight()))
    return false;
  for (int32_t y = 0; y < m_nHeight; ++y)
    for (int32_t x = 0; x < m_nWidth; ++x)
      m_rows[static_cast<size_t>(y)][x] = map.GetPixel(x, y) | 0xFF000000u;
  return true;
}

bool CDV_RgbaMap::Smooth(CDV_RgbaMap& smoothed) const
{
  // The kernel is symmetric: rows -2 and 2 weigh 2 4 5 4 2, rows -1 and 1 weigh 4 9 12 9 4, the
  // middle row 5 12 15 12 5. Each output row first sums the paired rows per column and channel,
  // then weighs the columns.
  if (&smoothed == this)
    return false;
  // Starting from a full copy gives the two outermost rows and columns their values: the loops
  // below skip them because the 5 x 5 kernel would reach outside the map.
  smoothed = *this;
  // A map under 5 pixels in either direction has no pixel the kernel fits around, so the copy is
  // already the result.
  if (smoothed.m_nWidth != m_nWidth || m_nWidth < 5 || m_nHeight < 5)
    return smoothed.m_nWidth == m_nWidth;
  const size_t channels = static_cast<size_t>(m_nWidth) * 4;
  // Four sums per column, one per channel, reused for each output row.
  std::vector<uint32_t> outer(channels), inner(channels), middle(channels);
  auto unpack = [](uint32_t p, uint32_t* c) {
    c[0] = p & 0xFF;
    c[1] = (p >> 8) & 0xFF;
    c[2] = (p >> 16) & 0xFF;
    c[3] = p >> 24;
  };
  for (int32_t y = 2; y + 2 < m_nHeight; ++y)
  {
    const uint32_t* r0 = m_rows[static_cast<size_t>(y - 2)];
    const uint32_t* r1 = m_rows[static_cast<size_t>(y - 1)];
    const uint32_t* r2 = m_rows[static_cast<size_t>(y)];
    const uint32_t* r3 = m_rows[static_cast<size_t>(y + 1)];
    const uint32_t* r4 = m_rows[static_cast<size_t>(y + 2)];
    for (int32_t x = 0; x < m_nWidth; ++x)
    {
      uint32_t a[4], b[4];
      uint32_t* o = &outer[static_cast<size_t>(x) * 4];
      uint32_t* i = &inner[static_cast<size_t>(x) * 4];
      unpack(r0[x], o);
      unpack(r4[x], a);
      unpack(r1[x], i);
      unpack(r3[x], b);
      unpack(r2[x], &middle[static_cast<size_t>(x) * 4]);
      // Folds rows -2 and 2 into outer and rows -1 and 1 into inner, so each pair is multiplied by
      // its shared weight once.
      for (int c = 0; c < 4; ++c)
      {
        o[c] += a[c];
        i[c] += b[c];
      }
    }
    uint32_t* out = smoothed.m_rows[static_cast<size_t>(y)];
    for (int32_t x = 2; x + 2 < m_nWidth; ++x)
    {
      uint32_t value = 0;
      for (int c = 0; c < 4; ++c)
      {
        auto at = [&](const std::vector<uint32_t>& v, int32_t dx) {
          return v[static_cast<size_t>(x + dx) * 4 + static_cast<size_t>(c)];
        };
        // The 25 weights add up to 159, so dividing by it keeps an even area unchanged. The sum is
        // at most 255 * 159 = 40545 and each quotient at most 255, so the shifted channels cannot
        // run into each other.
        const uint32_t sum =
            2 * (at(outer, -2) + at(outer, 2)) + 4 * (at(outer, -1) + at(outer, 1)) +
            5 * at(outer, 0) + 4 * (at(inner, -2) + at(inner, 2)) +
            9 * (at(inner, -1) + at(inner, 1)) + 12 * at(inner, 0) +
            5 * (at(middle, -2) + at(middle, 2)) + 12 * (at(middle, -1) + at(middle, 1)) +
            15 * at(middle, 0);
        value |= (sum / 159) << (8 * c);
      }
      out[x] = value;
    }
  }
  return true;
}

// ---- CDV_IndexedMap ----

CDV_IndexedMap::CDV_IndexedMap(int32_t width, int32_t height)
{
  // A constructor cannot return Create's answer; after a refused size the map has width and height
  // 0.
  Create(width, height);
}

CDV_IndexedMap::CDV_IndexedMap(const CDV_IndexedMap& other)
    : m_nColors(other.m_nColors),
      m_nTransparentCount(other.m_nTransparentCount),
      m_nWidth(other.m_nWidth),
      m_nHeight(other.m_nHeight),
      m_indices(other.m_indices)
{
  std::memcpy(m_palette, other.m_palette, sizeof(m_palette));
  RebuildRows();
}

CDV_IndexedMap& CDV_IndexedMap::operator=(const CDV_IndexedMap& other)
{
  if (this != &other)
  {
    m_nColors = other.m_nColors;
    std::memcpy(m_palette, other.m_palette, sizeof(m_palette));
    m_nTransparentCount = other.m_nTransparentCount;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_indices = other.m_indices;
    RebuildRows();
  }
  return *this;
}

bool CDV_IndexedMap::Create(int32_t width, int32_t height)
{
  // Free also zeroes the palette and the colour count, so both have to be filled after Create.
  Free();
  if (!AllocatePixels(m_indices, width, height))
    return false;
  m_nWidth = width;
  m_nHeight = height;
  RebuildRows();
  return true;
}

void CDV_IndexedMap::Free()
{
  std::vector<int32_t>().swap(m_indices);
  std::vector<int32_t*>().swap(m_rows);
  m_nWidth = 0;
  m_nHeight = 0;
  m_nColors = 0;
  m_nTransparentCount = 0;
  std::memset(m_palette, 0, sizeof(m_palette));
}

void CDV_IndexedMap::RebuildRows()
{
  PointRows(m_rows, m_indices, m_nWidth, m_nHeight);
}

CDV_ImagePalette CDV_IndexedMap::GetValidPalette() const
{
  CDV_ImagePalette palette;
  // Keeps the loop inside the palette whatever the count holds: -3 gives an empty palette and 300
  // gives 256 entries.
  const int32_t count = std::clamp(m_nColors, 0, 256);
  palette.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i)
    palette.push_back({m_palette[i][0], m_palette[i][1], m_palette[i][2], m_palette[i][3]});
  return palette;
}

// ---- CDV_GrayMap ----

CDV_GrayMap::CDV_GrayMap(const CDV_GrayMap& other)
    : m_nWidth(other.m_nWidth), m_nHeight(other.m_nHeight), m_pixels(other.m_pixels)
{
  RebuildRows();
}

CDV_GrayMap& CDV_GrayMap::operator=(const CDV_GrayMap& other)
{
  if (this != &other)
  {
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_pixels = other.m_pixels;
    RebuildRows();
  }
  return *this;
}

bool CDV_GrayMap::Create(int32_t width, int32_t height)
{
  Free();
  // An element takes 64 bits, so this map reaches the byte limit at half the pixels of a
  // CDV_RgbaMap.
  if (!AllocatePixels(m_pixels, width, height))
    return false;
  m_nWidth = width;
  m_nHeight = height;
  RebuildRows();
  return true;
}

void CDV_GrayMap::Free()
{
  std::vector<uint64_t>().swap(m_pixels);
  std::vector<uint64_t*>().swap(m_rows);
  m_nWidth = 0;
  m_nHeight = 0;
}

void CDV_GrayMap::RebuildRows()
{
  PointRows(m_rows, m_pixels, m_nWidth, m_nHeight);
}
