/*
 * Implements the life cycle, editing and geometry of an in-memory raster whose pixel block and
 * palette are owned through raw pointers. Create is the common way in: copies, moves, masks and
 * resized results all pass through it, and it checks the size with DV_ImageByteCount before
 * allocating. Operations that reshape pixels build a new block first and swap it in only on
 * success, so a failed allocation leaves the old picture intact. Methods that edit pixels also
 * drop the shared bit plane, which would otherwise describe a picture that no longer exists.
 */
#include "image/CDV_Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_FileTypeRegistration.h"  // CDV_PixelRect
#include "foundation/CDV_ProcessMemory.h"
#include "image/internal/CDV_ResampleBitmap.h"

// Limits are tested by division before each multiplication, so no product can wrap. Depth 0 passes
// and gives 0 bytes. On failure the output argument is not written.
bool DV_ImageByteCount(int64_t width, int64_t height, uint16_t bitsPerPixel, uint64_t& bytes)
{
  if (width < 0 || height < 0 || bitsPerPixel % 8 != 0)
    return false;
  const uint64_t bpp = bitsPerPixel / 8;
  const uint64_t w = static_cast<uint64_t>(width);
  const uint64_t h = static_cast<uint64_t>(height);
  // Checked separately because the division below cannot catch a huge side when the other side is
  // 0.
  if (w > kDV_MaxImageBytes || h > kDV_MaxImageBytes)
    return false;
  // For a width of 65536 the quotient is 32768, so a height of 32769 is refused. The test for 0
  // avoids dividing by zero.
  if (w != 0 && h > kDV_MaxImageBytes / w)
    return false;
  const uint64_t pixels = w * h;
  // At 32 bits at most 536,870,912 pixels pass, so 30000 x 20000 (600,000,000) is refused, while
  // the same size at 24 bits fits.
  if (bpp != 0 && pixels > kDV_MaxImageBytes / bpp)
    return false;
  bytes = pixels * bpp;
  return true;
}

// The fields are public and can disagree with the block: after DetachPixels, for instance, the
// size remains but the pointer is null. A block larger than needed counts as complete.
bool DV_ImagePixelsComplete(const CDV_Image& image)
{
  uint64_t bytes = 0;
  return image.m_pPixels != nullptr &&
         DV_ImageByteCount(image.m_nWidth, image.m_nHeight, image.m_nBitsPerPixel, bytes) &&
         image.m_nByteSize >= bytes;
}

namespace {

bool ByteCount(int64_t width, int64_t height, uint16_t bitsPerPixel, uint64_t& bytes)
{
  return DV_ImageByteCount(width, height, bitsPerPixel, bytes);
}

}  // namespace

CDV_Image::CDV_Image() = default;

CDV_Image::~CDV_Image()
{
  // A virtual call made here would not reach an override in a derived class, so the non-virtual
  // release is called directly.
  FreePixels();
}

// Pointers are nulled after deletion, so calling this twice in a row, as Create may do through
// Free, is harmless. Size, depth and resolution are left alone.
void CDV_Image::FreePixels()
{
  delete[] m_pPixels;
  m_pPixels = nullptr;
  m_nByteSize = 0;
  delete m_pPalette;
  m_pPalette = nullptr;
  m_pBitPlane.reset();
}

void CDV_Image::Free()
{
  FreePixels();
}

bool CDV_Image::LoadFile(const CDV_Path&)
{
  return false;
}

