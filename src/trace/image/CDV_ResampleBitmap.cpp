/*
 * Resizes tightly packed pixels with a triangle filter in two passes: horizontally into an
 * intermediate block of new width by old height, then vertically into the result. A pass that
 * changes its size builds a weight table, applies it to all lines and channels, and frees it; a
 * pass whose size stays is a plain copy. The result is a new[] block the caller must delete[].
 * Null covers equal sizes as well as refused input and failed allocations, so it does not by
 * itself mean an error.
 */
#include "trace/image/CDV_ResampleBitmap.h"

#include <cmath>
#include <cstring>
#include <new>

#include "foundation/CDV_FileTypeRegistration.h"  // CDV_PixelRect
#include "trace/image/CDV_Image.h"

ResampleWeightTable* BuildResampleWeights(int64_t outputCount, int64_t inputCount, double scale)
{
  auto* table = new (std::nothrow) ResampleWeightTable;
  if (!table)
    return nullptr;
  // Shrinking widens the triangle so that skipped input samples still count: scale 0.5 gives
  // support 2 and a window of 5. Enlarging keeps support 1 and a window of 3.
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
    const double centre = static_cast<double>(i) / scale;
    int64_t first = static_cast<int64_t>(std::floor(centre - support));
    if (first <= 0)
      first = 0;
    int64_t last = static_cast<int64_t>(std::ceil(centre + support));
    if (last > inputCount - 1)
      last = inputCount - 1;
    // Rounding outwards can give one sample more than the weight array holds: support 1 at centre
    // 1.5 gives 0 to 3, four samples for a window of 3. The outermost samples lie at least the
    // support away and weigh 0, so dropping one loses nothing.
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
      // An empty range keeps the summing loops away from the null weights; this output position
      // then comes out as 0.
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
    // Samples cut off at the borders would darken the edge. For 4 samples shrunk to 2, position 0
    // has weights 0.5, 0.25, 0, which become 2/3, 1/3, 0.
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

// Rounds halves up. The mask wraps rather than clamps, so this relies on non-negative weights that
// sum to 1.
inline uint8_t RoundChannel(double sum)
{
  return static_cast<uint8_t>(static_cast<int64_t>(sum + 0.5) & 0xFF);
}

}  // namespace

// Only the rectangles' sizes matter: the source pointer must address the first pixel, with rows
// exactly the source rectangle's width apart.
uint8_t* ResampleBitmap(const uint8_t* source, const CDV_PixelRect& sourceRect,
                        const CDV_PixelRect& destRect, int bitsPerPixel)
{
  const int64_t w = sourceRect.right - sourceRect.left;
  const int64_t h = sourceRect.bottom - sourceRect.top;
  const int64_t w2 = destRect.right - destRect.left;
  const int64_t h2 = destRect.bottom - destRect.top;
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
  const bool filtered = bitsPerPixel == 8 || bitsPerPixel == 24 || bitsPerPixel == 32;

  uint8_t* inter = new (std::nothrow) uint8_t[interBytes ? interBytes : 1]();
  if (!inter)
    return nullptr;
  if (w2 == w)
  {
    std::memcpy(inter, source, interBytes);
  }
  else if (filtered)
  {
    ResampleWeightTable* table = BuildResampleWeights(w2, w, static_cast<double>(w2) / w);
    if (!table)
    {
      delete[] inter;
      return nullptr;
    }
    for (int64_t y = 0; y < h; ++y)
    {
      const uint8_t* row = source + y * w * bpp;
      uint8_t* out = inter + y * w2 * bpp;
      for (int64_t x = 0; x < w2; ++x)
      {
        const ResampleWeightEntry& e = table->entries[x];
        for (int64_t c = 0; c < bpp; ++c)
        {
          double sum = 0.0;
          for (int64_t l = e.first; l <= e.last; ++l)
            sum += e.weights[l - e.first] * row[l * bpp + c];
          out[x * bpp + c] = RoundChannel(sum);
        }
      }
    }
    FreeResampleWeights(table);
  }

  uint8_t* result = new (std::nothrow) uint8_t[resultBytes ? resultBytes : 1]();
  if (!result)
  {
    delete[] inter;
    return nullptr;
  }
  if (h2 == h)
  {
    std::memcpy(result, inter, resultBytes);
  }
  else if (filtered)
  {
    ResampleWeightTable* table = BuildResampleWeights(h2, h, static_cast<double>(h2) / h);
    if (!table)
    {
      delete[] inter;
      delete[] result;
      return nullptr;
    }
    const int64_t rowBytes = w2 * bpp;
    for (int64_t y = 0; y < h2; ++y)
    {
      const ResampleWeightEntry& e = table->entries[y];
      uint8_t* out = result + y * rowBytes;
      // Weights depend only on the row here, so pixels and channels are walked as plain bytes.
      for (int64_t i = 0; i < rowBytes; ++i)
      {
        double sum = 0.0;
        for (int64_t l = e.first; l <= e.last; ++l)
          sum += e.weights[l - e.first] * inter[l * rowBytes + i];
        out[i] = RoundChannel(sum);
      }
    }
    FreeResampleWeights(table);
  }
  delete[] inter;
  return result;
}
