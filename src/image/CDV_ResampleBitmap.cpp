/*
 * Scales a bitmap in two passes: across each row into a block of the new width and old height,
 * then down the columns into the result. For each pass BuildResampleWeights lists which input
 * pixels every output position blends, and TrimTaps drops the zero weights at the ends. The
 * trimmed taps point into the table's weights, so the table is freed only after its pass. A pass
 * whose size stays the same is a plain copy. The caller owns the returned block and releases it
 * with delete[].
 */
#include "image/internal/CDV_ResampleBitmap.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "foundation/CDV_FileTypeRegistration.h"  // CDV_PixelRect
#include "image/CDV_Image.h"

// Builds a triangle filter, normalised for each output position; scale must be above 0. Enlarging
// uses a support of 1, which blends neighbouring pixels linearly. Shrinking widens the support so
// that no input pixel is skipped: scale 0.5 gives support 2 and a window of 5. The table is
// released with FreeResampleWeights.
ResampleWeightTable* BuildResampleWeights(int64_t outputCount, int64_t inputCount, double scale)
{
  auto* table = new (std::nothrow) ResampleWeightTable;
  if (!table)
    return nullptr;
  const double support = scale < 1.0 ? 1.0 / scale : 1.0;
  const double filterScale = scale < 1.0 ? scale : 1.0;
  table->windowSize = 2 * static_cast<int64_t>(std::ceil(support)) + 1;
  table->entryCount = outputCount;
  table->entries = new (std::nothrow) ResampleWeightEntry[outputCount > 0 ? outputCount : 1];
  if (!table->entries)
  {
    delete table;
    return nullptr;
  }
  for (int64_t i = 0; i < outputCount; ++i)
  {
    ResampleWeightEntry& entry = table->entries[i];
    // At scale 0.5, output 3 has its centre at input 6 and reads inputs 4 to 8, with weights 0,
    // 0.25, 0.5, 0.25, 0.
    const double centre = static_cast<double>(i) / scale;
    int64_t first = static_cast<int64_t>(std::floor(centre - support));
    if (first <= 0)
      first = 0;
    int64_t last = static_cast<int64_t>(std::ceil(centre + support));
    if (last > inputCount - 1)
      last = inputCount - 1;
    // Keeps the highest index, last - first, inside the weights array. One step is enough, because
    // floor and ceil together widen the range by less than 2.
    if (last - first >= table->windowSize)
    {
      if (first < (inputCount - 1) / 2)
        ++first;
      else
        --last;
    }
    entry.first = first;
    entry.last = last;
    entry.weights = new (std::nothrow) double[table->windowSize]();
    if (!entry.weights)
    {
      // A last below first marks the entry as empty; TrimTaps turns it into a count of 0, and the
      // output pixel sums to 0.
      entry.last = entry.first - 1;
      continue;
    }
    double sum = 0.0;
    for (int64_t l = first; l <= last; ++l)
    {
      const double h = std::fabs(centre - static_cast<double>(l)) * filterScale;
      const double w = h < 1.0 ? (1.0 - h) * filterScale : 0.0;
      entry.weights[l - first] = w;
      sum += w;
    }
    // Makes the weights add up to 1 where the window is cut off at an edge, which would otherwise
    // darken the border. At scale 0.5, output 0 has 0.5, 0.25, 0 with sum 0.75, which become 2/3,
    // 1/3, 0.
    if (sum > 0.0)
      for (int64_t l = first; l <= last; ++l)
        entry.weights[l - first] /= sum;
  }
  return table;
}

void FreeResampleWeights(ResampleWeightTable* table)
{
  if (!table)
    return;
  if (table->entries)
  {
    for (int64_t i = 0; i < table->entryCount; ++i)
      delete[] table->entries[i].weights;
    delete[] table->entries;
  }
  delete table;
}

