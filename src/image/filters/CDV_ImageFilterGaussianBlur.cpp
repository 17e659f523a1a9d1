#include "image/filters/CDV_ImageFilterGaussianBlur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "image/CDV_Image.h"

namespace {

// The largest radius the blur takes; wider tents only cost time without a visible difference
// on any picture the byte limit allows.
constexpr int64_t kMaxBlurRadius = 1 << 16;

// One tent pass along `count` samples `step` bytes apart, from `in` into `out` (channels
// interleaved, `channels` of them at the start of each pixel). The tent sum at x is kept as a
// running total: moving to x + 1 adds the r + 1 samples ahead (x + 1 .. x + r + 1) and drops
// the r + 1 samples behind (x - r .. x), each of which is a running sum too.
void TentLine(const uint8_t* in, uint8_t* out, int64_t count, int64_t step, int channels,
              int64_t r, const std::vector<uint8_t>& divide)
{
  auto sample = [&](int64_t i, int c) {
    return int64_t(in[std::clamp<int64_t>(i, 0, count - 1) * step + c]);
  };
  for (int c = 0; c < channels; ++c)
  {
    int64_t total = 0;
    int64_t ahead = 0;   // samples x + 1 .. x + r + 1
    int64_t behind = 0;  // samples x - r .. x
    for (int64_t i = -r; i <= r; ++i)
      total += (r + 1 - (i < 0 ? -i : i)) * sample(i, c);
    for (int64_t i = 1; i <= r + 1; ++i)
      ahead += sample(i, c);
    for (int64_t i = -r; i <= 0; ++i)
      behind += sample(i, c);
    for (int64_t x = 0; x < count; ++x)
    {
      out[x * step + c] = divide[size_t(total)];
      total += ahead - behind;
      ahead += sample(x + r + 2, c) - sample(x + 1, c);
      behind += sample(x + 1, c) - sample(x - r, c);
    }
  }
}

// The vertical tent pass over all columns at once, row after row, so every step reads whole
// rows: per column and channel the same three running sums as TentLine.
bool TentColumns(const uint8_t* in, uint8_t* out, int64_t width, int64_t height, int64_t bpp,
                 int channels, int64_t r, const std::vector<uint8_t>& divide)
{
  const int64_t rowBytes = width * bpp;
  auto row = [&](int64_t y) { return in + std::clamp<int64_t>(y, 0, height - 1) * rowBytes; };
  std::vector<int64_t> total, ahead, behind;
  try
  {
    total.assign(size_t(width * channels), 0);
    ahead.assign(size_t(width * channels), 0);
    behind.assign(size_t(width * channels), 0);
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  auto addRow = [&](std::vector<int64_t>& sums, int64_t y, int64_t factor) {
    const uint8_t* p = row(y);
    for (int64_t x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c)
        sums[size_t(x * channels + c)] += factor * p[x * bpp + c];
  };
  for (int64_t i = -r; i <= r; ++i)
    addRow(total, i, r + 1 - (i < 0 ? -i : i));
  for (int64_t i = 1; i <= r + 1; ++i)
    addRow(ahead, i, 1);
  for (int64_t i = -r; i <= 0; ++i)
    addRow(behind, i, 1);
  for (int64_t y = 0; y < height; ++y)
  {
    uint8_t* o = out + y * rowBytes;
    const uint8_t* enter = row(y + r + 2);
    const uint8_t* next = row(y + 1);
    const uint8_t* leave = row(y - r);
    for (int64_t x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c)
      {
        const size_t k = size_t(x * channels + c);
        const int64_t offset = x * bpp + c;
        o[offset] = divide[size_t(total[k])];
        total[k] += ahead[k] - behind[k];
        ahead[k] += int64_t(enter[offset]) - next[offset];
        behind[k] += int64_t(next[offset]) - leave[offset];
      }
  }
  return true;
}

}  // namespace

CDV_ImageFilterGaussianBlur::CDV_ImageFilterGaussianBlur() : CDV_ImageFilterRadiusControls(0, 10)
{
  SetName("Gaussian Blur");
}

CDV_ImageFilter* CDV_ImageFilterGaussianBlur::Clone() const
{
  auto* copy = new CDV_ImageFilterGaussianBlur;
  copy->m_fRadius = m_fRadius;
  copy->m_fSecondValue = m_fSecondValue;
  return copy;
}

void CDV_ImageFilterGaussianBlur::SetRadius(double radius)
{
  StoreAndNotify(m_fRadius, radius);
}

bool CDV_ImageFilterGaussianBlur::ReadAttributes(const CDV_XmlAttributeList& attributes)
{
  ReadDoubleAttribute(attributes, "radius", m_fRadius);
  return true;
}

bool CDV_ImageFilterGaussianBlur::WriteAttributes(CDV_XmlWriter& writer)
{
  WriteDoubleAttribute(writer, "radius", m_fRadius);
  return true;
}

bool CDV_ImageFilterGaussianBlur::ApplyInPlace(CDV_Image& image)
{
  const int64_t bpp = image.m_nBitsPerPixel / 8;
  if ((bpp != 1 && bpp != 3 && bpp != 4) || !image.m_pPixels || image.m_nWidth <= 0 ||
      image.m_nHeight <= 0 || !(m_fRadius >= 1.0))
    return true;
  const int64_t r = m_fRadius >= double(kMaxBlurRadius) ? kMaxBlurRadius : int64_t(m_fRadius);
  const int channels = bpp == 1 ? 1 : 3;
  // The division table: entry i holds i / (r + 1)^2 for every tent sum up to 255 (r + 1)^2.
  const uint64_t area = uint64_t(r + 1) * uint64_t(r + 1);
  if (area > kDV_MaxImageBytes / 256)
    return true;
  std::vector<uint8_t> divide;
  std::unique_ptr<uint8_t[]> plane(new (std::nothrow) uint8_t[image.m_nByteSize]);
  try
  {
    divide.resize(size_t(256 * area));
  }
  catch (const std::bad_alloc&)
  {
    return true;
  }
  if (!plane)
    return true;
  for (size_t i = 0; i < divide.size(); ++i)
    divide[i] = uint8_t(i / area);
  std::memcpy(plane.get(), image.m_pPixels, image.m_nByteSize);
  const int64_t width = image.m_nWidth;
  const int64_t height = image.m_nHeight;
  const int64_t rowBytes = image.GetRowBytes();
  for (int64_t y = 0; y < height; ++y)
    TentLine(image.m_pPixels + y * rowBytes, plane.get() + y * rowBytes, width, bpp, channels, r,
             divide);
  TentColumns(plane.get(), image.m_pPixels, width, height, bpp, channels, r, divide);
  return true;
}