// When adopting a block, ownership passes only on success; after false the caller still has to
// delete it. The old block is deleted before the new one is filled, so the source must not point
// into this image's own pixels. Resolution is never touched, and on failure the old depth stays.
bool CDV_Image::Create(int64_t width, int64_t height, uint16_t bitsPerPixel, uint8_t* pixels,
                       bool copy)
{
  Free();
  // Free is virtual and an override may do something else; this makes sure the old block and
  // palette are gone before the pointer is overwritten.
  FreePixels();
  uint64_t bytes = 0;
  if (!ByteCount(width, height, bitsPerPixel, bytes))
  {
    m_nWidth = m_nHeight = 0;
    return false;
  }
  uint8_t* block = nullptr;
  if (pixels && !copy)
  {
    block = pixels;
  }
  else
  {
    // At least one byte is allocated, so a 0 x 0 image still gets a non-null block and IsEmpty
    // answers false for it.
    block = new (std::nothrow) uint8_t[bytes ? bytes : 1];
    if (!block)
    {
      m_nWidth = m_nHeight = 0;
      return false;
    }
    AdviseLargePages(block, bytes);
    if (pixels && bytes)
      std::memcpy(block, pixels, bytes);
  }
  m_nWidth = width;
  m_nHeight = height;
  m_nBitsPerPixel = bitsPerPixel;
  m_nByteSize = bytes;
  m_pPixels = block;
  return true;
}

bool CDV_Image::Create32(int64_t width, int64_t height, uint16_t sourceBitsPerPixel,
                         const uint8_t* pixels)
{
  // Tested before Create, so an unsupported source depth leaves the current picture untouched.
  // Without a source the depth argument is ignored.
  if (pixels && sourceBitsPerPixel != 24 && sourceBitsPerPixel != 32)
    return false;
  if (!Create(width, height, 32, nullptr, false))
    return false;
  if (!pixels)
    return true;
  if (sourceBitsPerPixel == 32)
  {
    std::memcpy(m_pPixels, pixels, m_nByteSize);
    return true;
  }
  const uint64_t count = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  for (uint64_t i = 0; i < count; ++i)
  {
    m_pPixels[i * 4] = pixels[i * 3];
    m_pPixels[i * 4 + 1] = pixels[i * 3 + 1];
    m_pPixels[i * 4 + 2] = pixels[i * 3 + 2];
    m_pPixels[i * 4 + 3] = 255;
  }
  return true;
}

bool CDV_Image::CopyFrom(const CDV_Image& other)
{
  if (&other == this)
    return true;
  // A source without pixels is copied as a bare size and depth, with no block allocated.
  if (!other.m_pPixels)
  {
    Free();
    FreePixels();
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_nBitsPerPixel = other.m_nBitsPerPixel;
  }
  else if (!Create(other.m_nWidth, other.m_nHeight, other.m_nBitsPerPixel, other.m_pPixels,
                   true))
  {
    return false;
  }
  m_nResolutionX = other.m_nResolutionX;
  m_nResolutionY = other.m_nResolutionY;
  // Must come after Create, which clears the plane through FreePixels. Sharing is sound because
  // the plane is const and each image drops only its own reference.
  m_pBitPlane = other.m_pBitPlane;
  return true;
}

// The caller must release the result with delete[]; it is null when there were no pixels. The
// palette stays with the image.
uint8_t* CDV_Image::DetachPixels()
{
  m_pBitPlane.reset();
  uint8_t* block = m_pPixels;
  m_pPixels = nullptr;
  m_nByteSize = 0;
  return block;
}

// The box is taken by value, so callers may pass the same variables as box and result. A source
// side of 0 or less returns the box unchanged.
void CDV_Image::FitSize(int64_t sourceWidth, int64_t sourceHeight, int64_t boxWidth,
                        int64_t boxHeight, int64_t& outWidth, int64_t& outHeight)
{
  outWidth = boxWidth;
  outHeight = boxHeight;
  if (sourceWidth <= 0 || sourceHeight <= 0)
    return;
  // This is the height that goes with the full box width. For 400 x 300 in a 200 x 200 box it is
  // 150, so the result is 200 x 150; for 300 x 400 it is 266, too tall, so the width becomes 150
  // instead.
  const auto g = static_cast<int64_t>(static_cast<double>(boxWidth) * sourceHeight / sourceWidth);
  if (boxHeight < g)
    outWidth = static_cast<int64_t>(boxHeight * (static_cast<double>(sourceWidth) / sourceHeight));
  else if (g < boxHeight)
    outHeight = g;
}

