#include "trace/image/CDV_Image.h"

#include <cstring>
#include <new>

#include "foundation/CDV_FileTypeRegistration.h"  // CDV_PixelRect
#include "trace/image/CDV_ResampleBitmap.h"

namespace {

// The byte count of width x height pixels of the depth, or false when it is absurd.
bool ByteCount(int64_t width, int64_t height, uint16_t bitsPerPixel, uint64_t& bytes)
{
  if (width < 0 || height < 0 || bitsPerPixel % 8 != 0)
    return false;
  const uint64_t bpp = bitsPerPixel / 8;
  const uint64_t w = static_cast<uint64_t>(width);
  const uint64_t h = static_cast<uint64_t>(height);
  if (w > kDV_MaxImageBytes || h > kDV_MaxImageBytes)
    return false;
  if (w != 0 && h > kDV_MaxImageBytes / w)
    return false;
  const uint64_t pixels = w * h;
  if (bpp != 0 && pixels > kDV_MaxImageBytes / bpp)
    return false;
  bytes = pixels * bpp;
  return true;
}

}  // namespace

CDV_Image::CDV_Image() = default;

CDV_Image::~CDV_Image()
{
  FreePixels();
}

void CDV_Image::FreePixels()
{
  delete[] m_pPixels;
  m_pPixels = nullptr;
  m_nByteSize = 0;
}

void CDV_Image::Free()
{
  FreePixels();
}

bool CDV_Image::LoadFile(const CDV_Path&)
{
  return false;
}

bool CDV_Image::Create(int64_t width, int64_t height, uint16_t bitsPerPixel, uint8_t* pixels,
                       bool copy)
{
  Free();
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
    block = new (std::nothrow) uint8_t[bytes ? bytes : 1];
    if (!block)
    {
      m_nWidth = m_nHeight = 0;
      return false;
    }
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
  return true;
}

uint8_t* CDV_Image::DetachPixels()
{
  uint8_t* block = m_pPixels;
  m_pPixels = nullptr;
  m_nByteSize = 0;
  return block;
}

void CDV_Image::FitSize(int64_t sourceWidth, int64_t sourceHeight, int64_t boxWidth,
                        int64_t boxHeight, int64_t& outWidth, int64_t& outHeight)
{
  outWidth = boxWidth;
  outHeight = boxHeight;
  if (sourceWidth <= 0 || sourceHeight <= 0)
    return;
  const auto g = static_cast<int64_t>(static_cast<double>(boxWidth) * sourceHeight / sourceWidth);
  if (boxHeight < g)
    outWidth = static_cast<int64_t>(boxHeight * (static_cast<double>(sourceWidth) / sourceHeight));
  else if (g < boxHeight)
    outHeight = g;
}

void CDV_Image::Resize(int64_t newWidth, int64_t newHeight, bool keepAspect)
{
  if (!m_pPixels)
    return;
  if (newWidth == m_nWidth && newHeight == m_nHeight)
    return;
  if (keepAspect)
    FitSize(m_nWidth, m_nHeight, newWidth, newHeight, newWidth, newHeight);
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
  if (!m_pPixels || (m_nBitsPerPixel != 24 && m_nBitsPerPixel != 32))
    return;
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

bool CDV_Image::GetPixelColor(int64_t x, int64_t y, uint32_t& packedColor) const
{
  if (!m_pPixels || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
    return false;
  const uint8_t* p = GetPixelPtr(x, y);
  if (m_nBitsPerPixel < 24)
    packedColor = 0xFF000000u | p[0] | (uint32_t(p[0]) << 8) | (uint32_t(p[0]) << 16);
  else
    packedColor = 0xFF000000u | p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
  return true;
}
