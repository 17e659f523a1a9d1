/*
 * Reads pixel windows, picks Gaussian kernel sizes and convolves 24- and 32-bit bitmaps in place.
 * The convolution normalises a copy of the weights, then reads its samples from an untouched copy
 * of the image while it writes into the original. Image rows are taken as packed, with no padding,
 * so a pixel's address is its index times the bytes per pixel. The functions share no state, and
 * allocation failure in the window fetch or for the weights is reported by the return value.
 */
#include "image/CDV_ImageFilterPixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "image/CDV_Image.h"

uint8_t* CopyPixelWindow(const CDV_Image& image, int64_t x, int64_t y, int64_t w, int64_t h)
{
  if (w <= 0 || h <= 0)
    return nullptr;
  // Dividing instead of multiplying keeps the check itself from overflowing; past it, w * h * 4
  // fits in 64 bits.
  if (w > std::numeric_limits<int64_t>::max() / 4 / h)
    return nullptr;
  uint8_t* window = new (std::nothrow) uint8_t[size_t(w * h * 4)];
  if (!window)
    return nullptr;
  const int64_t width = image.m_nWidth;
  const int64_t height = image.m_nHeight;
  const uint8_t* pixels = image.m_pPixels;
  const int64_t bpp = image.m_nBitsPerPixel / 8;
  // An image without pixels still yields a buffer, with no entry written, so a non-null result
  // does not mean that the window was filled.
  if (!pixels || bpp <= 0)
    return window;
  for (int64_t i = 0; i < h; ++i)
  {
    const int64_t sy = y + i;
    if (sy < 0 || sy >= height)
      continue;
    for (int64_t j = 0; j < w; ++j)
    {
      const int64_t sx = x + j;
      if (sx < 0 || sx >= width)
        continue;
      const uint8_t* src = pixels + (sy * width + sx) * bpp;
      uint8_t* dst = window + (i * w + j) * 4;
      dst[0] = src[0];
      // Below three bytes a pixel, byte 0 serves all three channels: an 8-bit value of 90 becomes
      // 90, 90, 90.
      dst[1] = src[bpp >= 3 ? 1 : 0];
      dst[2] = src[bpp >= 3 ? 2 : 0];
    }
  }
  return window;
}

int GetGaussianKernelSize(double radius, double sigma)
{
  if (radius > 0)
  {
    // A radius of 1.2 rounds up to 2 and gives 5 taps.
    const double size = 2.0 * std::ceil(radius) + 1.0;
    return size < double(std::numeric_limits<int>::max()) ? int(size) : std::numeric_limits<int>::max() - 1;
  }
  const double q = 2.0 * sigma * sigma;
  // Written as a negation so that a NaN sigma also ends here, as does sigma 0.
  if (!(q > 0.0))
    return 3;
  // Bounded: the outer tap's share falls below 1/255 long before this for any finite sigma
  // that the filters use.
  for (int n = 5; n < 100001; n += 2)
  {
    const int half = n / 2;
    double sum = 0.0;
    for (int u = -half; u <= half; ++u)
      sum += std::exp(-double(u) * u / q);
    const double edge = std::exp(-double(half) * half / q);
    // Truncation makes this 0 once the outer share is under 1/255. With sigma 1, size 7 gives
    // 1.13, cut to 1, and size 9 gives 0.03, cut to 0, so the result is 7.
    const int t = int(edge / sum * 255.0);
    if (t <= 0)
      return n - 2;
  }
  return 100001;
}

