#include "image/filters/CDV_ImageFilterMedian2.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "image/CDV_Image.h"
#include "image/CDV_ImageFilterPixels.h"

namespace {

// The histograms of one column and channel: 16 coarse counts, one per high nibble of the sample
// value, then 16 x 16 fine counts, one per value.
struct MedianHistogram
{
  uint16_t coarse[16];
  uint16_t fine[16][16];
};
static_assert(sizeof(MedianHistogram) == 544);

constexpr uint64_t kHistogramBytes = sizeof(MedianHistogram);
constexpr uint64_t kDefaultMedianBudget = 524288;

// The histograms of one stripe, one per channel and column.
struct StripeHistograms
{
  int64_t columns = 0;
  int channels = 0;
  std::vector<MedianHistogram> histograms;  // c * columns + x

  MedianHistogram& At(int c, int64_t x) { return histograms[size_t(c) * columns + x]; }
  uint16_t* Coarse(int c, int64_t x) { return At(c, x).coarse; }
  uint16_t* Fine(int c, int k, int64_t x) { return At(c, x).fine[k]; }

  // Adds (sign 1) or removes (sign -1) one picture row of the stripe, `times` times.
  void CountRow(const uint8_t* row, int sign, int times)
  {
    for (int64_t x = 0; x < columns; ++x)
      for (int c = 0; c < channels; ++c)
      {
        const uint8_t v = row[x * channels + c];
        const int delta = sign * times;
        Coarse(c, x)[v >> 4] = uint16_t(Coarse(c, x)[v >> 4] + delta);
        Fine(c, v >> 4, x)[v & 15] = uint16_t(Fine(c, v >> 4, x)[v & 15] + delta);
      }
  }
};

inline void AddCounts(uint32_t* to, const uint16_t* from)
{
  for (int i = 0; i < 16; ++i)
    to[i] += from[i];
}

inline void SubtractCounts(uint32_t* to, const uint16_t* from)
{
  for (int i = 0; i < 16; ++i)
    to[i] -= from[i];
}

// Median-filters columns [first, last) of a stripe of `columns` columns starting at picture
// column `start`.
void FilterStripe(const uint8_t* source, uint8_t* destination, int64_t height, int64_t sourceStep,
                  int64_t destinationStep, int r, int channels, int64_t start, int64_t columns,
                  int64_t first, int64_t last, StripeHistograms& h)
{
  h.columns = columns;
  h.channels = channels;
  std::fill(h.histograms.begin(), h.histograms.end(), MedianHistogram{});
  const uint8_t* origin = source + start * channels;
  h.CountRow(origin, 1, r + 1);
  for (int i = 1; i <= r; ++i)
    h.CountRow(origin + std::min<int64_t>(i, height - 1) * sourceStep, 1, 1);
  const uint32_t t = uint32_t(2 * r * r + 2 * r);
  std::vector<uint32_t> kernelCoarse(16);
  std::vector<uint32_t> kernelFine(16 * 16);
  std::vector<int64_t> lastUpdated(16);
  for (int64_t y = 0; y < height; ++y)
  {
    if (y > 0)
    {
      h.CountRow(origin + std::max<int64_t>(0, y - r - 1) * sourceStep, -1, 1);
      h.CountRow(origin + std::min<int64_t>(height - 1, y + r) * sourceStep, 1, 1);
    }
    uint8_t* outRow = destination + y * destinationStep + start * channels;
    for (int c = 0; c < channels; ++c)
    {
      std::fill(kernelCoarse.begin(), kernelCoarse.end(), 0u);
      // A stale mark: every segment is rebuilt on its first use in the row.
      std::fill(lastUpdated.begin(), lastUpdated.end(), std::numeric_limits<int64_t>::min() / 2);
      for (int k = 0; k < 16; ++k)
        kernelCoarse[k] = uint32_t(h.Coarse(c, 0)[k]) * uint32_t(r);
      for (int64_t j = 0; j < r; ++j)
        AddCounts(kernelCoarse.data(), h.Coarse(c, std::min<int64_t>(j, columns - 1)));
      for (int64_t x = 0; x < columns; ++x)
      {
        AddCounts(kernelCoarse.data(), h.Coarse(c, std::min<int64_t>(x + r, columns - 1)));
        if (x >= first && x < last)
        {
          uint32_t sum = 0;
          int k = 0;
          for (; k < 16; ++k)
          {
            sum += kernelCoarse[k];
            if (sum > t)
              break;
          }
          k = std::min(k, 15);
          sum -= kernelCoarse[k];
          uint32_t* segment = kernelFine.data() + k * 16;
          int64_t& updated = lastUpdated[k];
          if (updated <= x - r)
          {
            std::fill(segment, segment + 16, 0u);
            for (int64_t j = x - r; j <= x + r; ++j)
              AddCounts(segment, h.Fine(c, k, std::clamp<int64_t>(j, 0, columns - 1)));
          }
          else
          {
            for (; updated < x + r + 1; ++updated)
            {
              SubtractCounts(segment,
                             h.Fine(c, k, std::clamp<int64_t>(updated - 2 * r - 1, 0, columns - 1)));
              AddCounts(segment, h.Fine(c, k, std::min<int64_t>(updated, columns - 1)));
            }
          }
          updated = x + r + 1;
          int b = 0;
          for (; b < 16; ++b)
          {
            sum += segment[b];
            if (sum > t)
              break;
          }
          outRow[x * channels + c] = uint8_t(16 * k + std::min(b, 15));
        }
        SubtractCounts(kernelCoarse.data(), h.Coarse(c, std::max<int64_t>(x - r, 0)));
      }
    }
  }
}

}  // namespace

