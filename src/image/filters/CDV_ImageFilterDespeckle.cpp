#include "image/filters/CDV_ImageFilterDespeckle.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "image/CDV_Image.h"

namespace {

enum : uint8_t
{
  kUnvisited = 0,
  kCounted = 1,
  kSearched = 2,
  kDone = 3
};

// A run of equal pixels in one row: the first and last pixel index.
struct DespeckleRun
{
  int64_t first;
  int64_t last;
};

// The working data of one level: the mask (0 unvisited, 1 counted, 2 searched, 3 done) and the
// runs of the region at hand, in scan-line fill order.
struct DespeckleState
{
  uint8_t* pixels = nullptr;
  int64_t width = 0;
  int64_t height = 0;
  int bpp = 0;
  std::vector<uint8_t> mask;
  std::vector<DespeckleRun> runs;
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

  // Counts the region of `seed` by a scan-line flood fill (an explicit stack, no recursion):
  // the run of equal pixels in the row, then the rows above and below the run. Marks its
  // pixels counted and keeps its runs.
  int64_t DespeckleRegionSize(int64_t seed)
  {
    runs.clear();
    stack.clear();
    stack.push_back(seed);
    mask[size_t(seed)] = kCounted;
    int64_t count = 0;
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
      runs.push_back({left, right});
      count += right - left + 1;
      for (int64_t i = left; i <= right; ++i)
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
    return count;
  }

  void MarkRegion(uint8_t state)
  {
    for (const DespeckleRun& run : runs)
      std::memset(mask.data() + run.first, state, size_t(run.last - run.first + 1));
  }

  // A region not smaller than the level's size limit stays as it is.
  void DespeckleIgnore() { MarkRegion(kDone); }

  // Walks the region again in the same scan-line order, marking it searched, and returns the
  // bordering pixel of another colour nearest to the region's colour: per run the pixel just
  // left of it, the one just right of it, then the differing pixels above and below the run.
  // The first one found wins a tie; -1 when the region borders no other colour.
  int64_t DespeckleNearestNeighbour(int64_t seed)
  {
    MarkRegion(kSearched);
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
    for (const DespeckleRun& run : runs)
    {
      const int64_t y = run.first / width;
      if (run.first % width > 0)
        consider(run.first - 1);
      if (run.last % width < width - 1)
        consider(run.last + 1);
      for (int64_t i = run.first; i <= run.last; ++i)
      {
        if (y > 0)
          consider(i - width);
        if (y < height - 1)
          consider(i + width);
      }
    }
    return best;
  }

  // Paints the region with the colour of pixel `source` and marks it done.
  void DespeckleFill(int64_t source)
  {
    uint8_t colour[3];
    std::memcpy(colour, pixels + source * bpp, size_t(bpp));
    for (const DespeckleRun& run : runs)
      for (int64_t i = run.first; i <= run.last; ++i)
        std::memcpy(pixels + i * bpp, colour, size_t(bpp));
    MarkRegion(kDone);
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
    if (s.DespeckleRegionSize(seed) >= sizeLimit)
    {
      s.DespeckleIgnore();
      continue;
    }
    const int64_t nearest = s.DespeckleNearestNeighbour(seed);
    if (nearest < 0)
      continue;  // the region covers the picture: it stays searched
    const double d = std::sqrt(double(s.Distance2(nearest, seed)) / 3.0);
    s.DespeckleFill(d <= tolerance ? nearest : seed);
  }
}