bool ApplyConvolutionKernel(CDV_Image& image, int size, const double* weights)
{
  if (size <= 0 || size % 2 == 0 || !weights)
    return false;
  if (image.m_nWidth < size || image.m_nHeight < size || !image.m_pPixels)
    return false;
  if (image.m_nBitsPerPixel != 24 && image.m_nBitsPerPixel != 32)
    return false;
  const int64_t bpp = image.m_nBitsPerPixel / 8;
  // Neighbours must be read from this copy, as earlier pixels of the image already hold filtered
  // values.
  CDV_Image copy;
  if (!copy.CopyFrom(image))
    return false;
  const size_t count = size_t(size) * size;
  std::unique_ptr<double[]> kernel(new (std::nothrow) double[count]);
  if (!kernel)
    return false;
  double sum = 0.0;
  for (size_t i = 0; i < count; ++i)
    sum += weights[i];
  // A kernel whose weights cancel out has no sum to divide by and is applied as given.
  const double factor = std::fabs(sum) <= 1e-12 ? 1.0 : 1.0 / sum;
  bool clamp = false;
  for (size_t i = 0; i < count; ++i)
  {
    kernel[i] = weights[i] * factor;
    if (kernel[i] <= 0.0)
      clamp = true;
  }
  const int64_t width = image.m_nWidth;
  const int64_t height = image.m_nHeight;
  const int half = size / 2;
  // Byte offsets of the columns a window reaches, the edge columns repeated past both sides;
  // width + size entries cannot wrap, as the width is bounded by the image's byte limit.
  std::vector<int64_t> columns(static_cast<size_t>(width + 2 * half));
  // For width 5, size 3 and 3 bytes a pixel the table is 0, 0, 3, 6, 9, 12, 12.
  for (int64_t j = 0; j < width + 2 * half; ++j)
    columns[size_t(j)] = std::clamp<int64_t>(j - half, 0, width - 1) * bpp;
  std::vector<const uint8_t*> rows(static_cast<size_t>(size));
  const int64_t rowBytes = width * bpp;
  for (int64_t y = 0; y < height; ++y)
  {
    // At y = 0 a kernel of size 5 reads rows 0, 0, 0, 1, 2.
    for (int k = 0; k < size; ++k)
      rows[size_t(k)] = copy.m_pPixels + std::clamp<int64_t>(y - half + k, 0, height - 1) * rowBytes;
    uint8_t* out = image.m_pPixels + y * rowBytes;
    for (int64_t x = 0; x < width; ++x, out += bpp)
    {
      double v[3] = {0.0, 0.0, 0.0};
      for (int k = 0; k < size; ++k)
      {
        const uint8_t* row = rows[size_t(k)];
        const double* w = kernel.get() + size_t(k) * size;
        const int64_t* column = columns.data() + x;
        for (int l = 0; l < size; ++l)
        {
          const uint8_t* p = row + column[l];
          v[0] += w[l] * p[0];
          v[1] += w[l] * p[1];
          v[2] += w[l] * p[2];
        }
      }
      for (int c = 0; c < 3; ++c)
      {
        uint8_t byte;
        if (clamp && v[c] < 0.0)
          byte = 0;
        else if (clamp && v[c] > 255.0)
          byte = 255;
        else
        {
          // Rounds to nearest within 0 to 255: 99.6 becomes 100.1 and is stored as 100.
          const double r = v[c] + 0.5;
          byte = r <= 0.0 ? 0 : (r >= 255.0 ? 255 : uint8_t(r));
        }
        out[c] = byte;
      }
    }
  }
  return true;
}

// The difference of two bytes lies in -255 to 255, so it cannot overflow; entries equal in this
// channel compare as equal, whatever their other bytes.
int CompareFirstChannel(const void* a, const void* b)
{
  return int(static_cast<const uint8_t*>(a)[0]) - int(static_cast<const uint8_t*>(b)[0]);
}

int CompareSecondChannel(const void* a, const void* b)
{
  return int(static_cast<const uint8_t*>(a)[1]) - int(static_cast<const uint8_t*>(b)[1]);
}

int CompareThirdChannel(const void* a, const void* b)
{
  return int(static_cast<const uint8_t*>(a)[2]) - int(static_cast<const uint8_t*>(b)[2]);
}