void CDV_Image::Resize(int64_t newWidth, int64_t newHeight, bool keepAspect)
{
  m_pBitPlane.reset();
  if (!m_pPixels)
    return;
  if (newWidth == m_nWidth && newHeight == m_nHeight)
    return;
  if (keepAspect)
    FitSize(m_nWidth, m_nHeight, newWidth, newHeight, newWidth, newHeight);
  // Fitting truncates, so a very flat picture can reach 0: 1000 x 1 in a 100 x 100 box gives
  // height 0, and the picture is then left as it is.
  if (newWidth <= 0 || newHeight <= 0)
    return;
  const CDV_PixelRect from{0, 0, m_nWidth, m_nHeight};
  const CDV_PixelRect to{0, 0, newWidth, newHeight};
  uint8_t* block = ResampleBitmap(m_pPixels, from, to, m_nBitsPerPixel);
  if (!block)
    return;
  delete[] m_pPixels;
  m_pPixels = block;
  m_nWidth = newWidth;
  m_nHeight = newHeight;
  m_nByteSize = static_cast<uint64_t>(newWidth) * newHeight * (m_nBitsPerPixel / 8);
}

void CDV_Image::Fill(uint32_t packedColor)
{
  m_pBitPlane.reset();
  if (!m_pPixels || (m_nBitsPerPixel != 24 && m_nBitsPerPixel != 32))
    return;
  // Red is in the lowest byte of the packed value.
  const uint8_t r = packedColor & 0xFF;
  const uint8_t g = (packedColor >> 8) & 0xFF;
  const uint8_t b = (packedColor >> 16) & 0xFF;
  const uint64_t bpp = m_nBitsPerPixel / 8;
  for (uint64_t i = 0; i + bpp <= m_nByteSize; i += bpp)
  {
    m_pPixels[i] = r;
    m_pPixels[i + 1] = g;
    m_pPixels[i + 2] = b;
    if (bpp == 4)
      m_pPixels[i + 3] = 255;
  }
}

