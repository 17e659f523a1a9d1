#include "trace/filters/CDV_ImageFilterDespeckle.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "trace/image/CDV_Image.h"

namespace {

enum : uint8_t
{
  kUnvisited = 0,
  kCounted = 1,
  kSearched = 2,
  kDone = 3
};

struct DespeckleState
{
  uint8_t* pixels = nullptr;
  int64_t width = 0;
  int64_t height = 0;
  int bpp = 0;
  std::vector<uint8_t> mask;
  std::vector<int64_t> region;  // pixel indexes of the current region, in fill order
  std::vector<int64_t> stack;

  bool Same(int64_t a, int64_t b) const
  {
    return std::memcmp(pixels + a * bpp, pixels + b * bpp, size_t(bpp)) == 0;
  }

  int64_t Distance2(int64_t a, int64_t b) const
  {
    int64_t sum = 0;
    for (int c = 0; c < bpp; ++c)
    {
      const int64_t d = int64_t(pixels[a * bpp + c]) - pixels[b * bpp + c];
      sum += d * d;
    }
    return sum;
  }

  // Collects the region of `seed` by scan-line runs (an explicit stack, no recursion): the run
  // of equal pixels in the row, then the rows above and below the run. Marks it counted.
  void CollectRegion(int64_t seed)
  {
    region.clear();
    stack.clear();
    stack.push_back(seed);
    mask[size_t(seed)] = kCounted;
    while (!stack.empty())
    {
      const int64_t start = stack.back();
      stack.pop_back();
      const int64_t y = start / width;
      int64_t left = start;
      while (left % width > 0 && mask[size_t(left - 1)] == kUnvisited && Same(left - 1, seed))
        mask[size_t(--left)] = kCounted;
      int64_t right = start;
      while (right % width < width - 1 && mask[size_t(right + 1)] == kUnvisited &&
             Same(right + 1, seed))
        mask[size_t(++right)] = kCounted;
      for (int64_t i = left; i <= right; ++i)
      {
        region.push_back(i);
        for (int64_t dy : {int64_t(-1), int64_t(1)})
        {
          if (y + dy < 0 || y + dy >= height)
            continue;
          const int64_t n = i + dy * width;
          if (mask[size_t(n)] == kUnvisited && Same(n, seed))
          {
            mask[size_t(n)] = kCounted;
            stack.push_back(n);
          }
        }
      }
    }
  }

  // The differing neighbour pixel nearest in colour (the first found on a tie), or -1.
  int64_t NearestNeighbour(int64_t seed) const
  {
    int64_t best = -1;
    int64_t bestDistance = 0;
    auto consider = [&](int64_t n) {
      if (Same(n, seed))
        return;
      const int64_t d = Distance2(n, seed);
      if (best < 0 || d < bestDistance)
      {
        best = n;
        bestDistance = d;
      }
    };
    for (int64_t i : region)
    {
      const int64_t x = i % width;
      const int64_t y = i / width;
      if (x > 0)
        consider(i - 1);
      if (x < width - 1)
        consider(i + 1);
      if (y > 0)
        consider(i - width);
      if (y < height - 1)
        consider(i + width);
    }
    return best;
  }
};

}  // namespace

CDV_ImageFilterDespeckle::CDV_ImageFilterDespeckle()
{
  SetName("Despeckle");
}

CDV_ImageFilter* CDV_ImageFilterDespeckle::Clone() const
{
  return new CDV_ImageFilterDespeckle;
}

bool CDV_ImageFilterDespeckle::ApplyInPlace(CDV_Image& image)
{
  if ((image.m_nBitsPerPixel != 8 && image.m_nBitsPerPixel != 24) || !image.m_pPixels)
    return true;
  for (int level = 0; level < 20; ++level)
    DespeckleLevel(image, level, 1.0);
  return true;
}

void CDV_ImageFilterDespeckle::DespeckleLevel(CDV_Image& image, int level, double tightness)
{
  if ((image.m_nBitsPerPixel != 8 && image.m_nBitsPerPixel != 24) || !image.m_pPixels ||
      image.m_nWidth <= 0 || image.m_nHeight <= 0 || level < 0 || level > 62)
    return;
  DespeckleState s;
  s.pixels = image.m_pPixels;
  s.width = image.m_nWidth;
  s.height = image.m_nHeight;
  s.bpp = image.m_nBitsPerPixel / 8;
  const int64_t count = s.width * s.height;  // bounded by the image's byte limit
  try
  {
    s.mask.assign(size_t(count), kUnvisited);
  }
  catch (const std::bad_alloc&)
  {
    return;
  }
  const int64_t sizeLimit = int64_t(1) << level;
  const double tolerance = std::floor(256.0 / (tightness * level + 1.0));
  for (int64_t seed = 0; seed < count; ++seed)
  {
    if (s.mask[size_t(seed)] != kUnvisited)
      continue;
    s.CollectRegion(seed);
    if (int64_t(s.region.size()) >= sizeLimit)
    {
      for (int64_t i : s.region)
        s.mask[size_t(i)] = kDone;
      continue;
    }
    for (int64_t i : s.region)
      s.mask[size_t(i)] = kSearched;
    const int64_t nearest = s.NearestNeighbour(seed);
    if (nearest < 0)
      continue;
    const double d = std::sqrt(double(s.Distance2(nearest, seed)) / 3.0);
    if (d <= tolerance)
    {
      uint8_t colour[3];
      std::memcpy(colour, s.pixels + nearest * s.bpp, size_t(s.bpp));
      for (int64_t i : s.region)
        std::memcpy(s.pixels + i * s.bpp, colour, size_t(s.bpp));
    }
    for (int64_t i : s.region)
      s.mask[size_t(i)] = kDone;
  }
}