bool ConstantTimeMedian(const uint8_t* source, uint8_t* destination, int64_t width,
                        int64_t height, int64_t sourceStep, int64_t destinationStep, int r,
                        int channels, uint64_t memoryBudget)
{
  if (!source || !destination || r < 0 || channels <= 0 || channels > 4)
    return false;
  const int64_t window = 2 * int64_t(r) + 1;
  // Every column histogram counts 2r + 1 samples in 16 bits.
  if (width < window || height < window || window > std::numeric_limits<uint16_t>::max())
    return false;
  int64_t histograms = int64_t(memoryBudget / kHistogramBytes);
  // A stripe must at least hold the window and one more column.
  histograms = std::max<int64_t>(histograms, 2 * int64_t(r) + 2);
  const int64_t stripes = int64_t(std::ceil(double(width - 2 * r) / double(histograms - 2 * r)));
  const int64_t stripeWidth =
      int64_t(std::ceil(double(width + 2 * int64_t(r) * stripes - 2 * r) / double(stripes)));
  // Working memory: bounded by the histogram count of the widest stripe.
  const int64_t maxColumns = std::min<int64_t>(width, std::max<int64_t>(stripeWidth, window) + window);
  const uint64_t cells = uint64_t(maxColumns) * uint64_t(channels);
  if (cells > kDV_MaxImageBytes / kHistogramBytes)
    return false;
  StripeHistograms h;
  try
  {
    h.histograms.resize(size_t(cells));
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  for (int64_t start = 0;;)
  {
    const int64_t advance = stripeWidth - 2 * r;
    const bool lastStripe = start + advance >= width || width - (start + advance) < window ||
                            advance <= 0;
    const int64_t columns = lastStripe ? width - start : stripeWidth;
    if (uint64_t(columns) * channels > cells)
      return false;
    h.histograms.resize(size_t(columns) * channels);
    const int64_t first = start == 0 ? 0 : r;
    const int64_t last = lastStripe ? columns : columns - r;
    FilterStripe(source, destination, height, sourceStep, destinationStep, r, channels, start,
                 columns, first, last, h);
    if (lastStripe)
      break;
    start += advance;
  }
  return true;
}

CDV_ImageFilterMedian2::CDV_ImageFilterMedian2() : CDV_ImageFilterRadiusControls(0, 100)
{
  SetName("Median");
}

CDV_ImageFilter* CDV_ImageFilterMedian2::Clone() const
{
  auto* copy = new CDV_ImageFilterMedian2;
  copy->m_nRadius = m_nRadius;
  return copy;
}

void CDV_ImageFilterMedian2::SetRadius(int64_t radius)
{
  StoreAndNotify(m_nRadius, radius);
}

bool CDV_ImageFilterMedian2::ApplyInPlace(CDV_Image& image)
{
  const int64_t bpp = image.m_nBitsPerPixel / 8;
  if ((bpp != 1 && bpp != 3 && bpp != 4) || !image.m_pPixels || m_nRadius <= 0 ||
      m_nRadius > std::numeric_limits<uint16_t>::max() / 2)
    return true;
  const int64_t window = 2 * m_nRadius + 1;
  if (image.m_nWidth < window || image.m_nHeight < window)
    return true;
  CDV_Image copy;
  if (!copy.CopyFrom(image))
    return true;
  ConstantTimeMedian(copy.m_pPixels, image.m_pPixels, image.m_nWidth, image.m_nHeight,
                     image.GetRowBytes(), image.GetRowBytes(), int(m_nRadius), int(bpp),
                     kDefaultMedianBudget);
  return true;
}

CDV_ImageFilterMedian::CDV_ImageFilterMedian() : CDV_ImageFilterRadiusControls(0, 100)
{
  SetName("Median");
}

CDV_ImageFilter* CDV_ImageFilterMedian::Clone() const
{
  auto* copy = new CDV_ImageFilterMedian;
  copy->m_nSize = m_nSize;
  return copy;
}

void CDV_ImageFilterMedian::SetSize(int64_t size)
{
  StoreAndNotify(m_nSize, size);
}

bool CDV_ImageFilterMedian::ApplyInPlace(CDV_Image& image)
{
  const int64_t bpp = image.m_nBitsPerPixel / 8;
  if ((bpp != 1 && bpp != 3 && bpp != 4) || !image.m_pPixels)
    return true;
  const int64_t n = GetGaussianKernelSize(double(m_nSize) / 10.0, 0.5);
  const int64_t width = image.m_nWidth;
  const int64_t height = image.m_nHeight;
  if (n <= 0 || width < n || height < n)
    return false;
  CDV_Image copy;
  if (!copy.CopyFrom(image))
    return false;
  const int channels = bpp == 1 ? 1 : 3;
  const int64_t half = n / 2;
  const int64_t rowBytes = image.GetRowBytes();
  std::vector<uint8_t> values(size_t(n * n));
  const size_t middle = size_t(n * n / 2);
  for (int64_t y = 0; y < height; ++y)
  {
    const int64_t top = std::clamp<int64_t>(y - half, 0, height - n);
    for (int64_t x = 0; x < width; ++x)
    {
      const int64_t left = std::clamp<int64_t>(x - half, 0, width - n);
      for (int c = 0; c < channels; ++c)
      {
        size_t i = 0;
        for (int64_t v = 0; v < n; ++v)
        {
          const uint8_t* p = copy.m_pPixels + (top + v) * rowBytes + left * bpp + c;
          for (int64_t u = 0; u < n; ++u, p += bpp)
            values[i++] = *p;
        }
        std::nth_element(values.begin(), values.begin() + middle, values.end());
        image.m_pPixels[y * rowBytes + x * bpp + c] = values[middle];
      }
    }
  }
  return true;
}