bool CDV_Image::GetPixelColor(int64_t x, int64_t y, uint32_t& packedColor,
                              int64_t* paletteIndex) const
{
  if (!m_pPixels || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
    return false;
  const uint8_t* p = GetPixelPtr(x, y);
  // With a palette, pixels are addressed as one index byte each, whatever the depth field says. An
  // entry of red 10, green 20, blue 30 is reported as 0xFF1E140A.
  if (m_pPalette)
  {
    const uint8_t index = m_pPixels[x + y * m_nWidth];
    if (index >= m_pPalette->size())
    {
      packedColor = 0xFF000000u;
      return false;
    }
    const CDV_PaletteEntry& e = (*m_pPalette)[index];
    packedColor = 0xFF000000u | e.red | (uint32_t(e.green) << 8) | (uint32_t(e.blue) << 16);
    if (paletteIndex)
      *paletteIndex = index;
    return true;
  }
  // Grey is repeated in all three channels.
  if (m_nBitsPerPixel < 24)
    packedColor = 0xFF000000u | p[0] | (uint32_t(p[0]) << 8) | (uint32_t(p[0]) << 16);
  else
    packedColor = 0xFF000000u | p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
  return true;
}

uint8_t CDV_Image::GetAlphaAt(int64_t x, int64_t y) const
{
  if (!m_pPixels || m_nBitsPerPixel != 32 || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
    return 0;
  return GetPixelPtr(x, y)[3];
}

// The block changes hands without being copied. If this image has no block, the other one gets a
// newly allocated block of the same size with unset contents.
bool CDV_Image::MovePixelsTo(CDV_Image& other)
{
  const int64_t width = m_nWidth;
  const int64_t height = m_nHeight;
  const uint16_t depth = m_nBitsPerPixel;
  uint8_t* block = DetachPixels();
  if (!block)
    return other.Create(width, height, depth, nullptr, false);
  if (!other.Create(width, height, depth, block, false))
  {
    // Create did not adopt the block and this image has already given it up, so it must be deleted
    // here; the pixels are then lost to both images.
    delete[] block;
    return false;
  }
  return true;
}

// When the block is kept, its bytes are simply read with the new row length. A refused size or
// failed allocation leaves the old size in place, which callers can detect only by checking the
// dimensions.
void CDV_Image::SetSize(int64_t width, int64_t height)
{
  m_pBitPlane.reset();
  uint64_t bytes = 0;
  if (!ByteCount(width, height, m_nBitsPerPixel, bytes))
    return;
  // Spare capacity is not remembered: shrinking a 32-bit 100 x 100 image to 50 x 50 lowers the
  // byte size from 40000 to 10000, so growing back allocates again.
  if (m_nByteSize < bytes || !m_pPixels)
  {
    uint8_t* block = new (std::nothrow) uint8_t[bytes ? bytes : 1];
    if (!block)
      return;
    delete[] m_pPixels;
    m_pPixels = block;
  }
  // The block may be larger than needed; the byte size describes the pixels in use.
  m_nByteSize = bytes;
  m_nWidth = width;
  m_nHeight = height;
}

void CDV_Image::SetPalette(CDV_ImagePalette* palette)
{
  // Setting the palette already held must not delete it.
  if (palette == m_pPalette)
    return;
  delete m_pPalette;
  m_pPalette = palette;
}

int64_t CDV_Image::GetPaletteSize() const
{
  return m_pPalette ? static_cast<int64_t>(m_pPalette->size()) : 0;
}

void CDV_Image::Fill(const CDV_Color& color)
{
  double r = 0, g = 0, b = 0;
  const_cast<CDV_Color&>(color).GetRGB(r, g, b);
  auto channel = [](double v) -> uint32_t {
    // Rounds to nearest, so 0.5 becomes 128, and the clamp keeps each channel from spilling into
    // its neighbour in the packed value.
    const double scaled = std::floor(v * 255.0 + 0.5);
    return static_cast<uint32_t>(std::clamp(scaled, 0.0, 255.0));
  };
  Fill(channel(r) | (channel(g) << 8) | (channel(b) << 16));
}

void CDV_Image::SetAlpha(double opacity)
{
  m_pBitPlane.reset();
  if (!m_pPixels || m_nBitsPerPixel != 32 || m_nByteSize < 4)
    return;
  // Truncates where Fill rounds: 0.5 gives 127. The opacity is expected to lie between 0 and 1,
  // since the mask wraps larger results.
  const auto a = static_cast<uint8_t>(static_cast<int64_t>(opacity * 255.0) & 0xFF);
  for (uint64_t i = 0; i + 4 <= m_nByteSize; i += 4)
    m_pPixels[i + 3] = a;
}

void CDV_Image::ResizeToWidth(int64_t newWidth, bool keepAspect)
{
  if (newWidth == m_nWidth || m_nWidth <= 0)
    return;
  const int64_t h = keepAspect ? m_nHeight * newWidth / m_nWidth : m_nHeight;
  // The height is already in proportion, so a second fitting is switched off.
  Resize(newWidth, h, false);
}

void CDV_Image::ResizeToHeight(int64_t newHeight, bool keepAspect)
{
  if (newHeight == m_nHeight || m_nHeight <= 0)
    return;
  const int64_t w = keepAspect
                        ? static_cast<int64_t>(newHeight * (static_cast<double>(m_nWidth) / m_nHeight))
                        : m_nWidth;
  Resize(w, newHeight, false);
}

bool CDV_Image::ResizeInto(CDV_Image& destination, int64_t newWidth, int64_t newHeight,
                           bool keepAspect) const
{
  if (!m_pPixels || &destination == this)
    return false;
  // False here means that nothing was written to the destination; a caller wanting a same-size
  // picture has to use CopyFrom. The test precedes the fitting, so 400 x 300 asked to fit 400 x
  // 400 is still resampled at its own size.
  if (newWidth == m_nWidth && newHeight == m_nHeight)
    return false;
  if (keepAspect)
    FitSize(m_nWidth, m_nHeight, newWidth, newHeight, newWidth, newHeight);
  if (newWidth <= 0 || newHeight <= 0)
    return false;
  const CDV_PixelRect from{0, 0, m_nWidth, m_nHeight};
  const CDV_PixelRect to{0, 0, newWidth, newHeight};
  uint8_t* block = ResampleBitmap(m_pPixels, from, to, m_nBitsPerPixel);
  if (!block)
    return false;
  if (!destination.Create(newWidth, newHeight, m_nBitsPerPixel, block, false))
  {
    delete[] block;
    return false;
  }
  return true;
}

void CDV_Image::FlipVertical()
{
  m_pBitPlane.reset();
  if (!m_pPixels || m_nHeight <= 1)
    return;
  const int64_t rowBytes = GetRowBytes();
  std::unique_ptr<uint8_t[]> row(new (std::nothrow) uint8_t[rowBytes ? rowBytes : 1]);
  if (!row)
    return;
  // Rows are swapped in pairs through one spare row; with an odd height the middle row stays put.
  for (int64_t top = 0, bottom = m_nHeight - 1; top < bottom; ++top, --bottom)
  {
    uint8_t* a = m_pPixels + top * rowBytes;
    uint8_t* b = m_pPixels + bottom * rowBytes;
    std::memcpy(row.get(), a, rowBytes);
    std::memcpy(a, b, rowBytes);
    std::memcpy(b, row.get(), rowBytes);
  }
}

void CDV_Image::FlipHorizontal()
{
  m_pBitPlane.reset();
  const int64_t bpp = m_nBitsPerPixel / 8;
  if (!m_pPixels || m_nWidth <= 1 || bpp <= 0)
    return;
  for (int64_t y = 0; y < m_nHeight; ++y)
  {
    for (int64_t l = 0, r = m_nWidth - 1; l < r; ++l, --r)
    {
      uint8_t* a = GetPixelPtr(l, y);
      uint8_t* b = GetPixelPtr(r, y);
      // Whole pixels trade places byte by byte, so the channel order within each pixel is kept.
      for (int64_t c = 0; c < bpp; ++c)
        std::swap(a[c], b[c]);
    }
  }
}

void CDV_Image::Rotate(int angle)
{
  m_pBitPlane.reset();
  if (angle == 0 || !m_pPixels || (m_nBitsPerPixel != 24 && m_nBitsPerPixel != 32))
    return;
  const bool clockwise = angle == 90 || angle == -270;
  const bool half = angle == 180 || angle == -180;
  const bool counter = angle == 270 || angle == -90;
  if (!clockwise && !half && !counter)
    return;
  const int64_t bpp = m_nBitsPerPixel / 8;
  const int64_t w = m_nWidth;
  const int64_t h = m_nHeight;
  const uint64_t bytes = static_cast<uint64_t>(w) * h * bpp;
  uint8_t* block = new (std::nothrow) uint8_t[bytes ? bytes : 1];
  if (!block)
    return;
  if (half)
  {
    const int64_t count = w * h;
    // A half turn is the pixel sequence reversed: pixel k lands at count - 1 - k.
    for (int64_t k = 0; k < count; ++k)
      std::memcpy(block + (count - 1 - k) * bpp, m_pPixels + k * bpp, bpp);
  }
  else
  {
    // The new image is h wide and w high.
    for (int64_t y = 0; y < h; ++y)
      for (int64_t x = 0; x < w; ++x)
      {
        // For a 3 x 2 image the top-left pixel goes to column 1, row 0 (top right) clockwise, and
        // to column 0, row 2 (bottom left) counter-clockwise. The row length of the new block is
        // h.
        const int64_t col = clockwise ? h - 1 - y : y;
        const int64_t row = clockwise ? x : w - 1 - x;
        std::memcpy(block + (col + row * h) * bpp, m_pPixels + (x + y * w) * bpp, bpp);
      }
    m_nWidth = h;
    m_nHeight = w;
  }
  delete[] m_pPixels;
  m_pPixels = block;
  m_nByteSize = bytes;
}

// Each source pixel is sent to its turned position, with the later one winning where two meet.
// Only quarter turns swap the sides; other angles keep the size, so corners turned outside it are
// cut off. Unlike Rotate, this also handles 8-bit pixels.
void CDV_Image::RotateByAngle(int angle)
{
  m_pBitPlane.reset();
  const int64_t bpp = m_nBitsPerPixel / 8;
  if (!m_pPixels || bpp <= 0)
    return;
  const int64_t w = m_nWidth;
  const int64_t h = m_nHeight;
  const bool swap = angle == 90 || angle == 270 || angle == -90 || angle == -270;
  const int64_t nw = swap ? h : w;
  const int64_t nh = swap ? w : h;
  const uint64_t bytes = static_cast<uint64_t>(w) * h * bpp;
  // Pixels that no source pixel reaches stay 0.
  uint8_t* block = new (std::nothrow) uint8_t[bytes ? bytes : 1]();
  if (!block)
    return;
  const float radians = static_cast<float>(angle * (3.14159265358979323846 / 180.0));
  const float sn = std::sin(radians);
  const float cs = std::cos(radians);
  const int64_t halfW = w / 2;
  const int64_t halfH = h / 2;
  for (int64_t i = 0; i < h; ++i)
  {
    bool colShift = false;
    bool rowShift = false;
    for (int64_t j = 0; j < w; ++j)
    {
      const float t = static_cast<float>(j - halfW);
      const float u = static_cast<float>(i - halfH);
      int64_t col = nw / 2 + static_cast<int64_t>(t * cs - u * sn + 0.5f);
      int64_t row = nh / 2 + static_cast<int64_t>(t * sn + u * cs + 0.5f);
      // A position equal to the width lies one past the last column. From there on, the rest of
      // this source row is moved one column back; rows are treated likewise, and both flags start
      // afresh with each source row.
      if (col == nw)
        colShift = true;
      if (row == nh)
        rowShift = true;
      if (colShift)
        --col;
      if (rowShift)
        --row;
      if (col < 0 || row < 0 || col >= nw || row >= nh)
        continue;
      std::memcpy(block + (col + row * nw) * bpp, m_pPixels + (j + i * w) * bpp, bpp);
    }
  }
  delete[] m_pPixels;
  m_pPixels = block;
  m_nByteSize = bytes;
  m_nWidth = nw;
  m_nHeight = nh;
}

void CDV_Image::BlitRgb(CDV_Image& destination, int64_t x, int64_t y) const
{
  if (!m_pPixels || !destination.m_pPixels || m_nBitsPerPixel != 24 ||
      destination.m_nBitsPerPixel != 24)
    return;
  const int64_t x0 = std::max<int64_t>(0, x);
  const int64_t y0 = std::max<int64_t>(0, y);
  // The copied part is clipped on both sides: a 50-wide source at x = -10 on a 30-wide destination
  // fills columns 0 to 29 from source columns 10 to 39.
  const int64_t x1 = std::min(destination.m_nWidth, x + m_nWidth);
  const int64_t y1 = std::min(destination.m_nHeight, y + m_nHeight);
  if (x0 >= x1 || y0 >= y1)
    return;
  destination.m_pBitPlane.reset();
  for (int64_t dy = y0; dy < y1; ++dy)
    std::memcpy(destination.GetPixelPtr(x0, dy), GetPixelPtr(x0 - x, dy - y), (x1 - x0) * 3);
}

void CDV_Image::BlendImage(const CDV_Image& source, int64_t left, int64_t top, int64_t right,
                           int64_t bottom, double opacity)
{
  if (!m_pPixels || !source.m_pPixels)
    return;
  m_pBitPlane.reset();
  const int64_t dbpp = m_nBitsPerPixel / 8;
  const int64_t sbpp = source.m_nBitsPerPixel / 8;
  if ((dbpp != 3 && dbpp != 4) || (sbpp != 3 && sbpp != 4))
    return;
  const CDV_Image* s = &source;
  CDV_Image resized;
  if (source.m_nWidth != right - left || source.m_nHeight != bottom - top)
  {
    // The source is const, so a copy is resized.
    if (right - left <= 0 || bottom - top <= 0 || !resized.CopyFrom(source))
      return;
    resized.Resize(right - left, bottom - top, false);
    // Resize reports no failure, so success is judged by the resulting size.
    if (resized.m_nWidth != right - left || resized.m_nHeight != bottom - top)
      return;
    s = &resized;
  }
  // Only the overlap of the source placed at (left, top) with this image is blended.
  const int64_t x0 = std::max<int64_t>(0, left);
  const int64_t y0 = std::max<int64_t>(0, top);
  const int64_t x1 = std::min(m_nWidth, left + s->m_nWidth);
  const int64_t y1 = std::min(m_nHeight, top + s->m_nHeight);
  for (int64_t y = y0; y < y1; ++y)
    for (int64_t x = x0; x < x1; ++x)
    {
      uint8_t* d = GetPixelPtr(x, y);
      const uint8_t* p = s->GetPixelPtr(x - left, y - top);
      const int64_t a = sbpp == 4 ? p[3] : 255;
      // Alpha 200 at opacity 0.5 gives weight 100; blending 250 over 50 then gives (50 x 155 + 250
      // x 100) / 255 = 128.
      const int64_t weight = static_cast<int64_t>(a * opacity) & 0xFF;
      for (int c = 0; c < 3; ++c)
        d[c] = static_cast<uint8_t>((d[c] * (255 - weight) + p[c] * weight) / 255);
    }
}

void CDV_Image::MakeAlphaMask(int targetBitsPerPixel, CDV_Image& destination,
                              const int64_t* rect, int threshold) const
{
  if (&destination == this)
    return;
  if (targetBitsPerPixel != 8 && targetBitsPerPixel != 24 && targetBitsPerPixel != 32)
    return;
  int64_t left = 0, top = 0, right = m_nWidth, bottom = m_nHeight;
  if (rect)
  {
    // The rectangle is left, top, right, bottom, with right and bottom exclusive.
    left = std::max<int64_t>(0, rect[0]);
    top = std::max<int64_t>(0, rect[1]);
    right = std::min(m_nWidth, rect[2]);
    bottom = std::min(m_nHeight, rect[3]);
  }
  // A rectangle wholly outside the image yields an empty mask instead of a negative size.
  const int64_t w = std::max<int64_t>(0, right - left);
  const int64_t h = std::max<int64_t>(0, bottom - top);
  if (!destination.Create(w, h, static_cast<uint16_t>(targetBitsPerPixel), nullptr, false))
    return;
  const int64_t dbpp = targetBitsPerPixel / 8;
  if (!m_pPixels || m_nBitsPerPixel != 32)
  {
    std::memset(destination.m_pPixels, 0, destination.m_nByteSize);
    return;
  }
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x)
    {
      int v = 255 - GetPixelPtr(left + x, top + y)[3];
      // With threshold 100, alpha 200 gives 55 and stays, while alpha 100 gives 155 and becomes
      // 255. A threshold of 255 or more keeps the plain inverted alpha.
      if (v > threshold)
        v = 255;
      // Every byte of the mask pixel gets the value, including the alpha byte of a 32-bit mask.
      std::memset(destination.GetPixelPtr(x, y), v, dbpp);
    }
}