namespace {

// Adding 0.5 before the truncating cast rounds to the nearest value, 99.6 to 100; this relies on
// the sum not being negative.
inline uint8_t RoundChannel(double sum)
{
  return static_cast<uint8_t>(static_cast<int64_t>(sum + 0.5) & 0xFF);
}

// The taps of one output pixel without the zero weights at either end: adding a zero product
// to a sum that is never negative leaves it unchanged, so the sums stay the same to the bit.
struct TrimmedTaps
{
  const double* weights = nullptr;
  int64_t first = 0;
  int64_t count = 0;
};

std::vector<TrimmedTaps> TrimTaps(const ResampleWeightTable& table)
{
  std::vector<TrimmedTaps> taps(static_cast<size_t>(table.entryCount));
  for (int64_t i = 0; i < table.entryCount; ++i)
  {
    const ResampleWeightEntry& e = table.entries[i];
    int64_t first = e.first, last = e.last;
    if (!e.weights)
      last = first - 1;
    // Weights 0, 0.25, 0.5, 0.25, 0 over inputs 4 to 8 become first 5 and count 3.
    while (first <= last && e.weights[first - e.first] == 0.0)
      ++first;
    while (last >= first && e.weights[last - e.first] == 0.0)
      --last;
    TrimmedTaps& t = taps[static_cast<size_t>(i)];
    t.first = first;
    t.count = last >= first ? last - first + 1 : 0;
    t.weights = t.count ? e.weights + (first - e.first) : nullptr;
  }
  return taps;
}

// The horizontal pass for pixels of B channels: the channels of a pixel are summed side by
// side, each over its taps in ascending order.
template <int B>
void FilterRows(const uint8_t* source, int64_t w, int64_t h, uint8_t* inter, int64_t w2,
                const std::vector<TrimmedTaps>& taps)
{
  for (int64_t y = 0; y < h; ++y)
  {
    const uint8_t* row = source + y * w * B;
    uint8_t* out = inter + y * w2 * B;
    for (int64_t x = 0; x < w2; ++x, out += B)
    {
      const TrimmedTaps& t = taps[static_cast<size_t>(x)];
      double sum[B] = {};
      const uint8_t* p = row + t.first * B;
      for (int64_t k = 0; k < t.count; ++k, p += B)
      {
        const double weight = t.weights[k];
        for (int c = 0; c < B; ++c)
          sum[c] += weight * p[c];
      }
      for (int c = 0; c < B; ++c)
        out[c] = RoundChannel(sum[c]);
    }
  }
}

// The vertical pass: each output row sums its source rows in ascending order, a stretch of
// bytes at a time.
void FilterColumns(const uint8_t* inter, int64_t rowBytes, int64_t h2, uint8_t* result,
                   const std::vector<TrimmedTaps>& taps)
{
  // The sums fit a fixed stack array however wide the row is. A row of 1200 bytes is done in
  // stretches of 512, 512 and 176.
  constexpr int64_t kStretch = 512;
  double sum[kStretch];
  for (int64_t y = 0; y < h2; ++y)
  {
    const TrimmedTaps& t = taps[static_cast<size_t>(y)];
    uint8_t* out = result + y * rowBytes;
    for (int64_t start = 0; start < rowBytes; start += kStretch)
    {
      const int64_t n = std::min(kStretch, rowBytes - start);
      for (int64_t i = 0; i < n; ++i)
        sum[i] = 0.0;
      // Walks the source rows one after another, adding a whole stretch of each, so memory is read
      // along rows instead of down columns. Channels need no separate handling, since a byte only
      // meets the bytes at its own offset.
      for (int64_t k = 0; k < t.count; ++k)
      {
        const double weight = t.weights[k];
        const uint8_t* p = inter + (t.first + k) * rowBytes + start;
        for (int64_t i = 0; i < n; ++i)
          sum[i] += weight * p[i];
      }
      for (int64_t i = 0; i < n; ++i)
        out[start + i] = RoundChannel(sum[i]);
    }
  }
}

}  // namespace

// Only the sizes of the two rects count, not their positions: source must point at the first pixel
// to read, with rows w * bpp bytes apart and no padding.
uint8_t* ResampleBitmap(const uint8_t* source, const CDV_PixelRect& sourceRect,
                        const CDV_PixelRect& destRect, int bitsPerPixel)
{
  const int64_t w = sourceRect.right - sourceRect.left;
  const int64_t h = sourceRect.bottom - sourceRect.top;
  const int64_t w2 = destRect.right - destRect.left;
  const int64_t h2 = destRect.bottom - destRect.top;
  // An unchanged size also gives null, so a null result does not by itself mean failure.
  if (w2 == w && h2 == h)
    return nullptr;
  if (!source || w <= 0 || h <= 0 || w2 <= 0 || h2 <= 0)
    return nullptr;
  // Only whole-byte grey, RGB and RGBA pixels are filtered; anything else has no result.
  if (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
    return nullptr;
  const int64_t bpp = bitsPerPixel / 8;
  const uint64_t interBytes = static_cast<uint64_t>(w2) * static_cast<uint64_t>(h) * bpp;
  const uint64_t resultBytes = static_cast<uint64_t>(w2) * static_cast<uint64_t>(h2) * bpp;
  // Sizes are bounded by the image limit, so these products cannot wrap.
  if (w2 > (int64_t(1) << 31) || h2 > (int64_t(1) << 31) || interBytes > kDV_MaxImageBytes ||
      resultBytes > kDV_MaxImageBytes)
    return nullptr;

  // Both blocks are written whole by the passes below.
  uint8_t* inter = new (std::nothrow) uint8_t[interBytes ? interBytes : 1];
  if (!inter)
    return nullptr;
  if (w2 == w)
  {
    std::memcpy(inter, source, interBytes);
  }
  else
  {
    ResampleWeightTable* table = BuildResampleWeights(w2, w, static_cast<double>(w2) / w);
    if (!table)
    {
      delete[] inter;
      return nullptr;
    }
    const std::vector<TrimmedTaps> taps = TrimTaps(*table);
    if (bpp == 1)
      FilterRows<1>(source, w, h, inter, w2, taps);
    else if (bpp == 3)
      FilterRows<3>(source, w, h, inter, w2, taps);
    else
      FilterRows<4>(source, w, h, inter, w2, taps);
    FreeResampleWeights(table);
  }

  uint8_t* result = new (std::nothrow) uint8_t[resultBytes ? resultBytes : 1];
  if (!result)
  {
    delete[] inter;
    return nullptr;
  }
  if (h2 == h)
  {
    std::memcpy(result, inter, resultBytes);
  }
  else
  {
    ResampleWeightTable* table = BuildResampleWeights(h2, h, static_cast<double>(h2) / h);
    if (!table)
    {
      delete[] inter;
      delete[] result;
      return nullptr;
    }
    // The temporary taps live until the call returns, and the table they point into is freed after
    // that.
    FilterColumns(inter, w2 * bpp, h2, result, TrimTaps(*table));
    FreeResampleWeights(table);
  }
  delete[] inter;
  return result;
}
